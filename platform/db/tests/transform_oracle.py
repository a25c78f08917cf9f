"""Entities of the kinds with curves, images, dimensions and grids, written by ezdxf, and checks of
what became of them after the layer read, transformed and saved them.

  make OUT                    writes the drawing
  compare IN OUT M00..M33 [KIND...]
                              transforms IN's model space (the entities of those kinds) with
                              ezdxf by the row-major 4x4 matrix, audits OUT and compares the
                              two per entity
Prints every difference; exits 1 when there is any."""

import math
import os
import sys

import ezdxf
from ezdxf.math import Matrix44, OCSTransform, Vec2, Vec3
from ezdxf.render import mleader

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from dxf_oracle import add_callout, plain, same  # noqa: E402


def make(out):
    doc = ezdxf.new("R2018", setup=True)
    msp = doc.modelspace()
    msp.add_ellipse((1, 2, 0), major_axis=(4, 1, 0), ratio=0.5)
    msp.add_ellipse((5, -3, 2), major_axis=(0, 3, 0), ratio=0.25, start_param=0.5,
                    end_param=2.5, dxfattribs={"extrusion": (1, 0, 0)})
    msp.add_spline([(0, 0), (2, 3), (5, 1), (8, 4)], degree=3)
    msp.add_rational_spline([(0, 0, 0), (1, 2, 1), (3, 2, 0), (4, 0, 1)], [1, 0.5, 2, 1])
    fitted = msp.add_spline([(0, 0), (3, 4), (6, 0)])
    fitted.dxf.start_tangent = (1, 1, 0)
    fitted.dxf.end_tangent = (1, -1, 0)
    msp.add_leader([(0, 0), (3, 3), (6, 3)])
    image_def = doc.add_image_def("план.png", size_in_pixel=(640, 480))
    image = msp.add_image(image_def, insert=(2, 1), size_in_units=(6.4, 4.8), rotation=15)
    image.set_boundary_path([(0, 0), (320, 0), (320, 240), (0, 480)])
    solid = msp.add_hatch(color=2)
    solid.paths.add_polyline_path([(0, 0, 0), (4, 0, 0.5), (4, 4, 0), (0, 4, -0.25)],
                                  is_closed=True)
    solid.set_seed_points([(1, 1)])
    edges = solid.paths.add_edge_path()
    edges.add_line((10, 0), (14, 0))
    edges.add_arc((14, 2), radius=2, start_angle=270, end_angle=90)
    edges.add_arc((12, 4), radius=2, start_angle=0, end_angle=180, ccw=False)
    edges.add_line((10, 4), (10, 0))
    patterned = msp.add_hatch(dxfattribs={"elevation": (0, 0, 2.5)})
    patterned.set_pattern_fill("ANSI31", scale=0.5, angle=15)
    curved = patterned.paths.add_edge_path()
    curved.add_ellipse((20, 0), major_axis=(3, 1), ratio=0.5, start_angle=0, end_angle=180)
    curved.add_spline(control_points=[(17, 0), (18, -3), (22, -3), (23, 0)],
                      knot_values=[0, 0, 0, 0, 1, 1, 1, 1], degree=3)
    gradient = msp.add_hatch()
    gradient.set_gradient((255, 0, 0), (0, 0, 255), rotation=30)
    gradient.paths.add_polyline_path([(30, 0), (34, 0), (32, 3)], is_closed=True)
    msp.add_linear_dim(base=(0, 5), p1=(0, 0), p2=(10, 0)).render()
    msp.add_linear_dim(base=(3, 5), p1=(0, 0), p2=(10, 4), angle=30).render()
    msp.add_aligned_dim(p1=(0, 0), p2=(6, 8), distance=2).render()
    msp.add_angular_dim_2l(base=(5, 5), line1=((0, 0), (10, 0)), line2=((0, 0), (10, 10))).render()
    msp.add_angular_dim_3p(base=(8, 8), center=(0, 0), p1=(10, 0), p2=(0, 10)).render()
    msp.add_radius_dim(center=(20, 0), radius=3, angle=45).render()
    msp.add_diameter_dim(center=(30, 0), radius=4, angle=30).render()
    msp.add_ordinate_x_dim(feature_location=(5, 3), offset=(2, 4)).render()
    msp.add_mline([(0, 0), (10, 0), (10, 5)], dxfattribs={"scale_factor": 2})
    with msp.add_mesh().edit_data() as data:
        data.vertices = [(0, 0, 0), (3, 0, 0), (3, 3, 1), (0, 3, 1)]
        data.faces = [(0, 1, 2, 3)]
    face = msp.add_polyface()
    face.append_face([(0, 0, 0), (4, 0, 0), (4, 4, 1), (0, 4, 1)])
    mesh = msp.add_polymesh(size=(2, 3))
    for m in range(2):
        for n in range(3):
            mesh.set_mesh_vertex((m, n), (m * 3, n * 2, m + n))
    helix = msp.add_helix(radius=2, pitch=1.5, turns=3)
    helix.dxf.axis_base_point = (0, 0, 0)
    well = doc.blocks.new("Колодец", base_point=(1, 0, 0))
    well.add_circle((1, 0), 0.5)
    msp.add_blockref("Колодец", (5, 3), dxfattribs={"rotation": 20, "xscale": 2}).grid(
        size=(2, 3), spacing=(-1.5, 4))
    add_callout(msp)
    marker = msp.add_multileader_block(style="Standard")
    marker.set_content(name="Колодец", scale=2)
    marker.add_leader_line(mleader.ConnectionSide.left, [Vec2(0, -10)])
    marker.build(insert=Vec2(10, 5), rotation=-20)
    doc.saveas(out)


