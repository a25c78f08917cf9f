"""Reads a drawing with dynamic block references with ezdxf, audits it and compares what
it finds with a JSON file of expected values: per reference whether it shows an anonymous
block, the values it keeps and the lines of the block it shows; per definition the names of
its properties.

usage: dynblock_oracle.py DRAWING.dxf CHECKS.json
"""
import json
import math
import sys

import ezdxf

VALUES_KEY = "KEST_DYNAMIC_VALUES"
PROPERTIES_KEY = "KEST_DYNAMIC_PROPERTIES"


def plain(value):
    if isinstance(value, (tuple, list)) or hasattr(value, "xyz"):
        return [float(v) for v in value]
    return value


def same(a, b):
    if isinstance(a, list) and isinstance(b, list):
        return len(a) == len(b) and all(same(x, y) for x, y in zip(a, b))
    if isinstance(a, (int, float)) and isinstance(b, (int, float)):
        return math.isclose(a, b, rel_tol=1e-9, abs_tol=1e-9)
    return a == b


def record_tags(entity, key):
    if not entity.has_extension_dict:
        return []
    xdict = entity.get_extension_dict()
    if key not in xdict:
        return []
    return [(tag.code, plain(tag.value)) for tag in xdict[key].tags]


def named_values(tags):
    # Each value follows the group 1 that names it.
    return [[tags[i][1], tags[i + 1][1]] for i in range(len(tags) - 1) if tags[i][0] == 1]


def block_lines(block):
    ends = ((e.dxf.start, e.dxf.end) for e in block.query("LINE"))
    return sorted([round(c, 9) for c in (s.x, s.y, e.x, e.y)] for s, e in ends)


def main():
    doc = ezdxf.readfile(sys.argv[1])
    with open(sys.argv[2], encoding="utf-8") as stream:
        checks = json.load(stream)
    problems = [f"audit error {e.code}: {e.message}" for e in doc.audit().errors]

    def expect(what, found, wanted):
        if not same(found, wanted):
            problems.append(f"{what}: found {found!r}, expected {wanted!r}")

    for item in checks.get("inserts", []):
        insert = doc.entitydb.get(item["handle"])
        if insert is None or insert.dxftype() != "INSERT":
            problems.append(f"no reference {item['handle']}")
            continue
        name = insert.dxf.name
        expect(f"{item['handle']} anonymous", name.startswith("*U"), item["anonymous"])
        expect(f"{item['handle']} values", named_values(record_tags(insert, VALUES_KEY)),
               item["values"])
        expect(f"{item['handle']} lines", block_lines(doc.blocks.get(name)), sorted(item["lines"]))
    for item in checks.get("definitions", []):
        record = doc.blocks.get(item["name"]).block_record
        names = [value for code, value in record_tags(record, PROPERTIES_KEY) if code == 1]
        expect(f"{item['name']} properties", names, item["properties"])
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
