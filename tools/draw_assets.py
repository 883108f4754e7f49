#!/usr/bin/env python3
"""Draw QUORVIX I's pictures from simple shapes.

Writes, into OUTDIR (default: the repository's assets/):
  illustration.bmp        the title window's flying gull, 4-bit, greys only
  quorvix.ico             the 32 x 32 program icon, 4-bit
  icons/quorvix-NN.png    the same icon drawn afresh at each hicolor size

Uses only the standard library and no randomness, so every run gives the
same bytes.
"""

import math
import os
import struct
import sys
import zlib

# The 16 colours in the order the 4-bit files index them.
PALETTE = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
(BLACK, MAROON, GREEN, OLIVE, NAVY, PURPLE, TEAL, SILVER,
 GRAY, RED, LIME, YELLOW, BLUE, FUCHSIA, AQUA, WHITE) = range(16)
CLEAR = 255  # a sample nothing has been painted on
HARD = 16    # added to an index: painted without soft edges, see settle()
GREYS = (BLACK, GRAY, SILVER, WHITE)

ILLUSTRATION_SIZE = (263, 151)
ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)


# ---------------------------------------------------------------- geometry

def cubic(p0, p1, p2, p3, n=24):
    """Points along a cubic Bezier curve, p0 left out so paths can chain."""
    pts = []
    for i in range(1, n + 1):
        t = i / n
        u = 1 - t
        a, b, c, d = u * u * u, 3 * u * u * t, 3 * u * t * t, t * t * t
        pts.append((a * p0[0] + b * p1[0] + c * p2[0] + d * p3[0],
                    a * p0[1] + b * p1[1] + c * p2[1] + d * p3[1]))
    return pts


class Path:
    """A chain of straight lines and cubic curves."""

    def __init__(self, start):
        self.pts = [start]

    def to(self, p):
        self.pts.append(p)
        return self

    def curve(self, c1, c2, end, n=24):
        self.pts.extend(cubic(self.pts[-1], c1, c2, end, n))
        return self


def ellipse(cx, cy, rx, ry, n=48, turn=0.0):
    ct, st = math.cos(turn), math.sin(turn)
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        x, y = rx * math.cos(a), ry * math.sin(a)
        pts.append((cx + x * ct - y * st, cy + x * st + y * ct))
    return pts


def clip(poly, a, b):
    """Keep the part of a polygon left of the directed line a->b
    (Sutherland-Hodgman against one half-plane)."""
    def side(p):
        return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])

    out = []
    for i, p in enumerate(poly):
        q = poly[(i + 1) % len(poly)]
        sp, sq = side(p), side(q)
        if sp >= 0:
            out.append(p)
        if (sp >= 0) != (sq >= 0):
            t = sp / (sp - sq)
            out.append((p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t))
    return out


def placer(cx, cy, scale, turn=0.0, sx=1.0):
    """Map local points (y up) into picture space (y down), turned and scaled."""
    ct, st = math.cos(turn), math.sin(turn)

    def place(pts):
        out = []
        for x, y in pts:
            x *= sx
            out.append((cx + scale * (x * ct - y * st), cy - scale * (x * st + y * ct)))
        return out
    return place


def mirror(pts):
    return [(-x, y) for x, y in reversed(pts)]


# ---------------------------------------------------------------- raster

