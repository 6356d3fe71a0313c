#!/usr/bin/env python3
"""Makes the achievement scene's sprites under assets/Resources/Achievement/ and the unlock
star under assets/Resources/VFX/."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from canvas import Canvas, hex_color  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Resources")
ACH = os.path.join(ROOT, "Achievement")
VFX = os.path.join(ROOT, "VFX")


def main():
    os.makedirs(ACH, exist_ok=True)
    os.makedirs(VFX, exist_ok=True)

    # A shelf room in half size (drawn at scale 2): wall, shelf board, floor.
    bg = Canvas(320, 568)
    bg.vertical_gradient(hex_color("#3b2f5c"), hex_color("#1a1530"))
    for x in range(0, 320, 40):
        bg.fill_rect(x, 0, x + 2, 470, hex_color("#ffffff", 14))
    bg.fill_round_rect(20, 54, 300, 164, 18, hex_color("#00000055"))
    bg.fill_rect(0, 470, 320, 568, hex_color("#4a3426"))
    bg.fill_rect(0, 464, 320, 472, hex_color("#6e4d37"))
    bg.save_png(os.path.join(ACH, "background.png"))

    # The three collectibles: a gem, a coin and a medal, 80 px (0.8 units) across.
    gem = Canvas(80, 80)
    gem.fill_polygon([(40, 4), (76, 30), (40, 76), (4, 30)], hex_color("#2fa8d8"))
    gem.fill_polygon([(40, 4), (58, 30), (40, 76), (22, 30)], hex_color("#7fd6f5"))
    gem.fill_polygon([(40, 10), (52, 28), (28, 28)], hex_color("#e6f8ff", 200))
    gem.save_png(os.path.join(ACH, "gem.png"))

    coin = Canvas(80, 80)
    coin.fill_circle(40, 40, 38, hex_color("#b8860b"))
    coin.fill_circle(40, 40, 32, hex_color("#f2c232"))
    coin.star(40, 42, 20, 9, hex_color("#fff1a8"))
    coin.save_png(os.path.join(ACH, "coin.png"))

    medal = Canvas(80, 80)
    medal.fill_circle(40, 40, 38, hex_color("#8d2b3b"))
    medal.fill_circle(40, 40, 30, hex_color("#d9d9e6"))
    medal.fill_circle(40, 40, 22, hex_color("#b0b0c4"))
    medal.star(40, 42, 16, 7, hex_color("#ffffff"))
    medal.save_png(os.path.join(ACH, "medal.png"))

    # The back button: a rounded plate with a left arrow.
    back = Canvas(120, 72)
    back.fill_round_rect(0, 0, 120, 72, 20, hex_color("#1d1733"))
    back.fill_round_rect(4, 4, 116, 68, 16, hex_color("#ffb13b"))
    back.fill_polygon([(26, 36), (54, 14), (54, 28), (94, 28), (94, 44), (54, 44), (54, 58)], hex_color("#1d1733"))
    back.save_png(os.path.join(ACH, "back.png"))

    # The unlock star: a bright star on a soft glow.
    star = Canvas(128, 128)
    for r, a in ((62, 40), (50, 70), (40, 110)):
        star.fill_circle(64, 64, r, hex_color("#fff3b0", a))
    star.star(64, 66, 58, 24, hex_color("#ffd54a"))
    star.star(64, 66, 38, 16, hex_color("#fff7d6"))
    star.save_png(os.path.join(VFX, "star_glow.png"))


if __name__ == "__main__":
    main()
