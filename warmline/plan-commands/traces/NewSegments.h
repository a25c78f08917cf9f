#pragma once
// Trace segments made along point lists: one record and overhead pair for all of them, each
// segment between two consecutive points.

#include "model/network/HeatMainSegment.h"
#include "platform/ge/Array.h"
#include "platform/ge/Point2d.h"
#include "warmline/plan-traces/trace/TraceSegmentObject.h"

namespace wl::plan {

class CTraceCollection;

// The sum of the plan lengths between consecutive points, in drawing units.
double PlanLength(const AcGePoint2dArray& points);

// The record's start and end set for each pair of points apart; stops at the first segment the
// collection refuses, with its message. True when every segment was made and there was one.
bool CreateSegmentsAlong(CTraceCollection& traces, CHeatMainSegment record,
                         const CTraceSegmentObject::SupportParams& supports,
                         const AcGePoint2dArray& points);

}  // namespace wl::plan