class Canvas:
    """Palette indices on a grid finer than the output, so edges can be
    averaged afterwards.  Shapes are given in design units; `unit` is how
    many output pixels one design unit spans."""

    def __init__(self, width, height, ss, unit=1.0, ground=CLEAR):
        self.width, self.height, self.ss = width, height, ss
        self.sw, self.sh = width * ss, height * ss
        self.k = unit * ss
        self.rows = [bytearray([ground]) * self.sw for _ in range(self.sh)]

    def fill(self, contours, colour):
        """Fill polygons by the nonzero rule, sampling at sample centres."""
        if contours and isinstance(contours[0][0], (int, float)):
            contours = [contours]
        k = self.k
        edges = []
        top, bottom = float("inf"), float("-inf")
        for pts in contours:
            n = len(pts)
            for i in range(n):
                x0, y0 = pts[i]
                x1, y1 = pts[(i + 1) % n]
                x0, y0, x1, y1 = x0 * k, y0 * k, x1 * k, y1 * k
                if y0 == y1:
                    continue
                wind = 1
                if y0 > y1:
                    x0, y0, x1, y1, wind = x1, y1, x0, y0, -1
                edges.append((y0, y1, x0, (x1 - x0) / (y1 - y0), wind))
                top, bottom = min(top, y0), max(bottom, y1)
        if not edges:
            return
        j0 = max(0, math.ceil(top - 0.5))
        j1 = min(self.sh - 1, math.ceil(bottom - 0.5) - 1)
        ink = bytes([colour])
        for j in range(j0, j1 + 1):
            yc = j + 0.5
            hits = sorted((x0 + (yc - y0) * slope, wind)
                          for y0, y1, x0, slope, wind in edges if y0 <= yc < y1)
            row = self.rows[j]
            winding = 0
            start = 0.0
            for x, wind in hits:
                was = winding
                winding += wind
                if was == 0 and winding != 0:
                    start = x
                elif was != 0 and winding == 0:
                    a = max(0, math.ceil(start - 0.5))
                    b = min(self.sw, math.ceil(x - 0.5))
                    if b > a:
                        row[a:b] = ink * (b - a)

    def disc(self, c, r, colour):
        n = max(8, min(96, int(r * self.k * 1.5)))
        self.fill(ellipse(c[0], c[1], r, r, n), colour)

    def stroke(self, pts, width, colour, closed=False):
        """A line of round joins and caps; `width` is one number or one per point,
        so a stroke can taper."""
        if not isinstance(width, (list, tuple)):
            width = [width] * len(pts)
        if closed:
            pts = list(pts) + [pts[0]]
            width = list(width) + [width[0]]
        for i in range(len(pts) - 1):
            (x0, y0), (x1, y1) = pts[i], pts[i + 1]
            d = math.hypot(x1 - x0, y1 - y0)
            if d == 0:
                continue
            nx, ny = -(y1 - y0) / d, (x1 - x0) / d
            h0, h1 = width[i] / 2, width[i + 1] / 2
            self.fill([(x0 + nx * h0, y0 + ny * h0), (x1 + nx * h1, y1 + ny * h1),
                       (x1 - nx * h1, y1 - ny * h1), (x0 - nx * h0, y0 - ny * h0)], colour)
        for p, w in zip(pts, width):
            if w > 0:
                self.disc(p, w / 2, colour)

    def pixels(self):
        """Yield, per output pixel in reading order, the list of its samples."""
        ss = self.ss
        for y in range(self.height):
            band = self.rows[y * ss:(y + 1) * ss]
            for x in range(self.width):
                a = x * ss
                samples = []
                for row in band:
                    samples.extend(row[a:a + ss])
                yield settle(samples)


def settle(samples):
    """Give hard-edged samples their whole pixel or none of it: a pixel mostly
    covered takes their colour, any other drops them for the colour most met
    beside them.  Tiny icons stay crisp this way where blending would smear."""
    hard = [s for s in samples if CLEAR != s >= HARD]
    if not hard:
        return samples
    if len(hard) * 5 >= len(samples) * 2:
        return [hard[0] - HARD] * len(samples)
    soft = [s for s in samples if s < HARD]
    if not soft:
        return [CLEAR] * len(samples)
    most = max(sorted(set(soft)), key=soft.count)
    return [most if CLEAR != s >= HARD else s for s in samples]


def mean_rgb(samples):
    n = len(samples)
    r = sum(PALETTE[s][0] for s in samples) / n
    g = sum(PALETTE[s][1] for s in samples) / n
    b = sum(PALETTE[s][2] for s in samples) / n
    return r, g, b


def nearest(rgb, choices):
    return min(choices, key=lambda c: (sum((PALETTE[c][i] - rgb[i]) ** 2 for i in range(3)), c))


def to_greys(canvas):
    """Average each pixel and keep the nearest of black, gray, silver, white."""
    return [nearest(mean_rgb(s), GREYS) for s in canvas.pixels()]


def to_icon_indices(canvas):
    """Indices plus a see-through flag per pixel.  Coloured edges stay one of
    the colours actually met there, since averaging teal or red with white
    lands on an unrelated palette entry; only greys blend."""
    out, clear = [], []
    for samples in canvas.pixels():
        ink = [s for s in samples if s != CLEAR]
        if len(ink) * 2 < len(samples):
            out.append(BLACK)
            clear.append(True)
            continue
        met = set(ink)
        if met <= set(GREYS):
            met |= {GRAY, SILVER}
        out.append(nearest(mean_rgb(ink), sorted(met)))
        clear.append(False)
    return out, clear


