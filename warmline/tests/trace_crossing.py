#!/usr/bin/env python3
"""Where two straight segments cross, by shapely.

Usage: trace_crossing.py X1 Y1 X2 Y2 X3 Y3 X4 Y4

Prints "X Y" of the crossing point of (X1, Y1)-(X2, Y2) and (X3, Y3)-(X4, Y4) with 9
decimals, or "none" when they do not meet in one point.
"""
import sys

from shapely.geometry import LineString

c = [float(v) for v in sys.argv[1:9]]
meet = LineString([(c[0], c[1]), (c[2], c[3])]).intersection(LineString([(c[4], c[5]), (c[6], c[7])]))
print(f"{meet.x:.9f} {meet.y:.9f}" if meet.geom_type == "Point" else "none")
