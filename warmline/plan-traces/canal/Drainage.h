#pragma once
// The drainage line beside a trace segment: an open polyline of two vertices.

#include "platform/ge/Array.h"
#include "platform/ge/Point2d.h"
#include "warmline/plan-traces/canal/TraceCompanion.h"

namespace wl::plan {

class CDrainage : public CTraceCompanion<kDrainageKind> {
public:
    using CTraceCompanion::CTraceCompanion;

    const AcGePoint2d& GetStart() const { return m_start; }
    const AcGePoint2d& GetEnd() const { return m_end; }
    void SetStart(const AcGePoint2d& start) { m_start = start; }
    void SetEnd(const AcGePoint2d& end) { m_end = end; }

    // The polyline's vertices, as the driver exchanges them: the start, then the end.
    AcGePoint2dArray GetVertices() const;
    // False, the line kept, for anything but two vertices.
    bool SetVertices(const AcGePoint2dArray& vertices);

private:
    AcGePoint2d m_start;
    AcGePoint2d m_end;
};

}  // namespace wl::plan
