"""Reads a drawing that cadhost saved with ezdxf, audits it and compares what model space
holds with the expected counts and line start points.

usage: cadhost_oracle.py DRAWING.dxf CHECKS.json
"""
import json
import sys

import ezdxf


def main():
    drawing, checks_file = sys.argv[1], sys.argv[2]
    with open(checks_file, encoding="utf-8") as f:
        checks = json.load(f)
    doc = ezdxf.readfile(drawing)
    auditor = doc.audit()
    problems = [str(e.message) for e in auditor.errors]
    msp = doc.modelspace()
    for kind, count in checks["counts"].items():
        found = len(msp.query(kind))
        if found != count:
            problems.append(f"{kind}: {found} in model space, expected {count}")
    starts = sorted([round(v, 9) for v in e.dxf.start][:2] for e in msp.query("LINE"))
    if starts != sorted(checks["line_starts"]):
        problems.append(f"line starts {starts}, expected {sorted(checks['line_starts'])}")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
