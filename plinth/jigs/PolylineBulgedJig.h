#pragma once
// Draws a lightweight polyline of straight segments and arcs tangent to the segment before
// them, switching between the two with a keyword, with undo.

#include <memory>

#include "platform/db/entities/Polyline.h"
#include "platform/ed/Jig.h"

class CPolylineBulgedJig : public AcEdJig {
public:
    CPolylineBulgedJig() = default;
    ~CPolylineBulgedJig() override = default;
    CPolylineBulgedJig(const CPolylineBulgedJig&) = delete;
    CPolylineBulgedJig& operator=(const CPolylineBulgedJig&) = delete;

    // True with a new polyline of at least two vertices, owned by the caller; otherwise
    // false and null. The mode value is kept for the caller.
    bool doIt(AcDbPolyline*& polyline, int mode);

    DragStatus sampler() override;
    Adesk::Boolean update() override;
    AcDbEntity* entity() const override { return m_polyline.get(); }

private:
    void removeRubberVertex();

    std::unique_ptr<AcDbPolyline> m_polyline;
    bool m_lineMode = true;
    bool m_rubberVertex = false;
    int m_fixedCount = 0;
    double m_bulge = 0.0;
    AcGePoint3d m_lastVertex;
    AcGePoint3d m_current;
    AcGePoint3d m_previous;
    int m_mode = 0;
};
