#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh -DORVIK_TESTS=ON
export QT_QPA_PLATFORM=offscreen
# A non-Polish locale on purpose: numbers in fields must not depend on the system's locale.
export LC_ALL=C.UTF-8
# A test that hangs is ended and fails after five minutes instead of holding the run.
ctest --test-dir "${ORVIK_BUILD_DIR:-build}" --output-on-failure --timeout 300 -j "$(nproc)"
