#!/usr/bin/env bash
# Installs the Debian packages ORVIK builds, runs and tests with. Safe to run again:
# when everything is present it does not touch apt at all.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev libjpeg-dev libxcb1-dev libgtest-dev libbenchmark-dev
  fonts-liberation2 fonts-liberation fonts-dejavu-core qt6-translations-l10n
  poppler-utils xvfb openbox libxcb-xtest0-dev
  libreoffice-calc-nogui libreoffice-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
