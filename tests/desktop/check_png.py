#!/usr/bin/env python3
"""Checks a screenshot of the desktop window by regions, not exact pixels: a few places must hold
the colours the frame is made of (sky, road, HUD text, a button), and the picture must not be
blank. Standard library only: a small PNG reader (8-bit RGB/RGBA, every filter type).

usage: check_png.py KIND FILE [WIDTHxHEIGHT [OTHER]]     KIND: menu | fullmenu | run | roll | ring | preview | paused | settings | icon | any
A run picture given OTHER (the menu's) must also differ from it over much of the frame; a ring
picture (a returning player's run) has its bag's cooldown ring round; a roll picture's hero must
stand clearly lower than in OTHER (a running one), in a pose that differs from it. A fullmenu
picture is a menu that fills the whole screen: the menu's regions, and the ad banner across the bottom.
"""
import math
import struct
import sys
import zlib


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, width, height, channels = 8, b"", 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour not in (2, 6):
                raise ValueError(f"unsupported PNG (depth {depth}, colour type {colour})")
            channels = 4 if colour == 6 else 3
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        base = y * (stride + 1)
        kind, line = raw[base], bytearray(raw[base + 1:base + 1 + stride])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, channels, rows


class Picture:
    def __init__(self, path):
        self.w, self.h, self.ch, self.rows = read_png(path)

    def pixels(self, x0, y0, x1, y1, step=2):
        """Pixels of the region given in fractions of the picture."""
        for y in range(int(y0 * self.h), int(y1 * self.h), step):
            row = self.rows[y]
            for x in range(int(x0 * self.w), int(x1 * self.w), step):
                i = x * self.ch
                yield row[i], row[i + 1], row[i + 2]

    def share(self, region, test):
        px = list(self.pixels(*region))
        return sum(1 for p in px if test(*p)) / max(len(px), 1)

    def distinct(self):
        return len({(r >> 3, g >> 3, b >> 3) for r, g, b in self.pixels(0, 0, 1, 1, 3)})


def sky(r, g, b):
    return b > 150 and b > r + 20 and b >= g


def white(r, g, b):
    return r > 215 and g > 215 and b > 215


def grey(r, g, b):
    return 60 < r < 170 and abs(r - g) < 18 and abs(g - b) < 25


def orange(r, g, b):
    return r > 200 and 100 < g < 190 and b < 90


def yellow(r, g, b):
    return r > 200 and g > 170 and b < 160


def green(r, g, b):
    return g > 140 and g > r + 60 and g > b + 50


def blue(r, g, b):
    return b > 140 and b > r + 80 and b > g + 40


def navy(r, g, b):
    return 100 < b < 200 and b > r + 50 and b > g + 30


def figure(r, g, b):
    """Neither road, wall nor sky: a figure's clothes or skin."""
    return not grey(r, g, b) and not sky(r, g, b) and not (abs(r - g) < 25 and abs(g - b) < 25)


def icon_orange(r, g, b):
    return r > 200 and 90 < g < 200 and b < 110


def differs(a, b):
    """Share of sampled pixels that changed clearly between two pictures of one size."""
    pa, pb = list(a.pixels(0, 0, 1, 1, 4)), list(b.pixels(0, 0, 1, 1, 4))
    if len(pa) != len(pb):
        return 1.0
    changed = sum(1 for p, q in zip(pa, pb) if max(abs(p[i] - q[i]) for i in range(3)) > 40)
    return changed / max(len(pa), 1)


def region_differs(a, b, region):
    """Share of sampled pixels of one region that changed clearly between two pictures."""
    pa, pb = list(a.pixels(*region)), list(b.pixels(*region))
    if len(pa) != len(pb):
        return 1.0
    changed = sum(1 for p, q in zip(pa, pb) if max(abs(p[i] - q[i]) for i in range(3)) > 40)
    return changed / max(len(pa), 1)


def ring_round(pic, cx, cy, inner, outer):
    """How round a ring is: the share of a sampled circle between its radii that stands out from the
    panel beside it, and the share of the corners of its square box that do not (a square's would)."""
    k = pic.w / 540
    x0, y0 = cx * pic.w, cy * pic.h

    def at(x, y):
        row = pic.rows[int(round(y))]
        i = int(round(x)) * pic.ch
        return row[i], row[i + 1], row[i + 2]

    back = at(x0 + outer * k * 1.15, y0)
    stands = lambda p: max(abs(p[i] - back[i]) for i in range(3)) > 25
    mid = (inner + outer) / 2 * k
    circle = [at(x0 + mid * math.cos(a * math.pi / 18), y0 + mid * math.sin(a * math.pi / 18)) for a in range(36)]
    corner = outer * k * 0.92
    corners = [at(x0 + sx * corner, y0 + sy * corner) for sx in (-1, 1) for sy in (-1, 1)]
    return sum(map(stands, circle)) / len(circle), 1 - sum(map(stands, corners)) / len(corners)


def figure_top(pic):
    """The first row, down from the middle of the picture, where the hero's column holds a figure."""
    for y in range(int(0.45 * pic.h), int(0.9 * pic.h)):
        row = pic.rows[y]
        n = 0
        for x in range(int(0.35 * pic.w), int(0.65 * pic.w)):
            i = x * pic.ch
            if figure(row[i], row[i + 1], row[i + 2]):
                n += 1
        if n >= 6:
            return y
    return pic.h


failures = []