# Values the transform leaves, or that ezdxf keeps where the layer recomputes or omits them.
IGNORED = {"handle", "owner", "layer", "dimstyle", "version", "knot_tolerance",
           "pattern_angle", "pattern_scale", "n_seed_points",
           "control_point_tolerance", "fit_tolerance", "n_knots", "n_control_points",
           "n_fit_points", "count_boundary_points", "image_def_handle",
           "image_def_reactor_handle", "geometry", "row_spacing", "column_spacing"}


class Comparer:
    def __init__(self, matrix):
        self.failures = []
        self.matrix = matrix
        self.scale = matrix.transform_direction((1, 0, 0)).magnitude
        self.laid = {}
        self.grids = {}

    def expect(self, what, found, wanted):
        if not same(plain(found), plain(wanted)):
            self.failures.append(f"{what}: found {plain(found)!r}, expected {plain(wanted)!r}")

    def points(self, what, found, wanted):
        self.expect(what, [Vec3(p).round(9) for p in found], [Vec3(p).round(9) for p in wanted])

    def entity(self, what, found, wanted):
        kind = wanted.dxftype()
        self.expect(f"{what} type", found.dxftype(), kind)
        if kind == "ELLIPSE":
            # One ellipse has more than one description; its points are what counts.
            for name in ("center", "start_point", "end_point"):
                self.points(f"{what} {name}", [getattr(found.dxf, name, None) or
                                               getattr(found, name)],
                            [getattr(wanted.dxf, name, None) or getattr(wanted, name)])
            self.expect(f"{what} axes", sorted(axis_ends(found)), sorted(axis_ends(wanted)))
            self.points(f"{what} normal", [found.dxf.extrusion], [wanted.dxf.extrusion])
            return
        for key, value in wanted.dxfattribs().items():
            if key in IGNORED:
                continue
            # ezdxf leaves a helix's turn height; it scales with the helix.
            if key in ("leader_length", "turn_height"):
                value *= self.scale
            found_value = found.dxf.get(key, found.dxf.get_default(key))
            if key == "extrusion":
                # ezdxf leaves a multiline's normal scaled; the format keeps it of unit length.
                self.points(f"{what} {key}", [Vec3(found_value).normalize()], [value.normalize()])
            elif isinstance(value, Vec3):
                self.points(f"{what} {key}", [found_value], [value])
            elif isinstance(value, float) and key in ("angle", "horizontal_direction", "rotation"):
                self.expect(f"{what} {key}", round(math.fmod(found_value - value + 720, 360), 7)
                            % 360, 0)
            elif key == "block_rotation":
                self.expect(f"{what} {key}", radians(found_value), radians(value))
            else:
                self.expect(f"{what} {key}", found_value, value)
        if kind in ("SPLINE", "HELIX"):
            self.points(f"{what} control points", found.control_points, wanted.control_points)
            self.points(f"{what} fit points", found.fit_points, wanted.fit_points)
            self.expect(f"{what} knots", list(found.knots), list(wanted.knots))
            self.expect(f"{what} weights", list(found.weights), list(wanted.weights))
        elif kind == "LEADER":
            self.points(f"{what} vertices", found.vertices, wanted.vertices)
        elif kind == "POLYLINE":
            self.points(f"{what} vertices", [v.dxf.location for v in found.vertices],
                        [v.dxf.location for v in wanted.vertices])
        elif kind == "MESH":
            self.points(f"{what} vertices", found.vertices, wanted.vertices)
        elif kind == "MLINE":
            for name in ("location", "line_direction", "miter_direction"):
                self.points(f"{what} {name}", [getattr(v, name) for v in found.vertices],
                            [getattr(v, name) for v in wanted.vertices])
            self.expect(f"{what} parameters",
                        [[[round(p, 9) for p in e] for e in v.line_params] for v in found.vertices],
                        [[[round(p, 9) for p in e] for e in v.line_params]
                         for v in wanted.vertices])
        elif kind == "INSERT":
            # ezdxf leaves a grid's spacings; where its copies stand is what counts.
            self.points(f"{what} grid", [i.dxf.insert for i in found.multi_insert()],
                        [i.dxf.insert for i in self.grids[wanted.dxf.handle]])
        elif kind == "MULTILEADER":
            self.expect(f"{what} context", leader_data(found), leader_data(wanted))
        elif kind == "IMAGE":
            self.expect(f"{what} clip", [list(v) for v in found.boundary_path],
                        [list(v) for v in wanted.boundary_path])
        elif kind == "DIMENSION":
            self.points(f"{what} picture", picture(found), picture(wanted))
        elif kind == "HATCH":
            self.expect(f"{what} paths", [path_data(p) for p in found.paths],
                        [path_data(p) for p in wanted.paths])
            seeds, pattern = self.laid[wanted.dxf.handle]
            self.expect(f"{what} seeds", rounded(found.seeds), seeds)
            self.expect(f"{what} pattern", pattern_data(found), pattern)
            self.expect(f"{what} gradient", found.gradient and found.gradient.color1,
                        wanted.gradient and wanted.gradient.color1)

    # ezdxf leaves a hatch's seeds and pattern where they were; they turn and scale with the
    # hatch. Noted before the hatch itself is transformed.
    def note_laid(self, hatch):
        ocs = OCSTransform(hatch.dxf.extrusion, self.matrix)
        elevation = hatch.dxf.elevation.z
        origin = ocs.transform_2d_vertex((0, 0), elevation)
        seeds = rounded([ocs.transform_2d_vertex(seed, elevation) for seed in hatch.seeds])
        pattern = None
        if hatch.pattern is not None:
            def image(vector):
                return ocs.transform_2d_vertex(vector, elevation) - origin

            def direction(degrees):
                return image(Vec2.from_deg_angle(degrees))

            x_image, y_image = image((1, 0)), image((0, 1))
            area = math.sqrt(abs(x_image.x * y_image.y - x_image.y * y_image.x))
            lines = [[angle(direction(line.angle).angle_deg),
                      rounded([ocs.transform_2d_vertex(line.base_point, elevation)])[0],
                      rounded([image(line.offset)])[0],
                      [round(d * direction(line.angle).magnitude, 9)
                       for d in line.dash_length_items]]
                     for line in hatch.pattern.lines]
            pattern = [angle(direction(hatch.dxf.pattern_angle).angle_deg),
                       round(hatch.dxf.pattern_scale * area, 9), lines]
        self.laid[hatch.dxf.handle] = (seeds, pattern)


