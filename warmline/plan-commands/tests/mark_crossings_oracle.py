"""Where a 3D segment or triangle crosses trace segments, by shapely and numpy, for the mark
commands' tests.

    mark_crossings_oracle.py cases SEED
        one case a line: "segment" or "triangle", the number k of trace segments, their ends
        (4k numbers), then the reference's corners (x y z each)
    mark_crossings_oracle.py check CASES RESULTS
        RESULTS holds a line a case: the number of marks, then x y z of each; prints "ok" or
        the first case that differs from the crossings shapely finds (on the reference
        segment the level interpolated along it in plan, in a triangle the level of the plane
        through its corners; trace ends inside the triangle are marks too)
"""

import random
import sys

import numpy
from shapely.geometry import LineString, Point, Polygon


def cases(seed):
    rng = random.Random(int(seed))
    lines = []
    for index in range(40):
        kind = "segment" if index % 2 == 0 else "triangle"
        traces = [[round(rng.uniform(0, 100), 3) for _ in range(4)]
                  for _ in range(rng.randint(1, 4))]
        corners = [[round(rng.uniform(0, 100), 3), round(rng.uniform(0, 100), 3),
                    round(rng.uniform(90, 110), 3)] for _ in range(2 if kind == "segment" else 3)]
        numbers = [n for trace in traces for n in trace] + [n for c in corners for n in c]
        lines.append(" ".join([kind, str(len(traces))] + [repr(n) for n in numbers]))
    print("\n".join(lines))


def along_segment(trace, p1, p2):
    crossing = LineString([p1[:2], p2[:2]]).intersection(LineString(trace))
    if crossing.is_empty or crossing.geom_type != "Point":
        return []
    span = numpy.hypot(p2[0] - p1[0], p2[1] - p1[1])
    low, high = sorted([p1, p2], key=lambda p: p[2])
    t = numpy.hypot(crossing.x - low[0], crossing.y - low[1]) / span
    return [(crossing.x, crossing.y, low[2] + t * (high[2] - low[2]))]


def in_triangle(trace, corners):
    a, b, c = (numpy.array(p, dtype=float) for p in corners)
    normal = numpy.cross(b - a, c - a)

    def level(x, y):
        return a[2] - (normal[0] * (x - a[0]) + normal[1] * (y - a[1])) / normal[2]

    marks = []
    line = LineString(trace)
    for e in range(3):
        edge = LineString([corners[e][:2], corners[(e + 1) % 3][:2]])
        crossing = line.intersection(edge)
        if not crossing.is_empty and crossing.geom_type == "Point":
            marks.append((crossing.x, crossing.y, level(crossing.x, crossing.y)))
    area = Polygon([p[:2] for p in corners])
    for end in trace:
        if area.contains(Point(end)):
            marks.append((end[0], end[1], level(*end)))
    return marks


def expected(line):
    words = line.split()
    kind, count = words[0], int(words[1])
    numbers = [float(w) for w in words[2:]]
    traces = [[tuple(numbers[4 * i:4 * i + 2]), tuple(numbers[4 * i + 2:4 * i + 4])]
              for i in range(count)]
    corners = [numbers[4 * count + 3 * i:4 * count + 3 * i + 3]
               for i in range((len(numbers) - 4 * count) // 3)]
    marks = []
    for trace in traces:
        marks += along_segment(trace, *corners) if kind == "segment" else in_triangle(trace,
                                                                                      corners)
    return sorted(marks)


def check(cases_path, results_path):
    with open(cases_path, encoding="utf-8") as f:
        case_lines = f.read().splitlines()
    with open(results_path, encoding="utf-8") as f:
        result_lines = f.read().splitlines()
    if len(case_lines) != len(result_lines):
        print(f"{len(result_lines)} results for {len(case_lines)} cases")
        return
    for number, (case, result) in enumerate(zip(case_lines, result_lines)):
        values = [float(w) for w in result.split()[1:]]
        got = sorted(tuple(values[i:i + 3]) for i in range(0, len(values), 3))
        want = expected(case)
        if len(got) != len(want) or not numpy.allclose(got, want, atol=1e-6):
            print(f"case {number}: {case}\n  got {got}\n  want {want}")
            return
    print("ok")


if __name__ == "__main__":
    {"cases": cases, "check": check}[sys.argv[1]](*sys.argv[2:])
