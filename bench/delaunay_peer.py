#!/usr/bin/python3
"""Triangulates plan points with scipy (Qhull) for the triangulation benchmark.

Usage: delaunay_peer.py POINTS TRIANGLES
POINTS holds x, y pairs as float64; the triangles go to TRIANGLES as int32 index triples.
Prints the seconds the triangulation took.
"""
import sys
import time

import numpy
from scipy.spatial import Delaunay


def main():
    points = numpy.fromfile(sys.argv[1], dtype=numpy.float64).reshape(-1, 2)
    start = time.perf_counter()
    triangulation = Delaunay(points)
    seconds = time.perf_counter() - start
    triangulation.simplices.astype(numpy.int32).tofile(sys.argv[2])
    print(f"{seconds:.9f}")


if __name__ == "__main__":
    main()
