"""R2010 drawings whose regions and bodies hold the modeler's SAT text, as ezdxf writes them,
and what ezdxf reads of their regions after another program saved them.

    text_bodies.py regions TARGET           two regions of one plane face each (R2010)
    text_bodies.py others TARGET            a solid with a curved face, a region with a hole
                                            and a plane region, their handles printed
    text_bodies.py compare SOURCE SAVED [DX DY DZ]
                                            each region of the source in the saved drawing,
                                            moved by DX DY DZ: the same text where the version
                                            holds text and nothing moved, otherwise binary data
                                            of the same boundary, moved, and area
"""

import math
import sys

import ezdxf
from ezdxf.acis import api as acis
from ezdxf.acis.sab import parse_sab
from ezdxf.acis.sat import parse_sat
from ezdxf.math import Matrix44, Vec3
from ezdxf.render import MeshBuilder

HEADER = ["700 0 1 0", "@26 ezdxf v0.18.1 ACIS Builder @12 ACIS 32.0 NT @24 Sun Dec 20 09:56:05 2026",
          "1 9.9999999999999995e-007 1e-010"]


def numbers(*values):
    return " ".join(repr(float(v)) for v in values)


def plane_sat(loops, surface="plane-surface $-1 -1 $-1 0 0 2 0 0 1 1 0 0 forward_v I I I I #"):
    """The text of one face on the surface, bounded by the loops. Each loop is its corners with,
    per side, None for a straight edge or (centre, curve normal, edge reversed) for an arc."""
    records = ["body $-1 -1 $-1 $1 $-1 $-1 #", "lump $-1 -1 $-1 $-1 $2 $0 #",
               "shell $-1 -1 $-1 $-1 $-1 $3 $-1 $1 #", None, None]
    first_loop = len(records) - 1
    records[4] = surface
    loop_records = []
    for number, loop in enumerate(loops):
        loop_at = len(records)
        records.append(None)
        loop_records.append(loop_at)
        count = len(loop)
        base = len(records)
        # Per side: coedge, edge, vertex, curve, point.
        for i, (corner, arc) in enumerate(loop):
            at = base + 5 * i
            following = base + 5 * ((i + 1) % count)
            previous = base + 5 * ((i - 1) % count)
            end = loop[(i + 1) % count][0]
            records.append(f"coedge $-1 -1 $-1 ${following} ${previous} $-1 ${at + 1} forward "
                           f"${loop_at} $-1 #")
            sense = "reversed" if arc and arc[2] else "forward"
            start_vertex, end_vertex = at + 2, following + 2
            records.append(f"edge $-1 -1 $-1 ${start_vertex} 0 ${end_vertex} 1 ${at} ${at + 3} "
                           f"{sense} @7 unknown #")
            records.append(f"vertex $-1 -1 $-1 ${at + 1} ${at + 4} #")
            if arc:
                center, normal = Vec3(arc[0]), Vec3(arc[1])
                axis = Vec3(corner) - center
                records.append(f"ellipse-curve $-1 -1 $-1 {numbers(*center, *normal, *axis, 1)} "
                               f"I I #")
            else:
                direction = (Vec3(end) - Vec3(corner)).normalize()
                records.append(f"straight-curve $-1 -1 $-1 {numbers(*corner, *direction)} I I #")
            records.append(f"point $-1 -1 $-1 {numbers(*corner)} #")
        following_loop = f"${len(records)}" if number + 1 < len(loops) else "$-1"
        records[loop_at] = f"loop $-1 -1 $-1 {following_loop} ${base} $3 #"
    records[3] = f"face $-1 -1 $-1 $-1 ${loop_records[0]} $2 $-1 ${first_loop} forward double out #"
    return HEADER + records + ["End-of-ACIS-data"]


# A 4 by 3 rectangle at elevation 2 whose right side is a half circle bulging out, its curve
# turning the other way about the normal and its edge against the curve.
ARC_SIDED = [((0, 0, 2), None), ((4, 0, 2), ((4, 1.5, 2), (0, 0, -1), True)),
             ((4, 3, 2), None), ((0, 3, 2), None)]
HOLE = [((1, 1, 2), None), ((1, 2, 2), None), ((2, 2, 2), None), ((2, 1, 2), None)]


def regions(target):
    doc = ezdxf.new("R2010")
    model = doc.modelspace()
    # ezdxf's own builder: one face run clockwise about Z, placed by a transform.
    mesh = MeshBuilder()
    mesh.add_face([(10, 0, 1), (10, 3, 1), (14, 3, 1), (14, 0, 1)])
    acis.export_dxf(model.add_region(), [acis.body_from_mesh(mesh)])
    model.add_region().sat = plane_sat([ARC_SIDED])
    doc.saveas(target)


