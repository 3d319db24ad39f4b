#!/usr/bin/env bash
# Configures and builds ORVIK into build/ (or $ORVIK_BUILD_DIR). Extra arguments go to cmake.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${ORVIK_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=${ORVIK_BUILD_TYPE:-RelWithDebInfo} "$@" > /dev/null
cmake --build "$build_dir" -j "$(nproc)"
