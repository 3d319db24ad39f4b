#!/usr/bin/env bash
# Installs what is missing, builds, and starts ORVIK. Arguments are passed to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# The program only: the tests, benchmarks and test tools are built by scripts/test.sh.
scripts/build.sh -DORVIK_TESTS=OFF
exec build/src/main/orvik "$@"
