#!/usr/bin/env python3
"""Writes the tiny PNG fixtures of the engine tests (plain zlib, no imaging library)."""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def png(path, width, height, pixel):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))
    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))
    with open(os.path.join(HERE, path), "wb") as f:
        f.write(data)


res = "assets/Resources/"
png(res + "Sprites/dot.png", 4, 2, lambda x, y: (255, 0, 0, 255))
png(res + "Sprites/pivoted.png", 8, 8, lambda x, y: (0, 255, 0, 255))
# Left half red, right half blue: atlas sprites cut from each half.
png(res + "Atlas/items.png", 4, 2, lambda x, y: (255, 0, 0, 255) if x < 2 else (0, 0, 255, 255))
