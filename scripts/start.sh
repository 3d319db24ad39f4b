#!/usr/bin/env bash
# Installs what is missing, builds, and starts ORVIK. Arguments are passed to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
# Its windows need a graphical session: without one, say so before installing or building anything.
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "scripts/start.sh: no graphical session (neither DISPLAY nor WAYLAND_DISPLAY is set), so nothing was installed or built. Run it in a graphical session (a terminal on the desktop, or ssh -X); once built, the program starts there with build/src/main/orvik" >&2
    exit 1
fi
scripts/install-deps.sh
# The program only: the tests, benchmarks and test tools are built by scripts/test.sh.
scripts/build.sh -DORVIK_TESTS=OFF
exec build/src/main/orvik "$@"
