#!/bin/sh
# Installs the build into a scratch prefix and checks the layout and the desktop metadata.
# Usage: CheckInstall.sh BUILD_DIR APP_ID VERSION PYTHON (ON when the Python package is built)
set -eu
build=$1 id=$2 version=$3 python=$4
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/tarnwick bin/tarnwick-cli "share/applications/$id.desktop" \
         "share/icons/hicolor/scalable/apps/$id.svg" "share/metainfo/$id.metainfo.xml" \
         share/man/man1/tarnwick.1.gz share/man/man1/tarnwick-cli.1.gz \
         share/doc/tarnwick/copyright share/doc/tarnwick/changelog.gz; do
    [ -e "$prefix/$f" ] || { echo "missing: $f"; exit 1; }
done
if [ "$python" = ON ]; then
    # The Python package in the interpreter's site folder below the prefix, importable there.
    site=$(find "$prefix/lib" -path "*-packages/tarnwick/__init__.py" -printf '%h\n' | head -n 1)
    for f in __init__.py _tarnwick.pyi py.typed; do
        [ -e "$site/$f" ] || { echo "missing: the Python package's $f"; exit 1; }
    done
    (cd / && PYTHONPATH="$(dirname "$site")" /usr/bin/python3 -c \
        "import tarnwick, sys; assert tarnwick.__file__.startswith(sys.argv[1]); tarnwick.Plan.builtin().score()" "$site")
fi
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
gzip -dc "$prefix/share/man/man1/tarnwick-cli.1.gz" | grep -q "Tarnwick $version"
gzip -dc "$prefix/share/doc/tarnwick/changelog.gz" | head -n 1 | grep -q "^tarnwick ($version) "
head -n 1 "$prefix/share/doc/tarnwick/copyright" |
    grep -qx "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
grep -q "^StartupWMClass=Tarnwick$" "$prefix/share/applications/$id.desktop"
grep -q "release version=\"$version\"" "$prefix/share/metainfo/$id.metainfo.xml"
[ "$("$prefix/bin/tarnwick-cli" --version)" = "tarnwick-cli $version" ]
# The image library in the library folder only, where the installed tarnwick-cli finds it: its
# images are those of the build folder's, byte for byte.
library=$(cd "$prefix" && find . -name tarnwick-images.so)
case "$library" in
./lib/tarnwick/tarnwick-images.so | ./lib/*/tarnwick/tarnwick-images.so) ;;
*) echo "image library at '$library'"; exit 1 ;;
esac
for command in chart landscape; do
    for ending in png svg; do
        "$prefix/bin/tarnwick-cli" $command --output "$prefix/installed.$ending"
        "$build/cli/tarnwick-cli" $command --output "$prefix/built.$ending"
        cmp "$prefix/installed.$ending" "$prefix/built.$ending"
    done
done
echo "install layout ok"
