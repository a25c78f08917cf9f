/*
 * Answers an elevation query in three steps: it selects the marks of one type on the segment,
 * sorts them by surface name and then by distance from the segment's start, and interpolates in
 * the first neighbouring pair that encloses the point. The interpolation depends on that sort.
 * Only a pointer to the caller's vector is held, so changes to the vector show in the next query.
 */
#include "terrain/marks/GroundCalculator.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dtm {

struct GroundCalculator::Impl {
    const std::vector<const CGroundMark*>* marks;
};

namespace {

constexpr double kOnSegment = 1e-6;
// Results at or below this count as no mark, so a real elevation that low is reported as missing
// too.
constexpr double kNoMark = -19999.0;

// The marks of the type on the closed segment from `from` to `to`.
std::vector<const CGroundMark*> MarksOnSegment(const std::vector<const CGroundMark*>& marks,
                                               int type, const AcGePoint2d& from,
                                               const AcGePoint2d& to) {
    const double length = from.distanceTo(to);
    std::vector<const CGroundMark*> selected;
    // A mark is on the segment when its distances to both ends add up to the length. The limit is
    // on that sum, not on the offset: beside the middle of a segment 100 long, a mark 0.007 off
    // still passes (excess about 0.00000098).
    for (const CGroundMark* mark : marks)
        if (mark != nullptr && mark->GetType() == type &&
            std::fabs(length - from.distanceTo(mark->GetPos()) - to.distanceTo(mark->GetPos())) <
                kOnSegment)
            selected.push_back(mark);
    return selected;
}

// The interpolated elevation between the first same-surface pair enclosing the point.
double Interpolate(const std::vector<const CGroundMark*>& sorted, const AcGePoint2d& pnt) {
    constexpr double kNone = std::numeric_limits<double>::lowest();
    // Comparing neighbours is enough because the caller has grouped the marks by surface and
    // ordered each group along the segment.
    for (std::size_t i = 0; i + 1 < sorted.size(); ++i) {
        const CGroundMark& a = *sorted[i];
        const CGroundMark& b = *sorted[i + 1];
        if (a.GetSurface().Compare(b.GetSurface()) != 0) continue;
        const double span = a.GetPos().distanceTo(b.GetPos());
        if (std::fabs(pnt.distanceTo(a.GetPos()) + pnt.distanceTo(b.GetPos()) - span) >= kOnSegment)
            continue;
        // Tested before the span, so coincident marks of equal elevation still give a result.
        if (std::fabs(b.GetMark() - a.GetMark()) < kOnSegment) return a.GetMark();
        const double squaredSpan = span * span;
        // Marks closer than about 0.00003 with different elevations have no usable slope; this
        // ends the search without trying later pairs.
        if (squaredSpan < 1e-9) return kNone;
        const double fromA = pnt.distanceTo(a.GetPos());
        // With marks 100 at distance 0 and 102 at distance 10, a point at 2.5 gives 100 + 2 *
        // sqrt(6.25 / 100) = 100.5.
        return a.GetMark() + (b.GetMark() - a.GetMark()) * std::sqrt(fromA * fromA / squaredSpan);
    }
    return kNone;
}

}  // namespace

GroundCalculator::GroundCalculator(const std::vector<const CGroundMark*>& marks)
    : m_impl(std::make_unique<Impl>(Impl{&marks})) {}

// Defined here because unique_ptr needs the complete Impl to delete it.
GroundCalculator::~GroundCalculator() = default;

GroundCalculator& GroundCalculator::operator=(const GroundCalculator& other) {
    m_impl->marks = other.m_impl->marks;
    return *this;
}

bool GroundCalculator::GetMark(const AcGePoint2d& pnt, double& mark, int type,
                               const AcGePoint2d& from, const AcGePoint2d& to) const {
    std::vector<const CGroundMark*> selected = MarksOnSegment(*m_impl->marks, type, from, to);
    if (selected.empty()) return false;
    std::sort(selected.begin(), selected.end(),
              [&from](const CGroundMark* a, const CGroundMark* b) {
                  const int bySurface = a->GetSurface().Compare(b->GetSurface());
                  if (bySurface != 0) return bySurface < 0;
                  return from.distanceTo(a->GetPos()) < from.distanceTo(b->GetPos());
              });
    // Written even when no pair encloses the point, so callers must check the answer before using
    // the mark.
    mark = Interpolate(selected, pnt);
    return mark > kNoMark;
}

}  // namespace dtm
