"""Trace segments and characteristic points for the script tests of their dialogs and
editors, written and read with the plan fixture.

    tracedlg_plan.py write OUT.dxf
        a 1:500 plan: A from (0, 0) to (20, 0), laying not set (7), section "1"; B from
        (20, 0) to (60, 0), on low supports (3), section "2"; C from (60, 0) to (60, 40), on
        trestles (6), section "3", step 9 and diameter 250; a characteristic point on C at
        (60, 20) and one off the route at (100, 100); a text "ХТ-12" at (100, 50) and a
        multiline text "Угол 90" at (100, 70)
    tracedlg_plan.py inspect DRAWING.dxf
        as JSON: per segment, in drawing order, its section, laying, step, diameter, drainage,
        the channels and drainages owned by it and the sliding supports standing on it; per
        characteristic point its rotation, map and notes; the sliding supports' markings by
        their numbers
"""

import json
import math
import sys

import plan_fixture as plan


def write(out):
    doc = plan.new_plan()
    msp = doc.modelspace()
    plan.set_scale(doc, 500)
    plan.trace_segment(msp, (0, 0), (20, 0), laying=7, section="1")
    plan.trace_segment(msp, (20, 0), (60, 0), laying=3, section="2")
    plan.trace_segment(msp, (60, 0), (60, 40), laying=6, section="3", step=9.0, offset=250.0)
    plan.char_point(msp, (60, 20), ordinate="Угол")
    plan.char_point(msp, (100, 100), ordinate="Вне трассы")
    msp.add_text("ХТ-12", dxfattribs={"insert": (100, 50), "height": 2.5})
    msp.add_mtext("Угол 90", dxfattribs={"insert": (100, 70), "char_height": 2.5})
    doc.saveas(out)


def _on(point, line):
    start, end = (tuple(line.dxf.start)[:2], tuple(line.dxf.end)[:2])
    return abs(math.dist(start, point) + math.dist(point, end) - math.dist(start, end)) < 1e-6


def inspect(path):
    doc = plan.ezdxf.readfile(path)
    msp = doc.modelspace()
    supports = [tuple(s.dxf.insert)[:2] for s in plan.objects(msp, plan.SL_SUPPORT)]
    markings = sorted(((plan.read_map(s, "WL_SLSUPPORT", 7000) or {}).get("name", "")
                       for s in plan.objects(msp, plan.SL_SUPPORT)), key=lambda n: (len(n), n))
    segments = []
    for line in plan.objects(msp, plan.TRACE):
        stored = plan.read_map(line, "WL_TRACE", 0) or {}
        handle = line.dxf.handle
        segments.append({
            "section": stored.get("hm_sec"), "laying": stored.get("hm_layout"),
            "step": stored.get("hm_supsStep"), "diameter": stored.get("hm_supsOffset"),
            "drainage": stored.get("hm_isDrainage"),
            "canals": sum(1 for c in plan.objects(msp, plan.CANAL)
                          if (plan.read_map(c, "WL_CANAL", 7000) or {}).get("trace") == handle.upper()),
            "drainages": sum(1 for d in plan.objects(msp, plan.DRAINAGE)
                             if (plan.read_map(d, "WL_DRAINAGE", 7000) or {}).get("trace")
                             == handle.upper()),
            "supports": sum(1 for s in supports if _on(s, line)),
        })
    points = [{"rotation": round(p.dxf.rotation, 9), "map": plan.read_map(p, "WL_CPNT", 7000),
               "notes": len(plan.labels_of(msp, "WL_CPNT_NOTE", p.dxf.handle))}
              for p in plan.objects(msp, plan.CHAR_POINT)]
    print(json.dumps({"segments": segments, "points": points, "canals":
                      len(plan.objects(msp, plan.CANAL)), "drainages":
                      len(plan.objects(msp, plan.DRAINAGE)), "supports": len(supports),
                      "markings": markings},
                     ensure_ascii=False, sort_keys=True))


if __name__ == "__main__":
    {"write": write, "inspect": inspect}[sys.argv[1]](sys.argv[2])
