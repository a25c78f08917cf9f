#!/usr/bin/env python3
"""Reads a saved network diagram back with ezdxf and checks it against shapely.

Usage: scheme_oracle.py DRAWING
A net's axis, its pipe lines and their marks stand on their layers; the pipe lines come first
in the redraw order and the marks and symbols after them; every fixed-support symbol lies on
a pipe line and on the support's cross line.
"""
import sys

import ezdxf
from shapely.geometry import LineString, Point


def main():
    doc = ezdxf.readfile(sys.argv[1])
    msp = doc.modelspace()
    axes = msp.query('LINE[layer=="ВЛ_СХЕМА_ОСЬ_ТРАССЫ"]')
    pipes = msp.query('LINE[layer=="ВЛ_СХЕМА_СЕТЬ"]')
    marks = msp.query('MTEXT[layer=="ВЛ_СХЕМА_СЕТЬ_МАРКИРОВКА"]')
    symbols = msp.query('INSERT[name=="ВЛ_СХЕМА_НЕПОДВИЖНАЯ_ОПОРА"]')
    cross = msp.query('LWPOLYLINE[layer=="ВЛ_СХЕМА_НЕПОДВИЖНАЯ_ОПОРА"]')
    counts = (len(axes), len(pipes), len(marks), len(symbols), len(cross))
    if counts != (1, 2, 2, 2, 1):
        print("axes, pipe lines, marks, symbols, cross lines:", counts)
        return 1
    if sorted(m.text for m in marks) != ["Т1", "Т2"]:
        print("marks:", [m.text for m in marks])
        return 1
    pipe_lines = [LineString([p.dxf.start.vec2, p.dxf.end.vec2]) for p in pipes]
    cross_line = LineString([v[:2] for v in cross[0].get_points("xy")])
    for symbol in symbols:
        at = Point(symbol.dxf.insert.vec2)
        if min(line.distance(at) for line in pipe_lines) > 1e-9 or cross_line.distance(at) > 1e-9:
            print("a symbol off its pipe line:", at)
            return 1
    order = [e.dxf.handle for e in msp.entities_in_redraw_order()]
    last_pipe = max(order.index(p.dxf.handle) for p in pipes)
    first_over = min(order.index(e.dxf.handle) for e in list(marks) + list(symbols))
    if last_pipe > first_over:
        print("pipe lines drawn over the marks or symbols:", order)
        return 1
    print("diagram read back")
    return 0


if __name__ == "__main__":
    sys.exit(main())
