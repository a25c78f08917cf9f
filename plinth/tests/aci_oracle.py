"""Compares the colours of the colour index 1 to 255 with ezdxf's table. ezdxf's table
breaks the index's own pattern at a few entries (a shade of 38 written 88, of 76 written
126, and its greys); those are named in the checks and must be the only differences.

usage: aci_oracle.py CHECKS.json   ({"colors": {"1": [r, g, b], ...}, "differ": [...]})
"""
import json
import sys

from ezdxf.colors import aci2rgb


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        checks = json.load(f)
    differ = sorted(int(index) for index, rgb in checks["colors"].items()
                    if tuple(rgb) != tuple(aci2rgb(int(index))))
    problems = []
    if len(checks["colors"]) != 255:
        problems.append(f"{len(checks['colors'])} colours, expected 255")
    if differ != sorted(checks["differ"]):
        for index in sorted(set(differ) ^ set(checks["differ"])):
            problems.append(f"{index}: ours {checks['colors'][str(index)]}, ezdxf {aci2rgb(index)}")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
