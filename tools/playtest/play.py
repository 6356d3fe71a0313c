#!/usr/bin/env python3
"""A new player's mouse playthrough of the game in a real window: the title, the opening, the
chapter page, levels 1 to 10 and back to the chapter page at the end, with a fresh save. Every
step is a click or drag at a window position (what a player sees on screen, read off the
screenshots; tools/playtest/scene_points.py helps with the rooms), and a screenshot of the
window after it, to look at.

    tools/playtest/play.py [--build build-release] [--out out/playtest] [--window 720x1280]
                           [--from STEP] [--until STEP] [--slow 1.0]

Without DISPLAY it starts its own Xvfb (the first free display from :99, 720 x 1280). --window resizes the game's window
first (the game letterboxes its 640 x 1136 screen into it; clicks are mapped the same way), to
try the mouse at another scale. Ends with the save file's summary; exit status 1 when the last
level is not recorded as won or the game went away early.
"""
import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xwindow import GameWindow  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))

# Fixed places of the game's screen (640 x 1136, top left origin).
NEXT = (584, 528)        # HUD: next stage arrow
PREV = (56, 528)         # HUD: previous stage arrow
MENU = (572, 72)         # HUD: menu
TIP = (462, 72)          # HUD: tip
AD_CLOSE = (582, 57)     # the desktop ad network's full-screen ads: close
BAG1 = (91, 1012)        # the bag's first slot
ITEM_OK = (320, 675)     # item panel: OK
PICK_OK = (320, 700)     # pick panel: OK
GUIDE_CLOSE = (320, 880)  # guide page: close
WIN_NEXT = (480, 897)    # win panel: next level
WIN_HOME = (160, 897)    # win panel: home
LOSE_REPLAY = (320, 897)  # lose panel: replay
LOSE_TIP = (480, 897)    # lose panel: tip
START = (320, 508)       # title: start
SOUND = (580, 70)        # title: sound switch
HOME = (480, 1037)       # chapter page: home
TROPHIES = (160, 1037)   # chapter page: trophies; level page: back
TROPHIES_BACK = (84, 60)  # achievement scene: back
OPENING_CONTINUE = (320, 1000)
CHAPTER1 = (320, 420)
LEVEL_ROWS = [230, 380, 530, 680, 830]  # the level list's rows before scrolling
LEVEL_ROWS_SCROLLED = [286, 436, 586, 736, 886]  # levels 6 to 10 with the list pulled up


def S(label, *actions, wait=1.0):
    return (label, list(actions), wait)


def click(x, y):
    return ("click", x, y)


def drag(x1, y1, x2, y2, seconds=0.8):
    return ("drag", x1, y1, x2, y2, seconds)


def wheel(x, y, clicks):
    return ("wheel", x, y, clicks)


def pause(seconds):
    return ("pause", seconds)


def take_item():
    return [click(*ITEM_OK), pause(0.6)]


