"""Independent placement frames of queued devices, computed with numpy.

    dev_matrix_oracle.py < CASES
        each input line holds the insertion point P and two anchors A and B (nine numbers);
        prints per line the frame's X, Y and Z axes and origin (twelve numbers): X from P to
        A, Y in the plane of P, A and B, Z = X x Y; when X and B - A lie on one line (cross
        product shorter than 0.0001), Z is the arbitrary axis of the DXF standard for X.
"""
import sys

import numpy

TOLERANCE = 0.0001


def unit(v):
    return v / numpy.linalg.norm(v)


def arbitrary_axis(normal):
    n = unit(normal)
    if abs(n[0]) < 1.0 / 64 and abs(n[1]) < 1.0 / 64:
        return unit(numpy.cross([0.0, 1.0, 0.0], n))
    return unit(numpy.cross([0.0, 0.0, 1.0], n))


def frame(p, a, b):
    x = unit(a - p)
    z = numpy.cross(x, unit(b - a))
    z = arbitrary_axis(x) if numpy.linalg.norm(z) <= TOLERANCE else unit(z)
    y = unit(numpy.cross(z, x))
    return numpy.concatenate([x, y, z, p])


for line in sys.stdin:
    numbers = [float(n) for n in line.split()]
    if len(numbers) != 9:
        continue
    p, a, b = (numpy.array(numbers[i:i + 3]) for i in (0, 3, 6))
    print(" ".join("%.15g" % n for n in frame(p, a, b)))
