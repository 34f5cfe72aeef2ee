#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
# SPDX-License-Identifier: MIT
"""Draws the program's pictures and writes them next to this script.

    exit.png           the exit button's open door, 16 x 16, 16 colours
    exit-disabled.png  its disabled image: the door's outline in grey
    tick.png           the OK button's green tick, 16 x 16, true colour
    badge.png          the about window's badge, 51 x 61, true colour
    zelvar.png         the program icon, a red Euro sign, 32 x 32, 16 colours
    zelvar.ico         the same icon for Windows
    icons/hicolor/     the same sign for the desktop's icon theme, from one outline: a scalable
                       SVG and smooth PNGs with an alpha channel at 16 to 256 px
    web/               the same sign for the browser page's manifest, 192 and 512 px

Grounds that are not painted (olive for the button pictures, the badge's light grey, the
icon's ground) stay in the pixel data and are marked transparent in the file, so the pictures
look in any viewer as they look in the program. Python 3 standard library only; the output is
the same on every run, so a re-made file differs only when a drawing here changed.

Usage: drawpictures.py [output-folder]   (default: the folder of this script)
       drawpictures.py --check            exit status 1 if a file here differs from its drawing
"""
import math
import struct
import sys
import zlib
from pathlib import Path

# The 16 colours of the classic 4-bit palette, in their usual order.
BLACK, MAROON, GREEN, OLIVE = (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0)
NAVY, PURPLE, TEAL, SILVER = (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192)
GREY, RED, LIME, YELLOW = (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0)
BLUE, FUCHSIA, AQUA, WHITE = (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)
PALETTE16 = [BLACK, MAROON, GREEN, OLIVE, NAVY, PURPLE, TEAL, SILVER,
             GREY, RED, LIME, YELLOW, BLUE, FUCHSIA, AQUA, WHITE]


# --- file formats -----------------------------------------------------------------------------

def png_chunk(kind, data):
    return (struct.pack(">I", len(data)) + kind + data
            + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))


def png_indexed(rows, transparent_index):
    """A 4-bit palette PNG; rows hold palette indices. One palette entry is transparent."""
    height, width = len(rows), len(rows[0])
    raw = b""
    for row in rows:
        padded = row + [0] * (len(row) % 2)
        raw += b"\0" + bytes(padded[i] << 4 | padded[i + 1] for i in range(0, len(padded), 2))
    alpha = bytes(0 if i == transparent_index else 255 for i in range(transparent_index + 1))
    return (b"\x89PNG\r\n\x1a\n"
            + png_chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 4, 3, 0, 0, 0))
            + png_chunk(b"PLTE", b"".join(bytes(c) for c in PALETTE16))
            + png_chunk(b"tRNS", alpha)
            + png_chunk(b"IDAT", zlib.compress(raw, 9))
            + png_chunk(b"IEND", b""))


def png_truecolour(rows, transparent_colour):
    """A 24-bit PNG; every pixel of the given colour is transparent (a colour key)."""
    height, width = len(rows), len(rows[0])
    raw = b"".join(b"\0" + b"".join(bytes(p) for p in row) for row in rows)
    key = struct.pack(">HHH", *transparent_colour)
    return (b"\x89PNG\r\n\x1a\n"
            + png_chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + png_chunk(b"tRNS", key)
            + png_chunk(b"IDAT", zlib.compress(raw, 9))
            + png_chunk(b"IEND", b""))


def ico_indexed(rows, transparent_index):
    """A Windows icon with one 4-bit image: colour bitmap plus transparency mask, bottom up."""
    height, width = len(rows), len(rows[0])
    colour = b""
    mask = b""
    for row in reversed(rows):
        line = bytes((0 if a == transparent_index else a) << 4 | (0 if b == transparent_index else b)
                     for a, b in zip(row[0::2], row[1::2]))
        colour += line + b"\0" * (-len(line) % 4)
        bits = 0
        for x, index in enumerate(row):
            if index == transparent_index:
                bits |= 1 << (width - 1 - x)
        line = bits.to_bytes(width // 8, "big")
        mask += line + b"\0" * (-len(line) % 4)
    header = struct.pack("<IiiHHIIiiII", 40, width, 2 * height, 1, 4, 0,
                         len(colour) + len(mask), 0, 0, 16, 0)
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTE16)
    image = header + palette + colour + mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", width % 256, height % 256, 16, 0, 1, 4, len(image), 6 + 16)
    return directory + entry + image


