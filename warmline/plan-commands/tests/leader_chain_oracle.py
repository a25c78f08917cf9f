"""The nearest-neighbour chain of the trace decoration, computed on its own: from the first
point, each step goes to the nearest point not yet reached, the later of equal distances.

    leader_chain_oracle.py x1,y1 x2,y2 ...
        one line a step: "x1,y1 x2,y2", coordinates to six decimals
"""

import math
import sys


def chain(points):
    left = list(points)
    current = left[0]
    steps = []
    for _ in range(len(points)):
        for i, point in enumerate(left):
            if math.isclose(point[0], current[0], abs_tol=1e-10) and \
                    math.isclose(point[1], current[1], abs_tol=1e-10):
                del left[i]
                break
        if not left:
            break
        distances = [math.dist(current, point) for point in left]
        nearest = max(i for i, d in enumerate(distances) if d == min(distances))
        steps.append((current, left[nearest]))
        current = left[nearest]
    return steps


if __name__ == "__main__":
    points = [tuple(float(v) for v in arg.split(",")) for arg in sys.argv[1:]]
    for a, b in chain(points):
        print(f"{a[0]:.6f},{a[1]:.6f} {b[0]:.6f},{b[1]:.6f}")
