"""Checks coordinate conversions against ezdxf's OCS and UCS arithmetic. Reads a JSON list
of cases, prints every difference and exits 1 when there is any."""

import json
import math
import sys

from ezdxf.math import OCS, UCS, Vec3


def close(a, b):
    if a and isinstance(a[0], list):
        return len(a) == len(b) and all(close(x, y) for x, y in zip(a, b))
    return all(math.isclose(x, y, rel_tol=1e-9, abs_tol=1e-9) for x, y in zip(Vec3(a), Vec3(b)))


def check_ocs(case, failures):
    frame = OCS(case["normal"])
    point = Vec3(case["point"])
    expected = {"ux": frame.ux, "uy": frame.uy, "wcs": frame.to_wcs(point),
                "ocs": frame.from_wcs(point)}
    for name, value in expected.items():
        if not close(case[name], value):
            failures.append(f"OCS {case['normal']} {name}: {case[name]} against {value}")


def check_ucs(case, failures):
    frame = UCS(origin=case["origin"], ux=case["ux"], uy=case["uy"])
    point = Vec3(case["point"])
    plan = frame.to_wcs(Vec3(point.x, point.y, 0))
    expected = {"wcs": frame.to_wcs(point), "ucs": frame.from_wcs(point),
                "axes": [frame.ux, frame.uy, frame.uz],
                "wcs_direction": frame.direction_to_wcs(point),
                "wcs_plan": Vec3(plan.x, plan.y, 0)}
    for name, value in expected.items():
        if not close(case[name], value):
            failures.append(f"UCS {case['origin']} {name}: {case[name]} against {value}")


def main():
    with open(sys.argv[1], encoding="utf-8") as stream:
        cases = json.load(stream)
    failures = []
    for case in cases["ocs"]:
        check_ocs(case, failures)
    for case in cases["ucs"]:
        check_ucs(case, failures)
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