def to_rgba(canvas):
    data = bytearray()
    for samples in canvas.pixels():
        ink = [s for s in samples if s != CLEAR]
        if not ink:
            data += b"\0\0\0\0"
            continue
        r, g, b = mean_rgb(ink)
        a = len(ink) / len(samples)
        data += bytes((round(r), round(g), round(b), round(255 * a)))
    return bytes(data)


# ---------------------------------------------------------------- files

def palette_bytes():
    return b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTE)


def nibble_rows(indices, width, height):
    """4-bit rows, bottom row first, each padded to whole 32-bit words."""
    stride = ((width * 4 + 31) // 32) * 4
    rows = []
    for y in range(height - 1, -1, -1):
        line = indices[y * width:(y + 1) * width]
        if width % 2:
            line = line + [0]
        packed = bytes((line[i] << 4) | line[i + 1] for i in range(0, len(line), 2))
        rows.append(packed.ljust(stride, b"\0"))
    return b"".join(rows)


def mask_rows(clear, width, height):
    stride = ((width + 31) // 32) * 4
    rows = []
    for y in range(height - 1, -1, -1):
        bits = bytearray(stride)
        for x in range(width):
            if clear[y * width + x]:
                bits[x >> 3] |= 0x80 >> (x & 7)
        rows.append(bytes(bits))
    return b"".join(rows)


def info_header(width, height, image_size):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, 4, 0, image_size,
                       2835, 2835, 16, 16)


def bmp_bytes(indices, width, height):
    pixels = nibble_rows(indices, width, height)
    offset = 14 + 40 + 64
    head = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    return head + info_header(width, height, len(pixels)) + palette_bytes() + pixels


def ico_bytes(indices, clear, size):
    xor = nibble_rows(indices, size, size)
    andmask = mask_rows(clear, size, size)
    image = info_header(size, size * 2, len(xor) + len(andmask)) + palette_bytes() + xor + andmask
    head = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(image), 6 + 16)
    return head + entry + image


def png_bytes(rgba, width, height):
    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    stride = width * 4
    raw = b"".join(b"\0" + rgba[y * stride:(y + 1) * stride] for y in range(height))
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


# ---------------------------------------------------------------- the gull

def gull_wing():
    """Right wing of a gull seen from above, local units, y forward:
    a short arm angled forward to the wrist, a long hand swept back."""
    lead = Path((4.0, 7.0)).curve((14, 12), (28, 17), (40, 17))        # arm, to the wrist
    lead.curve((60, 17), (88, 6), (110, -12), 30)                        # hand
    trail = Path((110, -12)).curve((98, -11), (86, -12), (74, -13), 16)  # primaries
    trail.curve((64, -14), (54, -9), (44, -11), 10)                      # inner hand
    trail.curve((32, -15), (16, -17), (4, -10))                          # secondaries
    return lead.pts + trail.pts[1:-1]


def bend(pts, droop, sx=1.0):
    """Let the hand droop back, the gull's bowed glide, and squeeze one side
    a little for depth."""
    return [(x * sx, y - droop * x * x) for x, y in pts]


