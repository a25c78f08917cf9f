"""Independent answers for the profile tests.

affine BX BY ANGLE H V HORIZON S Z [S Z ...]: the drawing point of each station and mark by
numpy's affine form, one "x y" line each.
substring X0 Y0 X1 Y1 ... AX AY BX BY: the stretch of the line between the two points by
shapely's substring, in the line's own direction, one "x y" line per vertex.
"""

import sys

import numpy as np
from shapely.geometry import LineString, Point
from shapely.ops import substring


def affine(args):
    bx, by, angle, h, v, horizon = (float(a) for a in args[:6])
    turn = np.radians(angle)
    base = np.array([np.cos(turn), np.sin(turn)])
    ordinate = np.array([-base[1], base[0]])
    frame = np.column_stack([base * h * 1000.0, ordinate * v * 1000.0])
    values = np.array([float(a) for a in args[6:]]).reshape(-1, 2)
    values[:, 1] -= horizon
    for point in values @ frame.T + np.array([bx, by]):
        print(f"{point[0]:.12f} {point[1]:.12f}")


def cut(args):
    numbers = [float(a) for a in args]
    line = LineString(np.array(numbers[:-4]).reshape(-1, 2))
    a = line.project(Point(numbers[-4], numbers[-3]))
    b = line.project(Point(numbers[-2], numbers[-1]))
    for x, y in substring(line, min(a, b), max(a, b)).coords:
        print(f"{x:.12f} {y:.12f}")


if __name__ == "__main__":
    {"affine": affine, "substring": cut}[sys.argv[1]](sys.argv[2:])
