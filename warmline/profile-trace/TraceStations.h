#pragma once
// Pipe marks, segments and traces read off the traces of one profile, normally in station
// order: a trace comes first when its start station is smaller by 1e-6 or more, or, with
// starts closer than that, when its end station is smaller.

#include <cstdint>
#include <functional>
#include <memory>
#include <ranges>
#include <span>
#include <utility>
#include <vector>

#include "geometry/core/Point2d.h"
#include "model/network/HeatMainSegment.h"

namespace wl::profile {

class CProfTrace;

using TraceList = std::vector<std::shared_ptr<CProfTrace>>;
// The pipe mark of each trace found at one station, with a copy of its segment.
using TraceMarkList = std::vector<std::pair<double, CHeatMainSegment>>;

// A riser or a drop at one station: its stations differ by no more than 1e-6.
bool IsVerticalTrace(const CHeatMainSegment& segment);
bool IsBeforeByStation(const CHeatMainSegment& a, const CHeatMainSegment& b);
bool IsBeforeByStation(const CProfTrace& a, const CProfTrace& b);
// The same order on the start and end stations of two traces.
bool IsBeforeByStation(double aStart, double aEnd, double bStart, double bEnd);

// The y at the x of `p` of the line through p1 and p2; p1's y when their x are within 1e-6.
double InterpolateY(const kest::geometry::CPoint2d& p1, const kest::geometry::CPoint2d& p2,
                    const kest::geometry::CPoint2d& p);

// Sets the point's y to the pipe mark at its station, from the first trace covering it
// within 5e-7: the higher end of a vertical trace, else the line between the ends plus the
// channel height unless left out. False, the point unchanged, when none covers it.
bool GetTraceMark(const TraceList& traces, kest::geometry::CPoint2d& point, bool withoutChannel);

// Appends the mark of every trace that is not vertical and covers the point's station within
// 1e-6, in list order (two where traces meet), the channel height added unless left out.
// Whether the output holds any.
bool GetTraceMarksAt(const TraceList& traces, TraceMarkList& marks,
                     const kest::geometry::CPoint2d& point, bool withoutChannel);

// Where a station of a profile laid anew lies on the profile it replaces.
using OldStationOf = std::function<double(double)>;

// Carries the laying of a profile over to a new segment of the profile of length
// `profileLength` laid anew: each end takes the old pipe's mark at the station `oldStation`
// gives it, on the old trace under the segment's middle where it reaches. False, the segment
// unchanged, when its middle lies at or before the start, past the length, or under no old
// trace; a vertical segment keeps its marks.
bool TransferTraceMarks(const TraceList& traces, double profileLength,
                        const OldStationOf& oldStation, CHeatMainSegment& segment);
// The same with the old laying read at the same relative position along the profile: a
// profile lengthened or shortened as a whole.
bool TransferTraceMarks(const TraceList& traces, double profileLength, CHeatMainSegment& segment);

// The first trace whose start station <= station <= end station, no tolerance.
bool FindTraceSegment(const TraceList& traces, CHeatMainSegment& segment, double station);
CProfTrace* FindTraceAt(const TraceList& traces, const kest::geometry::CPoint2d& point);
CHeatMainSegment* GetTraceSegmentAt(const TraceList& traces, const kest::geometry::CPoint2d& point);

// The traces of one list filed by station, for many look-ups while the list stays as it is.
// Each look-up answers as the function of the same name over the list, in list order, but
// looks only at the traces filed where the station lies.
class CTraceStationIndex {
public:
    CTraceStationIndex() = default;
    explicit CTraceStationIndex(TraceList traces);

    const TraceList& Traces() const { return m_traces; }
    bool GetTraceMark(kest::geometry::CPoint2d& point, bool withoutChannel) const;
    bool GetTraceMarksAt(TraceMarkList& marks, const kest::geometry::CPoint2d& point,
                         bool withoutChannel) const;
    // The same marks without their segments.
    bool GetTraceMarksAt(std::vector<double>& marks, const kest::geometry::CPoint2d& point,
                         bool withoutChannel) const;
    // The segment of the first of those marks; null when there is none.
    const CHeatMainSegment* FirstTraceMarkAt(const kest::geometry::CPoint2d& point,
                                             bool withoutChannel, double& mark) const;
    bool FindTraceSegment(CHeatMainSegment& segment, double station) const;
    CHeatMainSegment* GetTraceSegmentAt(const kest::geometry::CPoint2d& point) const;
    // Some of the traces, in list order, for a caller with a test of its own: every one whose
    // ends lie within 1e-6 of the station's either side lies among them, however its test
    // rounds (`start - station <= 1e-6` or `start - 1e-6 <= station`), reversed ones too.
    auto TracesNear(double station) const {
        return Candidates(station) |
               std::views::transform([this](std::uint32_t i) -> const std::shared_ptr<CProfTrace>& {
                   return m_traces[i];
               });
    }

private:
    // The list positions, ascending, of the traces whose stations widened by a little more
    // than 2e-6 may hold the station; every position for a station that is not finite.
    std::span<const std::uint32_t> Candidates(double station) const;
    std::size_t Cell(double station) const;

    TraceList m_traces;
    std::vector<std::uint32_t> m_listed;
    double m_origin = 0.0;
    double m_cellLength = 1.0;
    // Cell c files m_filed[m_cellStarts[c]] up to m_filed[m_cellStarts[c + 1]].
    std::vector<std::uint32_t> m_cellStarts;
    std::vector<std::uint32_t> m_filed;
};

}  // namespace wl::profile
