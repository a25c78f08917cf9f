#pragma once
// Interval of reals, bounded on both sides, one side or none, with its own tolerance for
// comparisons at its ends.

#include <concepts>
#include <cstdint>
#include <memory>

#include "geometry/core/Tol.h"

namespace kest::geometry {

struct CImpInterval;

class CInterval {
public:
    explicit CInterval(double tolerance = CContext::gTol.equalPoint());
    // Bounds as passed, not reordered.
    CInterval(double lower, double upper, double tolerance = CContext::gTol.equalPoint());
    // [bound, +inf) when `boundedBelow`, else (-inf, bound]. Only a bool selects this form,
    // so that CInterval(0, 10) means the bounds.
    template <std::same_as<bool> Flag>
    CInterval(Flag boundedBelow, double bound, double tolerance = CContext::gTol.equalPoint())
        : CInterval(tolerance) {
        set(boundedBelow, bound);
    }
    CInterval(const CInterval& other);
    ~CInterval();
    CInterval& operator=(const CInterval& other);

    const double& lowerBound() const;
    const double& upperBound() const;
    const double& tolerance() const;
    // The stored fields whatever the state.
    void getBounds(double& lower, double& upper) const;
    // The upper bound when there is one, else the lower bound when there is one, else 0.
    double element() const;
    // upper - lower when bounded on both sides (negative for reversed bounds), else -1.
    double length() const;
    // Bit 0: bounded above; bit 1: bounded below.
    int state() const;

    CInterval& set(double lower, double upper);
    template <std::same_as<bool> Flag>
    CInterval& set(Flag boundedBelow, double bound) {
        return boundedBelow ? setLower(bound) : setUpper(bound);
    }
    CInterval& set();
    CInterval& setUpper(double upper);
    CInterval& setLower(double lower);
    CInterval& setTolerance(double tolerance);

    bool isBounded() const;
    bool isBoundedAbove() const;
    bool isBoundedBelow() const;
    bool isUnBounded() const;
    bool isSingleton() const;

    bool contains(double value) const;
    bool isEqualAtUpper(double value) const;
    bool isEqualAtLower(double value) const;
    // The interval lies above (>) or below (<) the value.
    bool operator>(double value) const;
    bool operator>=(double value) const;
    bool operator<(double value) const;
    bool operator<=(double value) const;

    bool operator>(const CInterval& other) const;
    bool operator>=(const CInterval& other) const;
    bool operator<(const CInterval& other) const;
    bool operator<=(const CInterval& other) const;
    bool operator==(const CInterval& other) const;
    bool operator!=(const CInterval& other) const;

    // Declared for the interface; they throw the character pointer "not implement".
    bool isContinuousAtUpper(const CInterval& other) const;
    bool isOverlapAtUpper(const CInterval& other, CInterval& overlap) const;
    bool isEqualAtUpper(const CInterval& other) const;
    bool isEqualAtLower(const CInterval& other) const;
    bool isPeriodicallyOn(double period, double& value);

    // Whether this interval holds all of `other`.
    bool contains(const CInterval& other) const;
    bool isIntersectWith(const CInterval& other) const;
    // False, leaving `result` untouched, where isIntersectWith is false.
    bool intersectWith(const CInterval& other, CInterval& result) const;
    bool isDisjoint(const CInterval& other) const;
    // The number of pieces of this interval outside `other` (0, 1 or 2), written to the
    // results in order; pieces no longer than the tolerance are dropped.
    int subtract(const CInterval& other, CInterval& first, CInterval& second) const;
    // The smallest interval holding both.
    void getMerge(const CInterval& other, CInterval& result) const;

protected:
    CInterval(const CImpInterval& record, int tag);

private:
    std::unique_ptr<CImpInterval> m_imp;
    std::int32_t m_tag = 0;
};

inline bool operator>(double value, const CInterval& interval) { return interval < value; }
inline bool operator>=(double value, const CInterval& interval) { return interval <= value; }
inline bool operator<(double value, const CInterval& interval) { return interval > value; }
inline bool operator<=(double value, const CInterval& interval) { return interval >= value; }

}  // namespace kest::geometry
