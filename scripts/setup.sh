#!/usr/bin/env bash
# Installs the Debian 12 packages the program and its tests need; does nothing
# when they are all present. Runs apt-get as root or through sudo.
set -euo pipefail

packages=(
  g++ make cmake
  qt6-base-dev qt6-base-private-dev qt6-charts-dev libqt6opengl6-dev libgl-dev
  qt6-translations-l10n
  libjpeg62-turbo-dev
  googletest libgtest-dev libbenchmark-dev
  fonts-dejavu-core fonts-dejavu-extra
  poppler-utils
  libcups2-dev cups-daemon cups-client cups-core-drivers
  clang libclang-rt-14-dev
  xvfb xdotool xclip imagemagick
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
