#!/usr/bin/env python3
"""Writes the fuzz targets' seed inputs into corpus/: real files in the
program's formats, kept small.

- document/: the examination of tests/app/data/make_golden_kel.py with its
  texts cut to at most 300 characters, in the 8-bit and in the wide form.
  The 8-bit one is also tests/app/data/patient.kel, the document the
  damaged-input tests cut and corrupt.
- statefile/: one seed per page: the page's number (its block's place in a
  document), then that page's block of the same examination, which is its
  state file.
- statepaint/: the same seeds, and each again with the number of the form
  that prints its page (the page's number plus 8 times the form's).
- settings/: the file's number (0 "/audiologyst.tmp", 1 "/picturesize.tmp",
  2 "/report.tmp", 3 "/printstatus.tmp"), then the file as Kel writes it;
  each again with the number of a form that prints it (the file's number
  plus 4 times the form's).
- hl7/: what the hospital sends the listener for orders, framed for MLLP: a
  new order (ORM^O01), its cancellation, an OMG^O19, an ADT^A08, two
  messages on one connection, and one with bytes before its frame.
- packet/: the instrument's answer packets (FE cmd len data chk FF) for the six
  result requests, one with bytes before its start and a repeated start.

Run from this folder: python3 make_seeds.py
"""
import os
import struct
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "app", "data"))
import make_golden_kel as golden  # noqa: E402

full_text = golden.text
golden.text = lambda tag, n: full_text(tag, min(n, 300))

BLOCKS = [
    lambda w: golden.case_history(w, w.wide_all),
    lambda w: golden.otoscopy(w, w.wide_all),
    golden.primary_test, golden.pta, golden.speech, golden.tone_decay, golden.sisi, golden.ablb,
]


def block(index, wide=False):
    w = golden.Writer()
    w.wide_all = wide
    BLOCKS[index](w)
    return bytes(w.out)


def document(wide):
    return b"".join(block(i, wide) for i in range(len(BLOCKS)))


def string(text):
    data = text.encode("cp1256")
    return golden.Writer.prefix(len(data)) + data


def packet(cmd, data):
    chk = 0
    for b in data:
        chk ^= b
    return bytes([0xFE, cmd, len(data) & 0xFF]) + bytes(data) + bytes([chk, 0xFF])


def answer(length, seed):
    # Levels + 10 with some 250s (no value); never the start byte 0xFE.
    return [250 if (k * 7 + seed) % 11 == 0 else 10 + (k * 13 + seed) % 120 for k in range(length)]


def write(folder, name, data):
    os.makedirs(os.path.join("corpus", folder), exist_ok=True)
    with open(os.path.join("corpus", folder, name), "wb") as f:
        f.write(data)


def main():
    write("document", "examination.kel", document(False))
    with open(os.path.join("..", "tests", "app", "data", "patient.kel"), "wb") as f:
        f.write(document(False))
    write("document", "examination_wide.kel", document(True))
    names = ["casehistory", "otoscopy", "primary", "pta", "speech", "tonedecay", "sisi", "ablb"]
    # Printed on the first of the forms that show the page (1 of its list).
    for i, name in enumerate(names):
        write("statefile", name, bytes([i]) + block(i))
        write("statepaint", name, bytes([i]) + block(i))
        write("statepaint", name + "_printed", bytes([i + 8]) + block(i))
    settings = [
        ("audiologyst", string("Dr. Navid") + string("Kel Audiology") + string("021-5555"), 1),
        ("picturesize", struct.pack("<f", 0.75), 2),
        ("report", string("Normal hearing on the right.\r\nMild loss on the left."), 5),
        ("printstatus", struct.pack("<i", 5), 3),
    ]
    # A report that wraps at words, breaks a word longer than a line, holds
    # blank lines, right-to-left text and a long run of zero-width characters.
    long_report = ("Normal hearing on the right.\r\n\r\nMild loss on the left, \u06af\u0648\u0634 "
                   + "\u200c" * 400 + " " + "w" * 180 + "\nend\r")
    write("settings", "report_long_printed", bytes([2 + 4 * 5]) + string(long_report))
    for i, (name, data, form) in enumerate(settings):
        write("settings", name, bytes([i]) + data)
        write("settings", name + "_printed", bytes([i + 4 * form]) + data)
    sizes = {0xA0: 152, 0xA1: 200, 0xB1: 104, 0xA2: 108, 0xA3: 48, 0xA4: 76}
    for seed, (cmd, length) in enumerate(sizes.items()):
        write("packet", f"answer_{cmd:02x}", packet(cmd, answer(length, seed)))
    msh = b"MSH|^~\\&|HIS|HOSP|Kel|CLINIC|20270105081500||%s|M%d|P|2.5.1\r"
    pid = b"PID|1||MRN7^^^HOSP^MR||Ahmadi^Ne\\S\\da||19800214|F\r"
    orc = b"ORC|%s|PL-100|FI-200||||||20270105080000|||D12^Sadeghi^Mina\rOBR|1|PL-100|FI-200|AUD^Audiogram\r"
    mllp = lambda m: b"\x0b" + m + b"\x1c\r"
    order = msh % (b"ORM^O01", 1) + pid + orc % b"NW"
    write("hl7", "order", mllp(order))
    write("hl7", "cancel", mllp(msh % (b"ORM^O01", 2) + pid + orc % b"CA"))
    write("hl7", "omg", mllp(msh % (b"OMG^O19^OMG_O19", 3) + pid + orc % b"NW"))
    write("hl7", "adt", mllp(msh % (b"ADT^A08^ADT_A01", 4) + pid))
    write("hl7", "two_on_one", mllp(order) + mllp(msh % (b"ADT^A04", 5) + pid))
    write("hl7", "garbage_first", b"\x07\x1c\r" + mllp(order))
    write("packet", "garbage_and_restart", b"\x01\x02\xff" + b"\xfe" + packet(0xA3, answer(48, 9)))


if __name__ == "__main__":
    main()
