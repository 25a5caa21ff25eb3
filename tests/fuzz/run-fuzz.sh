#!/usr/bin/env bash
# run-fuzz.sh <seconds>: builds the description fuzz target with clang in its own build
# directory and runs it for <seconds> seconds over a small seed corpus: the compiled about
# window, the head of the compiled main window (its byte count set to match) and the seeds in
# tests/fuzz/seeds. Exits non-zero when the fuzzer finds a fault; the input that shows it is
# left in <build>/fuzz-artifacts.
set -euo pipefail

seconds=${1:?usage: run-fuzz.sh <seconds>}
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${KALIMO_FUZZ_BUILD:-$root/build-fuzz}
cc=${KALIMO_FUZZ_CC:-clang-14}
cxx=${KALIMO_FUZZ_CXX:-clang++-14}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" -DKALIMO_FUZZ=ON -DKALIMO_TESTS=ON
cmake --build "$build" --target description_fuzz kalimo_main_window_description kalimo_about_window_description

corpus=$build/fuzz-corpus
artifacts=$build/fuzz-artifacts
mkdir -p "$corpus" "$artifacts"
cp "$build/generated/about_window.bin" "$corpus/seed-form2"
cp "$root"/tests/fuzz/seeds/* "$corpus/"

# The first 2000 bytes of the main window: the header, the window's record with its icon and
# the first controls, with the header's byte count (u32 at offset 89) made to agree.
head=$corpus/seed-form1-head
head -c 2000 "$build/generated/main_window.bin" >"$head"
count=$((2000 - 89))
printf "$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' $((count & 255)) $((count >> 8 & 255)) \
  $((count >> 16 & 255)) $((count >> 24 & 255)))" |
  dd of="$head" bs=1 seek=89 conv=notrunc status=none

"$build/tests/fuzz/description_fuzz" -max_total_time="$seconds" -max_len=8192 \
  -artifact_prefix="$artifacts/" -print_final_stats=1 "$corpus"
