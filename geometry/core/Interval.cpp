/*
 * Implements an interval whose bounds, tolerance and two-bit state live in a heap record owned by
 * the object. The state tells which of the stored numbers count, and the setters update both
 * together. The set operations fold the two states into one code through pairCode and switch on
 * it, so a change to the state bits affects every such table. intersectWith relies on
 * isIntersectWith to turn away empty and corrupt pairs before it writes. Results go into intervals
 * supplied by the caller, which may be the operands themselves, so the inputs are copied or
 * reduced to locals before the first write.
 */
#include "geometry/core/Interval.h"

#include <algorithm>
#include <cmath>

#include "geometry/core/imp/ImpInterval.h"
#include "geometry/core/imp/NotImplemented.h"

namespace kest::geometry {

namespace {

// a and b are within t of each other (strictly); a tolerance of 0 makes nothing equal.
bool near(double a, double b, double t) {
    // NaN fails both comparisons and is near nothing. With t = 0.1, 5 and 5.05 are near, 5 and 5.2
    // are not.
    const double d = a - b;
    return d < t && d > -t;
}

// p may exceed q by less than t: with t = 0.1, 5.05 passes against 5 and 5.2 does not.
bool belowOrNear(double p, double q, double t) { return p < q || near(p, q, t); }

// Bounds reversed by less than the interval's own tolerance still count as proper; [5, 0] with a
// small tolerance does not.
bool isProper(const CImpInterval& i) {
    return i.lower < i.upper || near(i.lower, i.upper, i.tolerance);
}

// The inequality holds and the two are apart by more than the global point tolerance.
bool clearlyAbove(double a, double b) { return a > b && !near(a, b, CContext::gTol.equalPoint()); }

// Code of the pair (this state, other state) for the two-interval tables; above 15 when a
// state is corrupt.
int pairCode(const CImpInterval& t, const CImpInterval& o) {
    // The range check keeps the codes unique: without it states (0, 5) would give 5, the code of
    // (1, 1).
    if (t.state < 0 || t.state > 3 || o.state < 0 || o.state > 3) return 16;
    return 4 * t.state + o.state;
}

// Must use the same formula as pairCode; it is constexpr so that it can form case labels. States
// (2, 3) give 11.
constexpr int code(int thisState, int otherState) { return 4 * thisState + otherState; }

}  // namespace

CInterval::CInterval(double tolerance) : m_imp(std::make_unique<CImpInterval>()) {
    m_imp->tolerance = tolerance;
}

// Delegating first creates the record that set then writes to.
CInterval::CInterval(double lower, double upper, double tolerance) : CInterval(tolerance) {
    set(lower, upper);
}

CInterval::CInterval(const CInterval& other)
    : m_imp(std::make_unique<CImpInterval>(*other.m_imp)) {}

CInterval::CInterval(const CImpInterval& record, int tag)
    : m_imp(std::make_unique<CImpInterval>(record)), m_tag(tag) {}

// Defined here because the header only forward-declares CImpInterval, and unique_ptr needs the
// complete type to delete it.
CInterval::~CInterval() = default;

CInterval& CInterval::operator=(const CInterval& other) {
    // The contents are copied into the existing record, which is not replaced, so references
    // handed out by lowerBound and its siblings stay valid and show the new values.
    if (this != &other) {
        *m_imp = *other.m_imp;
        m_tag = other.m_tag;
    }
    return *this;
}

const double& CInterval::lowerBound() const { return m_imp->lower; }
const double& CInterval::upperBound() const { return m_imp->upper; }
const double& CInterval::tolerance() const { return m_imp->tolerance; }

void CInterval::getBounds(double& lower, double& upper) const {
    lower = m_imp->lower;
    upper = m_imp->upper;
}

double CInterval::element() const {
    if (isBoundedAbove()) return m_imp->upper;
    if (isBoundedBelow()) return m_imp->lower;
    return 0.0;
}

double CInterval::length() const { return isBounded() ? m_imp->upper - m_imp->lower : -1.0; }

int CInterval::state() const { return m_imp->state; }

CInterval& CInterval::set(double lower, double upper) {
    m_imp->lower = lower;
    m_imp->upper = upper;
    // The state is overwritten, not combined, so earlier half-bounded settings are forgotten. The
    // tolerance stays as it was.
    m_imp->state = CImpInterval::kBounded;
    return *this;
}

// Makes the interval the whole line but keeps its tolerance. The set operations call it first to
// clear state bits that setUpper and setLower would otherwise keep.
CInterval& CInterval::set() {
    m_imp->lower = 0.0;
    m_imp->upper = 0.0;
    m_imp->state = 0;
    return *this;
}

CInterval& CInterval::setUpper(double upper) {
    // A lower bound already held is kept; a lone upper bound stores 0 below it.
    if (!isBoundedBelow()) m_imp->lower = 0.0;
    m_imp->upper = upper;
    // The bit is added to the state, so setLower(2) followed by setUpper(5) yields the bounded [2,
    // 5].
    m_imp->state |= CImpInterval::kBoundedAbove;
    return *this;
}

CInterval& CInterval::setLower(double lower) {
    // An upper bound already held is kept; a lone lower bound is stored in both fields.
    if (!isBoundedAbove()) m_imp->upper = lower;
    m_imp->lower = lower;
    m_imp->state |= CImpInterval::kBoundedBelow;
    return *this;
}

CInterval& CInterval::setTolerance(double tolerance) {
    m_imp->tolerance = tolerance;
    return *this;
}

bool CInterval::isBounded() const { return m_imp->state == CImpInterval::kBounded; }
// A bit test, so it also holds for an interval bounded on both sides.
bool CInterval::isBoundedAbove() const { return m_imp->state & CImpInterval::kBoundedAbove; }
bool CInterval::isBoundedBelow() const { return m_imp->state & CImpInterval::kBoundedBelow; }
bool CInterval::isUnBounded() const { return m_imp->state == 0; }

bool CInterval::isSingleton() const {
    // The absolute value lets slightly reversed bounds qualify as well.
    return isBounded() && std::fabs(m_imp->upper - m_imp->lower) < m_imp->tolerance;
}

bool CInterval::contains(double x) const {
    // The names bind to the record's fields in declaration order, so reordering the fields of
    // CImpInterval would silently change their meaning here.
    const auto& [l, u, t, state] = *m_imp;
    switch (state) {
        case 0:
            return true;
        case CImpInterval::kBoundedAbove:
            return x < u || near(x, u, t);
        case CImpInterval::kBoundedBelow:
            return x > l || near(x, l, t);
        case CImpInterval::kBounded:
            // Reversed bounds are accepted: for (10, 0), the value 5 lies between the smaller 0
            // and the larger 10. Values just outside either end pass through the tolerance.
            return (std::min(l, u) < x && x < std::max(l, u)) || near(x, l, t) || near(x, u, t);
        default:
            return false;
    }
}

bool CInterval::isEqualAtUpper(double x) const {
    // The state has to be checked first, because setLower(3) alone also stores 3 in the upper
    // field, which is no real end.
    return isBoundedAbove() && near(x, m_imp->upper, m_imp->tolerance);
}

bool CInterval::isEqualAtLower(double x) const {
    return isBoundedBelow() && near(x, m_imp->lower, m_imp->tolerance);
}

bool CInterval::operator>(double x) const {
    const auto& [l, u, t, state] = *m_imp;
    if (state == CImpInterval::kBoundedBelow) return x < l;
    // Both bounds are tested because they may be stored in reverse.
    if (state == CImpInterval::kBounded) return x < l && x < u;
    // Without a lower bound the interval reaches down without limit and cannot lie above a value.
    return false;
}

bool CInterval::operator>=(double x) const {
    const auto& [l, u, t, state] = *m_imp;
    // Computed before the state is known; the result is used only in the states that have a lower
    // bound.
    const bool lowerHolds = l > x || near(x, l, t);
    if (state == CImpInterval::kBoundedBelow) return lowerHolds;
    if (state == CImpInterval::kBounded) return lowerHolds && (u > x || near(x, u, t));
    return false;
}

bool CInterval::operator<(double x) const {
    const auto& [l, u, t, state] = *m_imp;
    if (state == CImpInterval::kBoundedAbove) return x > u;
    if (state == CImpInterval::kBounded) return x > l && x > u;
    return false;
}

bool CInterval::operator<=(double x) const {
    const auto& [l, u, t, state] = *m_imp;
    // With tolerance 0.1, [2, 5] <= 4.95 holds: 4.95 is near the upper bound 5 and above the lower
    // bound 2.
    const bool upperHolds = x > u || near(x, u, t);
    if (state == CImpInterval::kBoundedAbove) return upperHolds;
    if (state == CImpInterval::kBounded) return (x > l || near(x, l, t)) && upperHolds;
    return false;
}

bool CInterval::operator>(const CInterval& other) const {
    const CImpInterval& t = *m_imp;
    const CImpInterval& o = *other.m_imp;
    // Both ends must lie higher, but the intervals may overlap: [1, 5] > [0, 4] holds. Nested
    // intervals such as [0, 10] and [2, 5] are unordered, with neither > nor < true.
    if (t.state == CImpInterval::kBounded) return t.lower > o.lower && t.upper > o.upper;
    if (t.state == CImpInterval::kBoundedBelow) return t.lower > o.lower;
    return false;
}

bool CInterval::operator>=(const CInterval& other) const {
    const CImpInterval& t = *m_imp;
    const CImpInterval& o = *other.m_imp;
    if (t.state == CImpInterval::kBounded) return t.lower >= o.lower && t.upper >= o.upper;
    if (t.state == CImpInterval::kBoundedBelow) {
        return t.lower >= o.lower || near(o.lower, t.lower, t.tolerance);
    }
    return false;
}

bool CInterval::operator<(const CInterval& other) const {
    const CImpInterval& t = *m_imp;
    const CImpInterval& o = *other.m_imp;
    if (t.state == CImpInterval::kBounded) return o.lower > t.lower && o.upper > t.upper;
    if (t.state == CImpInterval::kBoundedAbove) return o.upper > t.upper;
    return false;
}

bool CInterval::operator<=(const CInterval& other) const {
    const CImpInterval& t = *m_imp;
    const CImpInterval& o = *other.m_imp;
    if (t.state == CImpInterval::kBounded) return o.lower >= t.lower && o.upper >= t.upper;
    if (t.state == CImpInterval::kBoundedAbove) {
        return o.upper >= t.upper || near(o.upper, t.upper, t.tolerance);
    }
    return false;
}

bool CInterval::operator==(const CInterval& other) const {
    const CImpInterval& t = *m_imp;
    const CImpInterval& o = *other.m_imp;
    // The left operand's tolerance decides; the other's is not consulted.
    const double e = t.tolerance;
    if (t.state == 0) return o.state == 0;
    if (t.state == CImpInterval::kBounded && o.state == CImpInterval::kBounded) {
        return near(t.lower, o.lower, e) && near(t.upper, o.upper, e);
    }
    // A half-bounded interval equals one whose matching end is the same.
    if ((t.state & o.state & CImpInterval::kBoundedAbove) != 0) return near(t.upper, o.upper, e);
    if ((t.state & o.state & CImpInterval::kBoundedBelow) != 0) return near(t.lower, o.lower, e);
    return false;
}

bool CInterval::operator!=(const CInterval& other) const { return !(*this == other); }

bool CInterval::isContinuousAtUpper(const CInterval&) const { throwNotImplementedInterval(); }

bool CInterval::isOverlapAtUpper(const CInterval&, CInterval&) const {
    throwNotImplementedInterval();
}

bool CInterval::isEqualAtUpper(const CInterval&) const { throwNotImplementedInterval(); }

bool CInterval::isEqualAtLower(const CInterval&) const { throwNotImplementedInterval(); }

bool CInterval::isPeriodicallyOn(double, double&) { throwNotImplementedInterval(); }

bool CInterval::contains(const CInterval& other) const {
    const CImpInterval& t = *m_imp;
    const CImpInterval& o = *other.m_imp;
    const double e = t.tolerance;
    switch (pairCode(t, o)) {
        case code(0, 0):
        case code(0, 1):
        case code(0, 2):
        case code(0, 3):
            return true;
        case code(1, 1):
        case code(1, 3):
            // Both reach down without limit or the other stops earlier, so the upper ends alone
            // decide.
            return belowOrNear(o.upper, t.upper, e);
        case code(2, 2):
        case code(2, 3):
            return belowOrNear(t.lower, o.lower, e);
        case code(3, 3):
            return belowOrNear(t.lower, o.lower, e) && belowOrNear(o.upper, t.upper, e);
        // The remaining pairs have the other interval running to infinity on a side where this one
        // ends, as (-inf, 5] against [2, +inf). A corrupt state also lands here.
        default:
            return false;
    }
}

bool CInterval::isIntersectWith(const CInterval& other) const {
    const CImpInterval& t = *m_imp;
    const CImpInterval& o = *other.m_imp;
    switch (pairCode(t, o)) {
        case code(0, 0):
        case code(0, 1):
        case code(0, 2):
        case code(1, 0):
        case code(1, 1):
        case code(2, 0):
        case code(2, 2):
            // An unbounded side or two half-lines in the same direction always leave common
            // points, so no numbers are compared.
            return true;
        case code(0, 3):
            // The whole line meets any bounded interval except one that is reversed beyond its
            // tolerance and so holds nothing.
            return isProper(o);
        case code(1, 2):
            // Opposite half-lines meet when the lower end does not pass the upper one: (-inf, 5]
            // and [3, +inf) share [3, 5].
            return belowOrNear(o.lower, t.upper, o.tolerance);
        case code(1, 3):
            return isProper(o) && belowOrNear(o.lower, t.upper, o.tolerance);
        case code(2, 1):
            return belowOrNear(t.lower, o.upper, t.tolerance);
        case code(2, 3):
            return isProper(o) && belowOrNear(t.lower, o.upper, o.tolerance);
        case code(3, 0):
            return isProper(t);
        case code(3, 1):
            return isProper(t) && belowOrNear(t.lower, o.upper, t.tolerance);
        case code(3, 2):
            return isProper(t) && belowOrNear(o.lower, t.upper, t.tolerance);
        case code(3, 3):
            // For [0, 5] and [5, 9] both sides are 5, so a positive tolerance makes touching
            // count. No isProper test is needed, since a reversed operand such as [5, 0] already
            // pushes the left side to at least 5 and the right side to at most 0.
            return belowOrNear(std::max(t.lower, o.lower), std::min(t.upper, o.upper), t.tolerance);
        default:
            return false;
    }
}

bool CInterval::intersectWith(const CInterval& other, CInterval& result) const {
    // This also rejects corrupt states, which is why the switch below has no default branch.
    if (!isIntersectWith(other)) return false;
    // Copies: the result may be one of the two operands.
    const CImpInterval t = *m_imp;
    const CImpInterval o = *other.m_imp;
    // Half-bounded results are built on a reset result, so what it held does not leak in.
    switch (pairCode(t, o)) {
        case code(0, 0):
            result.set();
            break;
        case code(0, 1):
            result.set().setUpper(o.upper);
            break;
        case code(0, 2):
            result.set().setLower(o.lower);
            break;
        case code(0, 3):
            // Against the whole line the bounded operand comes back with its tolerance as well;
            // the other branches leave the tolerance of the result alone.
            result.set(o.lower, o.upper).setTolerance(o.tolerance);
            break;
        case code(1, 0):
            result.set().setUpper(t.upper);
            break;
        case code(1, 1):
            result.set().setUpper(std::min(t.upper, o.upper));
            break;
        case code(1, 2):
            result.set(o.lower, t.upper);
            break;
        case code(1, 3):
            result.set(o.lower, std::min(o.upper, t.upper));
            break;
        case code(2, 0):
            result.set().setLower(t.lower);
            break;
        case code(2, 1):
            result.set(t.lower, o.upper);
            break;
        case code(2, 2):
            result.set().setLower(std::max(t.lower, o.lower));
            break;
        case code(2, 3):
            result.set(std::max(o.lower, t.lower), o.upper);
            break;
        case code(3, 0):
            result.set(t.lower, t.upper).setTolerance(t.tolerance);
            break;
        case code(3, 1):
            result.set(t.lower, std::min(t.upper, o.upper));
            break;
        case code(3, 2):
            result.set(std::max(t.lower, o.lower), t.upper);
            break;
        case code(3, 3):
            // Operands that meet only within the tolerance give slightly reversed bounds: with
            // tolerance 0.1, [0, 5] and [5.05, 9] yield lower 5.05 and upper 5.
            result.set(std::max(t.lower, o.lower), std::min(t.upper, o.upper));
            break;
    }
    return true;
}

bool CInterval::isDisjoint(const CInterval& other) const {
    const CImpInterval& t = *m_imp;
    const CImpInterval& o = *other.m_imp;
    // Bounds are put in order here, so (9, 5) is treated as [5, 9], whereas isIntersectWith takes
    // them as stored.
    const double tMin = std::min(t.lower, t.upper);
    const double tMax = std::max(t.lower, t.upper);
    const double oMin = std::min(o.lower, o.upper);
    const double oMax = std::max(o.lower, o.upper);
    switch (pairCode(t, o)) {
        case code(1, 2):
            // Two opposite half-lines are compared exactly; the pairs with a bounded interval need
            // a gap of at least the global tolerance.
            return o.lower > t.upper;
        case code(1, 3):
            return clearlyAbove(oMin, t.upper);
        case code(2, 1):
            return t.lower > o.upper;
        case code(2, 3):
            return clearlyAbove(t.lower, oMax);
        case code(3, 1):
            return clearlyAbove(tMin, o.upper);
        case code(3, 2):
            return clearlyAbove(o.lower, tMax);
        case code(3, 3):
            // For [0, 5] and [7, 9] the larger minimum is 7 and the smaller maximum is 5, so there
            // is a gap of 2.
            return clearlyAbove(std::max(tMin, oMin), std::min(tMax, oMax));
        default:
            // Pairs with the whole line, or with half-lines in the same direction, always overlap.
            return false;
    }
}

// Pieces are closed, so they keep the end they share with the removed part. An output is written
// only if the returned count covers it; otherwise it keeps its old content.
int CInterval::subtract(const CInterval& other, CInterval& first, CInterval& second) const {
    const CImpInterval& t = *m_imp;
    const CImpInterval& o = *other.m_imp;
    const double e = t.tolerance;
    // The ends are copied because first may be one of the operands, and writing it would change
    // numbers still needed for second.
    const double tl = t.lower;
    const double tu = t.upper;
    const double ol = o.lower;
    const double ou = o.upper;
    // Half-bounded pieces are built on a reset result, as in intersectWith.
    auto below = [](CInterval& piece, double upper) { piece.set().setUpper(upper); };
    auto above = [](CInterval& piece, double lower) { piece.set().setLower(lower); };
    switch (pairCode(t, o)) {
        case code(0, 0):
        case code(1, 0):
        case code(2, 0):
        case code(3, 0):
            // Removing the whole line leaves nothing.
            return 0;
        case code(0, 1):
            above(first, ou);
            return 1;
        case code(0, 2):
            below(first, ol);
            return 1;
        case code(0, 3):
            below(first, ol);
            above(second, ou);
            return 2;
        case code(1, 1):
            if (tu < ou || near(tu, ou, e)) return 0;
            // (-inf, 8] without (-inf, 5] leaves [5, 8].
            first.set(ou, tu);
            return 1;
        case code(1, 2):
            // (-inf, 8] without [5, +inf) leaves (-inf, 5]; if the other began at 9, the smaller
            // end 8 would keep this interval whole.
            below(first, std::min(tu, ol));
            return 1;
        case code(1, 3):
            // The other interval starts above this one, so nothing is removed.
            if (tu < ol) {
                below(first, tu);
                return 1;
            }
            below(first, ol);
            // Here the upper end lies inside the removed part, so no second piece remains.
            // Otherwise (-inf, 10] without [2, 6] gives (-inf, 2] and [6, 10].
            if (tu < ou) return 1;
            second.set(ou, tu);
            return 2;
        case code(2, 1):
            // The larger end wins: [3, +inf) without (-inf, 5] leaves [5, +inf), while removing
            // (-inf, 1] leaves it whole.
            above(first, std::max(tl, ou));
            return 1;
        case code(2, 2):
            if (tl > ol || near(ol, tl, e)) return 0;
            first.set(tl, ol);
            return 1;
        case code(2, 3):
            if (tl > ou) {
                above(first, tl);
                return 1;
            }
            // The start lies inside the removed part: [4, +inf) without [2, 6] leaves [6, +inf).
            if (tl > ol) {
                above(first, ou);
                return 1;
            }
            // The removed part lies further up: [0, +inf) without [2, 6] gives [0, 2] and [6,
            // +inf).
            first.set(tl, ol);
            above(second, ou);
            return 2;
        case code(3, 1):
            if (tl > ou) {
                first.set(tl, tu);
                return 1;
            }
            // [2, 9] without (-inf, 20] leaves nothing, while removing (-inf, 4] leaves [4, 9].
            if (tu < ou) return 0;
            first.set(ou, tu);
            return 1;
        case code(3, 2):
            if (tu < ol) {
                first.set(tl, tu);
                return 1;
            }
            // [2, 9] without [5, +inf) leaves [2, 5]; a start at or above the other's lower end
            // leaves nothing.
            if (tl < ol) {
                first.set(tl, ol);
                return 1;
            }
            return 0;
        case code(3, 3): {
            // The two do not meet, so this interval survives whole, unless it is itself no longer
            // than the tolerance.
            if (tl > ou || ol > tu) {
                if (std::fabs(tl - tu) <= e) return 0;
                first.set(tl, tu);
                return 1;
            }
            // The other covers the upper end: [0, 5] without [3, 9] leaves [0, 3].
            if (ol > tl && ou > tu) {
                if (std::fabs(tl - ol) <= e) return 0;
                first.set(tl, ol);
                return 1;
            }
            if (ol > tl) {
                // The next kept piece takes the next free slot, so a lone right-hand piece lands
                // in first. With tolerance 0.1, [0, 10] without [0.05, 6] drops the left sliver
                // and returns 1 with first = [6, 10].
                CInterval* const results[] = {&first, &second};
                int count = 0;
                if (std::fabs(tl - ol) > e) results[count++]->set(tl, ol);
                if (std::fabs(ou - tu) > e) results[count++]->set(ou, tu);
                return count;
            }
            // At this point the other starts at or below this one. It either covers everything, or
            // leaves the upper part: [3, 10] without [0, 6] gives [6, 10].
            if (ou > tu || std::fabs(ou - tu) <= e) return 0;
            first.set(ou, tu);
            return 1;
        }
        default:
            // Reached only when a state is corrupt; neither output is written.
            return -1;
    }
}

void CInterval::getMerge(const CInterval& other, CInterval& result) const {
    const CImpInterval& t = *m_imp;
    const CImpInterval& o = *other.m_imp;
    // Taken before any write, because result may be one of the operands. Where a side is unbounded
    // the matching value means nothing and is not used.
    const double lowest = std::min(t.lower, o.lower);
    const double highest = std::max(t.upper, o.upper);
    // There is no default branch, so a corrupt state leaves the result as it was. The result keeps
    // its own tolerance in every case.
    switch (pairCode(t, o)) {
        case code(3, 3):
            result.set(lowest, highest);
            break;
        case code(2, 2):
        case code(2, 3):
        case code(3, 2):
            // One operand has no upper end, so neither does the merge: [4, +inf) with [1, 2] gives
            // [1, +inf), gap included.
            result.set().setLower(lowest);
            break;
        case code(1, 1):
        case code(1, 3):
        case code(3, 1):
            result.set().setUpper(highest);
            break;
        case code(0, 0):
        case code(0, 1):
        case code(0, 2):
        case code(0, 3):
        case code(1, 0):
        case code(2, 0):
        case code(3, 0):
        case code(1, 2):
        case code(2, 1):
            // Together the operands run to infinity both ways, so even (-inf, 1] and [5, +inf)
            // merge to the whole line despite the gap.
            result.set();
            break;
    }
}

}  // namespace kest::geometry
