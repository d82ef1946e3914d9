#!/usr/bin/env python3
"""Reads the X screen for the end-to-end suite.

`screen.py SHOT NAME=X,Y,W,H ...` takes a screenshot of the whole screen with
ImageMagick's `import -window root` into SHOT (a binary PPM, kept for failure
reports) and prints one line per area: `NAME CLASS INK HASH`, where CLASS is the
fixture picture (fixture.PALETTE) that covers at least 90% of the area, "black"
when nearly all of it is black, or "other:R,G,B" with its most common colour,
INK is the share of pixels that are not black (text, pictures), and HASH a short
digest of the area's pixels, to tell whether it changed.
"""

import collections
import hashlib
import os
import subprocess
import sys

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from fixture import PALETTE  # noqa: E402

BY_COLOUR = {colour: name for name, colour in PALETTE.items()}


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields = []
    pos = 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos) + 1
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    pos += 1
    if fields[0] != b"P6" or int(fields[3]) != 255:
        sys.exit("screen.py: expected an 8-bit binary PPM")
    return int(fields[1]), int(fields[2]), data[pos:]


def classify(width, height, pixels, x, y, w, h):
    counts = collections.Counter()
    digest = hashlib.md5()
    for row in range(max(0, y), min(height, y + h)):
        start = (row * width + max(0, x)) * 3
        stop = (row * width + min(width, x + w)) * 3
        line = pixels[start:stop]
        digest.update(line)
        for i in range(0, len(line), 3):
            counts[(line[i], line[i + 1], line[i + 2])] += 1
    total = sum(counts.values())
    if total == 0:
        return "outside", 0.0, "-"
    ink = 1.0 - counts.get((0, 0, 0), 0) / total
    colour, count = counts.most_common(1)[0]
    if colour in BY_COLOUR and count >= 0.9 * total:
        cls = BY_COLOUR[colour]
    elif ink <= 0.02:
        cls = "black"
    else:
        cls = "other:%d,%d,%d" % colour
    return cls, ink, digest.hexdigest()[:12]


def main(argv):
    if len(argv) < 2:
        sys.exit("usage: screen.py SHOT NAME=X,Y,W,H ...")
    shot = argv[1]
    result = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:" + shot],
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    if result.returncode != 0:
        sys.exit("screen.py: import failed: " + result.stderr.decode(errors="replace"))
    width, height, pixels = read_ppm(shot)
    for region in argv[2:]:
        name, rect = region.split("=", 1)
        x, y, w, h = (int(v) for v in rect.split(","))
        cls, ink, digest = classify(width, height, pixels, x, y, w, h)
        print("%s %s %.3f %s" % (name, cls, ink, digest))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
