#pragma once
// A body whose cross-section is a symmetric trapezoid (horizontal base, both sides at the
// same slope, the top the wider) with base width and height changing linearly along its
// length: a trench or an embankment between two sections.

namespace kest::geometry {

class CPrismatoid {
public:
    // `slope` is the horizontal run of each side per unit of height.
    CPrismatoid(double widthStart, double widthEnd, double heightStart, double heightEnd,
                double slope, double length);

    // Within the global equal-point value.
    static bool is_equal(double a, double b);

    // At a station x from 0 to the length; a station outside extrapolates the same line.
    double w(double x) const;
    double h(double x) const;
    double w_up(double x) const;
    // Cross-section area.
    double s(double x) const;
    // Exact for sections whose dimensions change linearly: the area is quadratic in x.
    double v() const;

private:
    // Exactly the stored end values at the ends, so end sections carry no rounding.
    double along(double x, double atStart, double atEnd) const;

    double m_widthStart;
    double m_widthEnd;
    double m_heightStart;
    double m_heightEnd;
    double m_slope;
    double m_length;
};

}  // namespace kest::geometry
