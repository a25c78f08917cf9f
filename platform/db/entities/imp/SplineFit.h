#pragma once
// The arithmetic of a NURBS curve: its knots and control points from fit points and end
// tangents, the point at a parameter, and a chain of points close to it.

#include <vector>

#include "platform/db/entities/Spline.h"

namespace platform::db {

// Knots and control points of a clamped curve of the fields' degree through the fit points,
// taken at their chord-length parameters in [0, 1], leaving them with the end tangents.
// A zero tangent follows the end chord. False for fewer than two distinct points.
bool InterpolateFitPoints(SplineFields& fields);

// The point at the parameter, kept inside the knot range; the origin without control points.
AcGePoint3d EvaluateSpline(const SplineFields& fields, double param);

// Points along the curve from its start to its end whose chords stray from it by less
// than the tolerance.
std::vector<AcGePoint3d> SampleSpline(const SplineFields& fields, double tolerance);

}  // namespace platform::db
