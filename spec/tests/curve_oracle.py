"""Independent reading of the curves of a drawing's model space.

    curve_oracle.py DRAWING
        prints one line per entity in model space, in order: its type and layer, then its
        geometry as ezdxf reads it, separated by tabs (the centres of arcs and circles in
        world coordinates, angles in degrees, numbers rounded to 4 places).
"""
import sys

import ezdxf


def number(value):
    text = "%.4f" % value
    return "0.0000" if text == "-0.0000" else text


def vector(value):
    return ",".join(number(c) for c in value)


def describe(entity):
    kind = entity.dxftype()
    dxf = entity.dxf
    if kind == "LINE":
        return [vector(dxf.start), vector(dxf.end), vector(dxf.extrusion), number(dxf.thickness)]
    if kind == "ARC":
        return [vector(entity.ocs().to_wcs(dxf.center)), number(dxf.radius),
                number(dxf.start_angle),
                number(dxf.end_angle), vector(dxf.extrusion)]
    if kind == "CIRCLE":
        return [vector(entity.ocs().to_wcs(dxf.center)), number(dxf.radius),
                vector(dxf.extrusion)]
    if kind == "ELLIPSE":
        return [vector(dxf.center), vector(dxf.major_axis), number(dxf.ratio),
                number(dxf.start_param), number(dxf.end_param), vector(dxf.extrusion)]
    if kind == "LWPOLYLINE":
        points = [";".join(number(v) for v in (x, y, sw, ew, b))
                  for x, y, sw, ew, b in entity.get_points("xyseb")]
        return ["closed" if entity.closed else "open", number(dxf.elevation),
                number(dxf.thickness), number(dxf.const_width)] + points
    return []


def main(path):
    doc = ezdxf.readfile(path)
    for entity in doc.modelspace():
        print("\t".join([entity.dxftype(), entity.dxf.layer] + describe(entity)))


if __name__ == "__main__":
    main(sys.argv[1])
