#!/usr/bin/env python3
"""Makes the art of chapter 1's levels: the rooms and their props under
assets/Resources/Levels/sN/, the item icons in the atlas SpriteAtlas/ItemAtlas, and the level
pictures of the level list, the HUD and the achievement cards under assets/Resources/UI/.

Rooms are drawn at half the reference resolution (320 x 568) and shown at scale 2; props at
100 pixels per world unit, so 100 pixels are one unit of the level's camera (11.36 high)."""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from canvas import Canvas, hex_color  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Resources")
H = hex_color

# One flat palette for the chapter: a warm room per level, the same wood and brass.
WOOD, WOOD_D, WOOD_L = H("#7a5236"), H("#5a3b26"), H("#9a6d48")
BRASS, BRASS_D = H("#e0b84a"), H("#a8852c")
INK, PAPER = H("#1b2140"), H("#f4ecd8")
ROOM_WALLS = {
    "s1": ("#4f6d8f", "#3b5572", "#6b4a35"),
    "s2": ("#6f8f5a", "#557346", "#5a4030"),
    "s3": ("#8f6a8a", "#72526e", "#4e3a30"),
    "s4": ("#8f7a4f", "#73603b", "#4a3a2c"),
    "s5": ("#4f8a8a", "#3b6e6e", "#4a3a30"),
    "s6": ("#5a6f9f", "#46598a", "#4a3a30"),
    "s7": ("#9f7a5a", "#8a6446", "#4a3a30"),
    "s8": ("#3f4a6a", "#2f3a58", "#3a2e26"),
    "s9": ("#8a9f6a", "#728a55", "#4a3a30"),
    "s10": ("#9f5a6a", "#8a4656", "#4a3a30"),
}


def out(*parts):
    path = os.path.join(ROOT, *parts)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


# -- rooms ------------------------------------------------------------------------------------
def room(level, variant=0):
    wall, wall_d, floor = (H(c) for c in ROOM_WALLS[level])
    c = Canvas(320, 568)
    c.vertical_gradient(wall, wall_d, 0, 0, 320, 400)
    # wallpaper stripes, a skirting board and the floor boards
    for x in range(0, 320, 40):
        c.fill_rect(x + 18, 0, x + 22, 392, H("#ffffff", 18))
    c.fill_rect(0, 392, 320, 404, WOOD_L)
    c.vertical_gradient(floor, H("#2a2018"), 0, 404, 320, 568)
    for y in range(420, 568, 26):
        c.fill_rect(0, y, 320, y + 2, H("#00000030"))
    if variant:
        # the second room of a level: a window in the far wall
        c.fill_round_rect(200, 60, 290, 170, 6, WOOD_D)
        c.fill_rect(208, 68, 282, 162, H("#9fd3ff"))
        c.fill_rect(243, 68, 247, 162, WOOD_D)
        c.fill_rect(208, 113, 282, 117, WOOD_D)
    return c


def door(opened):
    c = Canvas(170, 270)
    c.fill_round_rect(0, 0, 170, 270, 10, WOOD_D)
    if opened:
        c.fill_rect(12, 12, 158, 270, H("#101018"))
        c.fill_polygon([(12, 12), (60, 30), (60, 258), (12, 270)], WOOD)
        c.fill_circle(50, 148, 6, BRASS)
    else:
        c.fill_rect(12, 12, 158, 270, WOOD)
        c.fill_round_rect(26, 26, 144, 122, 6, WOOD_L)
        c.fill_round_rect(26, 138, 144, 250, 6, WOOD_L)
        c.fill_circle(136, 140, 9, BRASS)
        c.fill_round_rect(128, 150, 144, 176, 3, BRASS_D)
        c.fill_rect(134, 156, 138, 170, INK)
    return c


