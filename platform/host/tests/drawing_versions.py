"""Drawings another DXF program writes, and what of them must come back after the host saved them.

  make VERSION OUT                  writes a drawing of every entity kind in that DXF version
  compare IN OUT DX DY DZ MOVED...  reads both, moves IN's model space by (DX, DY, DZ) with
                                    ezdxf's own transform for the kinds named MOVED, audits OUT
                                    and compares them per layer, layout, block and entity
  copies IN OUT DX DY DZ COPIED...  OUT must hold IN's model space as it was and after it a
                                    copy of each entity of the kinds named COPIED, moved by
                                    (DX, DY, DZ) as ezdxf moves it, dimensions with a picture
                                    block of their own
Prints every difference; exits 1 when there is any."""

import os
import sys

import ezdxf
from ezdxf.acis import api as acis
from ezdxf.math import Vec3
from ezdxf.render import forms

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "db",
                                "tests"))
from dxf_oracle import plain, same  # noqa: E402

# Kinds every version of the format has, and those from R2000 on.
OLD_KINDS = ["LINE", "CIRCLE", "ARC", "TEXT", "POINT", "INSERT", "POLYLINE", "3DFACE", "SOLID",
             "DIMENSION"]
NEW_KINDS = ["MTEXT", "LWPOLYLINE", "ELLIPSE", "SPLINE", "HATCH", "XLINE", "RAY", "LEADER",
             "IMAGE", "MLINE", "MESH", "HELIX", "REGION"]


# Header variables the layer does not interpret but must keep.
HEADER = {"$LTSCALE": 2.5, "$INSUNITS": 6, "$HYPERLINKBASE": "http://сеть/", "$PROJECTNAME": "Сеть"}
OLD_HEADER = {"$LTSCALE"}


def make(version, out):
    doc = ezdxf.new(version, setup=True)
    modern = doc.dxfversion > "AC1009"
    # Before R2007 texts are in the code page the header names.
    old = doc.dxfversion < "AC1021"
    if old:
        doc.header["$DWGCODEPAGE"] = "ANSI_1251"
    doc.layers.add("Сети_тепло", color=3, linetype="DASHED")
    doc.layers.add("Подписи", color=5)
    doc.layers.add("Без_типа", linetype="НЕТ_ТАКОГО")
    for name, value in HEADER.items():
        if modern or name in OLD_HEADER:
            doc.header[name] = value
    doc.appids.add("KEST")
    msp = doc.modelspace()

    inner = doc.blocks.new("Арматура")
    inner.add_circle((0, 0), 0.5)
    inner.add_attdef("МАРКА", (0, 1), dxfattribs={"height": 0.3})
    outer = doc.blocks.new("Узел")
    outer.add_line((0, 0), (2, 0))
    outer.add_blockref("Арматура", (1, 0))

    line = msp.add_line((0, 0, 0), (100, 50, 5), dxfattribs={"layer": "Сети_тепло", "color": 1})
    line.set_xdata("KEST", [(1000, "труба Ду 100"), (1040, 2.5), (1070, 7)])
    msp.add_circle((10, 20, 3), 7.5, dxfattribs={"layer": "Сети_тепло"})
    msp.add_arc((5, 5), 3, 30, 200)
    msp.add_text("Ду 100 «тепло»", dxfattribs={"height": 2.5, "layer": "Подписи",
                                              "insert": (1, 2), "rotation": 30})
    msp.add_point((1, 2, 3))
    ref = msp.add_blockref("Узел", (20, 30), dxfattribs={"xscale": 2, "yscale": 2,
                                                         "rotation": 45})
    ref.add_attrib("МАРКА", "З-1", (20, 31), dxfattribs={"height": 0.5})
    # ezdxf cannot read back its own oldest files with an escaped layer name on a polyline.
    msp.add_polyline2d([(0, 0), (5, 0), (5, 5)],
                       dxfattribs={"layer": "Сети_тепло" if modern else "0"})
    msp.add_polyline3d([(0, 0, 0), (5, 0, 1), (5, 5, 2)], close=True)
    msp.add_3dface([(0, 0, 0), (1, 0, 0), (1, 1, 1), (0, 1, 1)])
    msp.add_solid([(0, 0), (1, 0), (0, 1)])
    face = msp.add_polyface()
    face.append_face([(0, 0, 0), (4, 0, 0), (4, 4, 1), (0, 4, 1)])
    face.append_face([(4, 0, 0), (8, 0, 2), (4, 4, 1)])
    mesh = msp.add_polymesh(size=(2, 3))
    for m in range(2):
        for n in range(3):
            mesh.set_mesh_vertex((m, n), (m * 3, n * 2, m + n))
    dim = msp.add_linear_dim(base=(0, 5), p1=(0, 0), p2=(10, 0))
    dim.render()
    if modern:
        line.dxf.true_color = 0x0040FF
        msp.add_mtext("Первая\\Pвторая", dxfattribs={"char_height": 1.5, "insert": (3, 4)})
        msp.add_lwpolyline([(0, 0, 0.5, 1, 0), (10, 0, 1, 1, 0.4142), (10, 10, 0, 0, 0)],
                           format="xyseb", close=True, dxfattribs={"layer": "Сети_тепло"})
        msp.add_ellipse((0, 0), major_axis=(4, 1), ratio=0.5)
        msp.add_spline([(0, 0), (2, 3), (5, 1), (8, 4)])
        hatch = msp.add_hatch(color=2)
        hatch.paths.add_polyline_path([(0, 0), (4, 0), (4, 4)], is_closed=True)
        msp.add_xline((0, 0), (1, 1))
        msp.add_ray((1, 1), (0, 1))
        msp.add_leader([(0, 0), (3, 3), (6, 3)])
        image_def = doc.add_image_def("plan.png", size_in_pixel=(640, 480))
        msp.add_image(image_def, insert=(0, 0), size_in_units=(6.4, 4.8))
        msp.add_mline([(0, 0), (10, 0), (10, 5)])
        with msp.add_mesh().edit_data() as data:
            data.vertices = [(0, 0, 0), (3, 0, 0), (3, 3, 1), (0, 3, 1)]
            data.faces = [(0, 1, 2, 3)]
        msp.add_helix(radius=2, pitch=1.5, turns=3)
        line.new_extension_dict()
        doc.groups.new("ТРУБЫ").extend([line])
    if modern and doc.dxfversion < "AC1027":
        # Up to R2010 a region's boundary data is the modeler's text in the entity itself.
        region = msp.add_region()
        acis.export_dxf(region, [acis.body_from_mesh(forms.cube().translate(5, 2, 0))])
    doc.saveas(out, encoding="cp1251" if old else None)


