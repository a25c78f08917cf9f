"""The default route of a pipe laid by depth keys under a ground line, computed with numpy: the
oracle of the arranger. Reads the ground vertices (station, mark), then the depth keys (station,
depth); prints for each pair of keys the line at the first key's depth: its two ends and the
ground vertices strictly between, each as station and mark."""

import sys

import numpy as np


def main():
    lines = iter(sys.stdin.read().split("\n"))
    ground = np.array([next(lines).split() for _ in range(int(next(lines)))], dtype=float)
    keys = [tuple(map(float, next(lines).split())) for _ in range(int(next(lines)))]
    for (a, depth), (b, _) in zip(keys, keys[1:]):
        inside = [x for x in ground[:, 0] if a < x < b]
        for x in [a, *inside, b]:
            print(repr(float(x)), repr(float(np.interp(x, ground[:, 0], ground[:, 1]) - depth)))


main()
