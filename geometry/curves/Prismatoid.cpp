/*
 * Computes the dimensions, section area and volume of a body with trapezoidal sections. Base width
 * and height are interpolated along the length, top width and area follow from them, and the
 * volume combines three areas.
 */
#include "geometry/curves/Prismatoid.h"

#include <cmath>

#include "geometry/core/Tol.h"

namespace kest::geometry {

CPrismatoid::CPrismatoid(double widthStart, double widthEnd, double heightStart, double heightEnd,
                         double slope, double length)
    : m_widthStart(widthStart),
      m_widthEnd(widthEnd),
      m_heightStart(heightStart),
      m_heightEnd(heightEnd),
      m_slope(slope),
      m_length(length) {}

bool CPrismatoid::is_equal(double a, double b) {
    return std::fabs(a - b) < CContext::gTol.equalPoint();
}

// Widths 2 and 4 over length 10 give 2 + 2 * 5 / 10 = 3 at x = 5.
double CPrismatoid::along(double x, double atStart, double atEnd) const {
    if (is_equal(x, 0.0)) return atStart;
    if (is_equal(x, m_length)) return atEnd;
    // A body of no length has no line to extrapolate along.
    if (is_equal(m_length, 0.0)) return atStart;
    return atStart + (atEnd - atStart) * x / m_length;
}

double CPrismatoid::w(double x) const { return along(x, m_widthStart, m_widthEnd); }

double CPrismatoid::h(double x) const { return along(x, m_heightStart, m_heightEnd); }

// Each side adds slope times height: base 3, slope 1.5 and height 2 give 3 + 2 * 1.5 * 2 = 9.
double CPrismatoid::w_up(double x) const { return w(x) + 2.0 * m_slope * h(x); }

double CPrismatoid::s(double x) const { return (w(x) + w_up(x)) * h(x) / 2.0; }

// Simpson's rule over the two ends and the middle. A constant area of 12 over length 10 gives 10 *
// (12 + 48 + 12) / 6 = 120.
double CPrismatoid::v() const {
    return m_length * (s(0.0) + 4.0 * s(m_length / 2.0) + s(m_length)) / 6.0;
}

}  // namespace kest::geometry
