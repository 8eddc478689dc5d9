#!/usr/bin/env bash
# Renders docs/band-dialog.png: the band dialog editing the 40 m band of the built-in plan with a
# 3-pole model, on a virtual X display. Needs the build folder from scripts/run.sh or
# scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target tarnwick-screenshot
xvfb-run -a -s "-screen 0 1280x1024x24" build/ui/tarnwick-screenshot --band-dialog docs/band-dialog.png
