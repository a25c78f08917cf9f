"""The sliding supports of the arrangement tests, worked out apart from the plug-in.

    slsupport_oracle.py spans SEED COUNT K1 K2
        COUNT spans drawn from the seed, one a line: "length step n d1 d2 ..." with the
        supports' distances from the span's start, in the order the rule makes them
    slsupport_oracle.py inserts DRAWING
        the sliding supports (object code 115) of a saved drawing, read with ezdxf, one JSON
        object a line in drawing order: block, x, y, rotation in radians, name

The span rule: none up to the step s; one in the middle up to 2s; two at k1·s from the ends up
to 2.24s; those and the middle up to 3.24s; beyond, the two, two more at k2·s inside them,
and between these ⌊V/s⌋ spread evenly (V their distance); a bound is met within 1e-12."""

import json
import math
import os
import random
import sys

import ezdxf

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../tests"))
from plan_fixture import KINDS, SL_SUPPORT, object_code, read_map  # noqa: E402


def within(length, bound):
    return length < bound or abs(length - bound) < 1e-12


def span(length, step, k1, k2):
    if step >= length:
        return []
    if within(length, 2 * step):
        return [length / 2]
    a, b = k1 * step, length - k1 * step
    if within(length, 2.24 * step):
        return [a, b]
    if within(length, 3.24 * step):
        return [a, b, length / 2]
    c, e = a + k2 * step, b - k2 * step
    between = int((e - c) / step)
    return [a, b, c, e] + [c + (e - c) * i / (between + 1) for i in range(1, between + 1)]


def spans(seed, count, k1, k2):
    draw = random.Random(int(seed))
    for _ in range(int(count)):
        step = round(draw.uniform(1, 12), 3)
        length = round(draw.uniform(0.5, 12) * step, 3)
        found = span(length, step, float(k1), float(k2))
        print(" ".join([repr(length), repr(step), str(len(found))] + [f"{d:.9f}" for d in found]))


def inserts(drawing):
    doc = ezdxf.readfile(drawing)
    key, tag = KINDS[SL_SUPPORT]
    for entity in doc.modelspace().query("INSERT"):
        if object_code(entity) != SL_SUPPORT:
            continue
        stored = read_map(entity, key, tag)
        print(json.dumps({"block": entity.dxf.name, "x": entity.dxf.insert.x,
                          "y": entity.dxf.insert.y,
                          "rotation": math.radians(entity.dxf.rotation),
                          "name": stored.get("name", "")}, ensure_ascii=False))


if __name__ == "__main__":
    {"spans": spans, "inserts": inserts}[sys.argv[1]](*sys.argv[2:])
