// Selected traces aligned through an anchor point, each keeping its incline: those before
// the anchor chained toward the profile start, those after toward its end.

#include <algorithm>

#include "platform/ed/CommandLine.h"
#include "profile/info/ProfInfo.h"
#include "warmline/profile-trace/TraceCollection.h"

namespace wl::profile {

namespace {

constexpr const wchar_t* kNotATrace = L"\nУказанный объект не является трассой!";

// The trace's marks on the line through the point with the slope, at its own stations; the
// trace is left as it was when the profile gives no line.
bool LayOnLine(const CProfInfo& info, CProfTrace& trace, const kest::geometry::CPoint2d& point,
               double slope) {
    // The marks are changed on a copy, which reaches the trace only through SetSegment after both
    // points are found.
    CHeatMainSegment segment = *trace.GetSegment();
    kest::geometry::CPoint2d& start = segment.GetProfStart4M();
    kest::geometry::CPoint2d& end = segment.GetProfEnd4M();
    AcGePoint2d first, second;
    // The stations go in as limits and two drawing points come out. Only their marks are read
    // back, so the trace moves up or down but never along the profile.
    if (!info.GetLineByInclineCrossPnt(first, second, AcGePoint2d(point.x, point.y), slope, start.x,
                                       end.x))
        return false;
    start.y = info.GetProfMark(first);
    end.y = info.GetProfMark(second);
    trace.SetSegment(segment);
    return true;
}

}  // namespace

void CProfTraceCollection::AlignTraces(const CProfInfo& info, const AcDbObjectIdArray& ids,
                                       const kest::geometry::CPoint2d& anchor) {
    std::vector<AlignEntry> before, after;
    for (int i = 0; i < ids.length(); ++i) {
        if (!Find(ids[i])) {
            acutPrintf(kNotATrace);
            continue;
        }
        const CHeatMainSegment& segment = *GetCurrent()->GetSegment();
        const double a = segment.GetProfStart().x, b = segment.GetProfEnd().x, d = anchor.x;
        const AlignEntry entry{ids[i], a};
        // With the anchor at 50, a trace from 40 to 60 joins both chains, as each of its ends
        // starts one. One from 10 to 30 goes before (40 > -20) and one from 70 to 90 after (-20 >
        // 40 fails). A vertical trace at the anchor itself compares 0 with 0 and goes after.
        if (a < d && d < b) {
            before.push_back(entry);
            after.push_back(entry);
        } else if (d - a > b - d) {
            before.push_back(entry);
        } else {
            after.push_back(entry);
        }
    }
    // Both lists run outward from the anchor by start station, since each trace is laid through
    // the end of the one handled before it.
    std::stable_sort(before.begin(), before.end(),
                     [](const auto& x, const auto& y) { return x.second > y.second; });
    std::stable_sort(after.begin(), after.end(),
                     [](const auto& x, const auto& y) { return x.second < y.second; });
    SetInclineChain(info, before, true, anchor);
    SetInclineChain(info, after, false, anchor);
}

// The anchor is taken by value because it moves along the chain; the caller needs its own
// unchanged for the second chain.
void CProfTraceCollection::SetInclineChain(const CProfInfo& info,
                                           const std::vector<AlignEntry>& entries, bool towardStart,
                                           kest::geometry::CPoint2d anchor) {
    for (const auto& [id, station] : entries) {
        // Find also selects the trace that GetCurrent returns, so it has to succeed first.
        if (!Find(id)) {
            acutPrintf(kNotATrace);
            continue;
        }
        CProfTrace* trace = GetCurrent();
        LayOnLine(info, *trace, anchor, trace->GetSegment()->GetIncline());
        UpdateObject(trace);
        // Read after the trace is laid, so the next one joins the new end and not the old.
        const CHeatMainSegment& segment = *trace->GetSegment();
        anchor = towardStart ? segment.GetProfStart() : segment.GetProfEnd();
    }
}

// Unlike a chain, every trace here is laid on the same line through one fixed point, so the order
// of the ids doesn't matter.
void CProfTraceCollection::SetIncline(const CProfInfo& info, const AcDbObjectIdArray& ids,
                                      const kest::geometry::CPoint2d& point, double slope) {
    for (int i = 0; i < ids.length(); ++i) {
        if (!Find(ids[i])) {
            acutPrintf(kNotATrace);
            continue;
        }
        CProfTrace* trace = GetCurrent();
        if (LayOnLine(info, *trace, point, slope)) UpdateObject(trace);
    }
}

}  // namespace wl::profile
