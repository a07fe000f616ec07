#!/usr/bin/env bash
# Builds the game and starts it in a window. Arguments go to the game (e.g. --fullscreen).
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target monkeystages
exec build/monkeystages "$@"
