#!/usr/bin/env bash
# Configures and builds Sorvo (Release with debug info) into ./build: everything, or only the
# targets named as arguments (scripts/build.sh sorvo).
# Every warning is an error. The run and test commands build with the same flags into the
# same tree, so whichever comes second reuses the first one's work; SORVO_WARNINGS_AS_ERRORS=0
# only warns (and so compiles everything again).
# SORVO_BUILD_JOBS limits the parallel jobs: the compiles and links, and Qt's moc and uic
# (one at a time in each target's step, not one per processor). ccache is used when installed.
set -euo pipefail
cd "$(dirname "$0")/.."
options=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo)
if command -v ccache >/dev/null 2>&1; then
    options+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
# Named on every configure, so a flag never depends on what an earlier configure left.
if [ "${SORVO_WARNINGS_AS_ERRORS:-1}" = 0 ]; then
    options+=(-DSORVO_WARNINGS_AS_ERRORS=OFF)
else
    options+=(-DSORVO_WARNINGS_AS_ERRORS=ON)
fi
# Each target's moc and uic step is one of Ninja's jobs: one worker in it keeps moc within
# Ninja's job limit. (The same with or without a limit: a change would run every moc again.)
options+=(-DCMAKE_AUTOGEN_PARALLEL=1)
# The configure answers CMake's file API with its targets as it evaluated them (their sources,
# include paths and links), which .ci/check-architecture reads.
mkdir -p build/.cmake/api/v1/query
touch build/.cmake/api/v1/query/codemodel-v2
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
