#!/usr/bin/env python3
"""Writes audiogram.kel: one examination whose pure-tone audiogram holds the
cases the clinical summary and the exports must get right, in the ".kel"
layout, from the published field lists alone (the other pages are those of
tests/app/data/golden.kel).

Right ear: a sensorineural loss, unmasked and masked air conduction at
4000 Hz (the masked one counts), a loudness-discomfort point in the third
series. Left ear: a conductive loss, masked air and bone conduction, no
response at 8000 Hz, a sound-field point and a right-ear symbol on the left
audiogram (both left out of every figure).

Run from this folder: python3 make_audiogram_kel.py
"""
import pathlib
import runpy

HERE = pathlib.Path(__file__).resolve().parent
# The writer and the other pages of tests/app/data/make_golden_kel.py.
golden = runpy.run_path(str(HERE.parents[1] / "app" / "data" / "make_golden_kel.py"))

N = 1000  # no value
# Audiogram symbols (glyph codes); a no-response point adds 20.
O, RIGHT_BONE, LEFT_BONE, TRIANGLE, RIGHT_BONE_MASKED, LEFT_BONE_MASKED, X, SQUARE, S = 0, 1, 2, 3, 4, 5, 6, 8, 9
NO_RESPONSE = 20

#          125  250  500  750 1000 1500 2000 3000 4000 6000 8000 unused
RIGHT_AIR = ([10, 15, 20, N, 25, N, 35, 45, 60, 70, 75, N],
             [O, O, O, N, O, N, O, O, O, O, O, N])
LEFT_AIR = ([50, 50, 45, 40, 40, N, 35, 40, 45, 50, 110, N],
            [X, X, SQUARE, O, SQUARE, N, X, X, X, X, X + NO_RESPONSE, N])
RIGHT_SECOND = ([N, N, 15, N, 20, N, 30, N, 65, N, N, N],
                [N, N, RIGHT_BONE, N, RIGHT_BONE, N, RIGHT_BONE_MASKED, N, TRIANGLE, N, N, N])
LEFT_SECOND = ([N, 30, 10, N, 10, N, 15, N, 20, N, N, N],
               [N, S, LEFT_BONE_MASKED, N, LEFT_BONE_MASKED, N, LEFT_BONE, N, LEFT_BONE, N, N, N])
RIGHT_THIRD = [N, N, N, N, 100, N, N, N, N, N, N, N]
LEFT_THIRD = [N] * 12
RIGHT_NOISE = [N, N, N, N, N, N, 50, N, 55, N, N, N]
LEFT_NOISE = [N, N, 55, N, 60, N, N, N, N, N, N, N]


def case_history(w):
    w.wide = False
    w.s("سارا", "34", "Teacher", "")                           # name, age, job, report
    w.i(1, 3)                                                 # best ear, problem
    w.s("2025-11-02", "Dr. Rahimi", "021-5555", "12 Azadi St., Tehran", "Hearing loss")
    w.i(-1)                                                   # variation
    w.s("none", "None", "", "none", "  Dr. Navid ", "none", "", "", "")
    w.i(0)                                                    # miscarriage
    w.s("", "", "", "P-1024", "2026-01-15", 'Karimi "Rad"', "Female")


def pta(w):
    for levels, codes in (RIGHT_AIR, LEFT_AIR, RIGHT_SECOND, LEFT_SECOND):
        w.i(*levels)
        w.i(*codes)
    for row in (RIGHT_THIRD, LEFT_THIRD, RIGHT_NOISE, LEFT_NOISE):
        w.i(*row)
    w.s("23", "26.67", "40", "40")


def document():
    w = golden["Writer"]()
    case_history(w)
    golden["otoscopy"](w, False)
    golden["primary_test"](w)
    pta(w)
    golden["speech"](w)
    golden["tone_decay"](w)
    golden["sisi"](w)
    golden["ablb"](w)
    return bytes(w.out)


if __name__ == "__main__":
    (HERE / "audiogram.kel").write_bytes(document())
