"""The plan strip's entities as ezdxf reads them from a saved drawing: for every entity that
carries the product's code (KEST_WL, tag 7500) a line with its code and what it shows; blocks
with their name, place, turn in degrees and scale, dimensions with their text and measured
points, polylines with their vertices, and the entity an angular-dimension link names."""

import math
import sys

import ezdxf


def code_of(entity):
    if not entity.has_xdata("KEST_WL"):
        return None
    tags = list(entity.get_xdata("KEST_WL"))
    for tag, value in zip(tags, tags[1:]):
        if tag.code == 1070 and tag.value == 7500:
            return value.value
    return None


def link_of(entity, application, document):
    if not entity.has_xdata(application):
        return None
    for tag in entity.get_xdata(application):
        if tag.code in (1000, 1005):
            linked = document.entitydb.get(str(tag.value))
            return linked.dxftype() if linked is not None else "missing"
    return None


def show(entity, document):
    code = code_of(entity)
    if code is None:
        return None
    kind = entity.dxftype()
    if kind == "INSERT":
        x, y, _ = entity.dxf.insert
        return "%d block %s at %.3f %.3f turn %.3f scale %.3f %.3f %.3f" % (
            code, entity.dxf.name, x, y, entity.dxf.rotation % 360.0, entity.dxf.xscale, entity.dxf.yscale, entity.dxf.zscale)
    if kind == "DIMENSION":
        first, second = entity.dxf.defpoint2, entity.dxf.defpoint3
        return "%d dimension '%s' from %.3f %.3f to %.3f %.3f span %.3f" % (
            code, entity.dxf.text, first.x, first.y, second.x, second.y,
            math.dist((first.x, first.y), (second.x, second.y)))
    if kind == "LWPOLYLINE":
        points = ["%.3f %.3f" % (x, y) for x, y, *_ in entity.get_points("xy")]
        turn = link_of(entity, "DIM", document)
        branch = link_of(entity, "DimAngMarkKey", document)
        return "%d polyline %s links %s %s" % (code, ", ".join(points), turn, branch)
    if kind == "LINE":
        return "%d line %.3f %.3f to %.3f %.3f" % (
            code, entity.dxf.start.x, entity.dxf.start.y, entity.dxf.end.x, entity.dxf.end.y)
    return "%d %s" % (code, kind)


def main():
    document = ezdxf.readfile(sys.argv[1])
    for entity in document.modelspace():
        line = show(entity, document)
        if line is not None:
            print(line)


main()
