#!/bin/sh
# Installs the build into a scratch prefix and checks the layout and the desktop metadata.
# Usage: CheckInstall.sh BUILD_DIR APP_ID VERSION
set -eu
build=$1 id=$2 version=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/tarnwick bin/tarnwick-cli "share/applications/$id.desktop" \
         "share/icons/hicolor/scalable/apps/$id.svg" "share/metainfo/$id.metainfo.xml" \
         share/man/man1/tarnwick.1 share/man/man1/tarnwick-cli.1 share/doc/tarnwick/LICENSE; do
    [ -e "$prefix/$f" ] || { echo "missing: $f"; exit 1; }
done
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
grep -q "Tarnwick $version" "$prefix/share/man/man1/tarnwick-cli.1"
grep -q "release version=\"$version\"" "$prefix/share/metainfo/$id.metainfo.xml"
[ "$("$prefix/bin/tarnwick-cli" --version)" = "tarnwick-cli $version" ]
echo "install layout ok"
