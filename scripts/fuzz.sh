#!/usr/bin/env bash
# Builds every fuzz target with clang (-fsanitize=fuzzer,address,undefined) into build-fuzz/
# and runs each for the given seconds, two at a time. What crashes is kept under
# build-fuzz/found/<target>/; copy a mended one into tests/fuzz/reproducers/<target>/ so the
# replay under ctest keeps it mended. A summary line per target ends the run.
#   bash scripts/fuzz.sh [seconds per target, default 60] [target names without "fuzz_" ...]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ZOLVANE_FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds="${1:-60}"
shift || true
jobs="${ZOLVANE_FUZZ_JOBS:-2}"

export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER="$(command -v clang++)" -DZOLVANE_FUZZ=ON -DZOLVANE_BUILD_BENCH=OFF
fi
if [ $# -gt 0 ]; then
  targets=("$@")
else
  mapfile -t targets < <(cd "$root/tests/fuzz/corpus" && ls)
fi
cmake --build "$build" --parallel "$jobs" --target $(printf 'fuzz_%s ' "${targets[@]}")

mkdir -p "$build/found" "$build/logs" "$build/corpus"
run_one() {
  local t="$1"
  mkdir -p "$build/found/$t" "$build/corpus/$t"
  # The working corpus grows in build-fuzz; the seeds in the source tree stay as they are.
  QT_QPA_PLATFORM=offscreen "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2560 \
    -print_final_stats=1 -artifact_prefix="$build/found/$t/" "$build/corpus/$t" "$root/tests/fuzz/corpus/$t" \
    >"$build/logs/$t.log" 2>&1 || true
  local runs crashes
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/logs/$t.log" | grep -o '[0-9]*$' || echo "?")
  crashes=$(find "$build/found/$t" -type f | wc -l)
  echo "fuzz_$t: ${seconds}s, ${runs:-?} inputs, $crashes kept in build-fuzz/found/$t"
}
export -f run_one
export build root seconds
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one {}'
