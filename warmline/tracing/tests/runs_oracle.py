"""Where the pipe runs of a trace should lie: the trace line offset by each pipe's place in
the cross-section (shapely's parallel offset, mitred corners), which also nests the U-shaped
loops. Reads one JSON argument: the trace path and, per network, its signed offset to the
right and the run points. Prints per network the largest distance of a run point from the
offset curve and how many offset-curve vertices no run point meets."""
import json
import sys

from shapely.geometry import LineString, Point


def main():
    case = json.loads(sys.argv[1])
    trace = LineString(case["path"])
    for name, run in sorted(case["runs"].items()):
        # a positive offset lies to the right of the trace
        curve = trace.parallel_offset(abs(run["d"]), "left" if run["d"] < 0 else "right",
                                      join_style=2, mitre_limit=1000.0)
        points = [Point(p) for p in run["points"]]
        deviation = max(curve.distance(p) for p in points)
        unmatched = sum(1 for c in curve.coords
                        if min(Point(c).distance(p) for p in points) > 1e-6)
        print(name, f"{deviation:.9f}", unmatched)


if __name__ == "__main__":
    main()
