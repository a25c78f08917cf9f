"""Traces for the placing commands' script tests, written and read with the plan fixture.

    placing_plan.py write OUT.dxf
        a 1:500 plan with the trace segments (100, 0)-(100, 50) and then (0, 0)-(100, 0),
        sharing the end (100, 0)
    placing_plan.py bare OUT.dxf
        a 1:500 plan without traces
    placing_plan.py locked OUT.dxf
        write's plan with its current layer locked, as a designer locks it
    placing_plan.py inspect DRAWING.dxf
        as JSON, the plan objects other than trace segments in drawing order: code, block,
        insertion point, rotation in degrees against the trace segment under the point that the
        session's graph holds first (it numbers the segments from the last one of model space
        on) in the direction of flow (atan2 of the drawn direction, turned where the end is
        nearer the first segment's start, the network's source without source connections;
        networkx for the distances) and the text of the label linked to it
"""

import json
import math
import sys

import networkx

import plan_fixture as plan


def write(out, segments=(((100, 0), (100, 50)), ((0, 0), (100, 0))), lock_current=False):
    doc = plan.new_plan()
    msp = doc.modelspace()
    plan.set_scale(doc, 500)
    for start, end in segments:
        plan.trace_segment(msp, start, end)
    if lock_current:
        doc.layers.get(doc.header.get("$CLAYER", "0")).lock()
    doc.saveas(out)


def trace_angle(segments, x, y):
    """The flow's angle in degrees on the last segment whose line holds the point, else
    None."""
    graph = networkx.Graph()
    for a, b in segments:
        graph.add_edge(a, b, weight=math.dist(a, b))
    distance = networkx.single_source_dijkstra_path_length(graph, segments[0][0])
    for (ax, ay), (bx, by) in reversed(segments):
        along = math.dist((ax, ay), (x, y)) + math.dist((bx, by), (x, y))
        if abs(along - math.dist((ax, ay), (bx, by))) < 1e-6:
            turned = distance[(bx, by)] < distance[(ax, ay)]
            return math.degrees(math.atan2(by - ay, bx - ax)) + (180.0 if turned else 0.0)
    return None


def inspect(path):
    doc = plan.ezdxf.readfile(path)
    msp = doc.modelspace()
    segments = [(tuple(line.dxf.start)[:2], tuple(line.dxf.end)[:2])
                for line in plan.objects(msp, plan.TRACE)]
    labelled = {plan.label_link(e, key)["object"]: e for e in msp for key in plan.LABEL_KEYS
                if plan.label_link(e, key) is not None}
    found = []
    for entity in msp.query("INSERT"):
        code = plan.object_code(entity)
        if code is None:
            continue
        x, y = round(entity.dxf.insert.x, 6), round(entity.dxf.insert.y, 6)
        along = trace_angle(segments, x, y)
        label = labelled.get(entity.dxf.handle.upper())
        found.append({
            "code": code, "block": entity.dxf.name, "x": x, "y": y,
            "turn": None if along is None else
            round(plan.angle_difference(entity.dxf.rotation, along), 6),
            "label": None if label is None else plan.label_text(label),
        })
    print(json.dumps(found, ensure_ascii=False, sort_keys=True))


if __name__ == "__main__":
    {"write": write, "bare": lambda out: write(out, ()),
     "locked": lambda out: write(out, lock_current=True), "inspect": inspect}[sys.argv[1]](
        sys.argv[2])
