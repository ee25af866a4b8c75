#!/usr/bin/env bash
# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ (or the
# folder given as $1) and runs them; any sanitizer report, leaks included, fails its test.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build-asan}

# Debug keeps Qt's own assertions on, which catch out-of-range views; -O1 keeps it quick.
"$top/scripts/build.sh" "$build" -DTALDORETH_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS=-O1

export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# The random-action test of the window runs for a shorter time under the sanitizers.
export TALDORETH_MONKEY_SECONDS=30
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
