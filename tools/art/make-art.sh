#!/usr/bin/env bash
# Draws the window's background picture and icon into browser/resources, and the desktop icons
# into app/icons.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build="$top/build"
cmake -S "$top" -B "$build" >/dev/null
cmake --build "$build" --target taldoreth-make-art
mkdir -p "$top/app/icons"
QT_QPA_PLATFORM=offscreen "$build/tools/art/taldoreth-make-art" "$top/browser/resources" "$top/app/icons"
