#!/usr/bin/env bash
# Installs from Debian's packages what is missing: with no argument, what building and running
# the program needs; with --tests, also what the tests, the checks and the cross-compile need.
# Does nothing when everything is already there. Works as root or as a user with sudo. The
# package tool's own output goes to a log, which is shown only when the install fails.
set -euo pipefail

# The compilers and build tools, Qt with its translation and help tools, the file, arithmetic
# and sound libraries, and the fonts the languages and reports use.
packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-charts-dev libqt6opengl6-dev libxkbcommon-dev
    qt6-multimedia-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    qt6-documentation-tools libqt6help6 libqt6sql6-sqlite qt6-translations-l10n
    qt6-qpa-plugins libqt6svg6
    libpugixml-dev libmuparser-dev libsndfile1-dev
    fonts-dejavu-core fonts-liberation fonts-noto-cjk
)
# The tests and benchmarks, the format and layout checks, a headless display and a private sound server,
# the tools that make and measure sound and read PDFs, and the Windows cross compiler.
test_packages=(
    libgtest-dev libgmock-dev libbenchmark-dev clang-format python3
    xvfb xauth pulseaudio pulseaudio-utils
    espeak-ng sox poppler-utils
    g++-mingw-w64-x86-64-posix
)

case "${1:-}" in
"") ;;
--tests) packages+=("${test_packages[@]}") ;;
*)
    echo "usage: scripts/install-deps.sh [--tests]" >&2
    exit 2
    ;;
esac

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

log=$(mktemp "${TMPDIR:-/tmp}/sorvo-install.XXXXXX")
echo "Installing ${#missing[@]} packages and what they need (the log: $log): ${missing[*]}"
if ! { "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
        --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
    tail -n 30 "$log" >&2
    echo "The install failed; the whole log is in $log" >&2
    exit 1
fi
echo "Installed."
rm -f "$log"