def draw_gull(cv, place, line):
    sides = []
    for sgn, sx in ((1, 1.0), (-1, 0.86)):
        def side(pts, sgn=sgn, sx=sx):
            pts = bend(pts, 0.0011, sx)
            return pts if sgn > 0 else mirror(pts)
        sides.append(side)

    wing = gull_wing()
    # head, neck and tail are white; the back is grey like the wings
    body = (Path((0, 31)).curve((3.6, 31), (5.2, 28), (5.2, 25))
            .curve((5.2, 22), (3.8, 20.5), (4.2, 18))
            .curve((6.5, 10), (7, -6), (4.5, -16))
            .to((-4.5, -16))
            .curve((-7, -6), (-6.5, 10), (-4.2, 18))
            .curve((-3.8, 20.5), (-5.2, 22), (-5.2, 25))
            .curve((-5.2, 28), (-3.6, 31), (0, 31))).pts
    tail = (Path((-4.5, -12)).curve((-7, -19), (-9.5, -24), (-9.5, -29))
            .curve((-4, -32), (4, -32), (9.5, -29))
            .curve((9.5, -24), (7, -19), (4.5, -12))).pts
    # the grey back, joining the wings without a seam
    mantle = (Path((-6.5, 8)).curve((-3, 12), (3, 12), (6.5, 8))
              .to((5.5, -10)).curve((2, -14), (-2, -14), (-5.5, -10))).pts

    # the grey outline first: each shape's edge stroked, the fills cover its inner half
    for side in sides:
        cv.stroke(place(side(wing)), 2.2 * line, GRAY, closed=True)
    for shape in (tail, body):
        cv.stroke(place(shape), 2.2 * line, GRAY, closed=True)
    cv.fill(place(tail), WHITE)
    cv.fill(place(body), WHITE)

    for side in sides:
        cv.fill(place(side(wing)), SILVER)
        # the white trailing edge, the secondaries' pale tips
        cv.fill(place(side(clip(wing, (70, -9.5), (0, -7.5)))), WHITE)
        # black primaries, cut on a slant as on the living bird
        tip = clip(wing, (86, 20), (74, -20))
        cv.fill(place(side(tip)), BLACK)
        # the white spot near the tip that these gulls carry
        cv.fill(place(side(ellipse(99, -8.6, 2.6, 1.2, 16, turn=-0.3))), WHITE)
        # the edge of the coverts, a faint line near the leading edge of the arm
        cv.stroke(place(side([(10 + 4 * i, 5 + 8 * math.sin(math.pi * i / 15) - 0.3 * i)
                              for i in range(14)])), 1.0 * line, GRAY)

    cv.fill(place(mantle), SILVER)
    beak = [(-1.3, 30.0), (0, 35.5), (1.3, 30.0)]
    cv.stroke(place(beak), 1.4 * line, GRAY, closed=True)
    cv.fill(place(beak), SILVER)


def taper(pts, width, steps=8):
    """Densify a polyline and give it a width swelling from nothing to
    `width` and back, as a brush stroke."""
    fine = []
    for (xa, ya), (xb, yb) in zip(pts, pts[1:]):
        for i in range(steps):
            t = i / steps
            fine.append((xa + (xb - xa) * t, ya + (yb - ya) * t))
    fine.append(pts[-1])
    n = len(fine) - 1
    return fine, [width * math.sin(math.pi * i / n) ** 0.6 for i in range(n + 1)]


def draw_illustration():
    width, height = ILLUSTRATION_SIZE
    cv = Canvas(width, height, 4, ground=WHITE)

    # a distant sea: the horizon fading out at both ends, a few ripples
    cv.stroke(*taper([(4, 127), (131, 127), (259, 127)], 1.3, 40), SILVER)
    for x, y, w in ((34, 134, 18), (78, 140, 24), (126, 135, 14), (178, 141, 22),
                    (224, 133, 16), (112, 146, 12), (244, 145, 10), (16, 144, 10)):
        cv.stroke(*taper([(x - w / 2, y), (x + w / 2, y)], 1.1, 12), SILVER)

    # clouds: long thin brush strokes
    for pts in (
        [(14, 30), (40, 25), (70, 26), (94, 30)],
        [(38, 37), (58, 34), (78, 35)],
        [(182, 18), (208, 13), (236, 14), (254, 18)],
        [(198, 26), (220, 23), (240, 25)],
    ):
        cv.stroke(*taper(pts, 1.6), SILVER)

    # another gull far off over the sea, two small arcs
    cv.stroke(Path((222, 108)).curve((224, 105), (227, 104), (229, 106.5), 8)
              .curve((231, 104), (234, 104.5), (236, 107), 8).pts, 0.8, BLACK)

    draw_gull(cv, placer(134, 64, 1.0, turn=math.radians(-6)), 1.0)
    return to_greys(cv)


# ---------------------------------------------------------------- the icon

def icon_canvas(size):
    return Canvas(size, size, 8 if size <= 32 else 4, unit=size)