# What the format lets a writer choose, and what ezdxf itself fills in differently.
IGNORED = {"handle", "owner", "ltscale", "lineweight", "linetype", "invisible", "paperspace",
           "extrusion", "thickness", "layer_handle", "version"}


class Comparer:
    def __init__(self):
        self.failures = []
        self.ignored = IGNORED
        # ezdxf cannot move a region's boundary; where its corners must be is checked instead.
        self.region_shift = Vec3()

    def expect(self, what, found, wanted):
        if not same(plain(found), plain(wanted)):
            self.failures.append(f"{what}: found {plain(found)!r}, expected {plain(wanted)!r}")

    def attributes(self, what, found, wanted):
        ignored = self.ignored
        if wanted.dxftype() == "DIMENSION" and wanted.dimtype & 7 in (0, 1):
            # The oldest version gives linear dimensions points the newer ones have no place for.
            ignored = ignored | {"defpoint4", "defpoint5"}
        for key, value in wanted.dxfattribs().items():
            if key in ignored:
                continue
            self.expect(f"{what} {key}", found.dxf.get(key, found.dxf.get_default(key)), value)

    def entity(self, what, found, wanted):
        self.expect(f"{what} type", found.dxftype(), wanted.dxftype())
        if found.dxftype() != wanted.dxftype():
            return
        self.attributes(what, found, wanted)
        self.expect(f"{what} xdata", xdata(found), xdata(wanted))
        kind = wanted.dxftype()
        if kind == "POLYLINE":
            self.expect(f"{what} vertices", [v.dxf.location for v in found.vertices],
                        [v.dxf.location for v in wanted.vertices])
        elif kind == "LWPOLYLINE":
            self.expect(f"{what} points", list(found.get_points("xyseb")),
                        list(wanted.get_points("xyseb")))
        elif kind == "INSERT":
            self.expect(f"{what} attributes", [(a.dxf.tag, a.dxf.text, a.dxf.insert)
                                              for a in found.attribs],
                        [(a.dxf.tag, a.dxf.text, a.dxf.insert) for a in wanted.attribs])
        elif kind == "MLINE":
            self.expect(f"{what} vertices", [v.location for v in found.vertices],
                        [v.location for v in wanted.vertices])
        elif kind == "MESH":
            self.expect(f"{what} vertices", list(found.vertices), list(wanted.vertices))
        elif kind in ("SPLINE", "HELIX"):
            self.expect(f"{what} control points", list(found.control_points),
                        list(wanted.control_points))
        elif kind == "HATCH":
            self.expect(f"{what} paths", len(found.paths), len(wanted.paths))
        elif kind == "REGION":
            self.expect(f"{what} boundary", body_points(found, Vec3()),
                        body_points(wanted, self.region_shift))

    def layout(self, what, found, wanted):
        found_items = list(found)
        wanted_items = list(wanted)
        self.expect(f"{what} kinds", sorted(e.dxftype() for e in found_items),
                    sorted(e.dxftype() for e in wanted_items))
        by_handle = {e.dxf.handle: e for e in found_items}
        for item in wanted_items:
            if item.dxf.handle not in by_handle:
                self.failures.append(f"{what}: no {item.dxftype()} {item.dxf.handle}")
                continue
            self.entity(f"{what} {item.dxftype()} {item.dxf.handle}", by_handle[item.dxf.handle],
                        item)


