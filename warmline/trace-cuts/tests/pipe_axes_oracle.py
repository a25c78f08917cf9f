"""Independent pipe axes for the tests, with numpy.

Arguments: the plan point (x y z), the cross direction (x y z), the base level, the factor,
then the pipe x (mm) and diameter (mm) of each net. Prints one axis point a line, "x,y,z" to
six decimals.
"""

import sys

import numpy as np


def main(args):
    values = [float(a) for a in args]
    point = np.array(values[0:3])
    direction = np.array(values[3:6])
    base, factor = values[6], values[7]
    unit = direction / np.linalg.norm(direction)
    pipes = np.array(values[8:]).reshape(-1, 2)
    for x, diameter in pipes:
        axis = point + unit * (x / 1000.0 * factor)
        axis[2] = base + diameter / 1000.0 / 2.0
        print(",".join(f"{c:.6f}" for c in axis))


if __name__ == "__main__":
    main(sys.argv[1:])
