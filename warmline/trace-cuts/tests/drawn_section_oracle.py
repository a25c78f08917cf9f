"""Describes a drawn cross-section as ezdxf reads it, one line an entity, sorted.

WIPEOUT: the masks inside the blocks of model space, their boundary's vertex count and width
in the world; LWPOLYLINE: line type and its scale; DIMENSION: the distance of the extension
points along x, the dimension line's height above the first, and the DIMLFAC override.
"""

import sys

import ezdxf


def wipeouts(doc, insert):
    matrix = insert.matrix44()
    for entity in doc.blocks.get(insert.dxf.name):
        if entity.dxftype() != "WIPEOUT":
            continue
        points = [matrix.transform(point) for point in entity.boundary_path_wcs()]
        xs = [point.x for point in points]
        yield f"WIPEOUT {len(points)} {max(xs) - min(xs):.3f}"


def describe(doc):
    for entity in doc.modelspace():
        kind = entity.dxftype()
        if kind == "INSERT":
            yield from wipeouts(doc, entity)
        elif kind == "LWPOLYLINE":
            yield f"LWPOLYLINE {entity.dxf.linetype} {entity.dxf.ltscale:.2f}"
        elif kind == "DIMENSION":
            first = entity.dxf.defpoint2
            second = entity.dxf.defpoint3
            line = entity.dxf.defpoint
            factor = entity.override().get("dimlfac", 1.0)
            yield f"DIMENSION {second.x - first.x:.2f} {line.y - first.y:.2f} {factor:g}"


def main(path):
    for line in sorted(describe(ezdxf.readfile(path))):
        print(line)


if __name__ == "__main__":
    main(sys.argv[1])
