#!/usr/bin/env python3
"""Writes golden.kel and golden_wide.kel: one full patient examination in the
".kel" layout, from the published field lists alone, without any of Kel's code.

golden.kel stores every text in the 8-bit form (windows-1256) with the shortest
length prefix; golden_wide.kel holds the same examination with the case history
and otoscopy texts in the wide (UTF-16) form that other writers produce.

Run from this folder: python3 make_golden_kel.py
"""
import struct

CODEPAGE = "cp1256"


class Writer:
    def __init__(self, wide_strings=False):
        self.out = bytearray()
        self.wide = wide_strings

    def i(self, *values):
        for v in values:
            self.out += struct.pack("<i", v)

    def b(self, *values):
        self.out += bytes(values)

    @staticmethod
    def prefix(n):
        if n < 0xFF:
            return bytes([n])
        if n < 0xFFFE:
            return b"\xff" + struct.pack("<H", n)
        return b"\xff\xff\xff" + struct.pack("<I", n)

    def s(self, *texts):
        for text in texts:
            if self.wide:
                data = text.encode("utf-16-le")
                self.out += b"\xff\xfe\xff" + self.prefix(len(data) // 2) + data
            else:
                data = text.encode(CODEPAGE)
                self.out += self.prefix(len(data)) + data


def text(tag, n):
    """A text of exactly n characters, Latin and Arabic letters mixed."""
    pattern = f"{tag} سمع أذن "
    return (pattern * (n // len(pattern) + 1))[:n]


def ints(seed, count, low=-20, high=120):
    span = high - low + 1
    return [low + (seed * 37 + k * 11) % span for k in range(count)]


def case_history(w, wide):
    # The combo box texts begin none of their lists' entries: the page shows
    # such a text as it stands, so a document shown and saved again stays the
    # same byte for byte (a text that begins an entry becomes that entry).
    w.wide = wide
    w.s("Sara Karimi", "34", "Teacher", text("report", 300))  # name, age, job, report
    w.i(2, 4)                                                 # best ear, problem
    w.s("2025-11-02", "Dr. Rahimi", "021-5555", "12 Azadi St.", "Tinnitus")
    w.i(1)                                                    # variation
    w.s("Otitis media", "None known", "3200 g", "Normal", "  Dr. Navid ",
        "Jaundice (mild)", "Noise", "Karimi", "Uncle")
    w.i(1)                                                    # miscarriage
    w.wide = False
    w.s(text("comments", 65534))                              # the 32-bit length form
    w.wide = wide
    w.s("39 weeks", "Rubella", "P-1024", "2026-01-15", "Married", "Female")


def otoscopy(w, wide):
    w.wide = wide
    w.s("Otitis Externa", "Perforation", text("left comment", 400), "Wax in the canal")
    w.i(2, 3)                                                 # mark index left, right
    w.s("C:/Kel/3right.bmp", "C:/Kel/5left.bmp")
    for mark in range(4):                                     # right then left, top bottom left right
        w.i(260 + mark, 300 + mark, 20 + mark, 90 + mark)
        w.i(265 + mark, 310 + mark, 600 + mark, 700 + mark)


def primary_test(w):
    w.wide = False
    words = ["Positive", "Negative", "False", "Prolix", "Brife", "Equal", "Right", "Left", "Midline"]
    w.s(*[words[k % len(words)] for k in range(45)])
    w.s(text("r", 254), text("l", 255))                        # the comments: one-byte and 16-bit prefixes


def pta(w):
    w.i(*ints(1, 144))
    w.s("23", "31.25", "18", "1000")


def speech(w):
    w.i(*ints(2, 200, 0, 130))
    w.s(*[f"{(k * 13) % 100}.{k % 4 * 25:02d}" if k % 3 else str(k * 7 % 100) for k in range(52)])
    w.s(*[""] * 10)                                          # entries 52 ... 61 are never filled


def tone_decay(w):
    w.i(*ints(3, 108, 0, 1000))


def sisi(w):
    for record in range(4):                                   # classic R, classic L, non-classic R, L
        w.i(*ints(10 + record, 9, 0, 100))
        w.b(*[ord("pnqf"[(record + k) % 4]) for k in range(3)])


def ablb(w):
    w.i(1)                                                    # the left ear is the reference
    for block in range(2):                                    # measured, then the copy
        w.i(1, 3, 5)                                          # frequency indexes: 500, 1000, 2000 Hz
        w.i(*ints(4 + block, 72, 0, 115))                     # levels, row by row


def document(wide):
    w = Writer()
    case_history(w, wide)
    otoscopy(w, wide)
    primary_test(w)
    pta(w)
    speech(w)
    tone_decay(w)
    sisi(w)
    ablb(w)
    return bytes(w.out)


if __name__ == "__main__":
    with open("golden.kel", "wb") as f:
        f.write(document(wide=False))
    with open("golden_wide.kel", "wb") as f:
        f.write(document(wide=True))
