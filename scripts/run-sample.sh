#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program on a copy of the bundled sample data.
# The copy lives in run/ (ignored by git), where the program writes its settei.txt.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
# Only the program: the tests and tools are not needed to open the window.
TARGETS=taldoreth "$top/scripts/build.sh" "$top/build"

workdir="$top/run"
mkdir -p "$workdir"
cp -r "$top/sample/." "$workdir/"
cd "$workdir"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$top/build/app/taldoreth" "$workdir"
fi

shot="$workdir/taldoreth-screenshot.png"
echo "No display here: running the window on a virtual display (Xvfb) and saving a screenshot."
xvfb-run -a -s "-screen 0 1024x640x24" bash -c '
    "$1" & program=$!
    sleep 3
    import -window root "$2"
    kill "$program"' _ "$top/build/app/taldoreth" "$shot"
echo "Screenshot: $shot"
