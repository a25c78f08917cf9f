"""Reads a drawing with ezdxf, audits it and checks one entity of an application's class:
its type, the class in the CLASSES section and the values of groups of its subclasses,
given as SUBCLASS:CODE=VALUE (the first group of that code in the subclass). Prints every
difference; exits 1 when there is any."""

import math
import sys

import ezdxf


def same(found, wanted):
    if isinstance(found, (tuple, list)) or "," in wanted:
        parts = wanted.split(",")
        return len(parts) <= len(found) and all(same(f, w) for f, w in zip(found, parts))
    try:
        return math.isclose(float(found), float(wanted), rel_tol=1e-9, abs_tol=1e-9)
    except (TypeError, ValueError):
        return str(found) == wanted


def main():
    path, handle, dxftype = sys.argv[1:4]
    doc = ezdxf.readfile(path)
    failures = [f"audit error {e.code}: {e.message}" for e in doc.audit().errors]
    entity = doc.entitydb.get(handle)
    if entity is None:
        failures.append(f"no entity {handle}")
    else:
        if entity.dxftype() != dxftype:
            failures.append(f"type {entity.dxftype()}, expected {dxftype}")
        if dxftype not in [cls.dxf.name for cls in doc.classes]:
            failures.append(f"no class {dxftype} in CLASSES")
        if entity.dxf.owner != doc.modelspace().block_record_handle:
            failures.append(f"owner {entity.dxf.owner} is not model space")
        for check in sys.argv[4:]:
            subclass, rest = check.split(":", 1)
            code, wanted = rest.split("=", 1)
            try:
                tags = entity.xtags.get_subclass(subclass)
            except Exception:
                failures.append(f"no subclass {subclass}")
                continue
            values = [tag.value for tag in tags if tag.code == int(code)]
            if not values:
                failures.append(f"{subclass} has no group {code}")
            elif not same(values[0], wanted):
                failures.append(f"{subclass} group {code}: found {values[0]!r}, expected {wanted!r}")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
