"""Reads a drawing with ezdxf, audits it and compares what it finds with the expected
values of a JSON file. Prints every difference; exits 1 when there is any."""

import json
import math
import sys

import ezdxf
from ezdxf.acis import api as acis
from ezdxf.acis.sab import parse_sab
from ezdxf.acis.sat import parse_sat
from ezdxf.math import OCS, UCS, Matrix44, Vec2, Vec3
from ezdxf.render import mleader


def add_callout(msp):
    """A text multileader of two leaders, one of two vertices (40, 20) and (45, 28), the other
    ending at (80, 22), its text at (55, 30) turned by 10 degrees."""
    callout = msp.add_multileader_mtext("Standard")
    callout.set_content("Колодец 3\nК-3", char_height=2.5)
    callout.add_leader_line(mleader.ConnectionSide.left, [Vec2(40, 20), Vec2(45, 28)])
    callout.add_leader_line(mleader.ConnectionSide.right, [Vec2(80, 22)])
    callout.build(insert=Vec2(55, 30), rotation=10)


def caret_decoded(text):
    # The drawing format writes control characters as ^ and a letter, a caret as "^ ".
    out, i = [], 0
    while i < len(text):
        if text[i] == "^" and i + 1 < len(text):
            out.append("^" if text[i + 1] == " " else chr(ord(text[i + 1]) - 64))
            i += 2
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def plain(value):
    if isinstance(value, (Vec3, tuple, list)):
        return [plain(v) for v in value]
    if isinstance(value, bytes):
        return value.hex().upper()
    if isinstance(value, str):
        return caret_decoded(value)
    return value


def same(a, b):
    if isinstance(a, list) and isinstance(b, list):
        return len(a) == len(b) and all(same(x, y) for x, y in zip(a, b))
    if isinstance(a, (int, float)) and isinstance(b, (int, float)):
        return math.isclose(a, b, rel_tol=1e-9, abs_tol=1e-9)
    return a == b


