"""Checks segment joins against exact rational arithmetic.

Each line of the file: the eight input coordinates a1 a2 b1 b2, then the four result
coordinates a2 b2 the plug-in gave. Cases on a boundary of the turn-round rule (a right
angle, or equal lengths) are skipped: doubles may fall on either side of them.
"""

import sys
from fractions import Fraction


def expected(a1, a2, b1, b2):
    u = (a2[0] - a1[0], a2[1] - a1[1])
    v = (b2[0] - b1[0], b2[1] - b1[1])
    d = u[0] * v[1] - u[1] * v[0]
    if abs(d) < Fraction(1, 10**6):
        return a2, b2, False
    p = u[0] * a1[1] - u[1] * a1[0]
    q = v[0] * b1[1] - v[1] * b1[0]
    x = ((v[0] * p - u[0] * q) / d, (v[1] * p - u[1] * q) / d)
    borderline = False
    for seg, end in ((u, a2), (v, b2)):
        w = (x[0] - end[0], x[1] - end[1])
        dot = seg[0] * w[0] + seg[1] * w[1]
        seg_len = seg[0] ** 2 + seg[1] ** 2
        w_len = w[0] ** 2 + w[1] ** 2
        if dot == 0 or seg_len == w_len:
            borderline = True
        if dot <= 0 and seg_len <= w_len:
            return a2, b2, borderline
    return x, x, borderline


def main(path):
    checked = 0
    for number, line in enumerate(open(path, encoding="ascii"), 1):
        values = [Fraction(text) for text in line.split()]
        a1, a2, b1, b2 = (tuple(values[i:i + 2]) for i in range(0, 8, 2))
        got = (tuple(values[8:10]), tuple(values[10:12]))
        want_a2, want_b2, borderline = expected(a1, a2, b1, b2)
        if borderline:
            continue
        for want, have in ((want_a2, got[0]), (want_b2, got[1])):
            for w, h in zip(want, have):
                if abs(w - h) > Fraction(1, 10**9) * max(1, abs(w)):
                    print(f"line {number}: expected {float(w)}, got {float(h)}")
                    return 1
        checked += 1
    print(f"checked {checked}")
    return 0 if checked > 0 else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
