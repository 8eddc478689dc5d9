#!/usr/bin/env bash
# Renders docs/scan-if.png: the Scan IF window after a sweep of IF - 500 .. IF + 500 of the built-in
# plan, on a virtual X display. Needs the build folder from scripts/run.sh or scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target tarnwick-screenshot
xvfb-run -a -s "-screen 0 1280x1024x24" build/ui/tarnwick-screenshot --scan-if docs/scan-if.png
