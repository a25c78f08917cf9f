"""Independent reading of the curves of a drawing's model space.

    curve_oracle.py DRAWING
        prints one line per entity in model space, in order: its type and layer, then its
        geometry as ezdxf reads it, separated by tabs (the centres of arcs and circles in
        world coordinates, angles in degrees, numbers rounded to 4 places). A hatch gives
        its pattern, type, style, scale, angle, elevation, normal, count of pattern lines and
        its first loop's vertices; a wipeout its boundary in world coordinates; a spline its
        degree, fit points and end tangents; a block reference its block, insertion point
        and scale.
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
    if kind == "HATCH":
        loop = entity.paths[0]
        vertices = [";".join(number(c) for c in (v[0], v[1], v[-1])) for v in loop.vertices]
        return [dxf.pattern_name, str(dxf.pattern_type), str(dxf.hatch_style),
                number(dxf.get("pattern_scale", 1)), number(dxf.get("pattern_angle", 0)),
                number(dxf.elevation.z), vector(dxf.extrusion),
                str(len(entity.pattern.lines) if entity.pattern else 0)] + vertices
    if kind == "WIPEOUT":
        return [str(dxf.clipping_boundary_type)] + [vector(p) for p in entity.boundary_path_wcs()]
    if kind == "SPLINE":
        return [str(dxf.degree), number(dxf.fit_tolerance)] + \
            [vector(p) for p in entity.fit_points] + \
            [vector(dxf.start_tangent), vector(dxf.end_tangent)]
    if kind == "INSERT":
        return [dxf.name, vector(dxf.insert),
                vector((dxf.xscale, dxf.yscale, dxf.zscale))]
    return []


def main(path):
    doc = ezdxf.readfile(path)
    for entity in doc.modelspace():
        print("\t".join([entity.dxftype(), entity.dxf.layer] + describe(entity)))


if __name__ == "__main__":
    main(sys.argv[1])
