#!/usr/bin/env bash
# Checks the installed package as a user meets it: tarnwick-cli runs from PATH and writes its
# images, Debian's python3 imports tarnwick from a clean interpreter and computes with it, the
# desktop entry and the AppStream metadata pass their validators, and tarnwick, started offscreen
# in a fresh home, writes the per-user default map without an error (each error box is also
# written to standard error as "tarnwick: <message>").
set -euo pipefail
id=io.github.tarnwick.Tarnwick

tarnwick-cli --version
tarnwick-cli report >/dev/null
desktop-file-validate "/usr/share/applications/$id.desktop"
appstreamcli validate --no-net "/usr/share/metainfo/$id.metainfo.xml"
test -f "/usr/share/icons/hicolor/scalable/apps/$id.svg"
dpkg -L tarnwick | grep -q "/man1/tarnwick-cli.1.gz$"
test -f /usr/share/doc/tarnwick/copyright
# -I: no PYTHONPATH, user site or current folder, so only the installed package can answer.
(cd / && /usr/bin/python3 -I -c '
import tarnwick
plan = tarnwick.Plan.builtin()
assert tarnwick.__file__.startswith("/usr/lib/python3/dist-packages/"), tarnwick.__file__
assert len(plan.report()) == 9 and len(plan.landscape()) == 1001
')

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The image outputs through the installed image library.
for image in chart.png chart.svg landscape.png landscape.svg; do
    tarnwick-cli "${image%.*}" --output "$scratch/$image"
    test -s "$scratch/$image"
done
map="$scratch/config/tarnwick/default.ifm"
HOME="$scratch" XDG_CONFIG_HOME="$scratch/config" QT_QPA_PLATFORM=offscreen \
    tarnwick 2>"$scratch/stderr" &
pid=$!
for _ in $(seq 600); do
    [ -s "$map" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
sleep 1 # time for an error box that follows the write
if ! kill "$pid" 2>/dev/null; then
    echo "tarnwick ended by itself:" >&2
    cat "$scratch/stderr" >&2
    exit 1
fi
wait "$pid" || true
if grep '^tarnwick: ' "$scratch/stderr" >&2; then
    echo "tarnwick showed an error box" >&2
    exit 1
fi
grep -q '^\[Main\]' "$map" || { echo "no default map in $map" >&2; exit 1; }
[ ! -e /usr/bin/default.ifm ] || { echo "a default map beside /usr/bin/tarnwick" >&2; exit 1; }
echo "package checks passed"
