/*
 * Places supports by comparing the span's length with multiples of the step, working in fractions
 * of the span.
 */
#include "warmline/plan-traces/trace/SupportSpans.h"

#include <cmath>

#include "warmline/options/OptionVariables.h"

namespace wl::plan {

namespace {

using kest::geometry::CPoint2d;

// Keeps a length that rounding put just over a bound in the lower class.
bool Near(double length, double bound) { return std::abs(length - bound) < 1e-12; }
bool UpTo(double length, double bound) { return length < bound || Near(length, bound); }

CPoint2d At(const CPoint2d& first, const CPoint2d& second, double t) {
    CPoint2d point;
    return InterpolatePoint(point, first, second, t);
}

double Koef(const wchar_t* key) { return OptionValue<double>(L"slsupport-opt", key); }

}  // namespace

CPoint2d& InterpolatePoint(CPoint2d& point, const CPoint2d& first, const CPoint2d& second,
                           double t) {
    return point.set(first.x + (second.x - first.x) * t, first.y + (second.y - first.y) * t);
}

std::vector<CPoint2d> ArrangeSupportsOnSpan(const CPoint2d& start, const CPoint2d& end,
                                            double spacing) {
    const double length = (end - start).length();
    // A step of 0 or less would make the evenly spread supports endless.
    if (!(spacing > 0.0) || spacing >= length) return {};
    if (UpTo(length, 2.0 * spacing)) return {At(start, end, 0.5)};
    // As a fraction of the span, this puts a and b koef1 steps in from the ends.
    const double t = Koef(L"koef1") * spacing / length;
    const CPoint2d a = At(start, end, t);
    const CPoint2d b = At(start, end, 1.0 - t);
    if (UpTo(length, 2.24 * spacing)) return {a, b};
    if (UpTo(length, 3.24 * spacing)) return {a, b, At(start, end, 0.5)};
    // Measured on the stretch from a to b, not on the whole span.
    const double u = Koef(L"koef2") * spacing / (b - a).length();
    const CPoint2d c = At(a, b, u);
    const CPoint2d e = At(a, b, 1.0 - u);
    std::vector<CPoint2d> positions{a, b, c, e};
    // One more gap than supports keeps each gap under the step: for 25 between c and e and a step
    // of 10, two supports leave three gaps of about 8.33.
    const int between = static_cast<int>((e - c).length() / spacing);
    for (int i = 1; i <= between; ++i)
        positions.push_back(At(c, e, static_cast<double>(i) / (between + 1)));
    return positions;
}

}  // namespace wl::plan
