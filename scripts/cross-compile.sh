#!/usr/bin/env bash
# Compiles engine/ and model/core/ with the MinGW-w64 cross compiler, so the physics and the
# records stay portable to Windows (standard C++ only, no POSIX calls). Objects go to a
# temporary folder and are thrown away. SORVO_BUILD_JOBS limits the parallel compiles.
set -euo pipefail
cd "$(dirname "$0")/.."
compiler=x86_64-w64-mingw32-g++-posix
if ! command -v "$compiler" >/dev/null 2>&1; then
    echo "cross-compile: $compiler is missing (scripts/install-deps.sh installs it)" >&2
    exit 1
fi
launcher=""
if command -v ccache >/dev/null 2>&1; then
    launcher=ccache
fi
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
export compiler launcher out
printf '%s\n' engine/*.cpp model/core/*.cpp | xargs -P "${SORVO_BUILD_JOBS:-$(nproc)}" -I{} sh -c \
    '$launcher "$compiler" -std=c++20 -Wall -Wextra -Werror -fno-fast-math -Iengine -Imodel/core \
        -c "$1" -o "$out/$(echo "$1" | tr / _).o"' _ {}
echo "cross-compile: engine/ and model/core/ compile with $compiler"
