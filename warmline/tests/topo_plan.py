#!/usr/bin/env python3
"""Plans for the topographic import and the automatic check in cadhost.

Usage: topo_plan.py credo DRAWING     CREDO's objects (import/credo/tests/make_credo_drawing.py)
                                      with a trace segment across their lines at x = 5
       topo_plan.py ends DRAWING      trace segments, one of them ending 0.0005 short of another
       topo_plan.py arrange DRAWING   two trace segments meeting at (10, 0) and a line through
                                      that vertex
       topo_plan.py inspect DRAWING   the intersections, one a line: x y name type
"""
import os
import subprocess
import sys
import tempfile

import ezdxf

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from plan_fixture import INTERSECTION, objects, read_map, trace_segment  # noqa: E402

CREDO_DRAWING = os.path.join(HERE, "../../import/credo/tests/make_credo_drawing.py")


def credo(path):
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run([sys.executable, CREDO_DRAWING, path, os.path.join(folder, "points.txt")],
                       check=True)
    doc = ezdxf.readfile(path)
    trace_segment(doc.modelspace(), (5, -5), (5, 5), section="1")
    doc.saveas(path)


def ends(path):
    doc = ezdxf.new("R2010")
    msp = doc.modelspace()
    trace_segment(msp, (0, 0), (10, 0), section="1")
    trace_segment(msp, (4, 0.0005), (4, 10), section="1")
    doc.saveas(path)


def arrange(path):
    doc = ezdxf.new("R2010")
    msp = doc.modelspace()
    trace_segment(msp, (0, 0), (10, 0), section="1")
    trace_segment(msp, (10, 0), (10, 10), section="1")
    msp.add_line((5, -5), (15, 5))
    doc.saveas(path)


def inspect(path):
    for entity in objects(ezdxf.readfile(path).modelspace(), INTERSECTION):
        values = read_map(entity, "WL_INTERSECTION", 7000)
        print("%g %g %s %s" % (entity.dxf.insert.x, entity.dxf.insert.y,
                               values["NameMapKey"], values["IntersectTypeMapKey"]))


if __name__ == "__main__":
    {"credo": credo, "ends": ends, "arrange": arrange, "inspect": inspect}[sys.argv[1]](sys.argv[2])
