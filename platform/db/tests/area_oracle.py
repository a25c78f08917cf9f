"""Reads a drawing with ezdxf, audits it and prints what it finds of its hatches and
wipeouts, one line each, rounded to four places:

  HATCH name type style scale angle elevation | path flags: x,y,bulge ...
  WIPEOUT clip-type | x,y,z ... (the boundary in world coordinates as ezdxf places it)

A patterned hatch's lines must be those ezdxf lays of its own definition of the pattern at
the hatch's scale and angle. Prints every difference after the lines; exits 1 when there is
any."""

import sys

import ezdxf
from ezdxf.tools import pattern


def number(value):
    text = f"{value:.4f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def hatch_line(hatch):
    dxf = hatch.dxf
    head = [
        "HATCH", dxf.pattern_name, number(dxf.pattern_type), number(dxf.hatch_style),
        number(dxf.get("pattern_scale", 1)), number(dxf.get("pattern_angle", 0)),
        number(dxf.elevation.z),
    ]
    paths = []
    for path in hatch.paths:
        vertices = " ".join(",".join(number(c) for c in (v[0], v[1], v[-1]))
                            for v in path.vertices)
        paths.append(f"{path.path_type_flags}: {vertices}")
    return " ".join(head) + " | " + " | ".join(paths)


def compare_pattern(hatch, problems):
    dxf = hatch.dxf
    if dxf.solid_fill or dxf.pattern_type != 1:
        return
    own = pattern.ISO_PATTERN.get(dxf.pattern_name)
    if own is None:
        problems.append(f"ezdxf has no pattern {dxf.pattern_name}")
        return
    expected = pattern.scale_pattern(own, dxf.pattern_scale, dxf.pattern_angle)
    found = [[line.angle, tuple(line.base_point), tuple(line.offset), list(line.dash_length_items)]
             for line in hatch.pattern.lines]
    if len(found) != len(expected):
        problems.append(f"{dxf.pattern_name}: {len(found)} lines, ezdxf lays {len(expected)}")
        return
    for mine, theirs in zip(found, expected):
        flat_mine = [mine[0] % 360, *mine[1], *mine[2], *mine[3]]
        flat_theirs = [theirs[0] % 360, *theirs[1], *theirs[2], *theirs[3]]
        if len(flat_mine) != len(flat_theirs) or any(
                abs(a - b) > 1e-6 for a, b in zip(flat_mine, flat_theirs)):
            problems.append(f"{dxf.pattern_name}: line {mine}, ezdxf lays {theirs}")


def wipeout_line(wipeout):
    points = " ".join(",".join(number(c) for c in p) for p in wipeout.boundary_path_wcs())
    return f"WIPEOUT {wipeout.dxf.clipping_boundary_type} | {points}"


def main():
    doc = ezdxf.readfile(sys.argv[1])
    auditor = doc.audit()
    problems = [f"audit: {error.message}" for error in auditor.errors]
    for entity in doc.modelspace():
        if entity.dxftype() == "HATCH":
            print(hatch_line(entity))
            compare_pattern(entity, problems)
        elif entity.dxftype() == "WIPEOUT":
            print(wipeout_line(entity))
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
