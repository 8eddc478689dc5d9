#!/usr/bin/env bash
# Builds Tarnwick and starts it. Needs a display (X11 or Wayland).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target tarnwick
exec build/ui/tarnwick
