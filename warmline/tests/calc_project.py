"""A plan for the runs of the calculation exports and views on a traced project, written with
the plan fixture, and what ezdxf reads of the drawings the plug-in saves.

    calc_project.py write OUT.dxf [LAYING]
        a 1:500 plan of the L-shaped trace (0, 0)-(100, 0)-(100, 80) in cross-section "12"
        laid so (0 when not given),
        design marks 96.0, 95.3, 97.2 at its vertices, the source "К-1" at (0, 0), the
        consumer "1" at (100, 80) and a sliding support at (30, 0), its block a circle of radius 5
    calc_project.py entities SAVED.dxf [LAYER...]
        model space's entities by type and layer with their counts, sorted; with LAYERs, the
        entities on those layers one a line: lines by their ends, texts by their text,
        insertion point and height, rounded to 1e-3
    calc_project.py graph SAVED.dxf
        the piezometric graph of model space, its origin the start of the head axis (the
        polyline of four vertices on the graph's layer): each head line's vertices from the
        origin, the axes' arrow-head start widths and the scale's texts bottom up
    calc_project.py pipes FILE.pxf
        the PXF file's pipe records, a line each in file order: each end's plan point (x, y in
        millimetres) and node number
"""

import os
import sys
from collections import Counter

import plan_fixture as plan

VERTICES = (((0, 0), 96.0), ((100, 0), 95.3), ((100, 80), 97.2))


def write(out, laying="0"):
    doc = plan.new_plan()
    msp = doc.modelspace()
    plan.set_scale(doc, 500)
    plan.trace_segment(msp, (0, 0), (100, 0), laying=int(laying), section="12")
    plan.trace_segment(msp, (100, 0), (100, 80), laying=int(laying), section="12")
    for position, level in VERTICES:
        plan.elevation_mark(msp, position, level)
    plan.source_point(msp, (0, 0), name="К-1", sea_mark=100.0)
    plan.consumer_point(msp, (100, 80), name="1", sea_mark=103.0)
    # Drawn large enough to be picked clear of the trace under it.
    doc.blocks.new("ВЛ_НИЗКАЯ_ОПОРА").add_circle((0, 0), 5)
    plan.sliding_support(msp, (30, 0), ordinate="ПК0+15")
    doc.saveas(out)


def layer_of(entity):
    return entity.dxf.layer if entity.dxf.is_supported("layer") else "-"


def point(vector):
    return "(" + ",".join(f"{round(value, 3):g}" for value in vector) + ")"


def described(entity):
    kind = entity.dxftype()
    if kind == "LINE":
        return f"LINE {point(entity.dxf.start)}-{point(entity.dxf.end)}"
    if kind in ("TEXT", "MTEXT"):
        text = entity.dxf.text if kind == "TEXT" else entity.text
        height = entity.dxf.height if kind == "TEXT" else entity.dxf.char_height
        return f"{kind} {text} {point(entity.dxf.insert)} {round(height, 3):g}"
    if kind == "INSERT":
        return f"INSERT {entity.dxf.name} {point(entity.dxf.insert)}"
    return kind


def entities(path, *layers):
    msp = plan.ezdxf.readfile(path).modelspace()
    counts = Counter(f"{entity.dxftype()} {layer_of(entity)}" for entity in msp)
    for key in sorted(counts):
        print(f"{key} {counts[key]}")
    for layer in layers:
        for line in sorted(described(e) for e in msp if layer_of(e) == layer):
            print(f"{layer}: {line}")


GRAPH = "ВЛ_ПРОФИЛЬ_ПЬЕЗОГРАФИК"


def graph(path):
    msp = plan.ezdxf.readfile(path).modelspace()
    frame = [e for e in msp.query("LWPOLYLINE") if e.dxf.layer == GRAPH]
    axis = next(e for e in frame if len(e) == 4)
    ox, oy = axis.get_points("xy")[0]

    def relative(points):
        return " ".join(f"({round(x - ox, 3):g},{round(y - oy, 3):g})" for x, y in points)

    for name, layer in (("supply", GRAPH + "_ПОДАЮЩИЙ"), ("return", GRAPH + "_ОБРАТНЫЙ")):
        for line in msp.query("LWPOLYLINE"):
            if line.dxf.layer == layer:
                print(name, relative(line.get_points("xy")))
    for line in frame:
        widths = [start for _, _, start, _, _ in line.get_points("xyseb") if start > 0]
        if widths:
            print("arrow", len(line), " ".join(f"{round(width, 4):g}" for width in widths))
    texts = [e for e in msp.query("MTEXT") if e.dxf.layer == GRAPH + "_ШКАЛА_ТЕКСТ"]
    print("scale", " ".join(e.text for e in sorted(texts, key=lambda e: e.dxf.insert.y)))


def pipes(path):
    sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "exports", "tests"))
    import pxf_records

    def end(record, point, number):
        x, y, _ = (float(value) for value in record[point].split(","))
        return f"({x:g},{y:g}) {record[number]}"

    for record in pxf_records.records(path):
        if record["2100"] == "AT_PIPE":
            print(f"{end(record, '3000', '3007')} - {end(record, '3020', '3027')}")


if __name__ == "__main__":
    {"write": write, "entities": entities, "pipes": pipes, "graph": graph}[sys.argv[1]](*sys.argv[2:])
