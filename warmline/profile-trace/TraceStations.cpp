/*
 * Finds which trace lies at a station of a profile and what mark the pipe has there, and carries
 * marks from an old pipe onto new segments. The same templates serve a plain trace list and
 * CTraceStationIndex, which narrows the walk to the traces filed near the station. The answers
 * agree because the index files each trace a little wider than the look-ups test and keeps list
 * order within a cell. It shares ownership of the traces and reads their segments live, but files
 * their stations once, in the constructor.
 */
#include "warmline/profile-trace/TraceStations.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "warmline/profile-trace/ProfTrace.h"

namespace wl::profile {

namespace {

constexpr double kSameStation = 1e-6;
constexpr double kCoverTolerance = 5e-7;

// A filing end moved out past every look-up's tolerance and the rounding of its test.
double Widened(double station, double direction) {
    // A trace from 10 to 20 is filed from 9.999998 to 20.000002, so a look-up with a tolerance of
    // 1e-6 stays inside its span. The second term grows with the station, as rounding does.
    return station + direction * (2 * kSameStation + std::fabs(station) * 1e-15);
}

// A reversed segment, its end before its start, covers nothing once it is longer than twice the
// tolerance.
bool Covers(const CHeatMainSegment& segment, double station, double tolerance) {
    return segment.GetProfStart().x - tolerance <= station &&
           segment.GetProfEnd().x + tolerance >= station;
}

// `Traces` is a range of trace pointers: the whole list or the traces filed at a station.
template <class Traces>
CProfTrace* FirstCovering(const Traces& traces, double station, double tolerance) {
    for (const std::shared_ptr<CProfTrace>& trace : traces)
        if (Covers(*trace->GetSegment(), station, tolerance)) return trace.get();
    return nullptr;
}

template <class Traces>
bool MarkOfFirstCovering(const Traces& traces, kest::geometry::CPoint2d& point,
                         bool withoutChannel) {
    // Where two traces meet, the earlier in the list decides, and the point is written only when
    // one is found. A vertical trace gives its higher end without channel height. A sloping one
    // from (10, 100) to (20, 101) gives 100.5 at station 15, or 101.1 with a channel height of
    // 0.6.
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

// `take(mark, segment)` for each mark in list order until it gives true.
template <class Traces, class Take>
void TakeMarksAt(const Traces& traces, const kest::geometry::CPoint2d& point, bool withoutChannel,
                 Take take) {
    for (const std::shared_ptr<CProfTrace>& trace : traces) {
        const CHeatMainSegment& segment = *trace->GetSegment();
        // A vertical trace has no single mark and is passed over. Within the tolerance both
        // neighbours at a joint give a mark, so a break in the pipe shows as two.
        if (IsVerticalTrace(segment) || !Covers(segment, point.x, kSameStation)) continue;
        double mark = InterpolateY(segment.GetProfStart(), segment.GetProfEnd(), point);
        if (!withoutChannel) mark += segment.GetChanelHeight();
        if (take(mark, segment)) return;
    }
}

template <class Traces>
bool AppendMarksAt(const Traces& traces, TraceMarkList& marks,
                   const kest::geometry::CPoint2d& point, bool withoutChannel) {
    TakeMarksAt(traces, point, withoutChannel, [&](double mark, const CHeatMainSegment& segment) {
        marks.emplace_back(mark, segment);
        return false;
    });
    return !marks.empty();
}

// The old pipe's mark at a station: on `under`, the trace under the new segment's middle, where
// it reaches, else on the sloping trace there, so that pieces laid anew across an old break
// still meet; past the old pipe, on `under`'s line carried on.
double OldMarkAt(const TraceList& traces, const CHeatMainSegment& under, double station) {
    const kest::geometry::CPoint2d at(station, 0.0);
    // With `under` from (10, 100) to (20, 101) and station 22, another sloping trace there
    // decides; without one the line runs on to 101.2.
    if (!Covers(under, station, kSameStation)) {
        for (const auto& trace : traces) {
            const CHeatMainSegment& other = *trace->GetSegment();
            if (!IsVerticalTrace(other) && Covers(other, station, kSameStation))
                return InterpolateY(other.GetProfStart(), other.GetProfEnd(), at);
        }
    }
    return InterpolateY(under.GetProfStart(), under.GetProfEnd(), at);
}

}  // namespace

bool IsVerticalTrace(const CHeatMainSegment& segment) {
    return std::fabs(segment.GetProfEnd().x - segment.GetProfStart().x) <= kSameStation;
}

// Starts closer than 1e-6 count as equal and the ends decide. A vertical trace at 20 thus follows
// the one from 10 to 20 and precedes the one from 20 to 30.
bool IsBeforeByStation(double aStart, double aEnd, double bStart, double bEnd) {
    if (std::fabs(aStart - bStart) >= kSameStation) return aStart < bStart;
    return aEnd < bEnd;
}

bool IsBeforeByStation(const CHeatMainSegment& a, const CHeatMainSegment& b) {
    return IsBeforeByStation(a.GetProfStart().x, a.GetProfEnd().x, b.GetProfStart().x,
                             b.GetProfEnd().x);
}

bool IsBeforeByStation(const CProfTrace& a, const CProfTrace& b) {
    return IsBeforeByStation(*a.GetSegment(), *b.GetSegment());
}

// Not clamped: a station outside the two points is read from their line carried on, which
// OldMarkAt relies on. Points at nearly one station give the first mark instead of a division by
// almost zero.
double InterpolateY(const kest::geometry::CPoint2d& p1, const kest::geometry::CPoint2d& p2,
                    const kest::geometry::CPoint2d& p) {
    if (std::fabs(p2.x - p1.x) < kSameStation) return p1.y;
    return p1.y + (p2.y - p1.y) * (p.x - p1.x) / (p2.x - p1.x);
}

bool GetTraceMark(const TraceList& traces, kest::geometry::CPoint2d& point, bool withoutChannel) {
    return MarkOfFirstCovering(traces, point, withoutChannel);
}

bool GetTraceMarksAt(const TraceList& traces, TraceMarkList& marks,
                     const kest::geometry::CPoint2d& point, bool withoutChannel) {
    return AppendMarksAt(traces, marks, point, withoutChannel);
}

bool TransferTraceMarks(const TraceList& traces, double profileLength,
                        const OldStationOf& oldStation, CHeatMainSegment& segment) {
    kest::geometry::CPoint2d& start = segment.GetProfStart4M();
    kest::geometry::CPoint2d& end = segment.GetProfEnd4M();
    // The middle picks the old trace, since an end may lie on a joint that two old traces share.
    const double middle = (start.x + end.x) / 2;
    if (middle <= 0 || middle > profileLength) return false;
    const double oldMiddle = oldStation(middle);
    const auto old = std::find_if(traces.begin(), traces.end(), [&](const auto& trace) {
        const CHeatMainSegment& laid = *trace->GetSegment();
        return laid.GetProfStart().x <= oldMiddle && oldMiddle <= laid.GetProfEnd().x;
    });
    if (old == traces.end()) return false;
    // A vertical segment keeps the marks it came with, yet counts as transferred.
    if (IsVerticalTrace(segment)) return true;
    const CHeatMainSegment& under = *(*old)->GetSegment();
    start.y = OldMarkAt(traces, under, oldStation(start.x));
    end.y = OldMarkAt(traces, under, oldStation(end.x));
    return true;
}

bool TransferTraceMarks(const TraceList& traces, double profileLength, CHeatMainSegment& segment) {
    double reach = 0;
    for (const auto& trace : traces)
        reach = std::max(
            {reach, trace->GetSegment()->GetProfStart().x, trace->GetSegment()->GetProfEnd().x});
    if (reach <= 0) return false;
    // With old traces reaching to 100 on a profile now 125 long the share is 0.8, so station 50
    // reads the old pipe at 40. Equal lengths take exactly 1, so that rounding shifts no station.
    const double share =
        std::fabs(reach - profileLength) < kSameStation ? 1.0 : reach / profileLength;
    return TransferTraceMarks(
        traces, profileLength, [share](double station) { return station * share; }, segment);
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

// Counts the entries of each cell, sums the counts into start offsets, then writes the trace
// numbers. Traces 0 to 10, 10 to 20 and 20 to 30 give three cells of about 10; widening puts them
// in cells 0 to 1, 0 to 2 and 1 to 2, so the offsets are 0, 2, 5, 7 and the filed numbers 0 1, 0 1
// 2, 1 2.
CTraceStationIndex::CTraceStationIndex(TraceList traces) : m_traces(std::move(traces)) {
    const auto ends = [&](std::uint32_t i) {
        const CHeatMainSegment& segment = *m_traces[i]->GetSegment();
        const double start = segment.GetProfStart().x;
        const double end = segment.GetProfEnd().x;
        // A reversed trace is filed over its span too: the look-ups here never take one, but
        // a caller with a test of its own may (the depth notes take either direction).
        const bool reversed = start > end;
        return std::pair(Widened(reversed ? end : start, -1.0),
                         Widened(reversed ? start : end, 1.0));
    };
    const auto bounded = [](std::pair<double, double> span) {
        return std::isfinite(span.first) && std::isfinite(span.second);
    };
    std::vector<std::uint32_t> filed;
    double low = 0.0, high = 0.0;
    bool any = false;
    for (std::uint32_t i = 0; i < m_traces.size(); ++i) {
        m_listed.push_back(i);
        const auto [start, end] = ends(i);
        // A span that is not finite is kept out of the bounds, as it would spoil the cell length
        // for the others.
        if (!bounded({start, end})) {
            filed.push_back(i);
            continue;
        }
        low = any ? std::min(low, start) : start;
        high = any ? std::max(high, end) : end;
        any = true;
        filed.push_back(i);
    }
    // About one trace a cell where the traces follow each other along the profile.
    const std::size_t cells = std::max<std::size_t>(filed.size(), 1);
    m_origin = low;
    m_cellLength = high > low ? (high - low) / static_cast<double>(cells) : 1.0;
    // Sized before cellsOf runs, as Cell takes the last cell from its size. Counts go in one place
    // further on, so that the running sum turns them into starts.
    m_cellStarts.assign(cells + 1, 0);
    // A trace with a station past the finite doubles lies in every cell.
    const auto cellsOf = [&](std::uint32_t i) {
        const auto span = ends(i);
        if (!bounded(span)) return std::pair<std::size_t, std::size_t>(0, cells - 1);
        return std::pair(Cell(span.first), Cell(span.second));
    };
    for (std::uint32_t i : filed)
        for (auto [cell, last] = cellsOf(i); cell <= last; ++cell) ++m_cellStarts[cell + 1];
    for (std::size_t cell = 0; cell < cells; ++cell) m_cellStarts[cell + 1] += m_cellStarts[cell];
    m_filed.resize(m_cellStarts.back());
    std::vector<std::uint32_t> next(m_cellStarts.begin(), m_cellStarts.end() - 1);
    // Taken in ascending order, so each cell lists its traces as the whole list does, which the
    // first-match look-ups need.
    for (std::uint32_t i : filed)
        for (auto [cell, last] = cellsOf(i); cell <= last; ++cell) m_filed[next[cell]++] = i;
}

std::size_t CTraceStationIndex::Cell(double station) const {
    // Stations spread past the range of a double make the cells endless: all lie in the first.
    if (std::isinf(m_cellLength)) return 0;
    const double cell = std::floor((station - m_origin) / m_cellLength);
    // There is one offset more than there are cells, hence the 2. The clamp must precede the cast,
    // since a negative or too large double has no valid size_t; stations off either end fall into
    // the outer cell.
    const auto last = static_cast<double>(m_cellStarts.size() - 2);
    return static_cast<std::size_t>(std::clamp(cell, 0.0, last));
}

std::span<const std::uint32_t> CTraceStationIndex::Candidates(double station) const {
    // Some tests hold at a station that is not a number, or at an endless one.
    if (!std::isfinite(station)) return m_listed;
    if (m_filed.empty()) return {};
    // Filing and look-up share Cell, which never falls as the station grows, so a trace whose
    // widened span holds the station is in this cell. Neighbours may be there too, so callers
    // still test each one.
    const std::size_t cell = Cell(station);
    return std::span(m_filed).subspan(m_cellStarts[cell],
                                      m_cellStarts[cell + 1] - m_cellStarts[cell]);
}

bool CTraceStationIndex::GetTraceMark(kest::geometry::CPoint2d& point, bool withoutChannel) const {
    return MarkOfFirstCovering(TracesNear(point.x), point, withoutChannel);
}

bool CTraceStationIndex::GetTraceMarksAt(TraceMarkList& marks,
                                         const kest::geometry::CPoint2d& point,
                                         bool withoutChannel) const {
    return AppendMarksAt(TracesNear(point.x), marks, point, withoutChannel);
}

bool CTraceStationIndex::GetTraceMarksAt(std::vector<double>& marks,
                                         const kest::geometry::CPoint2d& point,
                                         bool withoutChannel) const {
    // Compared with the size before, so that entries the caller already had do not make the result
    // true.
    const std::size_t before = marks.size();
    TakeMarksAt(TracesNear(point.x), point, withoutChannel,
                [&](double mark, const CHeatMainSegment&) {
                    marks.push_back(mark);
                    return false;
                });
    return marks.size() > before;
}

// The pointer leads into a trace the index holds; on null the mark stays as it was.
const CHeatMainSegment* CTraceStationIndex::FirstTraceMarkAt(const kest::geometry::CPoint2d& point,
                                                             bool withoutChannel,
                                                             double& mark) const {
    const CHeatMainSegment* first = nullptr;
    TakeMarksAt(TracesNear(point.x), point, withoutChannel,
                [&](double found, const CHeatMainSegment& segment) {
                    mark = found;
                    first = &segment;
                    return true;
                });
    return first;
}

bool CTraceStationIndex::FindTraceSegment(CHeatMainSegment& segment, double station) const {
    const CProfTrace* trace = FirstCovering(TracesNear(station), station, 0);
    if (trace == nullptr) return false;
    segment = *trace->GetSegment();
    return true;
}

// Gives the trace's own segment, not a copy. A station moved through it is not filed anew.
CHeatMainSegment* CTraceStationIndex::GetTraceSegmentAt(
    const kest::geometry::CPoint2d& point) const {
    CProfTrace* trace = FirstCovering(TracesNear(point.x), point.x, 0);
    return trace == nullptr ? nullptr : trace->GetSegment();
}

}  // namespace wl::profile
