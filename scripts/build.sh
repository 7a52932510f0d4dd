#!/usr/bin/env bash
# Configures and builds Sorvo (Release with debug info) into ./build.
# SORVO_BUILD_JOBS limits the parallel compile jobs; ccache is used when installed.
set -euo pipefail
cd "$(dirname "$0")/.."
options=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo)
if command -v ccache >/dev/null 2>&1; then
    options+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build "${options[@]}" >/dev/null
jobs=()
if [ -n "${SORVO_BUILD_JOBS:-}" ]; then
    jobs=(-j "$SORVO_BUILD_JOBS")
fi
cmake --build build "${jobs[@]}"
