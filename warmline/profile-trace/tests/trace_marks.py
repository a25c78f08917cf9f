"""Pipe marks at stations, read off straight traces with numpy: the oracle of the trace mark
queries. Reads the traces (start station, start mark, end station, end mark, channel height),
then the stations with a flag that leaves the channel height out; prints per station the
marks of the traces that are not vertical and cover it within 1e-6, in trace order."""

import sys

import numpy as np

TOLERANCE = 1e-6


def main():
    lines = iter(sys.stdin.read().split("\n"))
    traces = [np.array(next(lines).split(), dtype=float) for _ in range(int(next(lines)))]
    for _ in range(int(next(lines))):
        station, without = next(lines).split()
        station = float(station)
        marks = []
        for sx, sy, ex, ey, channel in traces:
            if abs(ex - sx) <= TOLERANCE or not sx - TOLERANCE <= station <= ex + TOLERANCE:
                continue
            # Past an end by less than the tolerance the line goes on.
            mark = sy + (ey - sy) * (station - sx) / (ex - sx)
            marks.append(mark + (0.0 if without == "1" else channel))
        print(len(marks), *(repr(float(m)) for m in marks))


main()