class Checker:
    def __init__(self, doc):
        self.doc = doc
        self.failures = []

    def expect(self, what, found, wanted):
        if not same(plain(found), wanted):
            self.failures.append(f"{what}: found {plain(found)!r}, expected {wanted!r}")

    def entities(self, items):
        for item in items:
            entity = self.doc.entitydb.get(item["handle"])
            if entity is None:
                self.failures.append(f"no entity {item['handle']}")
                continue
            self.expect(f"{item['handle']} type", entity.dxftype(), item["type"])
            for name, value in item.get("dxf", {}).items():
                self.expect(f"{item['handle']} {name}", entity.dxf.get(name), value)
            if "wcs_center" in item:
                center = entity.ocs().to_wcs(entity.dxf.center)
                self.expect(f"{item['handle']} world centre", center, item["wcs_center"])
            if "vertices" in item:
                self.expect(f"{item['handle']} vertices",
                            [list(v) for v in entity.get_points("xyseb")], item["vertices"])
            if "owner_layout" in item:
                self.expect(f"{item['handle']} layout", entity.get_layout().name, item["owner_layout"])

    def polylines3d(self, items):
        for item in items:
            entity = self.doc.entitydb.get(item["handle"])
            self.expect(f"{item['handle']} type", entity.dxftype(), "POLYLINE")
            self.expect(f"{item['handle']} 3D", entity.is_3d_polyline, True)
            self.expect(f"{item['handle']} closed", entity.is_closed, item["closed"])
            self.expect(f"{item['handle']} vertices",
                        [list(v.dxf.location) for v in entity.vertices], item["vertices"])
            self.expect(f"{item['handle']} layout", entity.get_layout().name, "Model")

    def xdata(self, items):
        for item in items:
            entity = self.doc.entitydb.get(item["handle"])
            tags = [[t.code, t.value] for t in entity.get_xdata(item["app"])]
            self.expect(f"{item['handle']} xdata {item['app']}", tags, item["tags"])

    def xrecords(self, items):
        for item in items:
            entry = self.doc.rootdict
            for key in item["path"]:
                entry = entry[key]
            self.expect(f"xrecord {item['path']}", [[t.code, t.value] for t in entry.tags],
                        item["tags"])

    def regions(self, items):
        # The boundary data as the modeler reads it: the faces and, along the first face's
        # first loop, each edge's ends in the loop's direction and whether it is straight; the
        # circles of the records, which ezdxf does not model, by their centre, normal and radius;
        # all of them where the body's transform (of no scale) puts them.
        for item in items:
            region = self.doc.entitydb.get(item["handle"])
            bodies = acis.load_dxf(region)
            faces = [face for body in bodies for lump in body.lumps()
                     for shell in lump.shells() for face in shell.faces()]
            self.expect(f"{item['handle']} faces", len(faces), item["faces"])
            if not faces:
                continue
            moved = Matrix44() if bodies[0].transform.is_none else bodies[0].transform.matrix
            self.expect(f"{item['handle']} normal",
                        moved.transform_direction(faces[0].surface.normal), item["normal"])
            loop = []
            for coedge in faces[0].loops()[0].coedges():
                edge = coedge.edge
                ends = [moved.transform(edge.start_vertex.point.location),
                        moved.transform(edge.end_vertex.point.location)]
                if coedge.sense:
                    ends.reverse()
                loop.append([edge.curve.type == "straight-curve", list(ends[0]), list(ends[1])])
            self.expect(f"{item['handle']} loop", loop, item["loop"])
            circles = []
            for numbers in self.ellipse_curves(region):
                radius = Vec3(numbers[6:9]).magnitude
                circles.append([list(moved.transform(numbers[0:3])),
                                list(moved.transform_direction(numbers[3:6])), radius,
                                numbers[9]])
            self.expect(f"{item['handle']} circles", circles, item["circles"])

    @staticmethod
    def ellipse_curves(region):
        # Each circle's centre, normal, major axis and ratio, from the text or the binary form.
        if region.has_binary_data:
            for record in parse_sab(region.sab).entities:
                if record.name == "ellipse-curve":
                    center, normal, axis, ratio = (token.value for token in record.data[1:5])
                    yield [*center, *normal, *axis, ratio]
            return
        for record in parse_sat(region.acis_data).entities:
            if record.name == "ellipse-curve":
                yield [float(word) for word in record.data[1:11]]

    def header(self, values):
        for name, value in values.items():
            self.expect(name, self.doc.header.get(name), value)

    def custom(self, pairs):
        self.expect("custom properties", [list(p) for p in self.doc.header.custom_vars.properties],
                    pairs)

    def appids(self, names):
        for name in names:
            if not self.doc.appids.has_entry(name):
                self.failures.append(f"application {name} not registered")

    def layers(self, items):
        for item in items:
            layer = self.doc.layers.get(item["name"])
            for name, value in item.get("dxf", {}).items():
                self.expect(f"layer {item['name']} {name}", layer.dxf.get(name), value)
            for state in ("off", "frozen", "locked"):
                if state in item:
                    self.expect(f"layer {item['name']} {state}", getattr(layer, "is_" + state)(),
                                item[state])

    def linetypes(self, items):
        for item in items:
            linetype = self.doc.linetypes.get(item["name"])
            self.expect(f"line type {item['name']} description", linetype.dxf.description,
                        item["description"])

    def materials(self, items):
        for item in items:
            material = self.doc.entitydb.get(item["handle"])
            if material is None or material.dxftype() != "MATERIAL":
                self.failures.append(f"no material {item['handle']}")
                continue
            self.expect(f"material {item['handle']} name", material.dxf.name, item["name"])
            found = self.doc.materials.get(item["name"])
            self.expect(f"material {item['name']} in the material dictionary",
                        found.dxf.handle if found is not None else None, item["handle"])

    def ocs(self, items):
        for item in items:
            frame = OCS(item["normal"])
            self.expect(f"OCS x of {item['normal']}", frame.ux, item["ux"])
            self.expect(f"OCS y of {item['normal']}", frame.uy, item["uy"])
            self.expect(f"OCS point of {item['normal']}", frame.from_wcs(item["point"]),
                        item["ocs_point"])

    def ucs(self, items):
        for item in items:
            frame = UCS(origin=item["origin"], ux=item["ux"], uy=item["uy"])
            self.expect(f"UCS point {item['point']}", frame.to_wcs(Vec3(item["point"])), item["wcs"])


def main():
    doc = ezdxf.readfile(sys.argv[1])
    auditor = doc.audit()
    checker = Checker(doc)
    for error in auditor.errors:
        checker.failures.append(f"audit error {error.code}: {error.message}")
    with open(sys.argv[2], encoding="utf-8") as stream:
        checks = json.load(stream)
    for kind, items in checks.items():
        getattr(checker, kind)(items)
    for failure in checker.failures:
        print(failure)
    return 1 if checker.failures else 0


if __name__ == "__main__":
    sys.exit(main())
