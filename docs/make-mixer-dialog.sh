#!/usr/bin/env bash
# Renders docs/mixer-dialog.png: the mixer spur table dialog holding the table of
# docs/examples/mixer.csv, on a virtual X display. Needs the build folder from scripts/run.sh or
# scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target tarnwick-screenshot
xvfb-run -a -s "-screen 0 1280x1024x24" build/ui/tarnwick-screenshot --mixer-dialog docs/mixer-dialog.png