def expect(what, value, low):
    ok = value >= low
    print(f"  {'ok  ' if ok else 'FAIL'} {what}: {value:.3f} (at least {low})")
    if not ok:
        failures.append(what)


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    kind, path = sys.argv[1], sys.argv[2]
    pic = Picture(path)
    print(f"{path}: {pic.w}x{pic.h}")
    if len(sys.argv) > 3:
        want_w, want_h = (int(v) for v in sys.argv[3].lower().split("x"))
        expect(f"size is {want_w}x{want_h}", float(pic.w == want_w and pic.h == want_h), 1)
    expect("distinct colours (not blank)", pic.distinct(), {"icon": 40, "paused": 80}.get(kind, 150))
    # The menu and the run share the camera's view down the track: sky ahead, road below.
    if kind in ("menu", "fullmenu", "run"):
        expect("sky ahead between the walls", pic.share((0.45, 0.08, 0.55, 0.14), sky), 0.6)
        expect("road in front of the hero", pic.share((0.1, 0.45, 0.3, 0.6), grey), 0.6)
    if kind == "fullmenu":
        # A picture drawn at the old window size covers only a corner of the new one.
        expect("the ad banner across the very bottom", pic.share((0.0, 0.992, 1.0, 1.0), yellow), 0.95)
    if kind in ("menu", "fullmenu"):
        expect("title in yellow", pic.share((0.15, 0.19, 0.85, 0.26), yellow), 0.2)
        expect("no title text above its band", 1 - pic.share((0.35, 0.14, 0.65, 0.18), yellow), 0.99)
        expect("play button (green)", pic.share((0.22, 0.66, 0.78, 0.74), green), 0.6)
        expect("play button's words", pic.share((0.3, 0.68, 0.7, 0.72), white), 0.08)
        expect("coin counter icon (a yellow disc)", pic.share((0.055, 0.032, 0.082, 0.047), yellow), 0.8)
        expect("boards label (blue panel)", pic.share((0.72, 0.02, 0.97, 0.06), blue), 0.5)
        expect("boards label text", pic.share((0.76, 0.03, 0.97, 0.05), white), 0.05)
        expect("menu buttons (blue grid)", pic.share((0.03, 0.78, 0.97, 0.97), navy), 0.5)
        # The menu view frames the hero between the title and the play button: its torso is there.
        expect("hero between title and play button", pic.share((0.32, 0.43, 0.42, 0.48), figure), 0.6)
    elif kind == "run":
        expect("score digits (white)", pic.share((0.6, 0.02, 0.97, 0.065), white), 0.1)
        expect("score multiplier (yellow)", pic.share((0.9, 0.075, 0.97, 0.1), yellow), 0.05)
        expect("coin counter icon (a yellow disc)", pic.share((0.672, 0.133, 0.702, 0.147), yellow), 0.8)
        expect("no play button left", 1 - pic.share((0.22, 0.66, 0.78, 0.74), green), 0.98)
        if len(sys.argv) > 4:
            expect("differs from the menu", differs(pic, Picture(sys.argv[4])), 0.2)
    elif kind == "roll" and len(sys.argv) > 4:
        # Tucked into a roll, the hero's head is well below where it runs.
        running = Picture(sys.argv[4])
        drop = (figure_top(pic) - figure_top(running)) / pic.h
        expect("the hero's top drops in the roll (share of the height)", drop, 0.025)
        # The pose itself changed within the few frames since the key, not only its height.
        expect("the hero's pose region differs from running", region_differs(pic, running, (0.35, 0.55, 0.65, 0.9)), 0.15)
    elif kind == "ring":
        # The run's bag cooldown ring is drawn as the save-me dialog's is: a round ring, not a square.
        drawn, corners = ring_round(pic, 379.5 / 540, 195.5 / 960, 19.5, 27)
        expect("the bag's ring: a sampled circle drawn", drawn, 0.9)
        expect("the bag's ring: the corners of its box left empty", corners, 1.0)
    elif kind == "settings":
        # The settings dialog over the dimmed menu: no bright sky, the green close button low in the box.
        expect("the menu dimmed behind the dialog", 1 - pic.share((0.45, 0.08, 0.55, 0.14), sky), 0.9)
        expect("the dialog's close button (green)", pic.share((0.2, 0.79, 0.8, 0.83), green), 0.5)
    elif kind == "paused":
        # The pause dialog over a dimmed run: no bright sky left, a green button in the middle.
        expect("the run dimmed behind the dialog", 1 - pic.share((0.45, 0.08, 0.55, 0.14), sky), 0.9)
        expect("a green button in the dialog", pic.share((0.2, 0.4, 0.8, 0.6), green), 0.1)
    elif kind == "icon":
        expect("the tile (orange)", pic.share((0.05, 0.1, 0.3, 0.4), icon_orange), 0.8)
        expect("the coin (yellow)", pic.share((0.41, 0.2, 0.46, 0.3), yellow), 0.8)
        expect("the track (dark, lower middle)", pic.share((0.42, 0.8, 0.48, 0.9), lambda r, g, b: b < 90), 0.8)
        corners = [pic.rows[y][x * pic.ch + 3] if pic.ch == 4 else 255 for x, y in ((0, 0), (pic.w - 1, pic.h - 1))]
        expect("transparent corners", float(max(corners) == 0), 1)
    elif kind == "preview":
        expect("sky between the walls", pic.share((0.45, 0.05, 0.55, 0.18), sky), 0.6)
        expect("road in the lower half", pic.share((0.2, 0.55, 0.8, 0.85), grey), 0.25)
        expect("score label (yellow multiplier)", pic.share((0.02, 0.02, 0.12, 0.06), yellow), 0.05)
        expect("score label (white digits)", pic.share((0.1, 0.02, 0.35, 0.06), white), 0.05)
        expect("coin counter digits", pic.share((0.78, 0.02, 0.96, 0.06), white), 0.05)
        expect("pause button", pic.share((0.04, 0.915, 0.15, 0.975), orange), 0.6)
    if failures:
        print(f"{path}: {len(failures)} check(s) failed: {', '.join(failures)}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