# --- drawing helpers --------------------------------------------------------------------------

def from_art(art, legend):
    """Turns rows of characters into rows of values, one character a pixel."""
    rows = [[legend[ch] for ch in line] for line in art]
    assert len({len(r) for r in rows}) == 1, "ragged picture"
    return rows


def coverage(inside, x, y, samples=4):
    """The share of the pixel (x, y) that the shape covers, by sampling a grid inside it."""
    hits = 0
    for i in range(samples):
        for j in range(samples):
            if inside(x + (i + 0.5) / samples, y + (j + 0.5) / samples):
                hits += 1
    return hits / (samples * samples)


def mix(a, b, t):
    return tuple(round(a[k] + (b[k] - a[k]) * t) for k in range(3))


# --- the exit button: an open door, light falling through ----------------------------------------
# K black frame and outline, R dark red leaf, Y yellow light, . olive ground (not painted)

DOOR = [
    "................",
    "..KK............",
    "..KRKK.KKKKKKKK.",
    "..KRRRKKYYYYYYK.",
    "..KRRRRKYYYYYYK.",
    "..KRRRRKYYYYYYK.",
    "..KRRRRKYYYYYYK.",
    "..KRRRRKYYYYYYK.",
    "..KRKKRKYYYYYYK.",
    "..KRRRRKYYYYYYK.",
    "..KRRRRKYYYYYYK.",
    "..KRRRRKYYYYYYK.",
    "..KRRRRKYYYYYYK.",
    "..KRRRKKYYYYYYK.",
    "..KRKK.KKKKKKKK.",
    "..KK............",
]
DOOR_LEGEND = {".": 3, "K": 0, "R": 1, "Y": 11}


def exit_pictures():
    normal = from_art(DOOR, DOOR_LEGEND)
    grey = PALETTE16.index(GREY)
    olive = PALETTE16.index(OLIVE)
    # The disabled image keeps only the outline, in grey.
    disabled = [[grey if index == 0 else olive for index in row] for row in normal]
    return png_indexed(normal, olive), png_indexed(disabled, olive)


# --- the OK button: a green tick ---------------------------------------------------------------
# D dark green edge, G green, L light green highlight, . olive ground (not painted)

TICK = [
    "................",
    "................",
    "............DD..",
    "...........DLGD.",
    "..........DLGGD.",
    ".........DLGGD..",
    "..DD....DLGGD...",
    ".DLGD..DLGGD....",
    ".DLGGDDLGGD.....",
    "..DLGGLGGD......",
    "...DLGGGD.......",
    "....DLGD........",
    ".....DD.........",
    "................",
    "................",
    "................",
]
TICK_LEGEND = {".": OLIVE, "D": (0, 96, 0), "G": (0, 176, 0), "L": (96, 232, 96)}


def tick_picture():
    return png_truecolour(from_art(TICK, TICK_LEGEND), OLIVE)


# --- the about window's badge: a gold Euro coin on a red and blue ribbon -----------------------

BADGE_W, BADGE_H = 51, 61
GROUND = (192, 192, 192)


def in_coin(x, y):
    return (x - 25.5) ** 2 + (y - 24.5) ** 2 <= 22.0 ** 2


def in_rim(x, y):
    return (x - 25.5) ** 2 + (y - 24.5) ** 2 >= 18.5 ** 2


