#pragma once
// How a profile is swept along a path or extruded: where it is put on the path, how it is
// turned, drawn in or twisted on the way.

#include "platform/db/entities/Entity.h"
#include "platform/ge/Point3d.h"

class AcDbSweepOptions {
public:
    enum AlignOption {
        kNoAlignment = 0,
        kAlignSweepEntityToPath = 1,
        kTranslateSweepEntityToPath = 2,
        kTranslatePathToSweepEntity = 3,
    };

    AlignOption align() const { return m_align; }
    void setAlign(AlignOption align) { m_align = align; }
    bool checkIntersections() const { return m_checkIntersections; }
    void setCheckIntersections(bool check) { m_checkIntersections = check; }
    // The point of the profile that is put on the path's start.
    AcGePoint3d basePoint() const { return m_basePoint; }
    void setBasePoint(const AcGePoint3d& point) { m_basePoint = point; }
    // The turn of the profile about the path at its start, radians.
    double alignAngle() const { return m_alignAngle; }
    void setAlignAngle(double angle) { m_alignAngle = angle; }
    // The taper of an extrusion, radians, inwards for a positive angle.
    double draftAngle() const { return m_draftAngle; }
    void setDraftAngle(double angle) { m_draftAngle = angle; }
    double twistAngle() const { return m_twistAngle; }
    void setTwistAngle(double angle) { m_twistAngle = angle; }
    double scaleFactor() const { return m_scaleFactor; }
    void setScaleFactor(double factor) { m_scaleFactor = factor; }

    // eOk for a line, arc, circle, lightweight polyline or region to sweep along;
    // eInvalidInput for anything else, eNullEntityPointer for none.
    Acad::ErrorStatus checkPathCurve(AcDbEntity* path) const;

private:
    AlignOption m_align = kNoAlignment;
    bool m_checkIntersections = true;
    AcGePoint3d m_basePoint;
    double m_alignAngle = 0.0;
    double m_draftAngle = 0.0;
    double m_twistAngle = 0.0;
    double m_scaleFactor = 1.0;
};
