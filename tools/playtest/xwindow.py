"""The game's window under X, driven like a player: mouse clicks and drags through xdotool at
window coordinates, screenshots through xwd (turned into PNG here, so no image tool is needed).

Game positions are given in the game's logical screen (640 x 1136 by default, origin top left,
as in a screenshot); the window may be any size: SDL letterboxes the logical screen into it, and
the same mapping is applied here to find the window pixel under a game position.
"""
import os
import struct
import subprocess
import time
import zlib


def _png(width, height, rgb_rows):
    raw = b"".join(b"\x00" + row for row in rgb_rows)

    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def xwd_to_png(data):
    """A TrueColor XWD dump (24 or 32 bits per pixel) as PNG bytes."""
    fields = struct.unpack(">25I", data[:100])
    header_size, _version, _fmt, _depth, width, height = fields[:6]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    red_mask, green_mask, blue_mask = fields[14], fields[15], fields[16]
    ncolors = fields[19]
    if bits_per_pixel not in (24, 32):
        raise ValueError(f"xwd: {bits_per_pixel} bits per pixel is not handled")
    offset = header_size + ncolors * 12
    bpp = bits_per_pixel // 8
    order = "<" if byte_order == 0 else ">"

    def shift(mask):
        s = 0
        while mask and not mask & 1:
            mask >>= 1
            s += 1
        return s

    rs, gs, bs = shift(red_mask), shift(green_mask), shift(blue_mask)
    rows = []
    for y in range(height):
        line = data[offset + y * bytes_per_line: offset + y * bytes_per_line + width * bpp]
        if bpp == 4:
            px = struct.unpack(f"{order}{width}I", line)
        else:
            px = [int.from_bytes(line[i:i + 3], "little" if order == "<" else "big") for i in range(0, len(line), 3)]
        row = bytearray(width * 3)
        for x, p in enumerate(px):
            row[3 * x] = (p & red_mask) >> rs
            row[3 * x + 1] = (p & green_mask) >> gs
            row[3 * x + 2] = (p & blue_mask) >> bs
        rows.append(bytes(row))
    return _png(width, height, rows), (width, height, rows)


class GameWindow:
    def __init__(self, display, wid, logical=(640, 1136)):
        self.env = dict(os.environ, DISPLAY=display)
        self.wid = wid
        self.logical = logical

    def xdo(self, *args):
        out = subprocess.run(["xdotool", *map(str, args)], env=self.env, check=True, capture_output=True, text=True)
        return out.stdout

    def size(self):
        w = h = 0
        for line in self.xdo("getwindowgeometry", "--shell", self.wid).splitlines():
            k, _, v = line.partition("=")
            if k == "WIDTH":
                w = int(v)
            elif k == "HEIGHT":
                h = int(v)
        return w, h

    def resize(self, w, h):
        self.xdo("windowsize", "--sync", self.wid, w, h)

    def to_window(self, x, y):
        """The window pixel under a logical game position (letterbox as SDL's logical size)."""
        ww, wh = self.size()
        lw, lh = self.logical
        scale = min(ww / lw, wh / lh)
        ox, oy = (ww - lw * scale) / 2, (wh - lh * scale) / 2
        return int(round(ox + x * scale)), int(round(oy + y * scale))

    def move(self, x, y):
        wx, wy = self.to_window(x, y)
        self.xdo("mousemove", "--window", self.wid, wx, wy)

    def click(self, x, y):
        self.move(x, y)
        time.sleep(0.05)
        self.xdo("mousedown", 1)
        time.sleep(0.08)
        self.xdo("mouseup", 1)

    def wheel(self, x, y, clicks):
        """Turns the mouse wheel over (x, y): positive clicks scroll down (X buttons 5), negative up (4)."""
        self.move(x, y)
        for _ in range(abs(clicks)):
            self.xdo("click", 5 if clicks > 0 else 4)
            time.sleep(0.05)

    def drag(self, x1, y1, x2, y2, seconds=0.6, steps=24):
        self.move(x1, y1)
        time.sleep(0.05)
        self.xdo("mousedown", 1)
        time.sleep(0.05)
        for i in range(1, steps + 1):
            t = i / steps
            self.move(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t)
            time.sleep(seconds / steps)
        time.sleep(0.1)
        self.xdo("mouseup", 1)

    def pixel(self, x, y):
        """The colour (r, g, b) of the window under a logical game position."""
        data = subprocess.run(["xwd", "-silent", "-id", str(self.wid)], env=self.env, check=True,
                              capture_output=True).stdout
        f = struct.unpack(">25I", data[:100])
        wx, wy = self.to_window(x, y)
        bpp = f[11] // 8
        at = f[0] + f[19] * 12 + wy * f[12] + wx * bpp
        p = int.from_bytes(data[at:at + bpp], "little" if f[7] == 0 else "big")
        return tuple((p & m) >> (m & -m).bit_length() - 1 for m in (f[14], f[15], f[16]))

    def screenshot(self, path):
        data = subprocess.run(["xwd", "-silent", "-id", str(self.wid)], env=self.env, check=True,
                              capture_output=True).stdout
        png, image = xwd_to_png(data)
        with open(path, "wb") as f:
            f.write(png)
        return image