def others(target):
    doc = ezdxf.new("R2010")
    model = doc.modelspace()
    solid = model.add_3dsolid()
    solid.sat = plane_sat([ARC_SIDED], surface="sphere-surface $-1 -1 $-1 0 0 0 5 1 0 0 0 0 1 "
                                               "forward_v I I I I #")
    holed = model.add_region()
    holed.sat = plane_sat([ARC_SIDED, HOLE])
    plane = model.add_region()
    plane.sat = plane_sat([ARC_SIDED])
    doc.saveas(target)
    print(solid.dxf.handle, holed.dxf.handle, plane.dxf.handle)


def circles(region, matrix):
    # The circles of the records, which ezdxf does not model: centre, normal, radius.
    if region.has_binary_data:
        for record in parse_sab(region.sab).entities:
            if record.name == "ellipse-curve":
                center, normal, axis = (Vec3(token.value) for token in record.data[1:4])
                yield matrix.transform(center), matrix.transform_direction(normal), axis
    else:
        for record in parse_sat(region.acis_data).entities:
            if record.name == "ellipse-curve":
                words = [float(word) for word in record.data[1:10]]
                yield (matrix.transform(Vec3(words[0:3])),
                       matrix.transform_direction(Vec3(words[3:6])), Vec3(words[6:9]))


def boundary(region, shift=Vec3()):
    """The region's edges (straight or not, their ends sorted) moved by the shift, and its
    area."""
    [body] = acis.load_dxf(region)
    matrix = Matrix44() if body.transform.is_none else body.transform.matrix
    [face] = [face for lump in body.lumps() for shell in lump.shells() for face in shell.faces()]
    normal = matrix.transform_direction(face.surface.normal).normalize()
    if face.sense:
        normal = -normal
    round_circles = list(circles(region, matrix))
    edges, twice_area, caps = [], 0.0, 0.0
    for coedge in face.loops()[0].coedges():
        edge = coedge.edge
        a = matrix.transform(edge.start_vertex.point.location)
        b = matrix.transform(edge.end_vertex.point.location)
        if coedge.sense:
            a, b = b, a
        twice_area += a.cross(b).dot(normal)
        straight = edge.curve.type == "straight-curve"
        edges.append([straight] + sorted([list((a + shift).round(9)), list((b + shift).round(9))]))
        if straight:
            continue
        [(center, axis, _)] = [c for c in round_circles
                               if math.isclose(c[0].distance(a), c[0].distance(b))]
        radius = center.distance(a)
        travel = axis * (-1 if edge.sense else 1) * (-1 if coedge.sense else 1)
        sweep = travel.angle_about(a - center, b - center) or 2 * math.pi
        cap = radius * radius * (sweep - math.sin(sweep)) / 2
        caps += cap if travel.dot(normal) > 0 else -cap
    return sorted(edges), abs(twice_area / 2 + caps)


def compare(source, saved, shift):
    before, after = ezdxf.readfile(source), ezdxf.readfile(saved)
    holds_text = after.dxfversion <= "AC1024"
    faults = []
    for region in before.modelspace().query("REGION"):
        handle = region.dxf.handle
        twin = after.entitydb.get(handle)
        if twin is None or twin.dxftype() != "REGION":
            faults.append(f"{handle}: no region saved")
            continue
        if holds_text and shift.is_null:
            if list(twin.sat) != list(region.sat):
                faults.append(f"{handle}: text changed")
            continue
        if not holds_text and (not twin.has_binary_data or twin.sat):
            faults.append(f"{handle}: not in the data store (text {len(twin.sat)} lines)")
            continue
        (edges, area), (twin_edges, twin_area) = boundary(region, shift), boundary(twin)
        if twin_edges != edges:
            faults.append(f"{handle}: edges {twin_edges}, expected {edges}")
        if not math.isclose(twin_area, area, rel_tol=1e-9):
            faults.append(f"{handle}: area {twin_area}, expected {area}")
        print(handle, f"{area:.6f}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    if sys.argv[1] == "regions":
        regions(sys.argv[2])
    elif sys.argv[1] == "others":
        others(sys.argv[2])
    else:
        sys.exit(compare(sys.argv[2], sys.argv[3], Vec3(*(float(v) for v in sys.argv[4:7]))))
