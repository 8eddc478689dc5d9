#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, ASan and UBSan and runs each for a bounded time.
# Usage: scripts/fuzz.sh [seconds per target, default 60 in all]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
[ -d fuzz ] && [ -f fuzz/CMakeLists.txt ] && grep -q add_executable fuzz/CMakeLists.txt || exit 0

CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTARNWICK_FUZZ=ON -DTARNWICK_GUI=OFF -DTARNWICK_BENCH=OFF -DTARNWICK_WERROR=ON
cmake --build build-fuzz --target fuzz_targets

targets=(build-fuzz/fuzz/fuzz_*)
per_target=$((seconds / ${#targets[@]}))
for target in "${targets[@]}"; do
    name=$(basename "$target")
    corpus=build-fuzz/corpus/$name
    mkdir -p "$corpus"
    "$target" -max_total_time="$per_target" -max_len=4096 -dict=fuzz/ini.dict \
        -artifact_prefix=build-fuzz/ "$corpus" "fuzz/corpus/${name#fuzz_}"
done