def in_euro(cx, cy, scale, x, y):
    """A Euro sign: an open ring and two bars reaching out to the left."""
    dx, dy = (x - cx) / scale, (y - cy) / scale
    r = math.hypot(dx, dy)
    angle = math.degrees(math.atan2(-dy, dx))
    ring = 0.62 <= r <= 1.0 and abs(angle) >= 42
    bar_y = (-0.3 <= dy <= -0.1) or (0.1 <= dy <= 0.3)
    bars = bar_y and -1.25 <= dx <= 0.35 - (0.12 if dy > 0 else 0)
    return ring or bars


def in_ribbon(x, y, left):
    """One tail of the ribbon, hanging down and outwards behind the coin, with a notched end."""
    x0, x1 = (12, 24) if left else (27, 39)
    slant = (y - 36) * (-0.3 if left else 0.3)
    if not (36 <= y <= 60 and x0 + slant <= x <= x1 + slant):
        return False
    middle = (x0 + x1) / 2 + slant
    return y <= 60 - 5 * (1 - abs(x - middle) / ((x1 - x0) / 2))


def badge_colour(x, y):
    gold_dark, gold, gold_light = (150, 110, 10), (220, 170, 30), (255, 228, 120)
    if in_coin(x + 0.5, y + 0.5):
        # Light falls from the upper left onto the coin.
        shade = ((x - 25.5) + (y - 24.5)) / 44 + 0.5
        face = mix(gold_light, gold, min(1.0, max(0.0, shade)))
        if in_rim(x + 0.5, y + 0.5):
            face = mix(gold, gold_dark, min(1.0, max(0.0, shade)))
        c = coverage(lambda u, v: in_euro(26.0, 24.5, 12.5, u, v), x, y)
        return mix(face, gold_dark, c)
    if in_ribbon(x + 0.5, y + 0.5, True):
        return (190, 20, 30) if (x + y) % 7 else (150, 10, 20)
    if in_ribbon(x + 0.5, y + 0.5, False):
        return (30, 60, 170) if (x - y) % 7 else (20, 40, 130)
    return GROUND


def badge_picture():
    rows = [[badge_colour(x, y) for x in range(BADGE_W)] for y in range(BADGE_H)]
    # Drawn transparent: the colour of the bottom-left pixel is not painted.
    return png_truecolour(rows, rows[-1][0])


# --- the program icon: a red Euro sign with a dark grey shadow to the lower right -------------

ICON = 32
SHADOW = 2  # pixels to the right and down


def icon_rows():
    def sign(x, y):
        return coverage(lambda u, v: in_euro(17.5, 15.0, 12.0, u, v), x, y) >= 0.5

    red, grey, ground = PALETTE16.index(RED), PALETTE16.index(GREY), PALETTE16.index(OLIVE)
    rows = []
    for y in range(ICON):
        row = []
        for x in range(ICON):
            if sign(x, y):
                row.append(red)
            elif sign(x - SHADOW, y - SHADOW):
                row.append(grey)
            else:
                row.append(ground)
        rows.append(row)
    return rows, ground


# --- the desktop icons: the same sign and shadow, drawn smooth at any size ------------------

APP_ID = "example.zelvar.demo"
THEME_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
EURO = (17.5, 15.0, 12.0)  # centre and radius of the sign on the 32-pixel grid
SIGN_RED, SHADOW_GREY = RED, GREY


def png_rgba(rows):
    """A 32-bit PNG; rows hold (r, g, b, a) pixels."""
    height, width = len(rows), len(rows[0])
    raw = b"".join(b"\0" + b"".join(bytes(p) for p in row) for row in rows)
    return (b"\x89PNG\r\n\x1a\n"
            + png_chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + png_chunk(b"IDAT", zlib.compress(raw, 9))
            + png_chunk(b"IEND", b""))


