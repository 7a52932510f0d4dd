#!/usr/bin/env bash
# Installs from Debian's packages whatever the build, the program and the tests need.
# Does nothing when everything is already there. Works as root or as a user with sudo.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config clang-format python3
    qt6-base-dev qt6-base-dev-tools qt6-charts-dev libqt6opengl6-dev libxkbcommon-dev
    qt6-multimedia-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    qt6-documentation-tools libqt6help6 libqt6sql6-sqlite qt6-translations-l10n
    qt6-qpa-plugins libqt6svg6
    libpugixml-dev libmuparser-dev libsndfile1-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth pulseaudio pulseaudio-utils
    espeak-ng sox poppler-utils
    g++-mingw-w64-x86-64-posix
    fonts-dejavu-core fonts-liberation fonts-noto-cjk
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

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
else
    echo "These packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
    exit 1
fi

echo "Installing: ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
