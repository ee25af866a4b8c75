#!/usr/bin/env bash
# Draws the window's background picture and icon into browser/resources.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build="$top/build"
cmake -S "$top" -B "$build" >/dev/null
cmake --build "$build" --target taldoreth-make-art
QT_QPA_PLATFORM=offscreen "$build/tools/art/taldoreth-make-art" "$top/browser/resources"
