"""Seeded elevation marks of two groups on one segment, and the levels numpy.interp gives
between them, for the test of the marks' level at a point.

    mark_levels.py SEED

prints the segment, then one line a mark and one line a question:
    segment X0 Y0 X1 Y1
    mark TYPE GROUP X Y LEVEL
    ask TYPE X Y LEVEL|none
A level is asked of the marks of one type (1 project, 0 natural). The first group in name
order whose marks enclose the point answers, by linear interpolation along the segment; a
point outside every group's first and last mark has none.
"""

import random
import sys

import numpy

START = (10.0, 20.0)
END = (90.0, 80.0)
LENGTH = 100.0


def at(t):
    return tuple(s + (e - s) * t / LENGTH for s, e in zip(START, END))


def seeded_marks(rng):
    """(type, group, t, level): two project groups overlapping between 40 and 60, one
    natural mark alone."""
    marks = [(1, "Г1", t, rng.uniform(90, 110))
             for t in (rng.uniform(20, 29) for _ in range(4))]
    marks += [(1, "Г1", t, rng.uniform(90, 110)) for t in (rng.uniform(35, 60) for _ in range(4))]
    # An equal pair with nothing between, and one mark twice at one place.
    marks += [(1, "Г1", 30.0, 100.0), (1, "Г1", 34.0, 100.0)]
    twice = rng.uniform(45, 55)
    level = rng.uniform(90, 110)
    marks += [(1, "Г1", twice, level), (1, "Г1", twice, level)]
    marks += [(1, "Г2", t, rng.uniform(80, 120)) for t in (rng.uniform(40, 95) for _ in range(8))]
    marks += [(1, "Г2", 40.0, 95.0), (1, "Г2", 95.0, 105.0)]
    marks.append((0, "Е", 50.0, 101.0))
    return marks


def level_at(marks, mark_type, t):
    for group in sorted({g for k, g, _, _ in marks if k == mark_type}):
        ts, levels = zip(*sorted((mt, lv) for k, g, mt, lv in marks
                                 if k == mark_type and g == group))
        if len(ts) >= 2 and ts[0] <= t <= ts[-1]:
            return float(numpy.interp(t, ts, levels))
    return None


def main(seed):
    rng = random.Random(seed)
    marks = seeded_marks(rng)
    questions = [(1, t) for t in (32.0, 80.0, 52.0, 5.0, 98.0)] + [(0, 50.5), (0, 20.0)]
    questions += [(1, rng.uniform(0, LENGTH)) for _ in range(40)]
    print("segment %r %r %r %r" % (*START, *END))
    for mark_type, group, t, level in marks:
        print("mark %d %s %r %r %r" % (mark_type, group, *at(t), level))
    for mark_type, t in questions:
        # A point at a mark is left out: which of the marks there counts is not the question.
        if any(abs(t - mt) < 1e-3 for _, _, mt, _ in marks):
            continue
        level = level_at(marks, mark_type, t)
        print("ask %d %r %r %s" % (mark_type, *at(t), "none" if level is None else repr(level)))


if __name__ == "__main__":
    main(int(sys.argv[1]))
