#!/usr/bin/env bash
# Renders docs/second-if.png: the main window on its "Second IF" page with a second IF of 455 kHz
# and the mixer table of docs/examples, on a virtual X display. Needs the build folder from
# scripts/run.sh or scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target tarnwick-screenshot
xvfb-run -a -s "-screen 0 1280x1024x24" build/ui/tarnwick-screenshot --second-if docs/second-if.png
