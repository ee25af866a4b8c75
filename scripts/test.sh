#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; then the Debian package's test, the
# same tests under the sanitizers, and each fuzzer for a minute.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh" "$top/build"
ctest --test-dir "$top/build" --output-on-failure --parallel "$(nproc)"
"$top/scripts/package-test.sh" "$top/build"
"$top/scripts/sanitize.sh"
"$top/scripts/fuzz.sh" 60