def steps():
    s = []
    s.append(S("opening", wait=2.0))
    s.append(S("opening_continue", click(*OPENING_CONTINUE), wait=2.0))
    s.append(S("chapter1", click(*CHAPTER1), wait=1.5))
    # Level 1: the vase gives the key, the key opens the door.
    s.append(S("s1_open", click(320, LEVEL_ROWS[0]), wait=2.5))
    s.append(S("s1_guide_closed", click(*GUIDE_CLOSE), wait=1.0))
    s.append(S("s1_mouse_hole", click(576, 794), wait=2.5))
    s.append(S("s1_settings", click(*MENU), wait=1.0))
    s.append(S("s1_settings_closed", click(320, 744), wait=0.8))
    s.append(S("s1_tip_panel", click(*TIP), wait=1.0))
    s.append(S("s1_tip_video", click(320, 458), wait=1.0))
    s.append(S("s1_tip_video_later", wait=6.0))
    s.append(S("s1_tip_shown", click(*AD_CLOSE), wait=1.0))
    # The answer: its video from the tip panel, then the answer opens at once.
    s.append(S("s1_answer_video", click(320, 738), wait=1.0))
    s.append(S("s1_answer_video_later", wait=6.0))
    s.append(S("s1_answer", click(*AD_CLOSE), wait=1.5))
    s.append(S("s1_answer_closed", click(580, 138), wait=0.8))
    s.append(S("s1_vase", click(170, 623), wait=1.0))
    s.append(S("s1_key_taken", *take_item(), wait=0.5))
    s.append(S("s1_key_on_door", drag(*BAG1, 430, 668), wait=3.0))
    s.append(S("s1_next", click(*WIN_NEXT), wait=2.5))
    # Level 2: the screwdriver in room 2 takes the vent cover off; the key opens the door.
    s.append(S("s2_room2", click(*NEXT), wait=1.0))
    s.append(S("s2_painting", click(234, 243), wait=2.5))
    s.append(S("s2_screwdriver", click(245, 483), wait=1.0))
    s.append(S("s2_screwdriver_taken", *take_item(), wait=0.5))
    s.append(S("s2_room1", click(*PREV), wait=1.0))
    s.append(S("s2_vent_open", drag(*BAG1, 490, 428), wait=1.0))
    s.append(S("s2_key", click(490, 428), wait=1.0))
    s.append(S("s2_key_taken", *take_item(), wait=0.5))
    s.append(S("s2_win", drag(*BAG1, 220, 668), wait=3.0))
    s.append(S("s3_open", click(*WIN_NEXT), wait=2.5))
    # Level 3: two card halves join; the reader shows 4071; the keypad takes it.
    s.append(S("s3_rug", click(435, 880), wait=2.5))
    s.append(S("s3_card_left", click(550, 898), wait=1.0))
    s.append(S("s3_card_left_taken", *take_item(), wait=0.5))
    s.append(S("s3_room2", click(*NEXT), wait=1.0))
    s.append(S("s3_drawer", click(180, 738), wait=1.0))
    s.append(S("s3_card_right_taken", *take_item(), wait=0.8))
    s.append(S("s3_card_taken", *take_item(), wait=0.5))
    s.append(S("s3_reader", drag(*BAG1, 440, 528), wait=1.0))
    s.append(S("s3_room1", click(*PREV), wait=1.0))
    s.append(S("s3_code", click(315, 513), pause(0.3), click(395, 673), pause(0.3), click(315, 593), pause(0.3),
               click(315, 433), wait=3.0))
    s.append(S("s4_open", click(*WIN_NEXT), wait=2.5))
    # Level 4: three coins, two into the machine, the key opens the door.
    s.append(S("s4_painting", click(254, 273), wait=2.5))
    s.append(S("s4_coins", click(70, 908), pause(0.8), *take_item(), click(350, 868), pause(0.8), *take_item(),
               click(590, 918), pause(0.8), *take_item(), wait=0.5))
    s.append(S("s4_one_coin", drag(*BAG1, 480, 658), wait=1.0))
    s.append(S("s4_paid", drag(*BAG1, 480, 658), wait=1.0))
    s.append(S("s4_key", click(455, 778), wait=1.0))
    s.append(S("s4_key_taken", *take_item(), wait=0.5))
    s.append(S("s4_win", drag(*BAG1, 170, 668), wait=3.0))
    s.append(S("s5_open", click(*WIN_NEXT), wait=2.5))
    # Level 5: the note's number dialled on the phone.
    # A first guess at the phone loses the level: the lose panel's tip, then a replay.
    s.append(S("s5_wrong_call", click(315, 433), pause(0.3), click(395, 433), pause(0.3), click(395, 763), wait=3.0))
    s.append(S("s5_lose_tip", click(*LOSE_TIP), wait=1.0))
    s.append(S("s5_lose_tip_closed", click(570, 228), wait=1.0))
    s.append(S("s5_replay", click(*LOSE_REPLAY), wait=2.5))
    s.append(S("s5_room2", click(*NEXT), wait=1.0))
    s.append(S("s5_mouse_hole", click(536, 794), wait=2.5))
    s.append(S("s5_room1", click(*PREV), wait=1.0))
    keys5 = {"5": (395, 513), "0": (395, 673), "1": (315, 433), "4": (315, 513), "7": (315, 593)}
    dial = []
    for d in "5550147":
        dial += [click(*keys5[d]), pause(0.25)]
    s.append(S("s5_dialled", *dial, wait=0.5))
    s.append(S("s5_win", click(395, 763), wait=3.0))
    s.append(S("s6_open", click(*WIN_NEXT), wait=2.5))
    # Level 6: two shards make the gem, shown in the pick panel.
    s.append(S("s6_mouse_hole", click(76, 794), wait=2.5))
    s.append(S("s6_rug", click(230, 888), wait=1.0))
    s.append(S("s6_shard1_taken", *take_item(), wait=0.5))
    s.append(S("s6_room2", click(*NEXT), wait=1.0))
    s.append(S("s6_vase", click(260, 623), wait=1.0))
    s.append(S("s6_pick_panel", *take_item(), wait=1.0))
    s.append(S("s6_win", click(*PICK_OK), wait=3.0))
    s.append(S("s7_open", click(*WIN_NEXT), wait=2.5))
    # Level 7: the clocks read 3, 7, 9; the safe's dial takes them.
    s.append(S("s7_room2", click(*NEXT), wait=1.0))
    s.append(S("s7_room3", click(*NEXT), wait=1.0))
    s.append(S("s7_mouse_hole", click(536, 794), wait=2.5))
    s.append(S("s7_back", click(*PREV), pause(1.0), click(*PREV), wait=1.0))
    s.append(S("s7_dial", click(440, 708), wait=1.0))
    s.append(S("s7_hours", click(*DIAL[3]), pause(0.3), click(*DIAL[7]), pause(0.3), click(*DIAL[9]), wait=1.0))
    s.append(S("s7_win", wait=4.0))
    s.append(S("s8_open", click(*WIN_NEXT), wait=2.5))
    # Level 8: the lamp lights the dark room's painting.
    s.append(S("s8_mouse_hole", click(566, 794), wait=2.5))
    s.append(S("s8_lamp", click(380, 888), wait=1.0))
    s.append(S("s8_lamp_taken", *take_item(), wait=0.5))
    s.append(S("s8_room2", click(*NEXT), wait=1.0))
    s.append(S("s8_lit", drag(*BAG1, 240, 468, seconds=1.2), wait=3.0))
    s.append(S("s9_open", click(*WIN_NEXT), wait=2.5))
    # Level 9: the brush paints the four digits; the keypad takes 2648.
    s.append(S("s9_mouse_hole", click(576, 794), wait=2.5))
    s.append(S("s9_bucket", click(260, 898), wait=1.0))
    s.append(S("s9_brush_taken", *take_item(), wait=0.5))
    s.append(S("s9_painted", drag(*BAG1, 145, 148, seconds=1.0), pause(0.5), drag(*BAG1, 279, 148, seconds=1.0),
               pause(0.5), drag(*BAG1, 412, 148, seconds=1.0), pause(0.5), drag(*BAG1, 545, 148, seconds=1.0),
               wait=0.5))
    s.append(S("s9_win", click(395, 513), pause(0.3), click(475, 593), pause(0.3), click(315, 593), pause(0.3),
               click(395, 673), wait=3.0))
    s.append(S("s10_open", click(*WIN_NEXT), wait=2.5))
    # Level 10: cobweb, night, the chest lets the star out; the star wins.
    s.append(S("s10_cobweb", click(200, 558), wait=1.0))
    s.append(S("s10_room3", click(*NEXT), pause(1.0), click(*NEXT), wait=1.0))
    s.append(S("s10_mouse_hole", click(136, 794), wait=2.5))
    s.append(S("s10_room1", click(*PREV), pause(1.0), click(*PREV), wait=1.0))
    s.append(S("s10_night", click(440, 348), wait=1.0))
    s.append(S("s10_room2", click(*NEXT), wait=1.0))
    s.append(S("s10_chest", click(240, 748), wait=3.0))
    s.append(S("s10_pick_panel", click(470, 798), wait=1.0))
    s.append(S("s10_win", click(*PICK_OK), wait=3.0))
    s.append(S("the_end", click(*WIN_NEXT), wait=2.5))
    # After the chapter: every level passed in the list, the trophies, the title.
    s.append(S("the_end_levels", click(*CHAPTER1), wait=1.5))
    s.append(S("the_end_levels_wheel", wheel(320, 600, 6), wait=1.5))
    s.append(S("the_end_levels_wheel_back", wheel(320, 600, -6), wait=1.5))
    # A short pull that starts and ends on one level button scrolls the list and starts nothing.
    s.append(S("the_end_levels_short_pull", drag(320, 530, 320, 430, 0.3), wait=1.5))
    s.append(S("the_end_levels_scrolled", drag(320, 886, 320, 86, 0.8), wait=1.5))
    s.append(S("the_end_chapters", click(*TROPHIES), wait=1.0))
    s.append(S("the_end_trophies", click(*TROPHIES), wait=2.0))
    s.append(S("the_end_title", click(*TROPHIES_BACK), pause(2.0), click(*HOME), wait=2.0))
    s.append(S("the_end_sound_off", click(*SOUND), wait=1.0))
    s.append(S("the_end_restart", click(*START), wait=2.0))
    return s