def rounded(points):
    return [[round(c, 9) + 0.0 for c in p] for p in points]


def angle(value):
    return round(value % 360, 7) % 360


def radians(value):
    return round(value % math.tau, 7) % round(math.tau, 7)


# A multileader's content, its plane and its leaders.
def leader_data(entity):
    context = entity.context
    data = [rounded([context.base_point, context.plane_origin, context.plane_x_axis,
                     context.plane_y_axis]),
            [round(v, 9) for v in (context.scale, context.char_height, context.arrow_head_size,
                                   context.landing_gap_size)]]
    for leader in context.leaders:
        data.append([rounded([leader.last_leader_point, leader.dogleg_vector, *leader.breaks]),
                     round(leader.dogleg_length, 9),
                     [rounded(line.vertices) for line in leader.lines]])
    text = context.mtext
    if text is not None:
        data.append([rounded([text.insert, text.text_direction, text.extrusion]),
                     radians(text.rotation), round(text.width, 9), round(text.defined_height, 9)])
    block = context.block
    if block is not None:
        data.append([rounded([block.insert, block.scale, block.extrusion]),
                     radians(block.rotation),
                     [round(v, 9) + 0.0 for row in block.matrix44.rows() for v in row]])
    return data


def path_data(path):
    if path.type.name == "POLYLINE":
        return ["polyline", path.is_closed, rounded(path.vertices)]
    edges = []
    for edge in path.edges:
        kind = edge.type.name
        if kind == "LINE":
            edges.append([kind, rounded([edge.start, edge.end])])
        elif kind == "ARC":
            edges.append([kind, rounded([edge.center]), round(edge.radius, 9),
                          angle(edge.start_angle), angle(edge.end_angle), edge.ccw])
        elif kind == "ELLIPSE":
            # One elliptical arc has more than one description; its points are what counts.
            tool = edge.construction_tool()
            edges.append([kind, rounded([tool.center]), sorted(rounded(
                [tool.center + tool.major_axis, tool.center - tool.major_axis,
                 tool.center + tool.minor_axis, tool.center - tool.minor_axis])),
                rounded([tool.start_point, tool.end_point]), edge.ccw])
        else:
            edges.append([kind, rounded(edge.control_points), rounded(edge.fit_points),
                          list(edge.knot_values), list(edge.weights)])
    return ["edges", edges]


