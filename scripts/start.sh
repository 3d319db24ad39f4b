#!/usr/bin/env bash
# Installs what is missing, builds, and starts ORVIK. Arguments are passed to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
exec build/src/main/orvik "$@"
