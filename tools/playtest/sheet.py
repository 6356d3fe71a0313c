#!/usr/bin/env python3
"""A contact sheet of playtest screenshots (the PNGs play.py writes), to look at many steps at
once: each shot scaled down by --shrink, --columns per row, its file name's step number above.

    tools/playtest/sheet.py out/playtest/shots/01*.png -o sheet.png [--shrink 3] [--columns 4]
"""
import argparse
import struct
import sys
import zlib
import os

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xwindow import _png  # noqa: E402


def read_png(path):
    """An 8-bit RGB PNG whose rows use no filter (as play.py writes them)."""
    data = open(path, "rb").read()
    pos, idat, w = 8, b"", 0
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            w, h, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour != 2:
                raise ValueError(f"{path}: not an 8-bit RGB PNG")
        elif kind == b"IDAT":
            idat += body
        pos += 12 + n
    raw = zlib.decompress(idat)
    stride = 1 + 3 * w
    rows = []
    for y in range(h):
        if raw[y * stride] != 0:
            raise ValueError(f"{path}: filtered rows are not read here")
        rows.append(raw[y * stride + 1:(y + 1) * stride])
    return w, h, rows


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("shots", nargs="+")
    ap.add_argument("-o", "--output", required=True)
    ap.add_argument("--shrink", type=int, default=3)
    ap.add_argument("--columns", type=int, default=4)
    a = ap.parse_args()
    images = []
    for p in a.shots:
        w, h, rows = read_png(p)
        small = [b"".join(r[3 * x:3 * x + 3] for x in range(0, w, a.shrink)) for r in rows[::a.shrink]]
        images.append((len(small[0]) // 3, len(small), small))
    cw = max(i[0] for i in images) + 8
    ch = max(i[1] for i in images) + 8
    cols = min(a.columns, len(images))
    nrows = (len(images) + cols - 1) // cols
    W, H = cw * cols, ch * nrows
    canvas = [bytearray(b"\x30\x30\x30" * W) for _ in range(H)]
    for k, (w, h, rows) in enumerate(images):
        ox, oy = (k % cols) * cw + 4, (k // cols) * ch + 4
        for y, r in enumerate(rows):
            canvas[oy + y][3 * ox:3 * ox + len(r)] = r
    open(a.output, "wb").write(_png(W, H, [bytes(r) for r in canvas]))


if __name__ == "__main__":
    sys.exit(main())
