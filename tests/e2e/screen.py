#!/usr/bin/python3
"""Reads the X screen for the end-to-end suite.

`screen.py NAME=X,Y,W,H ...` reads each area straight from the X server and
prints one line per area: `NAME CLASS INK HASH`, where CLASS is the fixture
picture (fixture.PALETTE) that covers at least 90% of the area ("framed" for the
frame of a chosen answer's marker), "black" when nearly all of it is black, or
"other:R,G,B" with its most common colour, INK is the share of pixels that are
not black (text, pictures), and HASH a short digest of the area's pixels, to
tell whether it changed. All areas come from one grab of the server, so they
show one moment.

`screen.py --save FILE.png` keeps the whole screen, for a failure report.

`screen.py --serve` stays running and answers requests on standard input (see
serve()): looks, the windows that show and the one that holds the keyboard
focus. The suite keeps one per scenario, so that a look costs no process start.

It asks the server for the pixels itself (python3-xlib) instead of starting a
screenshot program: a look then takes a few hundredths of a second, also on a
busy two-core machine, so that the suite's waits see short-lived states.
"""

import collections
import hashlib
import os
import struct
import sys
import zlib

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from fixture import PALETTE  # noqa: E402
from Xlib import X, display  # noqa: E402

BY_COLOUR = {colour: name for name, colour in PALETTE.items()}
# The line that the program draws around a chosen answer's marker.
BY_COLOUR[(230, 230, 230)] = "framed"


def grab(root, x, y, w, h):
    """The area's pixels as RGB bytes, row after row (a 24-bit screen: BGRX words)."""
    data = root.get_image(x, y, w, h, X.ZPixmap, 0xFFFFFFFF).data
    rgb = bytearray(w * h * 3)
    rgb[0::3] = data[2::4]
    rgb[1::3] = data[1::4]
    rgb[2::3] = data[0::4]
    return bytes(rgb)


def classify(rgb):
    counts = collections.Counter(rgb[i:i + 3] for i in range(0, len(rgb), 3))
    total = len(rgb) // 3
    if total == 0:
        return "outside", 0.0, "-"
    ink = 1.0 - counts.get(b"\0\0\0", 0) / total
    colour, count = counts.most_common(1)[0]
    colour = tuple(colour)
    if colour in BY_COLOUR and count >= 0.9 * total:
        cls = BY_COLOUR[colour]
    elif ink <= 0.02:
        cls = "black"
    else:
        cls = "other:%d,%d,%d" % colour
    return cls, ink, hashlib.md5(rgb).hexdigest()[:12]


def save_png(path, width, height, rgb):
    rows = b"".join(b"\0" + rgb[y * width * 3:(y + 1) * width * 3] for y in range(height))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(rows, 6)))
        f.write(chunk(b"IEND", b""))


def top_level(connection, root, window):
    """The child of the root that holds WINDOW (the window itself for a top-level one)."""
    while window and window.id != root.id:
        parent = window.query_tree().parent
        if parent.id == root.id:
            return window
        window = parent
    return None


def look(root, size, regions):
    areas = []
    for region in regions:
        name, rect = region.split("=", 1)
        x, y, w, h = (int(v) for v in rect.split(","))
        # The part of the area on the screen; none at all reads as "outside".
        left, top = max(0, x), max(0, y)
        right, bottom = min(size.width, x + w), min(size.height, y + h)
        areas.append((name, left, top, max(0, right - left), max(0, bottom - top)))
    # One grab of the box around all areas, so that they show the same moment.
    shown = [a for a in areas if a[3] and a[4]]
    if shown:
        bx, by = min(a[1] for a in shown), min(a[2] for a in shown)
        bw = max(a[1] + a[3] for a in shown) - bx
        bh = max(a[2] + a[4] for a in shown) - by
        box = grab(root, bx, by, bw, bh)
    lines = []
    for name, x, y, w, h in areas:
        rows = [box[((row - by) * bw + (x - bx)) * 3:((row - by) * bw + (x - bx) + w) * 3]
                for row in range(y, y + h)] if w and h else []
        cls, ink, digest = classify(b"".join(rows))
        lines.append("%s %s %.3f %s" % (name, cls, ink, digest))
    return lines


def windows(root, size):
    """"W H X Y" of each top-level window that shows, the root's size left out."""
    lines = []
    for window in root.query_tree().children:
        if window.get_attributes().map_state != X.IsViewable:
            continue
        g = window.get_geometry()
        if (g.width, g.height) != (size.width, size.height):
            lines.append("%d %d %d %d" % (g.width, g.height, g.x, g.y))
    return lines


def focus(connection, root):
    """"W H" of the top-level window that holds the keyboard focus, or nothing."""
    focused = connection.get_input_focus().focus
    if not hasattr(focused, "id"):
        return []
    window = top_level(connection, root, focused)
    if window is None:
        return []
    g = window.get_geometry()
    return ["%d %d" % (g.width, g.height)]


def serve(connection, root, size):
    """Answers one request a line on standard input, each answer ending in a line ".":
    `look NAME=X,Y,W,H ...`, `windows`, `focus`, `save FILE.png`."""
    for request in sys.stdin:
        words = request.split()
        try:
            if not words:
                lines = []
            elif words[0] == "look":
                lines = look(root, size, words[1:])
            elif words[0] == "windows":
                lines = windows(root, size)
            elif words[0] == "focus":
                lines = focus(connection, root)
            elif words[0] == "save":
                save_png(words[1], size.width, size.height, grab(root, 0, 0, size.width, size.height))
                lines = []
            else:
                lines = ["error unknown request " + words[0]]
        except Exception as error:  # a window that went away while it was read
            lines = ["error " + str(error).replace("\n", " ")]
        sys.stdout.write("".join(line + "\n" for line in lines) + ".\n")
        sys.stdout.flush()
    return 0


def main(argv):
    if len(argv) < 2:
        sys.exit("usage: screen.py NAME=X,Y,W,H ... | screen.py --save FILE.png | screen.py --serve")
    connection = display.Display()
    root = connection.screen().root
    size = root.get_geometry()
    if argv[1] == "--serve":
        return serve(connection, root, size)
    if argv[1] == "--save":
        save_png(argv[2], size.width, size.height, grab(root, 0, 0, size.width, size.height))
        return 0
    print("\n".join(look(root, size, argv[1:])))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
