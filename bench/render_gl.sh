#!/usr/bin/env bash
# The render_sprites scene on SDL's OpenGL renderer in a window (under Xvfb when there is no
# display), beside LOVE 11.4 drawing the same scene (own textures, and one atlas page), at
# 100, 500, 2000 and 5000 sprites. The engine's program and LOVE's take turns, one scene and
# sprite count at a time, ROUNDS times;
# each run reports the median of its repetitions, and the summary gives min, median and max
# of those over the rounds, with the engine's median over LOVE's. Then bench/gl_pairs.py has
# the programs draw PAIRS frames each, frame by frame in turns (LOVE also with nearest sampling).
#   ROUNDS=5 COUNTS="100 500 2000 5000" PAIRS=300 bench/render_gl.sh
set -euo pipefail
cd "$(dirname "$0")/.."
build=${LOCKWYN_BUILD:-build-bench}

if ! command -v love >/dev/null; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  echo "render_gl: installing love"
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends love >/dev/null
fi

run() {
  if [ -n "${DISPLAY:-}" ]; then "$@"; else xvfb-run -a -s "-screen 0 1400x1400x24" "$@"; fi
}

unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy
rounds=${ROUNDS:-3}
counts=${COUNTS:-100 500 2000 5000}
results=$(mktemp)
trap 'rm -f "$results"' EXIT
echo "load before: $(uptime)"
for round in $(seq "$rounds"); do
  echo "-- round $round"
  # One scene at a time, the programs in turns: the machine's speed drifts over minutes. Each
  # program holds that scene only (LOVE's runs always did), not the other scene's textures too.
  for count in $counts; do
    for kind in textures atlas; do
      # "  atlas/500  engine 123.4 (..)  bare 120.1 (..)  ratio 1.03x" -> "engine atlas/500 123.4"
      run "$build/bench/bench_render_sprites" --renderer=opengl --benchmark_filter="/$kind/$count/" 2>/dev/null |
        sed -n '/engine frame \/ bare/,$p' | grep '^  [a-z]' | tee /dev/stderr |
        awk '$2 == "engine" { print "engine", $1, $3; print "bare", $1, $6 }' >>"$results"
      # "love/atlas/500 median 123.4 min .. max .." -> "love atlas/500 123.4"
      run love bench/love_sprites "$kind" "$count" 2>/dev/null | grep '^love/' | tee /dev/stderr |
        awk '{ sub("^love/", "", $1); print "love", $1, $3 }' >>"$results"
    done
  done
done 2>&1 | sed 's/^/  /'
echo "load after: $(uptime)"
echo
echo "OpenGL in a window: frame time in us over $rounds rounds in turns (min / median / max of the runs' medians)"
sort -k2,2 -k1,1 "$results" | awk '
  function report(   n, i, j, t, med) {
    if (key == "") return
    for (s in cnt) {
      n = cnt[s]
      for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (v[s, j] < v[s, i]) { t = v[s, i]; v[s, i] = v[s, j]; v[s, j] = t }
      med = n % 2 ? v[s, (n + 1) / 2] : (v[s, n / 2] + v[s, n / 2 + 1]) / 2
      line[s] = sprintf("%s %.1f / %.1f / %.1f", s, v[s, 1], med, v[s, n]); m[s] = med
    }
    printf "  %-15s %-34s %-34s %-34s", key, line["engine"], line["bare"], line["love"]
    if (m["love"] > 0) printf "  engine/love %.3fx", m["engine"] / m["love"]
    printf "\n"
    delete cnt; delete v; delete line; delete m
  }
  $2 != key { report(); key = $2 }
  { cnt[$1]++; v[$1, cnt[$1]] = $3 }
  END { report() }'
echo
# Runs of whole programs in turns drift with the machine's speed; frames in turns hold still.
echo "The same, frame by frame in turns (bench/gl_pairs.py, ${PAIRS:-300} frames of each program)"
run python3 bench/gl_pairs.py --build "$build" --frames "${PAIRS:-300}" --counts "$(echo "$counts" | tr ' ' ',')"
