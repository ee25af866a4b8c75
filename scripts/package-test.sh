#!/usr/bin/env bash
# Builds the Debian package from the build folder (build/ or $1), checks its desktop entry and
# metainfo with the validators, unpacks it into a scratch root and starts the unpacked program
# the way its desktop entry does, with a scratch home, under the offscreen platform. The probe
# (tests/probe) reads the window. Passes when the user's folder was made from the sample and
# the window lists the sample's ア names.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
id=io.github.taldoreth.Taldoreth

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "package test: $*" >&2; exit 1; }

(cd "$build" && rm -f taldoreth_*.deb && cpack -G DEB >"$scratch/cpack.log" 2>&1) \
    || { cat "$scratch/cpack.log"; fail "cpack failed"; }
deb=$(ls "$build"/taldoreth_*.deb)
root=$scratch/root
dpkg-deb -x "$deb" "$root"

desktop=$root/usr/share/applications/$id.desktop
desktop-file-validate "$desktop" || fail "desktop entry does not validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" >"$scratch/appstream.log" \
    || { cat "$scratch/appstream.log"; fail "metainfo does not validate"; }
for size in 16 24 32 48 64 128 256; do
    [ -f "$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png" ] || fail "no ${size}px icon"
done

# The desktop entry's command, run from a folder that holds no data, as a desktop would.
read -r -a command <<<"$(sed -n 's/^Exec=//p' "$desktop")"
home=$scratch/home
mkdir -p "$home" "$scratch/elsewhere"
(cd "$scratch/elsewhere" && env -u XDG_DATA_HOME HOME="$home" QT_QPA_PLATFORM=offscreen \
    QT_PLUGIN_PATH="$build/tests/probe/plugins" QT_QPA_GENERIC_PLUGINS=taldorethprobe \
    TALDORETH_PROBE_OUTPUT="$scratch/probe.txt" \
    timeout 120 "$root/usr/bin/${command[0]}" "${command[@]:1}") >"$scratch/run.log" 2>&1 \
    || { cat "$scratch/run.log"; fail "the program failed"; }

folder=$home/.local/share/Taldoreth
for file in ao.csv ks.csv tn.csv hbp.csv mw.csv; do
    cmp -s "$folder/$file" "$top/sample/$file" || fail "$file was not copied from the sample"
done
diff -r "$folder/ga" "$top/sample/ga" >/dev/null || fail "ga/ was not copied from the sample"
[ -f "$folder/settei.txt" ] || fail "settei.txt was not written in the user's folder"

python3 - "$top/sample/ao.csv" >"$scratch/expected.txt" <<'PYTHON'
import csv, io, sys
text = open(sys.argv[1], "rb").read().decode("cp932")
for row in csv.reader(io.StringIO(text, newline="")):
    if row and row[0]:
        print("name: " + row[0])
PYTHON
grep '^name: ' "$scratch/probe.txt" >"$scratch/listed.txt" || true
diff "$scratch/expected.txt" "$scratch/listed.txt" >/dev/null \
    || fail "the window does not list the sample's ア names"
grep -qx "folder: $folder" "$scratch/probe.txt" || fail "the window did not open on $folder"

echo "package test passed: $(basename "$deb"), $(du -k "$deb" | cut -f1) kB," \
     "$(wc -l <"$scratch/listed.txt") names listed from $folder"
