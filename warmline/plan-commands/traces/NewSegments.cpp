#include "warmline/plan-commands/traces/NewSegments.h"

#include <memory>

#include "platform/ed/CommandLine.h"
#include "plinth/module/GeConversions.h"
#include "warmline/plan-traces/trace/TraceCollection.h"

namespace wl::plan {

double PlanLength(const AcGePoint2dArray& points) {
    double length = 0.0;
    for (int i = 1; i < points.length(); ++i) length += points[i - 1].distanceTo(points[i]);
    return length;
}

bool CreateSegmentsAlong(CTraceCollection& traces, CHeatMainSegment record,
                         const CTraceSegmentObject::SupportParams& supports,
                         const AcGePoint2dArray& points) {
    bool made = false;
    for (int i = 1; i < points.length(); ++i) {
        // A point given twice over (a repeated vertex, a second click on the last point) is
        // no span of the route.
        if (points[i - 1].distanceTo(points[i]) < CTraceSegmentObject::kShortestLength) continue;
        record.GetStart4M() = kest::cad::ToKest(points[i - 1]);
        record.GetEnd4M() = kest::cad::ToKest(points[i]);
        auto segment = std::make_shared<CTraceSegmentObject>(record);
        segment->SetSupportParams(supports);
        if (!traces.CreateObject(segment)) {
            acutPrintf(L"\nНе удалось добавить объект в коллекцию!");
            return false;
        }
        made = true;
    }
    return made;
}

}  // namespace wl::plan