def draw_icon(cv, size):
    """Bird over an open book on a teal disc; design units span 0..1.
    Below 32 pixels the details are fewer, straight and set on whole pixels,
    since curves and thin lines there only blur."""
    px = 1.0 / size
    tiny = size < 32

    def line_w(frac, least=1.0):
        return max(frac, least * px)

    def on_pixel(v):
        return (math.floor(v * size) + 0.5) * px

    # the disc, with a navy rim so it holds on light and dark desktops
    cv.disc((0.5, 0.5), 0.48, NAVY)
    cv.disc((0.5, 0.5), 0.48 - line_w(0.03), TEAL)

    def page(sgn):
        return (Path((0.5, 0.50))
                .curve((0.5 - sgn * 0.08, 0.42), (0.5 - sgn * 0.26, 0.40), (0.5 - sgn * 0.36, 0.45))
                .to((0.5 - sgn * 0.36, 0.76))
                .curve((0.5 - sgn * 0.26, 0.72), (0.5 - sgn * 0.08, 0.74), (0.5, 0.81))).pts

    # the cover shows as a navy margin round both pages
    for sgn in (1, -1):
        cv.stroke(page(sgn), line_w(0.07, 1.0 if tiny else 2.0), NAVY, closed=True)
    for sgn in (1, -1):
        cv.fill(page(sgn), WHITE)
        if not tiny:
            cv.stroke(page(sgn), line_w(0.018), GRAY, closed=True)

    # text: a red rubric opens the left page, grey lines follow
    rows = {16: 1, 24: 2}.get(size, 3 if size < 48 else 4)
    for sgn in (1, -1):
        for r in range(rows):
            t = (r + 1) / (rows + 1)
            colour = RED if (sgn == 1 and r == 0) else GRAY
            if tiny:
                y = on_pixel(0.50 + t * 0.24)
                x0, x1 = 0.5 - sgn * 0.08, 0.5 - sgn * 0.30
                cv.fill([(x0, y - px / 2), (x1, y - px / 2), (x1, y + px / 2), (x0, y + px / 2)],
                        colour)
                continue
            y_out, y_in = 0.47 + t * 0.26, 0.53 + t * 0.24
            pts = []
            for i in range(11):
                x = 0.5 - sgn * (0.06 + 0.26 * i / 10)
                u = abs(x - 0.5) / 0.36
                pts.append((x, y_in + (y_out - y_in) * u - 0.05 * math.sin(math.pi * u * 0.9)))
            cv.stroke(pts, line_w(0.035 if size <= 32 else 0.028), colour)

    if not tiny:
        cv.stroke([(0.5, 0.50), (0.5, 0.81)], line_w(0.02), GRAY)

    # the bird: a gull's bowed wings; when tiny, just the two arcs of its glide
    if tiny:
        place = placer(0.50, 0.25, 0.26)
        glide = (Path((-1.0, -0.55)).curve((-0.8, 0.30), (-0.3, 0.45), (0.0, -0.20), 12)
                 .curve((0.3, 0.45), (0.8, 0.30), (1.0, -0.55), 12)).pts
        cv.stroke(place(glide), 1.3 * px, BLACK + HARD)
        return
    place = placer(0.50, 0.23, 0.26 if size <= 48 else 0.23, turn=math.radians(-5))
    wing = (Path((0.03, 0.06)).curve((0.14, 0.34), (0.28, 0.46), (0.44, 0.46))
            .curve((0.64, 0.46), (0.86, 0.24), (1.04, -0.10))
            .curve((0.82, 0.06), (0.62, 0.16), (0.46, 0.16))
            .curve((0.32, 0.16), (0.18, 0.04), (0.03, -0.16))).pts
    for shape in (wing, mirror(wing)):
        cv.fill(place(shape), BLACK)
    cv.fill(place(ellipse(0, -0.04, 0.10, 0.17, 32)), BLACK)
    cv.fill(place(ellipse(0, 0.13, 0.075, 0.08, 24)), BLACK)


# ---------------------------------------------------------------- main

def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    outdir = argv[1] if len(argv) > 1 else os.path.join(here, os.pardir, "assets")
    os.makedirs(os.path.join(outdir, "icons"), exist_ok=True)

    width, height = ILLUSTRATION_SIZE
    with open(os.path.join(outdir, "illustration.bmp"), "wb") as f:
        f.write(bmp_bytes(draw_illustration(), width, height))

    cv = icon_canvas(32)
    draw_icon(cv, 32)
    indices, clear = to_icon_indices(cv)
    with open(os.path.join(outdir, "quorvix.ico"), "wb") as f:
        f.write(ico_bytes(indices, clear, 32))

    for size in ICON_SIZES:
        cv = icon_canvas(size)
        draw_icon(cv, size)
        with open(os.path.join(outdir, "icons", "quorvix-%d.png" % size), "wb") as f:
            f.write(png_bytes(to_rgba(cv), size, size))


if __name__ == "__main__":
    main(sys.argv)