def vase():
    c = Canvas(110, 150)
    c.fill_ellipse(55, 144, 40, 6, H("#00000040"))
    c.fill_ellipse(55, 92, 44, 50, H("#c9523e"))
    c.fill_rect(38, 14, 72, 60, H("#c9523e"))
    c.fill_ellipse(55, 14, 24, 8, H("#e07a62"))
    c.fill_ellipse(55, 14, 16, 4, H("#40201a"))
    c.fill_rect(12, 86, 98, 96, H("#f0c05a"))
    return c


def table():
    c = Canvas(200, 120)
    c.fill_rect(0, 0, 200, 18, WOOD_L)
    c.fill_rect(10, 18, 190, 30, WOOD_D)
    c.fill_rect(18, 30, 32, 120, WOOD_D)
    c.fill_rect(168, 30, 182, 120, WOOD_D)
    return c


def mouse_hole():
    c = Canvas(60, 44)
    c.fill_ellipse(30, 44, 26, 40, H("#14100c"))
    return c


def ach_eyes():
    """The achievement marker of a mouse hole: a mouse's eyes shining in the dark, which go
    when it is found (the hole stays)."""
    c = Canvas(24, 12)
    c.fill_circle(6, 6, 3, H("#ffe58a"))
    c.fill_circle(18, 6, 3, H("#ffe58a"))
    return c


def ach_glint():
    """The achievement marker on a prop: a small four-pointed glint, gone once found."""
    c = Canvas(40, 40)
    c.fill_circle(20, 20, 9, H("#fff3a0", 70))
    c.star(20, 20, 19, 4, H("#fff7c8"), points=4, rotation=-90)
    c.fill_circle(20, 20, 3, H("#ffffff"))
    return c


def painting():
    c = Canvas(140, 110)
    c.fill_rect(0, 0, 140, 110, BRASS_D)
    c.fill_rect(8, 8, 132, 102, H("#9fc7d9"))
    c.fill_polygon([(8, 102), (50, 50), (80, 80), (104, 56), (132, 102)], H("#4f7a4a"))
    c.fill_circle(104, 30, 10, H("#ffe58a"))
    return c


def vent(opened):
    c = Canvas(120, 80)
    c.fill_rect(0, 0, 120, 80, H("#2a2a30") if opened else H("#b0b4bc"))
    if not opened:
        for y in range(12, 72, 12):
            c.fill_rect(10, y, 110, y + 5, H("#6a6e78"))
        for x, y in ((6, 6), (110, 6), (6, 70), (110, 70)):
            c.fill_circle(x + 2, y + 2, 4, H("#4a4e58"))
    return c


def arrow_sign():
    c = Canvas(90, 60)
    c.fill_round_rect(0, 0, 90, 60, 8, WOOD_L)
    c.fill_polygon([(18, 24), (54, 24), (54, 12), (76, 30), (54, 48), (54, 36), (18, 36)], PAPER)
    return c


def shelf():
    c = Canvas(220, 160)
    c.fill_rect(0, 0, 220, 12, WOOD_L)
    c.fill_rect(0, 74, 220, 86, WOOD_L)
    c.fill_rect(0, 148, 220, 160, WOOD_L)
    c.fill_rect(0, 0, 10, 160, WOOD_D)
    c.fill_rect(210, 0, 220, 160, WOOD_D)
    for i, col in enumerate(("#c9523e", "#4f7a4a", "#3b5572", "#e0b84a")):
        c.fill_rect(20 + i * 22, 96 + (i % 2) * 8, 38 + i * 22, 148, H(col))
    return c


def key_button():
    c = Canvas(72, 72)
    c.fill_round_rect(0, 4, 72, 72, 12, H("#2a2f48"))
    c.fill_round_rect(0, 0, 72, 66, 12, H("#d9dde6"))
    return c


def keypad_panel():
    c = Canvas(280, 420)
    c.fill_round_rect(0, 0, 280, 420, 18, H("#3a3f58"))
    c.fill_round_rect(8, 8, 272, 412, 14, H("#50566e"))
    c.fill_round_rect(20, 20, 260, 90, 8, H("#1a2a1a"))
    return c


