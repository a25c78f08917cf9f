"""Reads a drawing with groups with ezdxf, audits it, and compares its groups (name,
description, selectability, member handles) and the reactors of their members with the
expected values; the members are compared as a set.

usage: groups_oracle.py DRAWING.dxf CHECKS.json
"""
import json
import sys

import ezdxf


def main():
    doc = ezdxf.readfile(sys.argv[1])
    with open(sys.argv[2], encoding="utf-8") as stream:
        checks = json.load(stream)
    problems = [f"audit: {e.message}" for e in doc.audit().errors]
    found = {name: group for name, group in doc.groups}
    if sorted(found) != sorted(checks):
        problems.append(f"groups {sorted(found)}, expected {sorted(checks)}")
    for name, wanted in checks.items():
        group = found.get(name)
        if group is None:
            continue
        # ezdxf keeps a group's members as a set: their order is not read.
        members = sorted(e.dxf.handle for e in group)
        if members != sorted(wanted["members"]):
            problems.append(f"{name} members {members}, expected {wanted['members']}")
        if group.dxf.description != wanted["description"]:
            problems.append(f"{name} description {group.dxf.description!r}")
        if bool(group.dxf.selectable) != wanted["selectable"]:
            problems.append(f"{name} selectable {group.dxf.selectable}")
        for member in group:
            if group.dxf.handle not in member.get_reactors():
                problems.append(f"{member.dxf.handle} does not name {name} among its reactors")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
