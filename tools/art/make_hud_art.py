#!/usr/bin/env python3
"""Makes the sprites of the level HUD, the result panels and the tip and answer panels under
assets/Resources/Hud/: round icon buttons, a nine-slice panel, text-button and ribbon, and the
frame that marks where the rectangle ad goes."""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from canvas import Canvas, hex_color  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Resources", "Hud")

INK = hex_color("#ffffff")
SHADE = hex_color("#1b2140")


def round_button(face, rim):
    c = Canvas(96, 96)
    c.fill_circle(48, 50, 45, hex_color("#00000055"))
    c.fill_circle(48, 47, 45, rim)
    c.fill_circle(48, 47, 39, face)
    return c


def arrow(c, pointing_right, color=INK):
    s = 1 if pointing_right else -1
    cx, cy = 48, 47
    c.fill_polygon([(cx + s * 20, cy), (cx - s * 6, cy - 22), (cx - s * 6, cy + 22)], color)
    c.fill_rect(min(cx - s * 20, cx - s * 4), cy - 8, max(cx - s * 20, cx - s * 4), cy + 8, color)


def bulb(c, glass, base, rays=None):
    if rays:
        for i in range(8):
            a = math.radians(i * 45)
            c.line(48 + 26 * math.cos(a), 42 + 26 * math.sin(a), 48 + 36 * math.cos(a), 42 + 36 * math.sin(a), 5, rays)
    c.fill_circle(48, 40, 19, glass)
    c.fill_polygon([(37, 50), (59, 50), (55, 64), (41, 64)], glass)
    c.fill_rect(40, 64, 56, 70, base)
    c.fill_rect(42, 71, 54, 76, base)


def save(canvas, name, sidecar=None):
    canvas.save_png(os.path.join(OUT, name + ".png"))
    if sidecar:
        with open(os.path.join(OUT, name + ".sprite.json"), "w", encoding="utf-8") as f:
            json.dump(sidecar, f)
            f.write("\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    blue, blue_rim = hex_color("#4a6fd1"), hex_color("#24387a")
    green, green_rim = hex_color("#46b063"), hex_color("#1f6b36")
    orange, orange_rim = hex_color("#f0a23a"), hex_color("#8f5512")
    grey, grey_rim = hex_color("#7b7f8f"), hex_color("#3c3f4c")
    red, red_rim = hex_color("#e0574a"), hex_color("#7a231b")

    for name, right in (("btn_prev", False), ("btn_next", True)):
        c = round_button(blue, blue_rim)
        arrow(c, right)
        save(c, name)

    c = round_button(grey, grey_rim)
    bulb(c, hex_color("#d9dbe3"), hex_color("#565a68"))
    save(c, "btn_tip")
    c = round_button(orange, orange_rim)
    bulb(c, hex_color("#fff3a6"), hex_color("#6b4510"), rays=hex_color("#fff8d0"))
    save(c, "btn_tip_light")

    c = round_button(blue, blue_rim)
    for y in (31, 45, 59):
        c.fill_round_rect(28, y, 68, y + 8, 4, INK)
    save(c, "btn_menu")

    c = round_button(blue, blue_rim)
    c.fill_polygon([(48, 22), (74, 46), (22, 46)], INK)
    c.fill_rect(30, 45, 66, 70, INK)
    c.fill_rect(43, 54, 53, 70, blue)
    save(c, "btn_home")

    c = round_button(orange, orange_rim)

    def ring(x, y):
        r = math.hypot(x - 48, y - 47)
        a = math.degrees(math.atan2(y - 47, x - 48))
        return 15 <= r <= 24 and not -90 < a < -30
    c.fill_shape(ring, (20, 19, 76, 75), INK)
    c.fill_polygon([(50, 14), (68, 28), (50, 40)], INK)
    save(c, "btn_replay")

    c = round_button(green, green_rim)
    c.fill_polygon([(38, 25), (70, 47), (38, 69)], INK)
    save(c, "btn_play")

    c = round_button(red, red_rim)
    c.line(32, 31, 64, 63, 10, INK)
    c.line(64, 31, 32, 63, 10, INK)
    save(c, "btn_close")

    c = round_button(green, green_rim)
    c.fill_circle(48, 47, 24, INK)
    c.fill_polygon([(42, 35), (60, 47), (42, 59)], green)
    save(c, "btn_video")

    panel = Canvas(64, 64)
    panel.fill_round_rect(0, 2, 64, 64, 20, hex_color("#00000044"))
    panel.fill_round_rect(0, 0, 64, 62, 20, SHADE)
    panel.fill_round_rect(5, 5, 59, 57, 15, hex_color("#f6efdc"))
    save(panel, "panel", {"border": [22, 22, 22, 22], "filter": "linear"})

    for name, face, rim in (("button_green", green, green_rim), ("button_blue", blue, blue_rim),
                            ("button_orange", orange, orange_rim)):
        b = Canvas(64, 64)
        b.fill_round_rect(0, 4, 64, 64, 24, rim)
        b.fill_round_rect(0, 0, 64, 58, 24, face)
        save(b, name, {"border": [26, 26, 26, 26], "filter": "linear"})

    ribbon = Canvas(96, 64)
    ribbon.fill_polygon([(0, 14), (20, 14), (20, 56), (0, 56), (10, 35)], hex_color("#a3342a"))
    ribbon.fill_polygon([(96, 14), (76, 14), (76, 56), (96, 56), (86, 35)], hex_color("#a3342a"))
    ribbon.fill_round_rect(12, 4, 84, 52, 10, hex_color("#e0574a"))
    save(ribbon, "ribbon", {"border": [32, 20, 32, 20], "filter": "linear"})

    bar = Canvas(64, 64)
    bar.fill_round_rect(0, 0, 64, 64, 24, hex_color("#1b2140cc"))
    save(bar, "bar", {"border": [26, 26, 26, 26], "filter": "linear"})

    frame = Canvas(48, 48)
    frame.fill_round_rect(0, 0, 48, 48, 10, hex_color("#1b214033"))
    for i in range(0, 48, 8):
        for (x0, y0, x1, y1) in ((i, 0, i + 4, 3), (i, 45, i + 4, 48), (0, i, 3, i + 4), (45, i, 48, i + 4)):
            frame.fill_rect(x0, y0, x1, y1, hex_color("#1b214099"))
    save(frame, "adbox", {"border": [12, 12, 12, 12], "filter": "linear"})

    box = Canvas(64, 64)
    box.fill_round_rect(0, 0, 64, 64, 14, hex_color("#e8dcc0"))
    box.fill_round_rect(3, 3, 61, 61, 11, hex_color("#fffaf0"))
    save(box, "textbox", {"border": [16, 16, 16, 16], "filter": "linear"})


if __name__ == "__main__":
    main()
