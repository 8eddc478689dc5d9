#!/usr/bin/env bash
# Renders docs/landscape.png: the main window on its "IF Landscape" page on a fresh start
# (built-in plan) after a sweep of IF - 500 .. IF + 500, with the tip of a point beside the IF,
# on a virtual X display. Needs the build folder from scripts/run.sh or scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target tarnwick-screenshot
xvfb-run -a -s "-screen 0 1280x1024x24" build/ui/tarnwick-screenshot --landscape \
    docs/landscape.png
