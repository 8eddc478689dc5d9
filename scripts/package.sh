#!/usr/bin/env bash
# Builds the Debian package of Tarnwick, installs it with apt-get (as root) and prints the path
# of the .deb. Everything else it says goes to standard error.
set -euo pipefail
cd "$(dirname "$0")/.."
{
    scripts/deps.sh
    # The package's own prefix: the library folder is then the multiarch one, where the image
    # library's private folder needs no ldconfig.
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr
    cmake --build build --target tarnwick tarnwick-cli _tarnwick compressed_docs
    (cd build && cpack -G DEB)
} >&2

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/CMakeCache.txt)
deb="build/tarnwick_${version}_$(dpkg --print-architecture).deb"
# --reinstall: a package rebuilt at the same version still replaces the installed one.
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --reinstall "./$deb" >&2
echo "$deb"
