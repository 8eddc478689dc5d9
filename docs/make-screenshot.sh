#!/usr/bin/env bash
# Renders docs/main-window.png: the main window as it opens on a fresh start (built-in plan),
# on a virtual X display. Needs the build folder from scripts/run.sh or scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target tarnwick-screenshot
xvfb-run -a -s "-screen 0 1280x1024x24" build/ui/tarnwick-screenshot docs/main-window.png
