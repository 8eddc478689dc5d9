#!/usr/bin/env bash
# Installs what is missing (apt-get, through scripts/deps.sh), builds everything with warnings as
# errors and runs every test, builds and installs the Debian package, checks it with lintian and
# as installed, then fuzzes the file readers for a bounded time.
# Usage: scripts/test.sh [fuzz seconds, default 60]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNWICK_WERROR=ON
cmake --build build
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j2

deb=$(scripts/package.sh)
lintian --fail-on error,warning "$deb"
scripts/check-package.sh

scripts/fuzz.sh "${1:-60}"
