#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
export QT_QPA_PLATFORM=offscreen
# Tests never touch the user's settings or data folders.
export SORVO_TEST_HOME="$(mktemp -d)"
trap 'rm -rf "$SORVO_TEST_HOME"' EXIT
export XDG_CONFIG_HOME="$SORVO_TEST_HOME/config"
export XDG_DATA_HOME="$SORVO_TEST_HOME/data"
export XDG_RUNTIME_DIR="$SORVO_TEST_HOME/run"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
scripts/start-audio.sh
ctest --test-dir build --output-on-failure -j "$(nproc)"
