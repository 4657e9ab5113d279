#!/usr/bin/env bash
# Measures a cold build and test run as a new machine would do it: a fresh configure into a
# temporary folder with the compiler cache off, on a given number of cores (default 2).
# Prints the wall time of configure, build and tests.
#   bash scripts/measure-build.sh [cores] [--warm] [--keep]
#     --warm  leave the compiler cache on (run twice to see the warm figure)
#     --keep  keep the temporary build folder and say where it is
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cores=2
warm=0
keep=0
for a in "$@"; do
  case "$a" in
    --warm) warm=1 ;;
    --keep) keep=1 ;;
    ''|*[!0-9]*) echo "usage: $0 [cores] [--warm] [--keep]" >&2; exit 2 ;;
    *) cores="$a" ;;
  esac
done

"$root/scripts/install-deps.sh"

build="$(mktemp -d "${TMPDIR:-/tmp}/zolvane-measure.XXXXXX")"
[ "$keep" -eq 1 ] || trap 'rm -rf "$build"' EXIT

if [ "$warm" -eq 0 ]; then
  export CCACHE_DISABLE=1
else
  export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
  export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
fi

# Pin the whole run to the first <cores> processors where taskset is there, so that the
# machine's other cores do not flatter the figure.
pin=()
if command -v taskset >/dev/null 2>&1 && [ "$cores" -lt "$(nproc)" ]; then
  pin=(taskset -c "0-$((cores - 1))")
fi

# Each step's wall time, and the processor time it took (user + system, all its processes):
# the second figure divided by the cores is what the step costs on an otherwise idle machine,
# which helps when others share this one.
TIMEFORMAT='%R %U %S'
step() { # step NAME LOG COMMAND...
  local name="$1" log="$2"
  shift 2
  local t rc=0
  { t=$( { time "$@" >"$log" 2>&1; } 2>&1 ); } || rc=$?
  read -r real user sys <<<"$t"
  awk -v n="$name" -v r="$real" -v c="$(awk -v u="$user" -v s="$sys" 'BEGIN { print u + s }')" -v k="$cores" \
    'BEGIN { printf "%-10s %d min %04.1f s  (processor time %d min %02d s, %.1f min per core)\n", n ":", r / 60, r - 60 * int(r / 60), c / 60, c - 60 * int(c / 60), c / 60 / k }'
  return "$rc"
}

echo "cores: $cores ($([ "$warm" -eq 1 ] && echo 'compiler cache on' || echo 'compiler cache off'))"
start=$(date +%s)
step configure "$build/configure.log" "${pin[@]}" cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
step build "$build/build.log" "${pin[@]}" cmake --build "$build" --parallel "$cores" || { tail -30 "$build/build.log"; exit 1; }
echo "           $(grep -c '^\[' "$build/build.log" || true) build steps"
status=0
step tests "$build/test.log" env -C "$build" QT_QPA_PLATFORM=offscreen "${pin[@]}" ctest -j "$cores" || status=$?
echo "           $(grep -E 'tests passed|tests failed' "$build/test.log" | tail -1)"
# A failing run shows which tests failed and their output, since the folder goes away.
if [ "$status" -ne 0 ]; then
  sed -n '/The following tests FAILED/,$p' "$build/test.log"
  env -C "$build" QT_QPA_PLATFORM=offscreen ctest --rerun-failed --output-on-failure 2>&1 | tail -200 || true
fi
total=$(( $(date +%s) - start ))
echo "total:     $((total / 60)) min $((total % 60)) s"
[ "$keep" -eq 1 ] && echo "build folder: $build"
exit "$status"
