#!/usr/bin/env python3
"""Game folders for the end-to-end suite.

`fixture.py make DIR [VARIANT]` writes a complete game set into DIR: 60 comments,
60 question records that are alike (answer 1 right, answer 2 a prize, answer 3
wrong, so whichever question the clock picks, the keys' outcomes are known),
solid-colour pictures that a screenshot can tell apart, and short wave sounds.
Each VARIANT then spoils one thing (see variant()).

The palette is shared with screen.py, which names the picture a screen area shows.
"""

import os
import struct
import subprocess
import sys
import wave


# name -> solid colour of the fixture picture; every colour is far from the
# program's built-in pictures (red LED dots, grey frames, black ground).
PALETTE = {
    "0": (0, 0, 255), "1": (0, 255, 0), "2": (0, 255, 255), "3": (255, 255, 0),
    "4": (255, 0, 255), "5": (255, 255, 255), "6": (128, 0, 255), "7": (255, 128, 0),
    "8": (0, 128, 128), "9": (128, 128, 0), "-": (128, 128, 255),
    "right": (0, 160, 0), "wrong": (160, 0, 160), "prize": (255, 200, 100),
    "prize7": (100, 200, 255), "splash": (0, 0, 160),
}

DIGIT_SIZE = (24, 30)        # the size of the built-in LED digit: sits whole in a box
PANEL_SIZE = (400, 90)       # larger than the question panel, so it fills it
PRIZE_POINTS = "0250"
PRIZE_NAME = "prize.img"
SHORT_PRIZE_NAME = "p"       # the picture of a seven-character prize outcome
SOUNDS = ["zembrik.snd", "laser.snd", "clap.snd", "buzzer.snd"]


def stored_texts(clear_texts):
    """The stored forms of clear texts, from the build's storedform program (the
    encoder the authoring tool uses), found through ZEMBRIK_STOREDFORM."""
    program = os.environ.get("ZEMBRIK_STOREDFORM")
    if not program or not os.access(program, os.X_OK):
        sys.exit("fixture.py: set ZEMBRIK_STOREDFORM to the build's storedform program")
    result = subprocess.run([program], input="".join(t + "\n" for t in clear_texts),
                            capture_output=True, encoding="utf-8", check=False)
    lines = result.stdout.split("\n")[:-1]
    if result.returncode != 0 or len(lines) != len(clear_texts):
        sys.exit(f"fixture.py: storedform failed: {result.stderr.strip()}")
    return lines


def stored(clear):
    """The stored form of one clear text."""
    return stored_texts([clear])[0]


def bmp(size, colour):
    """A 24-bit Windows bitmap of one colour."""
    width, height = size
    row = bytes([colour[2], colour[1], colour[0]]) * width
    row += b"\0" * ((4 - len(row) % 4) % 4)
    pixels = row * height
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return header + info + pixels


