#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite headless.
# SORVO_BUILD_JOBS limits every parallel step (compiles, moc, the cross-compile and the tests).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --tests
# The sources follow the repository's format, and the build has no warning (the build script
# makes every warning an error, with the flags the run command builds with: what it built is
# not built again).
.ci/check-format
scripts/build.sh
# The dependency rules of the folders (on the sources and on what the build evaluated and
# compiled), the words that show or store numbers the wrong way, and the portable cores built
# for Windows.
.ci/check-architecture . build
.ci/check-banned-words
scripts/cross-compile.sh
export QT_QPA_PLATFORM=offscreen
# Tests never touch the user's settings or data folders.
export SORVO_TEST_HOME="$(mktemp -d)"
export XDG_CONFIG_HOME="$SORVO_TEST_HOME/config"
export XDG_DATA_HOME="$SORVO_TEST_HOME/data"
export XDG_RUNTIME_DIR="$SORVO_TEST_HOME/run"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# The audio tests play through a private sound server; they fail when it cannot be reached.
trap 'scripts/start-audio.sh stop; rm -rf "$SORVO_TEST_HOME"' EXIT
export SORVO_REQUIRE_AUDIO=1
scripts/start-audio.sh || echo "test: no sound server, so the audio tests will fail" >&2
ctest --test-dir build --output-on-failure --no-tests=error -j "${SORVO_BUILD_JOBS:-$(nproc)}"
