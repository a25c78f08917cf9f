#pragma once
// Plan predicates whose sign is always right: a quick floating-point answer where its error
// bound allows, else an exact evaluation in floating-point expansions.

namespace dtm {

struct PlanPoint {
    double x = 0.0;
    double y = 0.0;
};

// Positive when a, b, c turn counter-clockwise, negative when clockwise, zero on one line.
int OrientationSign(const PlanPoint& a, const PlanPoint& b, const PlanPoint& c);

// For a, b, c counter-clockwise: positive when d lies inside their circle, zero on it.
int InCircleSign(const PlanPoint& a, const PlanPoint& b, const PlanPoint& c, const PlanPoint& d);

}  // namespace dtm