def theme_icon(size):
    """The sign over its shadow, each pixel's share of the outline sampled 4 x 4 where the
    outline crosses it. The strokes are wider than a pixel even at 16 px, so a pixel whose
    corners and centre all agree lies wholly inside or outside."""
    unit = 32 / size  # grid units per pixel
    cx, cy, radius = EURO

    def kind(u, v):  # 2 sign, 1 shadow, 0 ground
        if in_euro(cx, cy, radius, u, v):
            return 2
        return 1 if in_euro(cx, cy, radius, u - SHADOW, v - SHADOW) else 0

    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            probes = {kind((x + i) * unit, (y + j) * unit)
                      for i, j in ((0, 0), (1, 0), (0, 1), (1, 1), (0.5, 0.5))}
            if len(probes) == 1:
                only = probes.pop()
                red, grey = (16, 0) if only == 2 else (0, 16) if only == 1 else (0, 0)
            else:
                kinds = [kind((x + (i + 0.5) / 4) * unit, (y + (j + 0.5) / 4) * unit)
                         for i in range(4) for j in range(4)]
                red, grey = kinds.count(2), kinds.count(1)
            alpha = (red + grey) / 16
            if alpha == 0:
                row.append((0, 0, 0, 0))
                continue
            colour = mix(SHADOW_GREY, SIGN_RED, red / (red + grey))
            row.append(colour + (round(alpha * 255),))
        rows.append(row)
    return png_rgba(rows)


def theme_svg():
    """The same outline as in_euro, as a path: the open ring and the two bars."""
    cx, cy, r = EURO

    def point(angle, radius):
        a = math.radians(angle)
        return f"{cx + radius * math.cos(a):.3f} {cy - radius * math.sin(a):.3f}"

    inner = 0.62 * r
    ring = (f"M {point(42, r)} A {r:g} {r:g} 0 1 0 {point(-42, r)} "
            f"L {point(-42, inner)} A {inner:.3f} {inner:.3f} 0 1 1 {point(42, inner)} Z")

    def bar(top, bottom, right):
        return (f"M {cx - 1.25 * r:.3f} {cy + top * r:.3f} H {cx + right * r:.3f} "
                f"V {cy + bottom * r:.3f} H {cx - 1.25 * r:.3f} Z")

    outline = f"{ring} {bar(-0.3, -0.1, 0.35)} {bar(0.1, 0.3, 0.23)}"
    hexa = "#{:02x}{:02x}{:02x}".format
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        "<!-- SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example> -->\n"
        "<!-- SPDX-License-Identifier: MIT -->\n"
        "<!-- Drawn by resources/drawpictures.py: a red Euro sign, its shadow to the lower right. -->\n"
        '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 32 32">\n'
        f'  <path transform="translate({SHADOW} {SHADOW})" fill="{hexa(*SHADOW_GREY)}" d="{outline}"/>\n'
        f'  <path fill="{hexa(*SIGN_RED)}" d="{outline}"/>\n'
        "</svg>\n").encode()


def theme_icons():
    icons = {f"icons/hicolor/scalable/apps/{APP_ID}.svg": theme_svg()}
    for size in THEME_SIZES:
        icons[f"icons/hicolor/{size}x{size}/apps/{APP_ID}.png"] = theme_icon(size)
    return icons


# The sizes a web app manifest names for a phone's home screen and a splash screen.
WEB_SIZES = (192, 512)


def web_icons():
    return {f"web/zelvar-{size}.png": theme_icon(size) for size in WEB_SIZES}


def pictures():
    normal, disabled = exit_pictures()
    icon, ground = icon_rows()
    return {
        "exit.png": normal,
        "exit-disabled.png": disabled,
        "tick.png": tick_picture(),
        "badge.png": badge_picture(),
        "zelvar.png": png_indexed(icon, ground),
        "zelvar.ico": ico_indexed(icon, ground),
        **theme_icons(),
        **web_icons(),
    }


def main():
    here = Path(__file__).resolve().parent
    if sys.argv[1:] == ["--check"]:
        stale = [name for name, data in pictures().items()
                 if not (here / name).is_file() or (here / name).read_bytes() != data]
        for name in stale:
            print(f"{name} differs from its drawing: run {Path(__file__).name}", file=sys.stderr)
        return 1 if stale else 0
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else here
    out.mkdir(parents=True, exist_ok=True)
    for name, data in pictures().items():
        (out / name).parent.mkdir(parents=True, exist_ok=True)
        (out / name).write_bytes(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
