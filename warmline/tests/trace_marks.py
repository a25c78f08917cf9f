#!/usr/bin/env python3
"""The profile marks of trace segments after a split and after a merge, by the collection's
rules, for every mark of one profile and every way two segments meet.

Usage: trace_marks.py

Prints one line per case: "split MARK -> FIRST SECOND" and
"merge JOINT S U -> MERGED", a mark being 0 (begins at the start), 1 (begins at the end),
2 (passes through) or "-" (none). The segment S runs from (0, 0) to (10, 0); JOINT names
the neighbour U: "se-us" U from (10, 0) to (20, 0), "se-ue" from (20, 0) to (10, 0),
"ss-ue" from (-10, 0) to (0, 0), "ss-us" from (0, 0) to (-10, 0).
"""
MARKS = [None, 0, 1, 2]
S = ((0, 0), (10, 0))
NEIGHBOURS = {
    "se-us": ((10, 0), (20, 0)),
    "se-ue": ((20, 0), (10, 0)),
    "ss-ue": ((-10, 0), (0, 0)),
    "ss-us": ((0, 0), (-10, 0)),
}


def text(mark):
    return "-" if mark is None else str(mark)


def split(mark):
    # 2 stays on both; 0 stays on the first and passes the second; 1 the other way round.
    if mark == 0:
        return 0, 2
    if mark == 1:
        return 2, 1
    return mark, mark


def touches(point, segment):
    return point in segment


def merge(s, u, s_mark, u_mark):
    merged = None
    if s_mark == 2:
        merged = 2
    elif s_mark in (0, 1):
        if touches(s[0], u):
            merged = 1 if s_mark == 0 else 0
        if touches(s[1], u):
            merged = 0 if s_mark == 0 else 1
    if u_mark is not None and merged in (None, 2):
        if u_mark == 2:
            merged = 2
        else:
            if touches(u[0], s):
                merged = 0 if u_mark == 0 else 1
            if touches(u[1], s):
                merged = 1 if u_mark == 0 else 0
    return merged


for mark in MARKS:
    first, second = split(mark)
    print(f"split {text(mark)} -> {text(first)} {text(second)}")
for joint, u in NEIGHBOURS.items():
    for s_mark in MARKS:
        for u_mark in MARKS:
            print(f"merge {joint} {text(s_mark)} {text(u_mark)} -> {text(merge(S, u, s_mark, u_mark))}")
