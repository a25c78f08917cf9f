#include "warmline/plan-traces/trace/TraceProfileMarks.h"

#include "warmline/shell/PointHelpers.h"

namespace wl::plan {

using HeatingMainType::StartProfIdent;

namespace {

bool IsEndOf(const CPoint2d& point, const CHeatMainSegment& segment) {
    return IsEqualPoint(point, segment.GetStart()) || IsEqualPoint(point, segment.GetEnd());
}

StartProfIdent Other(StartProfIdent mark) {
    return mark == HeatingMainType::kBeginsAtStart ? HeatingMainType::kBeginsAtEnd
                                                   : HeatingMainType::kBeginsAtStart;
}

// The mark of a profile of one of the two on the merged segment, given what a profile that
// begins at its start becomes at a joint at its start and at its end; one that begins at its
// end becomes the other. The end test wins when both ends are joints.
StartProfIdent MergedMark(StartProfIdent mark, bool startIsJoint, bool endIsJoint,
                          StartProfIdent atStartJoint, StartProfIdent atEndJoint) {
    if (mark == HeatingMainType::kContinues || !(startIsJoint || endIsJoint)) return mark;
    const StartProfIdent begun = endIsJoint ? atEndJoint : atStartJoint;
    return mark == HeatingMainType::kBeginsAtStart ? begun : Other(begun);
}

}  // namespace

void SplitProfileMarks(const CHeatMainSegment::ProfIdentMap& marks,
                       CHeatMainSegment::ProfIdentMap& first,
                       CHeatMainSegment::ProfIdentMap& second) {
    first.clear();
    second.clear();
    for (const auto& [name, mark] : marks) {
        first[name] = mark == HeatingMainType::kBeginsAtEnd ? HeatingMainType::kContinues : mark;
        second[name] = mark == HeatingMainType::kBeginsAtStart ? HeatingMainType::kContinues : mark;
    }
}

CHeatMainSegment::ProfIdentMap MergeProfileMarks(const CHeatMainSegment& segment,
                                                 const CHeatMainSegment& neighbour) {
    CHeatMainSegment::ProfIdentMap merged;
    const bool startJoint = IsEndOf(segment.GetStart(), neighbour);
    const bool endJoint = IsEndOf(segment.GetEnd(), neighbour);
    // The segment's own: a joint at its start turns the profile round, one at its end keeps it.
    for (const auto& [name, mark] : segment.GetProfIdentMap())
        merged[name] = MergedMark(mark, startJoint, endJoint, HeatingMainType::kBeginsAtEnd,
                                  HeatingMainType::kBeginsAtStart);
    const bool uStartJoint = IsEndOf(neighbour.GetStart(), segment);
    const bool uEndJoint = IsEndOf(neighbour.GetEnd(), segment);
    for (const auto& [name, mark] : neighbour.GetProfIdentMap()) {
        const auto held = merged.find(name);
        if (held != merged.end() && held->second != HeatingMainType::kContinues) continue;
        merged[name] = MergedMark(mark, uStartJoint, uEndJoint, HeatingMainType::kBeginsAtStart,
                                  HeatingMainType::kBeginsAtEnd);
    }
    return merged;
}

}  // namespace wl::plan
