#!/usr/bin/python3
"""Merges collinear trace segments with shapely for the trace benchmark.

Usage: trace_merge_peer.py SEGMENTS
SEGMENTS holds x1, y1, x2, y2 quadruples as float64. Prints the seconds the merge took and the
number of lines it left.
"""
import sys
import time

import numpy
from shapely.geometry import LineString, MultiLineString
from shapely.ops import linemerge


def main():
    ends = numpy.fromfile(sys.argv[1], dtype=numpy.float64).reshape(-1, 4)
    lines = [LineString([(x1, y1), (x2, y2)]) for x1, y1, x2, y2 in ends]
    start = time.perf_counter()
    merged = linemerge(MultiLineString(lines))
    seconds = time.perf_counter() - start
    count = len(merged.geoms) if merged.geom_type == "MultiLineString" else 1
    print(f"{seconds:.9f} {count}")


if __name__ == "__main__":
    main()
