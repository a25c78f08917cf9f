"""Checks point conversions between the world, a user coordinate system and the display
coordinates of a view against ezdxf's UCS and OCS arithmetic. The display frame has its
origin at the view's target, its Z along the view direction, and the object frame of that
direction turned by the view's twist. Prints every difference, exits 1 when there is any."""

import json
import math
import sys

from ezdxf.math import OCS, UCS, Vec3


def close(a, b):
    return all(math.isclose(x, y, rel_tol=1e-9, abs_tol=1e-9) for x, y in zip(Vec3(a), Vec3(b)))


def display_frame(view):
    plane = OCS(view["direction"])
    c, s = math.cos(view["twist"]), math.sin(view["twist"])
    ux = plane.ux * c - plane.uy * s
    uy = plane.ux * s + plane.uy * c
    return UCS(origin=view["target"], ux=ux, uy=uy)


def convert(frames, source, target, point, displacement):
    frame = frames[source]
    world = frame.direction_to_wcs(point) if displacement else frame.to_wcs(point)
    frame = frames[target]
    return frame.from_wcs(world) - (frame.from_wcs(Vec3()) if displacement else Vec3())


def main():
    with open(sys.argv[1], encoding="utf-8") as stream:
        cases = json.load(stream)
    failures = []
    for case in cases:
        ucs = case["ucs"]
        frames = {0: UCS(), 1: UCS(origin=ucs["origin"], ux=ucs["ux"], uy=ucs["uy"]),
                  2: display_frame(case["view"])}
        expected = convert(frames, case["from"], case["to"], Vec3(case["point"]), case["disp"])
        if not close(case["result"], expected):
            failures.append(f"{case['from']}->{case['to']} disp {case['disp']} of "
                            f"{case['point']}: {case['result']} against {expected}")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
