/*
 * Works out the orientation and in-circle determinants without rounding, by carrying each
 * intermediate value as a list of doubles whose exact sum is that value. Coordinate differences
 * become short expansions, products and sums are built from them one double at a time through
 * Grow, and Sign reads the result off the last term. The inline tests call in here only when their
 * error bound leaves the sign open.
 */
#include "terrain/delaunay/ExactPredicates.h"

#include <cmath>
#include <vector>

namespace dtm {

namespace {

// A sum of doubles of increasing magnitude that do not overlap: its sign is its last term's.
using Expansion = std::vector<double>;

// error is exactly what rounding took from sum, whichever operand is larger: 1e16 + 1 gives sum
// 1e16 and error 1. The steps need strict double arithmetic; a compiler allowed to reassociate
// them would turn error into zero.
void TwoSum(double a, double b, double& sum, double& error) {
    sum = a + b;
    const double bVirtual = sum - a;
    const double aVirtual = sum - bVirtual;
    error = (a - aVirtual) + (b - bVirtual);
}

Expansion Grow(const Expansion& e, double b) {
    Expansion grown;
    grown.reserve(e.size() + 1);
    double carry = b;
    for (const double term : e) {
        double error = 0.0;
        // The operands go in by value, so carry can be both an input and the result.
        TwoSum(carry, term, carry, error);
        // Zero terms are dropped, so the value zero is always the empty expansion, which Sign
        // relies on.
        if (error != 0.0) grown.push_back(error);
    }
    if (carry != 0.0) grown.push_back(carry);
    return grown;
}

Expansion Sum(Expansion e, const Expansion& f) {
    for (const double term : f) e = Grow(e, term);
    return e;
}

Expansion Negated(Expansion e) {
    for (double& term : e) term = -term;
    return e;
}

Expansion Difference(double a, double b) {
    double difference = 0.0, error = 0.0;
    TwoSum(a, -b, difference, error);
    return Grow(Expansion{error}, difference);
}

Expansion Product(const Expansion& e, const Expansion& f) {
    Expansion product;
    for (const double a : e)
        for (const double b : f) {
            const double high = a * b;
            // The fused operation rounds once, so low is the exact rounding error of high, barring
            // underflow.
            const double low = std::fma(a, b, -high);
            product = Grow(Grow(product, low), high);
        }
    return product;
}

int Sign(const Expansion& e) {
    if (e.empty()) return 0;
    return e.back() > 0.0 ? 1 : -1;
}

}  // namespace

namespace exact {

int Orientation(const PlanPoint& a, const PlanPoint& b, const PlanPoint& c) {
    const Expansion left = Product(Difference(a.x, c.x), Difference(b.y, c.y));
    const Expansion right = Product(Difference(a.y, c.y), Difference(b.x, c.x));
    return Sign(Sum(left, Negated(right)));
}

int InCircle(const PlanPoint& a, const PlanPoint& b, const PlanPoint& c, const PlanPoint& d) {
    const Expansion adx = Difference(a.x, d.x), ady = Difference(a.y, d.y);
    const Expansion bdx = Difference(b.x, d.x), bdy = Difference(b.y, d.y);
    const Expansion cdx = Difference(c.x, d.x), cdy = Difference(c.y, d.y);
    const auto lift = [](const Expansion& x, const Expansion& y) {
        return Sum(Product(x, x), Product(y, y));
    };
    const auto cross = [](const Expansion& x1, const Expansion& y1, const Expansion& x2,
                          const Expansion& y2) {
        return Sum(Product(x1, y2), Negated(Product(y1, x2)));
    };
    // The determinant is expanded along the squared distances from d. For a (1,0), b (0,1), c
    // (-1,0) and d (0,0) the three products are 1, 0 and 1, so the sum 2 puts d inside.
    Expansion det = Product(lift(adx, ady), cross(bdx, bdy, cdx, cdy));
    det = Sum(det, Product(lift(bdx, bdy), cross(cdx, cdy, adx, ady)));
    det = Sum(det, Product(lift(cdx, cdy), cross(adx, ady, bdx, bdy)));
    return Sign(det);
}

}  // namespace exact

}  // namespace dtm
