#!/usr/bin/env python3
"""Makes the front-end scenes' sprites (title, chapter and level pages, the opening) under
assets/Resources/Frontend/."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from canvas import Canvas, hex_color  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Resources", "Frontend")


def save(canvas, name, sidecar=None):
    canvas.save_png(os.path.join(OUT, name + ".png"))
    if sidecar is not None:
        with open(os.path.join(OUT, name + ".sprite.json"), "w") as f:
            f.write(json.dumps(sidecar) + "\n")


def rounded(size, radius, edge, face, inset=3):
    c = Canvas(size, size)
    c.fill_round_rect(0, 0, size, size, radius, hex_color(edge))
    c.fill_round_rect(inset, inset, size - inset, size - inset, radius - inset, hex_color(face))
    return c


def padlock(c, cx, cy, s, body, shackle):
    c.fill_round_rect(cx - 0.32 * s, cy - 0.62 * s, cx + 0.32 * s, cy - 0.05 * s, 0.18 * s, hex_color(shackle))
    c.fill_round_rect(cx - 0.2 * s, cy - 0.5 * s, cx + 0.2 * s, cy - 0.05 * s, 0.1 * s, (0, 0, 0, 0))
    c.fill_round_rect(cx - 0.45 * s, cy - 0.15 * s, cx + 0.45 * s, cy + 0.5 * s, 0.1 * s, hex_color(body))
    c.fill_circle(cx, cy + 0.12 * s, 0.09 * s, hex_color("#2a2a33"))
    c.fill_rect(cx - 0.03 * s, cy + 0.12 * s, cx + 0.03 * s, cy + 0.32 * s, hex_color("#2a2a33"))


def speaker(c, on):
    c.fill_polygon([(18, 38), (34, 38), (52, 20), (52, 76), (34, 58), (18, 58)], hex_color("#f4eedc"))
    if on:
        for r in (14, 24):
            for t in range(-45, 46, 3):
                import math
                a = math.radians(t)
                c.fill_circle(56 + r * math.cos(a), 48 + r * math.sin(a), 2.4, hex_color("#f4eedc"))
    else:
        c.line(60, 34, 82, 62, 6, hex_color("#e25b4a"))
        c.line(82, 34, 60, 62, 6, hex_color("#e25b4a"))


def main():
    os.makedirs(OUT, exist_ok=True)

    sky = Canvas(320, 568)
    sky.vertical_gradient(hex_color("#23305e"), hex_color("#0e1428"))
    for (x, y, r) in [(40, 60, 2), (280, 90, 3), (150, 40, 2), (210, 150, 2), (60, 220, 2), (300, 300, 2)]:
        sky.fill_circle(x, y, r, hex_color("#fff7d6", 180))
    save(sky, "backdrop")

    bg = Canvas(320, 568)
    bg.pixels[:] = sky.pixels
    # A door at the bottom of the title screen: the game's promise.
    bg.fill_round_rect(120, 360, 200, 520, 8, hex_color("#5b4636"))
    bg.fill_round_rect(128, 368, 192, 520, 6, hex_color("#7a5a43"))
    bg.fill_circle(182, 446, 5, hex_color("#f2c94c"))
    save(bg, "background")

    save(rounded(48, 14, "#2f3b66", "#4a5da8"), "button", {"border": [16, 16, 16, 16], "filter": "linear"})
    save(rounded(48, 16, "#1b2140", "#f4eedc", 4), "card", {"border": [18, 18, 18, 18], "filter": "linear"})
    save(rounded(48, 16, "#3b2f26", "#5b4636", 4), "row", {"border": [18, 18, 18, 18], "filter": "linear"})

    lock = Canvas(64, 64)
    padlock(lock, 32, 34, 56, "#c9962e", "#8d909b")
    save(lock, "lock")

    locked = Canvas(120, 120)
    locked.fill_round_rect(0, 0, 120, 120, 14, hex_color("#3a3a46"))
    locked.fill_round_rect(4, 4, 116, 116, 11, hex_color("#55555f"))
    padlock(locked, 60, 64, 70, "#8d909b", "#6f717c")
    save(locked, "level_locked")

    check = Canvas(56, 56)
    check.fill_circle(28, 28, 26, hex_color("#2e7d4f"))
    check.fill_circle(28, 28, 22, hex_color("#4caf6a"))
    check.line(15, 29, 25, 39, 6, hex_color("#ffffff"))
    check.line(25, 39, 42, 18, 6, hex_color("#ffffff"))
    save(check, "pass")

    for name, face in (("badge_off", "#6b6b78"), ("badge_on", "#ffc83d")):
        badge = Canvas(48, 48)
        badge.star(24, 25, 21, 9, hex_color(face))
        save(badge, name)
    frame = Canvas(60, 60)
    frame.fill_circle(30, 30, 29, hex_color("#1b2140"))
    frame.fill_circle(30, 30, 25, hex_color("#2f3b66"))
    save(frame, "badge_frame")

    trophy = Canvas(64, 64)
    trophy.fill_round_rect(18, 8, 46, 36, 10, hex_color("#ffc83d"))
    trophy.fill_rect(29, 34, 35, 48, hex_color("#c9962e"))
    trophy.fill_round_rect(18, 48, 46, 56, 3, hex_color("#c9962e"))
    trophy.fill_circle(16, 18, 7, hex_color("#ffc83d"))
    trophy.fill_circle(48, 18, 7, hex_color("#ffc83d"))
    trophy.fill_circle(16, 18, 3, (0, 0, 0, 0))
    save(trophy, "trophy")

    for name, on in (("sound_on", True), ("sound_off", False)):
        s = rounded(96, 26, "#2f3b66", "#4a5da8", 4)
        speaker(s, on)
        save(s, name)

    room = Canvas(320, 568)
    room.vertical_gradient(hex_color("#6d5a4a"), hex_color("#3e3129"))
    room.fill_rect(0, 400, 320, 568, hex_color("#2c231d"))
    room.fill_round_rect(110, 200, 210, 400, 6, hex_color("#5b4636"))
    room.fill_round_rect(118, 208, 202, 400, 4, hex_color("#8f6a4e"))
    room.fill_circle(190, 305, 6, hex_color("#f2c94c"))
    room.fill_round_rect(24, 220, 96, 300, 6, hex_color("#bcd7e6"))
    room.fill_rect(58, 220, 62, 300, hex_color("#5b4636"))
    room.fill_rect(24, 258, 96, 262, hex_color("#5b4636"))
    save(room, "opening_room")


if __name__ == "__main__":
    main()
