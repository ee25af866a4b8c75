#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each one for the given number
# of seconds (60 unless told). Any crash, sanitizer report, leak, hang or memory blow-up fails.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build=$top/build-fuzz
targets=(fuzz_rows fuzz_pattern fuzz_settings)

# Debug keeps Qt's own assertions on, which catch out-of-range views; -O1 keeps it quick.
CC=clang CXX=clang++ cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS=-O1 \
    -DTALDORETH_FUZZ=ON -DTALDORETH_SANITIZE=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]}"

failed=()
for target in "${targets[@]}"; do
    # The runs grow a copy of the seeds; the committed seeds stay as they are.
    corpus=$build/corpus/$target
    artifacts=$build/artifacts/$target
    mkdir -p "$corpus" "$artifacts"
    cp "$top/fuzz/corpus/$target/"* "$corpus/"
    echo "Fuzzing $target for ${seconds}s"
    if ! "$build/fuzz/$target" "$corpus" -max_total_time="$seconds" -rss_limit_mb=2048 \
            -timeout=10 -artifact_prefix="$artifacts/" >"$build/$target.log" 2>&1; then
        tail -n 60 "$build/$target.log"
        echo "$target failed; the input is in $artifacts" >&2
        failed+=("$target")
    fi
done
[ ${#failed[@]} -eq 0 ] || { echo "Fuzzing failed: ${failed[*]}" >&2; exit 1; }
