#pragma once
// Draws a plan polyline point by point with a rubber band from the last point and temporary
// lines between the points picked, with an undo keyword; and, without a jig, picks the points
// of a 3D polyline one by one.

#include <memory>

#include "platform/db/entities/Polyline.h"
#include "platform/ed/Jig.h"
#include "platform/ge/Array.h"
#include "platform/ge/Point2d.h"

class CPolylineJig : public AcEdJig {
public:
    CPolylineJig();
    // The start point (UCS) is the first point picked.
    explicit CPolylineJig(const AcGePoint2d& start);
    ~CPolylineJig() override;
    CPolylineJig(const CPolylineJig&) = delete;
    CPolylineJig& operator=(const CPolylineJig&) = delete;

    // False when the user cancelled; the points picked so far stay either way.
    bool doIt();
    // As above, then a polyline through the points is added to the current space.
    bool doIt(AcDbObjectId& id);
    // The points picked, in the UCS.
    void getPoints(AcArray<AcGePoint2d>& points) const;

protected:
    DragStatus sampler() override;
    Adesk::Boolean update() override { return Adesk::kTrue; }
    AcDbEntity* entity() const override { return m_shown.get(); }

private:
    bool addLine();
    bool delLine();

    AcGePoint2d m_current;
    AcArray<AcGePoint2d> m_points;
    AcArray<AcDbObjectId> m_lineIds;
    // What the jig shows: an empty polyline (the rubber band and the lines show the rest).
    std::unique_ptr<AcDbPolyline> m_shown;
};

class C3dPolylineJig {
public:
    C3dPolylineJig();
    ~C3dPolylineJig();

    // True when at least one segment was drawn.
    bool doIt();
    // The points picked, in the UCS.
    void getPoints(AcArray<AcGePoint3d>& points) const;

private:
    bool addLine();

    AcArray<AcGePoint3d> m_points;
    AcArray<AcDbObjectId> m_lineIds;
};
