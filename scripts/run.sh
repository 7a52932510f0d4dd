#!/usr/bin/env bash
# Installs what is missing, builds and starts Sorvo. Extra arguments go to the program
# (for example a project file to open).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh sorvo
exec build/app/sorvo "$@"