# The safe's dial keys (level 7), hour -> position: twelve keys on a circle.
DIAL = {3: (365, 368), 7: (203, 592), 9: (365, 645)}


def free_display():
    n = 99
    while os.path.exists(f"/tmp/.X{n}-lock") or os.path.exists(f"/tmp/.X11-unix/X{n}"):
        n += 1
    return f":{n}"


def ad_covers(win):
    """A full-screen ad (its red close box at the top right) is over the game."""
    r, g, b = win.pixel(600, 40)
    return r > 180 and g < 90 and b < 90


def level_list_steps(level):
    """From the title (a save that is not new) to level `level` in the list, for --from."""
    pre = [S("title", wait=2.0), S("chapters", click(*START), wait=2.0), S("levels", click(*CHAPTER1), wait=1.5)]
    if level > 5:
        pre.append(S("levels_scrolled", drag(320, 886, 320, 86, 0.8), wait=1.5))
        row = LEVEL_ROWS_SCROLLED[level - 6]
    else:
        row = LEVEL_ROWS[level - 1]
    return pre + [S(f"s{level}_open", click(320, row), wait=2.5)]


def start_xvfb(display):
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "720x1280x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(50):
        if subprocess.run(["xdotool", "getdisplaygeometry"], env=dict(os.environ, DISPLAY=display),
                          capture_output=True).returncode == 0:
            return xvfb
        time.sleep(0.1)
    xvfb.kill()
    raise SystemExit("playtest: Xvfb did not come up on " + display)


