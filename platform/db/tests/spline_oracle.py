"""Reads a drawing with ezdxf, audits it and checks every spline of its model space drawn
through fit points: ezdxf's own evaluation of the control points and knots must pass through
each fit point and leave and arrive along the stored end tangents.
Prints every difference; exits 1 when there is any."""

import sys

import ezdxf
from ezdxf.math import Vec3


def check(spline, problems):
    name = f"spline {spline.dxf.handle}"
    curve = spline.construction_tool()
    low, high = curve.knots()[0], curve.knots()[-1]
    count = 2000
    params = [low + (high - low) * i / count for i in range(count + 1)]
    samples = list(curve.points(params))
    for fit in spline.fit_points:
        fit = Vec3(fit)
        best = min(range(count + 1), key=lambda i: fit.distance(samples[i]))
        a, b = params[max(best - 1, 0)], params[min(best + 1, count)]
        for _ in range(100):
            m1, m2 = a + (b - a) / 3, b - (b - a) / 3
            if fit.distance(curve.point(m1)) < fit.distance(curve.point(m2)):
                b = m2
            else:
                a = m1
        nearest = fit.distance(curve.point((a + b) / 2))
        if nearest > 1e-6:
            problems.append(f"{name}: fit point {tuple(fit)} is {nearest} off the curve")
    for end, param in (("start", low), ("end", high)):
        tangent = Vec3(spline.dxf.get(f"{end}_tangent", (0, 0, 0)))
        if tangent.is_null:
            continue
        derivative = curve.derivative(param, n=1)[1]
        if derivative.is_null or not derivative.normalize().isclose(tangent.normalize(), abs_tol=1e-6):
            problems.append(f"{name}: {end} runs along {derivative}, not {tangent}")


def main():
    doc = ezdxf.readfile(sys.argv[1])
    auditor = doc.audit()
    problems = [f"audit: {error.message}" for error in auditor.errors]
    splines = [s for s in doc.modelspace().query("SPLINE") if len(s.fit_points)]
    if not splines:
        problems.append("no spline with fit points")
    for spline in splines:
        check(spline, problems)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