# The corners of the region's bodies where their transforms put them, shifted.
def body_points(entity, shift):
    return [plain((Vec3(v) + shift).round(9)) for body in acis.load_dxf(entity)
            for mesh in acis.mesh_from_body(body) for v in mesh.vertices]


def xdata(entity):
    if not entity.xdata:
        return {}
    return {app: [(tag.code, plain(tag.value)) for tag in tags]
            for app, tags in entity.xdata.data.items() if app != "EZDXF"}


def compare(source, saved, move, moved_kinds):
    wanted = ezdxf.readfile(source)
    found = ezdxf.readfile(saved)
    check = Comparer()
    if wanted.dxfversion == "AC1009":
        # ezdxf makes up these references itself when it reads the oldest version.
        check.ignored = IGNORED | {"material_handle", "plotstyle_handle"}
    auditor = found.audit()
    for error in auditor.errors:
        check.failures.append(f"audit: {error.message}")
    for entity in wanted.modelspace():
        if entity.dxftype() in moved_kinds and entity.dxftype() != "REGION":
            entity.translate(*move)
    if "REGION" in moved_kinds:
        check.region_shift = Vec3(move)
    check.expect("layers", sorted(layer.dxf.name for layer in found.layers),
                 sorted(layer.dxf.name for layer in wanted.layers))
    for name in HEADER:
        if name in wanted.header:
            check.expect(f"header {name}", found.header.get(name), wanted.header.get(name))
    for layer in found.layers:
        if not found.linetypes.has_entry(layer.dxf.linetype):
            check.failures.append(f"layer {layer.dxf.name}: no line type {layer.dxf.linetype!r}")
    for layer in wanted.layers:
        if found.layers.has_entry(layer.dxf.name):
            check.attributes(f"layer {layer.dxf.name}", found.layers.get(layer.dxf.name), layer)
    check.expect("layouts", sorted(found.layout_names()), sorted(wanted.layout_names()))
    check.layout("model space", found.modelspace(), wanted.modelspace())
    for block in wanted.blocks:
        if block.name.lower().startswith(("*model_space", "*paper_space", "$model_space",
                                          "$paper_space")):
            continue
        if block.name not in found.blocks:
            check.failures.append(f"no block {block.name}")
            continue
        check.layout(f"block {block.name}", found.blocks.get(block.name), block)
    for failure in check.failures:
        print(failure)
    return 1 if check.failures else 0


# What a block draws: each entity's kind and points, in order.
def drawn(block):
    return [(e.dxftype(), [plain(v) for k, v in e.dxfattribs().items()
                           if isinstance(v, Vec3) and k not in ("extrusion", "text_direction")])
            for e in block or []]


def copies(source, saved, move, copied_kinds):
    wanted = ezdxf.readfile(source)
    moved = ezdxf.readfile(source)
    found = ezdxf.readfile(saved)
    check = Comparer()
    if wanted.dxfversion == "AC1009":
        check.ignored = IGNORED | {"material_handle", "plotstyle_handle"}
    for error in found.audit().errors:
        check.failures.append(f"audit: {error.message}")
    originals = {e.dxf.handle for e in wanted.modelspace()}
    found_items = list(found.modelspace())
    by_handle = {e.dxf.handle: e for e in found_items}
    for item in wanted.modelspace():
        if item.dxf.handle not in by_handle:
            check.failures.append(f"no original {item.dxftype()} {item.dxf.handle}")
            continue
        check.entity(f"original {item.dxftype()} {item.dxf.handle}", by_handle[item.dxf.handle],
                     item)
    twins = [e for e in found_items if e.dxf.handle not in originals]
    sources = [e for e in moved.modelspace() if e.dxftype() in copied_kinds]
    for item in sources:
        if item.dxftype() != "REGION":
            item.translate(*move)
    check.region_shift = Vec3(move)
    check.expect("copies", [e.dxftype() for e in twins], [e.dxftype() for e in sources])
    # A copy's picture is a block of its own.
    check.ignored = check.ignored | {"geometry"}
    for twin, item in zip(twins, sources):
        what = f"copy of {item.dxftype()} {item.dxf.handle}"
        check.entity(what, twin, item)
        if item.dxftype() == "DIMENSION":
            if twin.dxf.geometry == item.dxf.geometry:
                check.failures.append(f"{what}: shares the picture {item.dxf.geometry}")
            check.expect(f"{what} picture", drawn(twin.get_geometry_block()),
                         drawn(item.get_geometry_block()))
            check.expect(f"{what} original picture", drawn(found.blocks.get(item.dxf.geometry)),
                         drawn(wanted.blocks.get(item.dxf.geometry)))
    for failure in check.failures:
        print(failure)
    return 1 if check.failures else 0


def main():
    if sys.argv[1] == "make":
        make(sys.argv[2], sys.argv[3])
        return 0
    move = tuple(float(v) for v in sys.argv[4:7])
    check = compare if sys.argv[1] == "compare" else copies
    return check(sys.argv[2], sys.argv[3], move, set(sys.argv[7:]))


if __name__ == "__main__":
    sys.exit(main())
