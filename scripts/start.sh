#!/usr/bin/env bash
# Installs what is missing, builds, and starts ORVIK. Arguments are passed to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
# Its windows need a graphical session: without one, say so before installing or building
# anything. Whether there is one is the program's own rule (the platform its arguments or
# QT_QPA_PLATFORM choose, and that platform's server answering), asked of the built program.
# Before the first build nothing can ask it, so only an environment that names no session and no
# platform at all is refused here: the program refuses it too.
if [[ -x build/src/main/orvik-sprawdz-sesje ]]; then
    build/src/main/orvik-sprawdz-sesje "$@" || exit 1
elif [[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${WAYLAND_SOCKET:-}${QT_QPA_PLATFORM:-}" && "${XDG_SESSION_TYPE:-}" != wayland ]]; then
    platform_named=false
    for argument in "$@"; do
        if [[ $argument == -platform || $argument == --platform ]]; then platform_named=true; fi
    done
    if ! $platform_named; then
        echo "scripts/start.sh: no graphical session (neither DISPLAY nor WAYLAND_DISPLAY is set), so nothing was installed or built. Run it in a graphical session (a terminal on the desktop, or ssh -X); once built, the program starts there with build/src/main/orvik" >&2
        exit 1
    fi
fi
scripts/install-deps.sh
# The program only: the tests, benchmarks and test tools are built by scripts/test.sh.
scripts/build.sh -DORVIK_TESTS=OFF
exec build/src/main/orvik "$@"
