#!/usr/bin/env python3
"""The render_sprites scene on OpenGL, the engine against LOVE 11.4 (with its default linear
sampling, and with nearest sampling) and the bare SDL2 program,
frame by frame in turns: each program draws one frame when told and reports its time, the
order alternating from pair to pair. On a shared machine whose speed jumps for seconds at a
time, the two frames of a pair see the same machine, so the median of the pairs' ratios holds
still where medians of separate runs do not. Needs a display (run under xvfb-run without one).

  bench/gl_pairs.py --build build-bench [--frames 300] [--counts 100,500,2000,5000]
                    [--kinds textures,atlas] [--engine-args="--records=off"] [--before OTHER_BUILD]
"""
import argparse
import os
import statistics
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


class Server:
    """A program drawing frames on demand: "f" in, microseconds out."""

    def __init__(self, name, argv):
        self.name = name
        self.proc = subprocess.Popen(argv, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, text=True, bufsize=1)
        for line in self.proc.stdout:
            if line.strip() == "ready":
                return
        raise RuntimeError(f"{name}: ended before it was ready ({' '.join(argv)})")

    def frame(self):
        self.proc.stdin.write("f\n")
        self.proc.stdin.flush()
        line = self.proc.stdout.readline()
        if not line:
            raise RuntimeError(f"{self.name}: ended in the middle of the run")
        return float(line)

    def close(self):
        try:
            self.proc.stdin.write("q\n")
            self.proc.stdin.close()
        except BrokenPipeError:
            pass
        self.proc.wait(timeout=60)


def spread(values):
    return statistics.median(values), min(values), max(values)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default="build-bench")
    ap.add_argument("--frames", type=int, default=300)
    ap.add_argument("--counts", default="100,500,2000,5000")
    ap.add_argument("--kinds", default="textures,atlas")
    ap.add_argument("--before", help="another build whose engine takes its turn too (\"before\"), e.g. of the last commit")
    ap.add_argument("--engine-args", default="", help="more flags for the engine's side, e.g. --records=off")
    args = ap.parse_args()
    bench = os.path.join(args.build, "bench", "bench_render_sprites")
    print(f"OpenGL in a window, {args.frames} frames of each program in turns: median (min..max) in us")
    for kind in args.kinds.split(","):
        for count in [int(c) for c in args.counts.split(",")]:
            def ours(side, program=bench):
                extra = args.engine_args.split() if side == "engine" else []
                return [program, "--renderer=opengl", f"--serve={side}", f"--scene={kind}", f"--count={count}"] + extra
            love = ["love", os.path.join(HERE, "love_sprites"), kind, str(count), "--serve"]
            servers = [Server("engine", ours("engine")), Server("bare", ours("bare")), Server("love", love),
                       Server("love_nearest", love + ["--nearest"])]
            if args.before:
                servers.append(Server("before", ours("engine", os.path.join(args.before, "bench", "bench_render_sprites"))))
            times = {s.name: [] for s in servers}
            try:
                for i in range(args.frames):
                    # Each frame order in turn, so no program always follows the same one.
                    k = i % len(servers)
                    turn = servers[k:] + servers[:k]
                    if (i // len(servers)) % 2:
                        turn.reverse()
                    for s in turn:
                        times[s.name].append(s.frame())
            finally:
                for s in servers:
                    s.close()
            line = f"  {kind:8} {count:5}"
            for s in servers:
                m, lo, hi = spread(times[s.name])
                line += f"  {s.name} {m:.1f} ({lo:.1f}..{hi:.1f})"
            print(line)
            line = " " * 16
            for peer in [s.name for s in servers[1:]]:
                m, lo, hi = spread([x / y for x, y in zip(times["engine"], times[peer])])
                line += f"  engine/{peer} {m:.3f}x ({lo:.3f}..{hi:.3f})"
            print(line, flush=True)


if __name__ == "__main__":
    sys.exit(main())
