#!/usr/bin/env bash
# Builds the program and the whole test suite with AddressSanitizer and
# UndefinedBehaviorSanitizer (GCC, Debug) into build-sanitize/ and runs the suite there,
# headless and with the same private folders and sound server as scripts/test.sh:
#
#   scripts/sanitize.sh [ctest arguments]      e.g. scripts/sanitize.sh -R 'Composite'
#
# A test stops at the first report (a read or write outside an object, a use after free, a
# member call on an object that is no longer of its type, an overflow) and fails with it.
# Leaks are not checked: the system libraries the windows load (fonts, the display, the
# sound server) keep memory until exit. It takes several times as long as scripts/test.sh,
# which stays the quick command. SORVO_BUILD_JOBS limits the compiles and the tests run at
# once; ccache is used when installed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --tests
build=build-sanitize
jobs=${SORVO_BUILD_JOBS:-$(nproc)}

flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
options=(-G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++
    "-DCMAKE_CXX_FLAGS=$flags" "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined"
    "-DCMAKE_SHARED_LINKER_FLAGS=-fsanitize=address,undefined" -DSORVO_BUILD_BENCH=OFF)
if command -v ccache >/dev/null 2>&1; then
    options+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
# The layout check of the suite reads the targets from CMake's file API.
mkdir -p "$build/.cmake/api/v1/query"
touch "$build/.cmake/api/v1/query/codemodel-v2"
cmake -S . -B "$build" "${options[@]}" >/dev/null
cmake --build "$build" -j "$jobs"

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export QT_QPA_PLATFORM=offscreen
# Everything runs several times slower: tests that wait for the program to be up wait longer.
export SORVO_TEST_TIME_FACTOR=10
# Tests never touch the user's settings or data folders.
export SORVO_TEST_HOME="$(mktemp -d)"
export XDG_CONFIG_HOME="$SORVO_TEST_HOME/config"
export XDG_DATA_HOME="$SORVO_TEST_HOME/data"
export XDG_RUNTIME_DIR="$SORVO_TEST_HOME/run"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
trap 'scripts/start-audio.sh stop; rm -rf "$SORVO_TEST_HOME"' EXIT
export SORVO_REQUIRE_AUDIO=1
scripts/start-audio.sh || echo "sanitize: no sound server, so the audio tests will fail" >&2
ctest --test-dir "$build" --output-on-failure -j "$jobs" "$@"
