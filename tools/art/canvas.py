"""A small RGBA canvas that draws flat shapes and writes PNG files, with no dependencies.

The game's art is made from these shapes by the generators beside this file; their output is
committed, so the generators only run when the art changes.
"""
import math
import struct
import zlib


def hex_color(text, alpha=255):
    text = text.lstrip("#")
    r, g, b = int(text[0:2], 16), int(text[2:4], 16), int(text[4:6], 16)
    a = int(text[6:8], 16) if len(text) == 8 else alpha
    return (r, g, b, a)


class Canvas:
    def __init__(self, width, height, color=(0, 0, 0, 0)):
        self.width = width
        self.height = height
        self.pixels = bytearray(bytes(color) * (width * height))

    # -- blending -------------------------------------------------------------------------
    def blend(self, x, y, color, coverage=1.0):
        if x < 0 or y < 0 or x >= self.width or y >= self.height or coverage <= 0:
            return
        i = (y * self.width + x) * 4
        sa = color[3] / 255.0 * min(coverage, 1.0)
        if sa <= 0:
            return
        p = self.pixels
        da = p[i + 3] / 255.0
        oa = sa + da * (1 - sa)
        for c in range(3):
            src = color[c] / 255.0
            dst = p[i + c] / 255.0
            out = (src * sa + dst * da * (1 - sa)) / oa if oa > 0 else 0
            p[i + c] = int(round(out * 255))
        p[i + 3] = int(round(oa * 255))

    # -- shapes ---------------------------------------------------------------------------
    def fill_rect(self, x0, y0, x1, y1, color):
        for y in range(max(0, int(y0)), min(self.height, int(math.ceil(y1)))):
            for x in range(max(0, int(x0)), min(self.width, int(math.ceil(x1)))):
                self.blend(x, y, color)

    def fill_shape(self, inside, bbox, color, samples=3):
        """Fills the points where inside(x, y) holds, anti-aliased by supersampling edges."""
        x0, y0, x1, y1 = bbox
        step = 1.0 / samples
        offs = [(i + 0.5) * step for i in range(samples)]
        total = samples * samples
        for y in range(max(0, int(y0)), min(self.height, int(math.ceil(y1)) + 1)):
            for x in range(max(0, int(x0)), min(self.width, int(math.ceil(x1)) + 1)):
                corners = (inside(x, y), inside(x + 1, y), inside(x, y + 1), inside(x + 1, y + 1))
                if all(corners):
                    self.blend(x, y, color)
                    continue
                hits = sum(1 for oy in offs for ox in offs if inside(x + ox, y + oy))
                if hits:
                    self.blend(x, y, color, hits / total)

    def fill_circle(self, cx, cy, r, color):
        self.fill_shape(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, (cx - r - 1, cy - r - 1, cx + r + 1, cy + r + 1), color)

    def fill_ellipse(self, cx, cy, rx, ry, color):
        self.fill_shape(lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1, (cx - rx - 1, cy - ry - 1, cx + rx + 1, cy + ry + 1), color)

    def fill_round_rect(self, x0, y0, x1, y1, radius, color):
        def inside(x, y):
            if x < x0 or x > x1 or y < y0 or y > y1:
                return False
            cx = min(max(x, x0 + radius), x1 - radius)
            cy = min(max(y, y0 + radius), y1 - radius)
            return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius
        self.fill_shape(inside, (x0, y0, x1, y1), color)

    def fill_polygon(self, points, color):
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]

        def inside(x, y):
            n = len(points)
            c = False
            j = n - 1
            for i in range(n):
                xi, yi = points[i]
                xj, yj = points[j]
                if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    c = not c
                j = i
            return c
        self.fill_shape(inside, (min(xs), min(ys), max(xs), max(ys)), color)

    def line(self, xa, ya, xb, yb, width, color):
        dx, dy = xb - xa, yb - ya
        length = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / length * width / 2, dx / length * width / 2
        self.fill_polygon([(xa + nx, ya + ny), (xb + nx, yb + ny), (xb - nx, yb - ny), (xa - nx, ya - ny)], color)

    def star(self, cx, cy, outer, inner, color, points=5, rotation=-90):
        pts = []
        for i in range(points * 2):
            r = outer if i % 2 == 0 else inner
            a = math.radians(rotation + i * 180.0 / points)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        self.fill_polygon(pts, color)

    def vertical_gradient(self, top, bottom, x0=0, y0=0, x1=None, y1=None):
        x1 = self.width if x1 is None else x1
        y1 = self.height if y1 is None else y1
        h = max(1, y1 - y0 - 1)
        for y in range(y0, y1):
            t = (y - y0) / h
            c = tuple(int(round(top[k] + (bottom[k] - top[k]) * t)) for k in range(4))
            for x in range(x0, x1):
                self.blend(x, y, c)

    # -- output ---------------------------------------------------------------------------
    def save_png(self, path):
        raw = bytearray()
        stride = self.width * 4
        for y in range(self.height):
            raw.append(0)
            raw.extend(self.pixels[y * stride:(y + 1) * stride])

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        png = b"\x89PNG\r\n\x1a\n"
        png += chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
        png += chunk(b"IEND", b"")
        with open(path, "wb") as f:
            f.write(png)
