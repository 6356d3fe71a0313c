#!/usr/bin/env python3
"""Makes the UI showcase's sprites under assets/Resources/Showcase/."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from canvas import Canvas, hex_color  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Resources", "Showcase")


def pill(width, height, color, knob, knob_right):
    c = Canvas(width, height)
    r = height / 2
    c.fill_round_rect(0, 0, width, height, r, color)
    x = width - r if knob_right else r
    c.fill_circle(x, r, r - 5, knob)
    return c


def main():
    os.makedirs(OUT, exist_ok=True)

    dot = Canvas(20, 20)
    dot.fill_circle(10, 10, 8, hex_color("#8c8c99"))
    dot.save_png(os.path.join(OUT, "dot.png"))
    dot_on = Canvas(20, 20)
    dot_on.fill_circle(10, 10, 9, hex_color("#ffb13b"))
    dot_on.fill_circle(10, 10, 4, hex_color("#fff1c9"))
    dot_on.save_png(os.path.join(OUT, "dot_on.png"))

    pill(112, 52, hex_color("#4caf6a"), hex_color("#ffffff"), True).save_png(os.path.join(OUT, "toggle_on.png"))
    pill(112, 52, hex_color("#6b6b78"), hex_color("#d8d8e0"), False).save_png(os.path.join(OUT, "toggle_off.png"))

    button = Canvas(48, 48)
    button.fill_round_rect(0, 0, 48, 48, 14, hex_color("#2f3b66"))
    button.fill_round_rect(3, 3, 45, 45, 11, hex_color("#4a5da8"))
    button.save_png(os.path.join(OUT, "button.png"))

    # A light button for tinting: the tint multiplies it, so it shows the tint's own colour.
    plain = Canvas(48, 48)
    plain.fill_round_rect(0, 0, 48, 48, 14, hex_color("#b8b8b8"))
    plain.fill_round_rect(3, 3, 45, 45, 11, hex_color("#ffffff"))
    plain.save_png(os.path.join(OUT, "button_plain.png"))

    panel = Canvas(48, 48)
    panel.fill_round_rect(0, 0, 48, 48, 16, hex_color("#1b2140"))
    panel.fill_round_rect(4, 4, 44, 44, 12, hex_color("#f4eedc"))
    panel.save_png(os.path.join(OUT, "panel.png"))

    slot = Canvas(96, 96)
    slot.fill_round_rect(0, 0, 96, 96, 14, hex_color("#3b2f26"))
    slot.fill_round_rect(4, 4, 92, 92, 11, hex_color("#5b4636"))
    slot.save_png(os.path.join(OUT, "slot.png"))

    gem = Canvas(64, 64)
    gem.fill_polygon([(32, 4), (60, 24), (32, 60), (4, 24)], hex_color("#39c2d7"))
    gem.fill_polygon([(32, 4), (46, 24), (32, 60), (18, 24)], hex_color("#8ae6f2"))
    gem.save_png(os.path.join(OUT, "gem.png"))

    coin = Canvas(64, 64)
    coin.fill_circle(32, 32, 28, hex_color("#c9962e"))
    coin.fill_circle(32, 32, 21, hex_color("#f2c94c"))
    coin.save_png(os.path.join(OUT, "coin.png"))

    chest = Canvas(160, 128)
    chest.fill_round_rect(4, 30, 156, 124, 10, hex_color("#7a4b2a"))
    chest.fill_round_rect(4, 4, 156, 52, 18, hex_color("#8f5a33"))
    chest.fill_rect(4, 48, 156, 58, hex_color("#c9962e"))
    chest.fill_round_rect(68, 40, 92, 74, 5, hex_color("#f2c94c"))
    chest.save_png(os.path.join(OUT, "chest.png"))

    rock = Canvas(128, 96)
    rock.fill_ellipse(64, 54, 60, 40, hex_color("#6f717c"))
    rock.fill_ellipse(52, 44, 30, 18, hex_color("#8d909b"))
    rock.save_png(os.path.join(OUT, "rock.png"))


if __name__ == "__main__":
    main()
