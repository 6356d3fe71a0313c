#!/usr/bin/env bash
# Start-up by hand with /usr/bin/time -v: wall time and peak memory of `lockwyn --headless
# --frames 1` and of the bare SDL2 program, N runs each (default 10). The wall time includes
# /usr/bin/time's own start; bench_startup measures without it.
# Usage: bench/startup/measure.sh [BUILD_DIR] [N]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-${LOCKWYN_BUILD:-build-bench}}
runs=${2:-10}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
measure() {
  local name=$1; shift
  local total=0 peak=0 report
  report=$(mktemp)
  for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    /usr/bin/time -v -o "$report" "$@" >/dev/null 2>&1
    wall=$(awk -v s="$start" -v e="$(date +%s%N)" 'BEGIN{print (e-s)/1e9}')
    rss=$(awk '/Maximum resident/ {print $NF}' "$report")
    total=$(awk -v a="$total" -v b="$wall" 'BEGIN{print a+b}')
    if [ "$rss" -gt "$peak" ]; then peak=$rss; fi
  done
  rm -f "$report"
  printf '%-8s mean wall %6.1f ms   peak RSS %6d kB\n' "$name" "$(awk -v t="$total" -v n="$runs" 'BEGIN{print t/n*1000}')" "$peak"
}
measure lockwyn "$build/app/lockwyn" --headless --frames 1 --assets assets
measure bare "$build/bench/startup/startup_bare_sdl"