def wave_bytes(path):
    """A tenth of a second of quiet tone, 8 kHz, 16-bit mono."""
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(8000)
        w.writeframes(b"".join(struct.pack("<h", 2000 if (i // 10) % 2 else -2000) for i in range(800)))


def record(n, prize_outcome=None):
    """The clear texts of question record n."""
    return [
        f"Question number {n}: which one is right?",
        "Alpha", "Bravo", "Charlie",
        f"**Right answer {n}",
        prize_outcome if prize_outcome is not None else f"@#{PRIZE_POINTS}{PRIZE_NAME}",
        f"Wrong answer {n}",
        f"Time is up for question {n}",
    ]


def question_lines(prize_outcome=None):
    return stored_texts([text for n in range(1, 61) for text in record(n, prize_outcome)])


def comment_lines():
    return [f"Comment {k}: good luck, players!" for k in range(1, 61)]


def encode(lines, end=b"\r\n", last_end=True):
    data = end.join(line.encode("cp1252") if isinstance(line, str) else line for line in lines)
    return data + (end if last_end else b"")


def write(folder, name, data):
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def make_base(folder, prize_outcome=None):
    os.makedirs(folder, exist_ok=True)
    write(folder, "zembrik.cmt", encode(comment_lines()))
    write(folder, "zembrik.dat", encode(question_lines(prize_outcome)))
    for name in "0123456789-":
        write(folder, name + ".img", bmp(DIGIT_SIZE, PALETTE[name]))
    write(folder, "right.img", bmp(PANEL_SIZE, PALETTE["right"]))
    write(folder, "wrong.img", bmp(PANEL_SIZE, PALETTE["wrong"]))
    write(folder, PRIZE_NAME, bmp((40, 30), PALETTE["prize"]))   # stretched by the window
    write(folder, SHORT_PRIZE_NAME, bmp((30, 40), PALETTE["prize7"]))
    write(folder, "splash.zbk", bmp((232, 88), PALETTE["splash"]))
    for name in SOUNDS:
        wave_bytes(os.path.join(folder, name))


def binary_lines(extra):
    """Question lines with the bytes of `extra` in every text that a right answer shows."""
    lines = []
    texts = stored_texts([text for n in range(1, 61) for text in record(n)])
    for i, text in enumerate(texts):
        data = text.encode("cp1252")
        if i % 8 in (0, 1, 4):   # question, answer a and the right outcome
            data += extra
        lines.append(data)
    return lines


def variant(folder, name):
    """Spoils the game set in one way; the names are those the suite's table uses."""
    if name.startswith("missing:"):
        os.remove(os.path.join(folder, name.split(":", 1)[1]))
    elif name.startswith("prize:"):
        make_base(folder, prize_outcome=name.split(":", 1)[1])
    elif name == "comments59":
        write(folder, "zembrik.cmt", encode(comment_lines()[:59]))
    elif name == "questions479":
        write(folder, "zembrik.dat", encode(question_lines()[:479]))
    elif name in ("cr", "lf"):
        end = b"\r" if name == "cr" else b"\n"
        write(folder, "zembrik.cmt", encode(comment_lines(), end))
        write(folder, "zembrik.dat", encode(question_lines(), end))
    elif name == "no-last-line-end":
        write(folder, "zembrik.cmt", encode(comment_lines(), last_end=False))
        write(folder, "zembrik.dat", encode(question_lines(), last_end=False))
    elif name == "long-line":
        # A 1 MB first comment and a 1 MB first question, with blanks so it can wrap.
        long_text = ("Long " * 209716)[:1 << 20]
        comments = comment_lines()
        comments[0] = long_text
        questions = question_lines()
        questions[0] = stored(long_text)
        write(folder, "zembrik.cmt", encode(comments))
        write(folder, "zembrik.dat", encode(questions))
    elif name == "high-bytes":
        high = bytes(range(0x80, 0x100))
        write(folder, "zembrik.cmt", encode([c.encode("cp1252") + high for c in comment_lines()]))
        write(folder, "zembrik.dat", encode(binary_lines(high)))
    elif name == "nul-bytes":
        write(folder, "zembrik.cmt", encode([c.encode("cp1252") + b"\0x\0" for c in comment_lines()]))
        write(folder, "zembrik.dat", encode(binary_lines(b"\0\0y\0")))
    elif name.startswith("text-picture:"):
        write(folder, name.split(":", 1)[1], b"This is not a picture, only a line of text.\r\n")
    elif name.startswith("truncated-bitmap:"):
        target = name.split(":", 1)[1]
        with open(os.path.join(folder, target), "rb") as f:
            data = f.read()
        write(folder, target, data[:70])   # header and one row of a taller picture
    elif name.startswith("not-wave:"):
        write(folder, name.split(":", 1)[1], b"RIFF? no: this sound file holds text.\r\n")
    elif name.startswith("fifo:"):
        # A named pipe that nobody writes to: reading it would wait for ever.
        path = os.path.join(folder, name.split(":", 1)[1])
        os.remove(path)
        os.mkfifo(path)
    elif name.startswith("zero-link:"):
        # A link to an endless device: reading it would fill the memory.
        path = os.path.join(folder, name.split(":", 1)[1])
        os.remove(path)
        os.symlink("/dev/zero", path)
    elif name:
        sys.exit(f"fixture.py: unknown variant {name}")


def main(argv):
    if len(argv) >= 3 and argv[1] == "make":
        folder = argv[2]
        make_base(folder)
        for name in argv[3:]:
            variant(folder, name)
        return 0
    if len(argv) == 3 and argv[1] == "stored":
        print(stored(argv[2]))
        return 0
    sys.exit("usage: fixture.py make DIR [VARIANT...] | fixture.py stored TEXT")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
