#!/usr/bin/env python3
"""Writes the bag test level's art: an item atlas (key head, key shaft, key, gem) and the
drawer, shelf, door and gem sprites, from the flat shapes of tools/art/canvas.py."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "tools", "art"))
from canvas import Canvas, hex_color  # noqa: E402

RES = os.path.join(HERE, "assets", "Resources")


def gem(c, cx, cy, r):
    c.fill_polygon([(cx - r, cy - r // 3), (cx - r // 2, cy - r), (cx + r // 2, cy - r), (cx + r, cy - r // 3), (cx, cy + r)],
                   hex_color("#3FB8C9"))
    c.fill_polygon([(cx - r // 2, cy - r // 3), (cx, cy - r), (cx + r // 2, cy - r // 3), (cx, cy + r)], hex_color("#8FE3EE"))


def main():
    sheet = Canvas(512, 128)
    gold, dark = hex_color("#E8B830"), hex_color("#8A6414")
    # key_head: a ring
    sheet.fill_circle(64, 64, 44, gold)
    sheet.fill_circle(64, 64, 22, dark)
    # key_shaft: a bar with teeth
    sheet.fill_rect(136, 56, 248, 72, gold)
    sheet.fill_rect(216, 72, 228, 96, gold)
    sheet.fill_rect(236, 72, 248, 90, gold)
    # key: ring and shaft together
    sheet.fill_circle(296, 64, 28, gold)
    sheet.fill_circle(296, 64, 13, dark)
    sheet.fill_rect(320, 58, 376, 70, gold)
    sheet.fill_rect(356, 70, 364, 88, dark)
    sheet.fill_rect(368, 70, 376, 84, dark)
    # gem: the level's final piece
    gem(sheet, 448, 64, 52)
    sheet.save_png(os.path.join(RES, "SpriteAtlas", "ItemAtlas.png"))
    picture = Canvas(128, 128)
    gem(picture, 64, 64, 56)
    picture.save_png(os.path.join(RES, "BagTest", "gem.png"))

    for name, body, knob in (("drawer", "#8C5A3C", "#F1E6CF"), ("shelf", "#6B8E5A", "#3A2A1A")):
        c = Canvas(160, 120)
        c.fill_round_rect(0, 0, 160, 120, 10, hex_color(body))
        c.fill_rect(12, 56, 148, 62, hex_color("#00000040"))
        c.fill_circle(80, 30, 8, hex_color(knob))
        c.fill_circle(80, 90, 8, hex_color(knob))
        c.save_png(os.path.join(RES, "BagTest", name + ".png"))
    for name, color in (("door", "#5B4636"), ("door_open", "#1E1410")):
        c = Canvas(160, 256)
        c.fill_rect(0, 0, 160, 256, hex_color("#3A2A1A"))
        c.fill_rect(10, 10, 150, 256, hex_color(color))
        if name == "door":
            c.fill_circle(126, 140, 9, hex_color("#E8B830"))
        c.save_png(os.path.join(RES, "BagTest", name + ".png"))


if __name__ == "__main__":
    main()
