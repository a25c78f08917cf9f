#include "warmline/profile-trace/TraceStations.h"

#include <algorithm>
#include <cmath>

#include "warmline/profile-trace/ProfTrace.h"

namespace wl::profile {

namespace {

constexpr double kSameStation = 1e-6;
constexpr double kCoverTolerance = 5e-7;

bool Covers(const CHeatMainSegment& segment, double station, double tolerance) {
    return segment.GetProfStart().x - tolerance <= station &&
           segment.GetProfEnd().x + tolerance >= station;
}

CProfTrace* FirstCovering(const TraceList& traces, double station, double tolerance) {
    const auto found = std::find_if(traces.begin(), traces.end(), [&](const auto& trace) {
        return Covers(*trace->GetSegment(), station, tolerance);
    });
    return found == traces.end() ? nullptr : found->get();
}

}  // namespace

bool IsVerticalTrace(const CHeatMainSegment& segment) {
    return std::fabs(segment.GetProfEnd().x - segment.GetProfStart().x) <= kSameStation;
}

bool IsBeforeByStation(const CHeatMainSegment& a, const CHeatMainSegment& b) {
    const double as = a.GetProfStart().x, bs = b.GetProfStart().x;
    if (std::fabs(as - bs) >= kSameStation) return as < bs;
    return a.GetProfEnd().x < b.GetProfEnd().x;
}

bool IsBeforeByStation(const CProfTrace& a, const CProfTrace& b) {
    return IsBeforeByStation(*a.GetSegment(), *b.GetSegment());
}

double InterpolateY(const kest::geometry::CPoint2d& p1, const kest::geometry::CPoint2d& p2,
                    const kest::geometry::CPoint2d& p) {
    if (std::fabs(p2.x - p1.x) < kSameStation) return p1.y;
    return p1.y + (p2.y - p1.y) * (p.x - p1.x) / (p2.x - p1.x);
}

bool GetTraceMark(const TraceList& traces, kest::geometry::CPoint2d& point, bool withoutChannel) {
    const CProfTrace* trace = FirstCovering(traces, point.x, kCoverTolerance);
    if (trace == nullptr) return false;
    const CHeatMainSegment& segment = *trace->GetSegment();
    const kest::geometry::CPoint2d& start = segment.GetProfStart();
    const kest::geometry::CPoint2d& end = segment.GetProfEnd();
    if (IsVerticalTrace(segment)) {
        point.y = std::max(start.y, end.y);
        return true;
    }
    point.y = InterpolateY(start, end, point);
    if (!withoutChannel) point.y += segment.GetChanelHeight();
    return true;
}

bool GetTraceMarksAt(const TraceList& traces, TraceMarkList& marks,
                     const kest::geometry::CPoint2d& point, bool withoutChannel) {
    for (const auto& trace : traces) {
        const CHeatMainSegment& segment = *trace->GetSegment();
        if (IsVerticalTrace(segment) || !Covers(segment, point.x, kSameStation)) continue;
        double mark = InterpolateY(segment.GetProfStart(), segment.GetProfEnd(), point);
        if (!withoutChannel) mark += segment.GetChanelHeight();
        marks.emplace_back(mark, segment);
    }
    return !marks.empty();
}

bool TransferTraceMarks(const TraceList& traces, double profileLength, CHeatMainSegment& segment) {
    kest::geometry::CPoint2d& start = segment.GetProfStart4M();
    kest::geometry::CPoint2d& end = segment.GetProfEnd4M();
    const double middle = (start.x + end.x) / 2;
    if (middle <= 0 || middle > profileLength) return false;
    const double relative = middle / profileLength;
    double reach = 0;
    for (const auto& trace : traces)
        reach = std::max(
            {reach, trace->GetSegment()->GetProfStart().x, trace->GetSegment()->GetProfEnd().x});
    if (reach <= 0) return false;
    const auto old = std::find_if(traces.begin(), traces.end(), [&](const auto& trace) {
        const CHeatMainSegment& laid = *trace->GetSegment();
        return laid.GetProfStart().x / reach <= relative && relative <= laid.GetProfEnd().x / reach;
    });
    if (old == traces.end()) return false;
    if (IsVerticalTrace(segment)) return true;
    const kest::geometry::CPoint2d& from = (*old)->GetSegment()->GetProfStart();
    const kest::geometry::CPoint2d& to = (*old)->GetSegment()->GetProfEnd();
    start.y = InterpolateY(from, to, start);
    end.y = InterpolateY(from, to, end);
    return true;
}

bool FindTraceSegment(const TraceList& traces, CHeatMainSegment& segment, double station) {
    const CProfTrace* trace = FirstCovering(traces, station, 0);
    if (trace == nullptr) return false;
    segment = *trace->GetSegment();
    return true;
}

CProfTrace* FindTraceAt(const TraceList& traces, const kest::geometry::CPoint2d& point) {
    return FirstCovering(traces, point.x, 0);
}

CHeatMainSegment* GetTraceSegmentAt(const TraceList& traces,
                                    const kest::geometry::CPoint2d& point) {
    CProfTrace* trace = FirstCovering(traces, point.x, 0);
    return trace == nullptr ? nullptr : trace->GetSegment();
}

}  // namespace wl::profile