def card_reader(lit):
    c = Canvas(120, 150)
    c.fill_round_rect(0, 0, 120, 150, 12, H("#3a3f58"))
    c.fill_round_rect(12, 12, 108, 70, 6, H("#9fe0a0") if lit else H("#1a2a1a"))
    c.fill_rect(20, 100, 100, 110, H("#10121a"))
    c.fill_circle(60, 130, 6, H("#3fc08a") if lit else H("#d84a3a"))
    return c


def led():
    """The card reader's green light, on while a card is held near it."""
    c = Canvas(20, 20)
    c.fill_circle(10, 10, 9, H("#1b2140"))
    c.fill_circle(10, 10, 6, H("#5ee06a"))
    c.fill_circle(8, 8, 2, H("#d8ffd8"))
    return c


def rug():
    c = Canvas(260, 90)
    c.fill_ellipse(130, 45, 128, 42, H("#a33b3b"))
    c.fill_ellipse(130, 45, 104, 30, H("#c9a04a"))
    c.fill_ellipse(130, 45, 84, 20, H("#a33b3b"))
    return c


def drawer_unit(opened):
    c = Canvas(200, 150)
    c.fill_rect(0, 0, 200, 150, WOOD_D)
    c.fill_rect(10, 10, 190, 70, WOOD)
    c.fill_rect(10, 80, 190, 140, H("#2a1e14") if opened else WOOD)
    c.fill_round_rect(80, 34, 120, 46, 5, BRASS)
    if not opened:
        c.fill_round_rect(80, 104, 120, 116, 5, BRASS)
    return c


def machine():
    c = Canvas(180, 300)
    c.fill_round_rect(0, 0, 180, 300, 14, H("#c9523e"))
    c.fill_round_rect(14, 14, 166, 150, 8, H("#9fd3ff"))
    for i in range(3):
        c.fill_circle(50 + i * 40, 82, 14, H(("#f0c05a", "#4f7a4a", "#e07a62")[i]))
    c.fill_round_rect(120, 170, 160, 230, 6, H("#3a3f58"))
    c.fill_rect(136, 180, 144, 220, H("#10121a"))
    c.fill_round_rect(20, 246, 110, 286, 6, H("#3a2018"))
    return c


def note(lines):
    c = Canvas(170, 120)
    c.fill_polygon([(0, 8), (164, 0), (170, 112), (6, 120)], PAPER)
    for i in range(lines):
        c.fill_rect(16, 26 + i * 22, 150, 28 + i * 22, H("#c8bca0"))
    return c


def call_button():
    c = Canvas(72, 72)
    c.fill_round_rect(0, 4, 72, 72, 12, H("#1e5a34"))
    c.fill_round_rect(0, 0, 72, 66, 12, H("#3fc08a"))
    return c


def statue():
    c = Canvas(160, 300)
    c.fill_rect(20, 240, 140, 300, H("#8a8e98"))
    c.fill_rect(40, 90, 120, 240, H("#b0b4bc"))
    c.fill_circle(80, 60, 44, H("#b0b4bc"))
    # the empty socket of the gem
    c.fill_polygon([(60, 140), (70, 128), (90, 128), (100, 140), (80, 166)], H("#4a4e58"))
    return c