def find_window(env, game):
    for _ in range(100):
        if game.poll() is not None:
            raise SystemExit("playtest: the game ended before its window showed")
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Lockwyn$"], env=env,
                             capture_output=True, text=True)
        ids = out.stdout.split()
        if ids:
            return int(ids[0])
        time.sleep(0.1)
    raise SystemExit("playtest: no game window")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default=os.path.join(ROOT, "build-release"))
    ap.add_argument("--out", default=os.path.join(ROOT, "out", "playtest"))
    ap.add_argument("--display", help="X display to start Xvfb on (default: the first free from :99)")
    ap.add_argument("--window", help="resize the game's window to WxH first")
    ap.add_argument("--from", dest="start",
                    help="skip the steps before this one; from sN_open the game is entered through the title and "
                         "the level list (with --keep-save: a save where level N is open)")
    ap.add_argument("--until", help="stop after this step")
    ap.add_argument("--slow", type=float, default=1.0, help="multiply every wait")
    ap.add_argument("--keep-save", action="store_true", help="play on the save left in OUT/data")
    a = ap.parse_args()

    exe = os.path.join(a.build, "app", "lockwyn")
    if not os.access(exe, os.X_OK):
        raise SystemExit(f"playtest: {exe} is missing (build the lockwyn target)")
    shots = os.path.join(a.out, "shots")
    data = os.path.join(a.out, "data")
    shutil.rmtree(shots, ignore_errors=True)
    if not a.keep_save:
        shutil.rmtree(data, ignore_errors=True)
    os.makedirs(shots, exist_ok=True)
    os.makedirs(data, exist_ok=True)

    xvfb = None
    display = os.environ.get("DISPLAY")
    if not display:
        display = a.display or free_display()
        xvfb = start_xvfb(display)
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER=os.environ.get("SDL_AUDIODRIVER", "dummy"))
    log = open(os.path.join(a.out, "game.log"), "w")
    game = subprocess.Popen([exe, "--data-dir", data, "--lang", "en", "--assets", os.path.join(ROOT, "assets")],
                            env=env, stdout=log, stderr=subprocess.STDOUT)
    status = 0
    try:
        win = GameWindow(display, find_window(env, game))
        time.sleep(1.0 * a.slow)
        if a.window:
            w, h = (int(v) for v in a.window.split("x"))
            win.resize(w, h)
            time.sleep(0.5)
        print(f"playtest: window {win.wid} of {win.size()[0]} x {win.size()[1]}")
        all_steps = steps()
        names = [n for n, _, _ in all_steps]
        for bound in (a.start, a.until):
            if bound and bound not in names:
                raise SystemExit(f"playtest: no step {bound}")
        running = a.start is None
        level = re.fullmatch(r"s(\d+)_open", a.start or "")
        if level:
            # Played on from the save: the title, the level list, then the level's own steps.
            at = names.index(a.start)
            all_steps = all_steps[:at] + level_list_steps(int(level.group(1))) + all_steps[at + 1:]
            a.start = "title"
        for n, (label, actions, wait) in enumerate(all_steps):
            running = running or label == a.start
            if not running:
                continue
            # Interstitials come at level starts when the ad network has one: a player closes them.
            if not label.startswith(("s1_tip_", "s1_answer")) and ad_covers(win):
                path = os.path.join(shots, f"{n:03d}_{label}_ad.png")
                win.screenshot(path)
                print(f"step {label}: an ad covers the game ({os.path.relpath(path, ROOT)}); closing it")
                win.click(*AD_CLOSE)
                time.sleep(1.0 * a.slow)
            for act in actions:
                if act[0] == "click":
                    win.click(act[1], act[2])
                elif act[0] == "drag":
                    win.drag(*act[1:5], seconds=act[5])
                elif act[0] == "wheel":
                    win.wheel(*act[1:4])
                elif act[0] == "pause":
                    time.sleep(act[1] * a.slow)
            time.sleep(wait * a.slow)
            if game.poll() is not None:
                print(f"playtest: the game ended at step {label} (status {game.returncode})")
                status = 1
                break
            path = os.path.join(shots, f"{n:03d}_{label}.png")
            win.screenshot(path)
            print(f"step {label}: {os.path.relpath(path, ROOT)}")
            if label == a.until:
                break
    finally:
        if game.poll() is None:
            game.send_signal(signal.SIGTERM)
            try:
                game.wait(5)
            except subprocess.TimeoutExpired:
                game.kill()
        if xvfb:
            xvfb.terminate()
            xvfb.wait()
        log.close()

    save = subprocess.run([exe, "save", "show", "--data-dir", data], capture_output=True, text=True).stdout
    won = sorted(set(re.findall(r'"ID":\s*"(s\d+)",[^}]*"Type":\s*2', save)), key=lambda v: int(v[1:]))
    print("playtest: levels won in the save:", " ".join(won) or "none")
    if a.until is None and a.start is None and "s10" not in won:
        status = 1
    return status


if __name__ == "__main__":
    sys.exit(main())
