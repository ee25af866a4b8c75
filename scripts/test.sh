#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; then the Debian package's test, the
# same tests in a build without ICU, as Windows and macOS build, and in a Clang build with
# warnings as errors (Clang is the compiler of macOS), then under the sanitizers, then each
# fuzzer for a minute. With --quick, only the build and its tests, for everyday work.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh" "$top/build"
ctest --test-dir "$top/build" --output-on-failure --parallel "$(nproc)"
[ "${1:-}" = --quick ] && exit 0
"$top/scripts/package-test.sh" "$top/build"
# The random-action test has had its two minutes above; the other builds give it half a minute.
"$top/scripts/build.sh" "$top/build-noicu" -DTALDORETH_WITH_ICU=OFF
TALDORETH_MONKEY_SECONDS=30 ctest --test-dir "$top/build-noicu" --output-on-failure --parallel "$(nproc)"
CC=clang CXX=clang++ "$top/scripts/build.sh" "$top/build-clang"
TALDORETH_MONKEY_SECONDS=30 ctest --test-dir "$top/build-clang" --output-on-failure --parallel "$(nproc)"
"$top/scripts/sanitize.sh"
"$top/scripts/fuzz.sh" 60