def big_item(draw):
    # the pick panel's and the win panel's picture of a final piece: the icon at twice its size
    small = Canvas(128, 128)
    draw(small, 0, 0)
    c = Canvas(256, 256)
    for y in range(256):
        for x in range(256):
            i = ((y // 2) * 128 + x // 2) * 4
            c.pixels[(y * 256 + x) * 4:(y * 256 + x) * 4 + 4] = small.pixels[i:i + 4]
    return c


def clock(hour):
    c = Canvas(130, 130)
    c.fill_circle(65, 65, 62, WOOD_D)
    c.fill_circle(65, 65, 54, PAPER)
    for h in range(12):
        a = math.radians(h * 30 - 90)
        c.fill_circle(65 + 46 * math.cos(a), 65 + 46 * math.sin(a), 3, INK)
    a = math.radians(hour * 30 - 90)
    c.line(65, 65, 65 + 30 * math.cos(a), 65 + 30 * math.sin(a), 7, INK)
    c.line(65, 65, 65, 22, 4, H("#d84a3a"))
    c.fill_circle(65, 65, 6, INK)
    return c


def safe():
    c = Canvas(200, 200)
    c.fill_round_rect(0, 0, 200, 200, 12, H("#5a5e6a"))
    c.fill_round_rect(14, 14, 186, 186, 8, H("#3a3e48"))
    return c


def safe_door():
    c = Canvas(172, 172)
    c.fill_round_rect(0, 0, 172, 172, 8, H("#7a7e8a"))
    c.fill_circle(86, 86, 40, H("#4a4e58"))
    c.fill_circle(86, 86, 30, H("#b0b4bc"))
    c.fill_rect(150, 60, 160, 112, H("#4a4e58"))
    return c


def dial_face():
    c = Canvas(400, 400)
    c.fill_circle(200, 200, 196, H("#2a2f48"))
    c.fill_circle(200, 200, 184, H("#50566e"))
    c.fill_circle(200, 200, 80, H("#1a2a1a"))
    return c


def round_key():
    c = Canvas(72, 72)
    c.fill_circle(36, 38, 33, H("#2a2f48"))
    c.fill_circle(36, 35, 33, H("#d9dde6"))
    return c


def music_box():
    c = Canvas(140, 110)
    c.fill_round_rect(0, 30, 140, 110, 8, WOOD)
    c.fill_polygon([(6, 34), (134, 34), (120, 0), (20, 0)], WOOD_L)
    c.fill_rect(60, 60, 80, 80, BRASS)
    c.line(140, 70, 160, 60, 6, BRASS_D)
    return c


def glow():
    c = Canvas(200, 200)
    for r in range(96, 0, -8):
        c.fill_circle(100, 100, r, H("#fff3a0", 30))
    return c


def paint_blob():
    c = Canvas(120, 120)
    c.fill_circle(60, 60, 46, H("#2a1e3a"))
    for a in range(0, 360, 45):
        r = math.radians(a)
        c.fill_circle(60 + 48 * math.cos(r), 60 + 48 * math.sin(r), 10, H("#2a1e3a"))
    return c


def bucket():
    c = Canvas(120, 120)
    c.fill_polygon([(10, 30), (110, 30), (96, 118), (24, 118)], H("#8a8e98"))
    c.fill_ellipse(60, 30, 50, 12, H("#2a1e3a"))
    c.line(12, 30, 60, 0, 4, H("#4a4e58"))
    c.line(108, 30, 60, 0, 4, H("#4a4e58"))
    return c


def chest_body():
    c = Canvas(200, 120)
    c.fill_round_rect(0, 0, 200, 120, 10, WOOD_D)
    c.fill_round_rect(8, 8, 192, 112, 8, WOOD)
    c.fill_rect(90, 0, 110, 40, BRASS)
    return c


def chest_lid():
    c = Canvas(200, 70)
    c.fill_round_rect(0, 0, 200, 70, 24, WOOD_D)
    c.fill_round_rect(8, 8, 192, 66, 20, WOOD_L)
    c.fill_rect(90, 40, 110, 70, BRASS)
    return c


def cobweb():
    c = Canvas(150, 150)
    for a in range(0, 91, 15):
        r = math.radians(a)
        c.line(0, 0, 150 * math.cos(r), 150 * math.sin(r), 2, H("#e8e8f0", 200))
    for d in range(30, 151, 30):
        pts = [(d * math.cos(math.radians(a)), d * math.sin(math.radians(a))) for a in range(0, 91, 15)]
        for (xa, ya), (xb, yb) in zip(pts, pts[1:]):
            c.line(xa, ya, xb, yb, 2, H("#e8e8f0", 200))
    return c


def curtain():
    """A plain square, tinted and faded by the scene (level 10's curtain between rooms)."""
    c = Canvas(16, 16)
    c.fill_rect(0, 0, 16, 16, H("#ffffff"))
    return c


def number_plate():
    """The brass plate that shows the level's number (the number is text over it)."""
    c = Canvas(120, 64)
    c.fill_round_rect(0, 0, 120, 64, 10, BRASS_D)
    c.fill_round_rect(5, 5, 115, 59, 7, BRASS)
    for x in (14, 106):
        c.fill_circle(x, 32, 4, BRASS_D)
    return c


def window_view(night):
    c = Canvas(90, 110)
    c.fill_rect(0, 0, 90, 110, H("#1b2140") if night else H("#9fd3ff"))
    if night:
        c.fill_circle(60, 30, 12, PAPER)
        c.fill_circle(66, 26, 10, H("#1b2140"))
    else:
        c.fill_circle(30, 30, 14, H("#ffe58a"))
    return c


def save_room_art():
    room("s1").save_png(out("Levels", "s1", "room.png"))
    door(False).save_png(out("Levels", "s1", "door.png"))
    door(True).save_png(out("Levels", "s1", "door_open.png"))
    vase().save_png(out("Levels", "s1", "vase.png"))
    table().save_png(out("Levels", "s1", "table.png"))
    mouse_hole().save_png(out("Levels", "s1", "mouse_hole.png"))

    room("s2").save_png(out("Levels", "s2", "room1.png"))
    room("s2", 1).save_png(out("Levels", "s2", "room2.png"))
    door(False).save_png(out("Levels", "s2", "door.png"))
    door(True).save_png(out("Levels", "s2", "door_open.png"))
    vent(False).save_png(out("Levels", "s2", "vent.png"))
    vent(True).save_png(out("Levels", "s2", "vent_open.png"))
    painting().save_png(out("Levels", "s2", "painting.png"))
    arrow_sign().save_png(out("Levels", "s2", "sign.png"))
    shelf().save_png(out("Levels", "s2", "shelf.png"))

    room("s3").save_png(out("Levels", "s3", "room1.png"))
    room("s3", 1).save_png(out("Levels", "s3", "room2.png"))
    door(False).save_png(out("Levels", "s3", "door.png"))
    door(True).save_png(out("Levels", "s3", "door_open.png"))
    ach_eyes().save_png(out("Levels", "Common", "ach_eyes.png"))
    ach_glint().save_png(out("Levels", "Common", "ach_glint.png"))
    keypad_panel().save_png(out("Levels", "Common", "keypad.png"))
    key_button().save_png(out("Levels", "Common", "key_button.png"))
    card_reader(False).save_png(out("Levels", "s3", "reader.png"))
    card_reader(True).save_png(out("Levels", "s3", "reader_lit.png"))
    led().save_png(out("Levels", "s3", "led.png"))
    rug().save_png(out("Levels", "s3", "rug.png"))
    drawer_unit(False).save_png(out("Levels", "s3", "drawer.png"))
    drawer_unit(True).save_png(out("Levels", "s3", "drawer_open.png"))

    room("s4").save_png(out("Levels", "s4", "room.png"))
    door(False).save_png(out("Levels", "s4", "door.png"))
    door(True).save_png(out("Levels", "s4", "door_open.png"))
    machine().save_png(out("Levels", "s4", "machine.png"))
    painting().save_png(out("Levels", "s4", "painting.png"))

    room("s5").save_png(out("Levels", "s5", "room1.png"))
    room("s5", 1).save_png(out("Levels", "s5", "room2.png"))
    door(False).save_png(out("Levels", "s5", "door.png"))
    door(True).save_png(out("Levels", "s5", "door_open.png"))
    note(3).save_png(out("Levels", "s5", "note.png"))
    call_button().save_png(out("Levels", "Common", "call_button.png"))
    mouse_hole().save_png(out("Levels", "s5", "mouse_hole.png"))

    room("s6").save_png(out("Levels", "s6", "room1.png"))
    room("s6", 1).save_png(out("Levels", "s6", "room2.png"))
    statue().save_png(out("Levels", "s6", "statue.png"))
    rug().save_png(out("Levels", "s6", "rug.png"))
    vase().save_png(out("Levels", "s6", "vase.png"))
    table().save_png(out("Levels", "s6", "table.png"))
    mouse_hole().save_png(out("Levels", "s6", "mouse_hole.png"))
    big_item(icon_gem).save_png(out("Items", "gem.png"))

    for i in (1, 2, 3):
        room("s7", i > 1).save_png(out("Levels", "s7", "room%d.png" % i))
    for hour in (3, 7, 9):
        clock(hour).save_png(out("Levels", "s7", "clock%d.png" % hour))
    door(False).save_png(out("Levels", "s7", "door.png"))
    door(True).save_png(out("Levels", "s7", "door_open.png"))
    safe().save_png(out("Levels", "s7", "safe.png"))
    safe_door().save_png(out("Levels", "s7", "safe_door.png"))
    dial_face().save_png(out("Levels", "s7", "dial.png"))
    round_key().save_png(out("Levels", "s7", "round_key.png"))
    mouse_hole().save_png(out("Levels", "s7", "mouse_hole.png"))

    room("s8").save_png(out("Levels", "s8", "room1.png"))
    room("s8", 1).save_png(out("Levels", "s8", "room2.png"))
    door(False).save_png(out("Levels", "s8", "door.png"))
    door(True).save_png(out("Levels", "s8", "door_open.png"))
    music_box().save_png(out("Levels", "s8", "music_box.png"))
    painting().save_png(out("Levels", "s8", "painting.png"))
    glow().save_png(out("Levels", "s8", "glow.png"))
    shelf().save_png(out("Levels", "s8", "shelf.png"))
    mouse_hole().save_png(out("Levels", "s8", "mouse_hole.png"))

    room("s9").save_png(out("Levels", "s9", "room.png"))
    door(False).save_png(out("Levels", "s9", "door.png"))
    door(True).save_png(out("Levels", "s9", "door_open.png"))
    paint_blob().save_png(out("Levels", "s9", "paint.png"))
    bucket().save_png(out("Levels", "s9", "bucket.png"))
    mouse_hole().save_png(out("Levels", "s9", "mouse_hole.png"))

    for i in (1, 2, 3):
        room("s10", i == 2).save_png(out("Levels", "s10", "room%d.png" % i))
    chest_body().save_png(out("Levels", "s10", "chest.png"))
    chest_lid().save_png(out("Levels", "s10", "chest_lid.png"))
    cobweb().save_png(out("Levels", "s10", "cobweb.png"))
    window_view(False).save_png(out("Levels", "s10", "view_day.png"))
    window_view(True).save_png(out("Levels", "s10", "view_night.png"))
    painting().save_png(out("Levels", "s10", "painting.png"))
    mouse_hole().save_png(out("Levels", "s10", "mouse_hole.png"))
    curtain().save_png(out("Levels", "s10", "curtain.png"))
    number_plate().save_png(out("Levels", "s10", "plate.png"))
    big_item(icon_star).save_png(out("Items", "star.png"))


# -- item icons (128 x 128 cells of one sheet) -------------------------------------------------
def icon_key(c, x, y):
    c.fill_circle(x + 36, y + 64, 24, BRASS)
    c.fill_circle(x + 36, y + 64, 10, H("#5a4418"))
    c.fill_rect(x + 56, y + 58, x + 116, y + 70, BRASS)
    c.fill_rect(x + 92, y + 70, x + 100, y + 88, BRASS)
    c.fill_rect(x + 106, y + 70, x + 114, y + 82, BRASS)


def icon_screwdriver(c, x, y):
    c.line(x + 24, y + 104, x + 60, y + 68, 22, H("#d84a3a"))
    c.line(x + 60, y + 68, x + 104, y + 24, 7, H("#c0c4cc"))
    c.fill_rect(x + 100, y + 18, x + 110, y + 30, H("#8a8e98"))


def card_shape(c, x, y, left, right):
    # the card is 96 wide; each half keeps its side and a zigzag tear down the middle
    x0, x1 = x + 16, x + 112
    mid = [(x + 64 + (6 if i % 2 else -6), y + 34 + i * 10) for i in range(7)]
    if left and right:
        c.fill_round_rect(x0, y + 34, x1, y + 94, 8, H("#3f7fd0"))
        c.fill_rect(x0, y + 46, x1, y + 56, INK)
        c.fill_rect(x0 + 10, y + 70, x0 + 50, y + 80, PAPER)
        return
    if left:
        c.fill_polygon([(x0, y + 34)] + mid + [(x0, y + 94)], H("#3f7fd0"))
        c.fill_rect(x0, y + 46, x + 58, y + 56, INK)
    else:
        c.fill_polygon([(x1, y + 34)] + mid + [(x1, y + 94)], H("#3f7fd0"))
        c.fill_rect(x + 70, y + 46, x1, y + 56, INK)


def icon_card_left(c, x, y):
    card_shape(c, x, y, True, False)


def icon_card_right(c, x, y):
    card_shape(c, x, y, False, True)


def icon_card(c, x, y):
    card_shape(c, x, y, True, True)


def icon_coin(c, x, y):
    c.fill_circle(x + 64, y + 64, 40, BRASS_D)
    c.fill_circle(x + 64, y + 64, 33, BRASS)
    c.fill_rect(x + 58, y + 44, x + 70, y + 84, BRASS_D)


def gem_points(x, y, part):
    top, mid_y, bottom = y + 30, y + 54, y + 102
    pts = {"a": [(x + 30, mid_y), (x + 48, top), (x + 64, top), (x + 64, bottom)],
           "b": [(x + 64, top), (x + 80, top), (x + 98, mid_y), (x + 64, bottom)],
           "gem": [(x + 30, mid_y), (x + 48, top), (x + 80, top), (x + 98, mid_y), (x + 64, bottom)]}
    return pts[part]


def icon_gem_shard_a(c, x, y):
    c.fill_polygon(gem_points(x, y, "a"), H("#3fc08a"))


def icon_gem_shard_b(c, x, y):
    c.fill_polygon(gem_points(x, y, "b"), H("#2f9a6e"))


def icon_gem(c, x, y):
    c.fill_polygon(gem_points(x, y, "gem"), H("#3fc08a"))
    c.fill_polygon([(x + 48, y + 30), (x + 64, y + 54), (x + 80, y + 30)], H("#8ff0c4"))


def icon_lamp(c, x, y):
    c.fill_circle(x + 64, y + 52, 30, H("#fff3a0"))
    c.fill_rect(x + 50, y + 78, x + 78, y + 100, H("#8a8e98"))
    c.fill_rect(x + 54, y + 100, x + 74, y + 108, H("#4a4e58"))


def icon_brush(c, x, y):
    c.line(x + 30, y + 100, x + 80, y + 50, 12, WOOD)
    c.fill_polygon([(x + 74, y + 44), (x + 86, y + 56), (x + 108, y + 28), (x + 100, y + 20)], H("#d84a3a"))


def icon_star(c, x, y):
    c.star(x + 64, y + 66, 52, 22, BRASS)
    c.star(x + 64, y + 66, 34, 14, H("#fff3c0"))


def icon_handle(c, x, y):
    c.fill_round_rect(x + 20, y + 56, x + 108, y + 72, 8, H("#8a8e98"))
    c.fill_round_rect(x + 20, y + 40, x + 36, y + 88, 6, H("#4a4e58"))


ICONS = {
    "key": icon_key,
    "screwdriver": icon_screwdriver,
    "card_left": icon_card_left,
    "card_right": icon_card_right,
    "card": icon_card,
    "coin": icon_coin,
    "gem_shard_a": icon_gem_shard_a,
    "gem_shard_b": icon_gem_shard_b,
    "gem": icon_gem,
    "lamp": icon_lamp,
    "brush": icon_brush,
    "star": icon_star,
    "handle": icon_handle,
}


def save_item_atlas():
    cols = 8
    names = list(ICONS)
    rows = (len(names) + cols - 1) // cols
    sheet = Canvas(cols * 128, rows * 128)
    sprites = {}
    for i, name in enumerate(names):
        x, y = (i % cols) * 128, (i // cols) * 128
        ICONS[name](sheet, x, y)
        # atlas rects count from the top left of the sheet
        sprites[name] = {"rect": [x, y, 128, 128]}
    sheet.save_png(out("SpriteAtlas", "ItemAtlas.png"))
    atlas = {"name": "ItemAtlas", "sheet": "ItemAtlas.png", "sprites": sprites}
    with open(out("SpriteAtlas", "ItemAtlas.json"), "w") as f:
        f.write("// The item icons of chapter 1, made by tools/art/make_level_art.py.\n")
        json.dump(atlas, f, indent=1)
        f.write("\n")


# -- level pictures ----------------------------------------------------------------------------
def level_picture(level, n):
    wall, wall_d, floor = (H(c) for c in ROOM_WALLS.get(level, ("#5a5a7a", "#44445e", "#4a3a30")))
    c = Canvas(116, 116)
    c.fill_round_rect(0, 0, 116, 116, 14, wall_d)
    c.fill_round_rect(6, 6, 110, 78, 10, wall)
    c.fill_rect(6, 78, 110, 110, floor)
    c.fill_round_rect(42, 26, 74, 80, 4, WOOD)
    c.fill_circle(68, 54, 3, BRASS)
    return c


def achievement_picture(n):
    c = Canvas(160, 160)
    c.fill_circle(80, 80, 74, BRASS_D)
    c.fill_circle(80, 80, 64, BRASS)
    c.star(80, 82, 44, 18, H("#fff3c0"))
    # pips under the star tell the achievements apart at a glance
    for i in range(n):
        a = math.radians(90 + (i - (n - 1) / 2) * 16)
        c.fill_circle(80 + 56 * math.cos(a), 80 + 56 * math.sin(a), 4, INK)
    return c


def answer_picture(level, page):
    """An answer page's picture: the level's room in small, with the page's step number."""
    wall, wall_d, floor = (H(c) for c in ROOM_WALLS.get(level, ("#5a5a7a", "#44445e", "#4a3a30")))
    c = Canvas(240, 160)
    c.fill_round_rect(0, 0, 240, 160, 14, PAPER)
    c.fill_round_rect(8, 8, 232, 110, 10, wall)
    c.fill_rect(8, 110, 232, 152, floor)
    c.fill_round_rect(150, 40, 190, 112, 4, WOOD)
    c.fill_circle(182, 80, 3, BRASS)
    for i in range(page):
        c.fill_circle(30 + i * 26, 30, 10, BRASS)
    return c


ANSWER_PAGES = {"s1": 1, "s2": 1, "s3": 1, "s4": 1, "s5": 1, "s6": 3, "s7": 3, "s8": 3, "s9": 3, "s10": 3}


def save_level_pictures():
    for level, pages in ANSWER_PAGES.items():
        for page in range(1, pages + 1):
            answer_picture(level, page).save_png(out("UI", "Answer", "%s_%d.png" % (level, page)))
    for n in range(1, 11):
        level = "s%d" % n
        pic = level_picture(level, n)
        pic.save_png(out("UI", "LevelList", level + ".png"))
        pic.save_png(out("UI", "LevelImg", level + ".png"))
        achievement_picture(n).save_png(out("UI", "Achievement", "%d.png" % n))


def main():
    save_room_art()
    save_item_atlas()
    save_level_pictures()


if __name__ == "__main__":
    main()
