#!/usr/bin/env bash
# The render_sprites scene on SDL's OpenGL renderer in a window (under Xvfb when there is no
# display), beside LOVE 11.4 drawing the same scene (500 own textures, and one atlas page).
# The engine's and LOVE's runs take turns; each prints median, min and max frame times.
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
for round in $(seq "$rounds"); do
  echo "-- round $round"
  run "$build/bench/bench_render_sprites" --renderer=opengl --benchmark_filter='/500$|/500/' 2>/dev/null |
    sed -n '/engine frame \/ bare/,$p'
  for kind in textures atlas; do
    run love bench/love_sprites "$kind" 500 2>/dev/null | grep '^love/' | sed 's/^/  /'
  done
done
