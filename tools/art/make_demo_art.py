#!/usr/bin/env python3
"""Makes the demo scene's sprites under assets/Resources/Demo/."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from canvas import Canvas, hex_color  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Resources", "Demo")


def main():
    os.makedirs(OUT, exist_ok=True)
    bg = Canvas(320, 568)
    bg.vertical_gradient(hex_color("#2b3a67"), hex_color("#0e1428"))
    for i, (x, y, r) in enumerate([(60, 80, 3), (250, 40, 2), (180, 120, 2), (90, 200, 2), (280, 260, 3)]):
        bg.fill_circle(x, y, r, hex_color("#fff7d6", 200))
    bg.fill_rect(0, 430, 320, 568, hex_color("#3a2e2a"))
    bg.fill_rect(0, 424, 320, 432, hex_color("#5b4636"))
    bg.save_png(os.path.join(OUT, "background.png"))

    star = Canvas(128, 128)
    star.star(64, 66, 60, 26, hex_color("#ffd54a"))
    star.star(64, 66, 42, 18, hex_color("#ffe58a"))
    star.save_png(os.path.join(OUT, "star.png"))

    door = Canvas(160, 256)
    door.fill_round_rect(4, 4, 156, 252, 16, hex_color("#6d4c33"))
    door.fill_round_rect(18, 18, 142, 120, 8, hex_color("#7f5a3d"))
    door.fill_round_rect(18, 136, 142, 238, 8, hex_color("#7f5a3d"))
    door.fill_circle(128, 136, 9, hex_color("#d9b44a"))
    door.save_png(os.path.join(OUT, "door.png"))

    key = Canvas(96, 48)
    key.fill_circle(22, 24, 18, hex_color("#d9b44a"))
    key.fill_rect(36, 20, 90, 28, hex_color("#d9b44a"))
    key.fill_rect(70, 28, 78, 40, hex_color("#d9b44a"))
    key.fill_rect(82, 28, 90, 36, hex_color("#d9b44a"))
    # punch the hole through
    for y in range(48):
        for x in range(96):
            if (x - 22) ** 2 + (y - 24) ** 2 <= 49:
                i = (y * 96 + x) * 4
                key.pixels[i:i + 4] = b"\x00\x00\x00\x00"
    key.save_png(os.path.join(OUT, "key.png"))


if __name__ == "__main__":
    main()