def pattern_data(hatch):
    if hatch.pattern is None:
        return None
    lines = [[angle(line.angle), rounded([line.base_point])[0], rounded([line.offset])[0],
              [round(d, 9) for d in line.dash_length_items]] for line in hatch.pattern.lines]
    return [angle(hatch.dxf.pattern_angle), round(hatch.dxf.pattern_scale, 9), lines]


def axis_ends(ellipse):
    tool = ellipse.construction_tool()
    return [tuple(round(c, 9) for c in p) for p in
            (tool.center + tool.major_axis, tool.center - tool.major_axis,
             tool.center + tool.minor_axis, tool.center - tool.minor_axis)]


# Where the dimension's picture is drawn: its lines' and its texts' points.
def picture(dimension):
    block = dimension.get_geometry_block()
    points = []
    for entity in block or []:
        if entity.dxftype() == "LINE":
            points += [entity.dxf.start, entity.dxf.end]
        elif entity.dxftype() in ("MTEXT", "TEXT"):
            points.append(entity.dxf.insert)
    return points


def compare(source, saved, values, kinds):
    matrix = Matrix44(values)
    # The layer takes column vectors, ezdxf row vectors.
    matrix.transpose()
    wanted = ezdxf.readfile(source)
    found = ezdxf.readfile(saved)
    check = Comparer(matrix)
    for error in found.audit().errors:
        check.failures.append(f"audit: {error.message}")
    wanted_items = [e for e in wanted.modelspace() if not kinds or e.dxftype() in kinds]
    for entity in wanted_items:
        if entity.dxftype() == "HATCH":
            check.note_laid(entity)
        if entity.dxftype() == "INSERT":
            check.grids[entity.dxf.handle] = [copy.transform(matrix)
                                              for copy in entity.multi_insert()]
        entity.transform(matrix)
    by_handle = {e.dxf.handle: e for e in found.modelspace()}
    for item in wanted_items:
        what = f"{item.dxftype()} {item.dxf.handle}"
        if item.dxf.handle not in by_handle:
            check.failures.append(f"no {what}")
            continue
        check.entity(what, by_handle[item.dxf.handle], item)
    for failure in check.failures:
        print(failure)
    return 1 if check.failures else 0


def main():
    if sys.argv[1] == "make":
        make(sys.argv[2])
        return 0
    return compare(sys.argv[2], sys.argv[3], [float(v) for v in sys.argv[4:20]],
                   set(sys.argv[20:]))


if __name__ == "__main__":
    sys.exit(main())
