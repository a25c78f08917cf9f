#pragma once
// The outline of a channel's walls around a trace segment laid in a channel: a closed
// polyline whose vertices are the outline.

#include "platform/ge/Array.h"
#include "platform/ge/Point2d.h"
#include "warmline/plan-traces/canal/TraceCompanion.h"

namespace wl::plan {

class CCanal : public CTraceCompanion<kCanalKind> {
public:
    using CTraceCompanion::CTraceCompanion;

    const AcGePoint2dArray& GetOutline() const { return m_outline; }
    AcGePoint2dArray& GetOutline() { return m_outline; }
    void SetOutline(const AcGePoint2dArray& outline) { m_outline = outline; }

    // The polyline's vertices, as the driver exchanges them; any number is an outline.
    const AcGePoint2dArray& GetVertices() const { return m_outline; }
    bool SetVertices(const AcGePoint2dArray& vertices) {
        m_outline = vertices;
        return true;
    }

private:
    AcGePoint2dArray m_outline{0, 8};
};

}  // namespace wl::plan
