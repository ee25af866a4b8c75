#!/usr/bin/env bash
# Configures and builds into build/ (or the folder given as $1 with extra CMake arguments).
# TARGETS, when set, names the only targets to build.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
shift || true
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALDORETH_WERROR=ON "$@" >/dev/null
# shellcheck disable=SC2086 # TARGETS is a list
cmake --build "$build" --parallel "$(nproc)" ${TARGETS:+--target $TARGETS}
