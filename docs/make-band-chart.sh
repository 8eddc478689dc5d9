#!/usr/bin/env bash
# Renders docs/band-chart.png: the main window on its "Band Chart" page on a fresh start
# (built-in plan), with the info tip of the 10 m row, on a virtual X display. Needs the build
# folder from scripts/run.sh or scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target tarnwick-screenshot
xvfb-run -a -s "-screen 0 1280x1024x24" build/ui/tarnwick-screenshot --band-chart \
    docs/band-chart.png
