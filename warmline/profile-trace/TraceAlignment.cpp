// Selected traces aligned through an anchor point, each keeping its incline: those before
// the anchor chained toward the profile start, those after toward its end.

#include <algorithm>

#include "platform/ed/CommandLine.h"
#include "profile/info/ProfInfo.h"
#include "warmline/profile-trace/TraceCollection.h"

namespace wl::profile {

namespace {

constexpr const wchar_t* kNotATrace = L"\nУказанный объект не является трассой!";

// The trace's marks on the line through the point with the slope, at its own stations.
void LayOnLine(const CProfInfo& info, CHeatMainSegment& segment,
               const kest::geometry::CPoint2d& point, double slope) {
    kest::geometry::CPoint2d& start = segment.GetProfStart4M();
    kest::geometry::CPoint2d& end = segment.GetProfEnd4M();
    AcGePoint2d first, second;
    info.GetLineByInclineCrossPnt(first, second, AcGePoint2d(point.x, point.y), slope, start.x,
                                  end.x);
    start.y = info.GetProfMark(first);
    end.y = info.GetProfMark(second);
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
        if (a < d && d < b) {
            before.push_back(entry);
            after.push_back(entry);
        } else if (d - a > b - d) {
            before.push_back(entry);
        } else {
            after.push_back(entry);
        }
    }
    std::stable_sort(before.begin(), before.end(),
                     [](const auto& x, const auto& y) { return x.second > y.second; });
    std::stable_sort(after.begin(), after.end(),
                     [](const auto& x, const auto& y) { return x.second < y.second; });
    AlignChain(info, before, true, anchor);
    AlignChain(info, after, false, anchor);
}

void CProfTraceCollection::AlignChain(const CProfInfo& info, const std::vector<AlignEntry>& entries,
                                      bool towardStart, kest::geometry::CPoint2d anchor) {
    for (const auto& [id, station] : entries) {
        if (!Find(id)) {
            acutPrintf(kNotATrace);
            continue;
        }
        CProfTrace* trace = GetCurrent();
        CHeatMainSegment& segment = *trace->GetSegment();
        LayOnLine(info, segment, anchor, segment.GetIncline());
        UpdateObject(trace);
        anchor = towardStart ? segment.GetProfStart() : segment.GetProfEnd();
    }
}

void CProfTraceCollection::AlignTracesToLine(const CProfInfo& info, const AcDbObjectIdArray& ids,
                                             const kest::geometry::CPoint2d& point, double slope) {
    for (int i = 0; i < ids.length(); ++i) {
        if (!Find(ids[i])) {
            acutPrintf(kNotATrace);
            continue;
        }
        CProfTrace* trace = GetCurrent();
        LayOnLine(info, *trace->GetSegment(), point, slope);
        UpdateObject(trace);
    }
}

}  // namespace wl::profile
