#!/usr/bin/env python3
"""Where the named objects of a scene lie in the game's window (pixels from the top left), to
pick the click positions of tools/playtest/play.py. Scene objects only (UI objects are placed
by their canvas: read those off a screenshot).

    tools/playtest/scene_points.py assets/Scenes/s2.json [--screen 640x1136]

Assumes what the sample levels do: a main camera of orthographic size 5.68 at stage 1 and
stages LWStageTransitionInterval apart, each room drawn around its stage's x.
"""
import argparse
import json
import re
import sys


def read_json(path):
    text = open(path, encoding="utf-8").read()
    # Line comments outside strings.
    out, i, in_str = [], 0, False
    while i < len(text):
        c = text[i]
        if in_str:
            out.append(c)
            if c == "\\":
                out.append(text[i + 1])
                i += 1
            elif c == '"':
                in_str = False
        elif c == '"':
            in_str = True
            out.append(c)
        elif text.startswith("//", i):
            while i < len(text) and text[i] != "\n":
                i += 1
            continue
        else:
            out.append(c)
        i += 1
    return json.loads("".join(out))


def walk(objs, origin, scale, path, rows):
    for o in objs:
        if "name" not in o:
            continue
        t = o.get("transform", {})
        p = t.get("position", [0, 0])
        s = t.get("scale", 1)
        s = s[0] if isinstance(s, list) else s
        wx, wy = origin[0] + p[0] * scale, origin[1] + p[1] * scale
        name = path + o["name"]
        if "rectTransform" not in o:
            rows.append((name, wx, wy))
            walk(o.get("children", []), (wx, wy), scale * s, name + "/", rows)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("scene")
    ap.add_argument("--screen", default="640x1136")
    ap.add_argument("--interval", type=float, default=8.55)
    a = ap.parse_args()
    w, h = (int(v) for v in a.screen.split("x"))
    ppu = h / (2 * 5.68)
    rows = []
    walk(read_json(a.scene)["objects"], (0, 0), 1, "", rows)
    for name, wx, wy in rows:
        stage = int(round(wx / a.interval)) + 1 if wx > a.interval / 2 else 1
        cx = a.interval * (stage - 1)
        print(f"stage {stage}  {name:40s} x {w / 2 + (wx - cx) * ppu:6.0f}  y {h / 2 - wy * ppu:6.0f}")


if __name__ == "__main__":
    sys.exit(main())
