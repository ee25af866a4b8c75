#!/usr/bin/env bash
# Renders the window on a virtual display with the sample data and one person shown, and saves
# it as docs/screenshot.png.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
"$top/scripts/install-deps.sh"
cmake -S "$top" -B "$top/build" >/dev/null
cmake --build "$top/build" --target taldoreth-screenshot
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$top/sample/." "$work/"
cd "$work"
xvfb-run -a -s "-screen 0 1024x640x24 -dpi 96" \
    "$top/build/tools/screenshot/taldoreth-screenshot" "$top/docs/screenshot.png" "${1:-アリストテレス}"
echo "Saved docs/screenshot.png"
