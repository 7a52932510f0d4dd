#!/usr/bin/env bash
# Configures and builds Sorvo (Release with debug info) into ./build: everything, or only the
# targets named as arguments (scripts/build.sh sorvo).
# SORVO_BUILD_JOBS limits the parallel compile jobs; ccache is used when installed.
# SORVO_WARNINGS_AS_ERRORS=1 (set by the test command) makes every warning an error.
set -euo pipefail
cd "$(dirname "$0")/.."
options=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo)
if command -v ccache >/dev/null 2>&1; then
    options+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
if [ -n "${SORVO_WARNINGS_AS_ERRORS:-}" ]; then
    options+=(-DSORVO_WARNINGS_AS_ERRORS=ON)
fi
cmake -S . -B build "${options[@]}" >/dev/null
jobs=()
if [ -n "${SORVO_BUILD_JOBS:-}" ]; then
    jobs=(-j "$SORVO_BUILD_JOBS")
fi
targets=()
for t in "$@"; do
    targets+=(--target "$t")
done
cmake --build build "${jobs[@]}" "${targets[@]}"
