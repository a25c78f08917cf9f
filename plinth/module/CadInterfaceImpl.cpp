// Construction, printing and the diagnostic drawings of the CAD hook.

#include "plinth/module/CadInterfaceImpl.h"

#include <cmath>
#include <numbers>

#include "geometry/core/Extents.h"
#include "geometry/core/Tol.h"
#include "geometry/curves/CircArc2d.h"
#include "geometry/curves/Line2d.h"
#include "geometry/curves/LineSegment2d.h"
#include "geometry/curves/LinearEntity2d.h"
#include "geometry/curves/Ray2d.h"
#include "geometry/polyline2d/Polyline.h"
#include "geometry/polyline2d/SegmentLine2d.h"
#include "geometry/polyline3d/Polyline3d.h"
#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Line.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/entities/Xline.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/DocManager.h"
#include "plinth/database/Layers.h"
#include "plinth/database/SpaceEntities.h"
#include "plinth/module/GeConversions.h"
#include "plinth/styles/CircleThroughPoints.h"

namespace kest {

using cad::ToAcGe;
using cad::ToAcGe3d;

CCADInterfaceImpl::CCADInterfaceImpl()
    : m_layer(L"KEST_TEST_LAYER"), m_colour(256), m_markerSize(2.5), m_arrowSize(1.5) {}

CCADInterfaceImpl::~CCADInterfaceImpl() = default;

void CCADInterfaceImpl::Print(const wchar_t* text) {
    if (text != nullptr) acutPrintf(L"%s", text);
}

void CCADInterfaceImpl::SetLayer(const wchar_t* layer) { m_layer = layer; }
void CCADInterfaceImpl::SetColor(int colour) { m_colour = colour; }

bool CCADInterfaceImpl::Keep(std::unique_ptr<AcDbEntity> entity, const wchar_t* layer, int colour) {
    if (cmnAcadDB::setEntityLayer(entity.get(), layer) != Acad::eOk) return false;
    if (entity->setColorIndex(static_cast<Adesk::UInt16>(colour), true) != Acad::eOk) return false;
    Pending pending{std::move(entity), CString(layer), {}};
    pending.layer.set(pending.entity->layerId());
    m_pending.push_back(std::move(pending));
    return true;
}

bool CCADInterfaceImpl::Restamp(Pending& pending) {
    if (!pending.layer.get().isNull()) return true;
    if (cmnAcadDB::setEntityLayer(pending.entity.get(), pending.layerName) != Acad::eOk)
        return false;
    pending.layer.set(pending.entity->layerId());
    return true;
}

bool CCADInterfaceImpl::KeepSegment(const CPoint2d& start, const CPoint2d& end,
                                    const wchar_t* layer, int colour) {
    return Keep(std::make_unique<AcDbLine>(ToAcGe3d(start), ToAcGe3d(end)), layer, colour);
}

bool CCADInterfaceImpl::KeepOutline(const std::vector<CPoint2d>& points, bool closed,
                                    const wchar_t* layer, int colour) {
    auto polyline = std::make_unique<AcDbPolyline>();
    for (unsigned index = 0; index < points.size(); ++index)
        if (polyline->addVertexAt(index, ToAcGe(points[index])) != Acad::eOk) return false;
    if (closed && polyline->setClosed(true) != Acad::eOk) return false;
    return Keep(std::move(polyline), layer, colour);
}

bool CCADInterfaceImpl::DrawPoint(const CPoint2d& point, const wchar_t* layer, int colour) {
    CVector2d arm = CVector2d::kXAxis;
    arm.rotateBy(std::numbers::pi / 4.0);
    arm.normalize(geometry::CContext::gTol);
    arm *= m_markerSize;
    if (!KeepSegment(point + arm, point - arm, layer, colour)) return false;
    arm.rotateBy(std::numbers::pi / 2.0);
    return KeepSegment(point + arm, point - arm, layer, colour);
}

bool CCADInterfaceImpl::DrawPoint(const CPoint2d& point) {
    return DrawPoint(point, m_layer, m_colour);
}

bool CCADInterfaceImpl::DrawSegment(const geometry::CLineSegment2d& segment, const wchar_t* layer,
                                    int colour) {
    return KeepSegment(segment.startPoint(), segment.endPoint(), layer, colour);
}

bool CCADInterfaceImpl::DrawSegment(const CPoint2d& start, const CPoint2d& end) {
    return DrawSegment(geometry::CLineSegment2d(start, end));
}

bool CCADInterfaceImpl::DrawSegment(const geometry::CLineSegment2d& segment) {
    return DrawSegment(segment, m_layer, m_colour);
}

bool CCADInterfaceImpl::DrawVector(const CPoint2d& point, const CVector2d& vector,
                                   const wchar_t* layer, int colour) {
    const CPoint2d tip = point + vector;
    if (!KeepSegment(point, tip, layer, colour)) return false;
    CVector2d barb = vector;
    barb.normalize(geometry::CContext::gTol);
    barb.rotateBy(3.0 * std::numbers::pi / 4.0);
    barb *= m_arrowSize;
    if (!KeepSegment(tip, tip + barb, layer, colour)) return false;
    barb.rotateBy(std::numbers::pi / 2.0);
    return KeepSegment(tip, tip + barb, layer, colour);
}

bool CCADInterfaceImpl::DrawVector(const CPoint2d& point, const CVector2d& vector) {
    return DrawVector(point, vector, m_layer, m_colour);
}

namespace {

template <class Unbounded>
std::unique_ptr<AcDbEntity> UnboundedThrough(const geometry::CLinearEntity2d& line) {
    auto entity = std::make_unique<Unbounded>();
    entity->setBasePoint(ToAcGe3d(line.pointOnLine()));
    if (entity->setUnitDir(ToAcGe3d(line.direction())) != Acad::eOk) return nullptr;
    return entity;
}

}  // namespace

bool CCADInterfaceImpl::DrawLine(const geometry::CLinearEntity2d& line, const wchar_t* layer,
                                 int colour) {
    auto xline = UnboundedThrough<AcDbXline>(line);
    return xline != nullptr && Keep(std::move(xline), layer, colour);
}

bool CCADInterfaceImpl::DrawLine(const CPoint2d& first, const CPoint2d& second) {
    return DrawLine(geometry::CLine2d(first, second));
}

bool CCADInterfaceImpl::DrawLine(const CPoint2d& point, const CVector2d& direction) {
    return DrawLine(geometry::CLine2d(point, direction));
}

bool CCADInterfaceImpl::DrawLine(const geometry::CLinearEntity2d& line) {
    return DrawLine(line, m_layer, m_colour);
}

bool CCADInterfaceImpl::DrawRay(const geometry::CLinearEntity2d& ray, const wchar_t* layer,
                                int colour) {
    auto entity = UnboundedThrough<AcDbRay>(ray);
    return entity != nullptr && Keep(std::move(entity), layer, colour);
}

bool CCADInterfaceImpl::DrawRay(const CPoint2d& first, const CPoint2d& second) {
    return DrawRay(geometry::CRay2d(first, second));
}

bool CCADInterfaceImpl::DrawRay(const CPoint2d& point, const CVector2d& direction) {
    return DrawRay(geometry::CRay2d(point, direction));
}

bool CCADInterfaceImpl::DrawRay(const geometry::CLinearEntity2d& ray) {
    return DrawRay(ray, m_layer, m_colour);
}

bool CCADInterfaceImpl::DrawPolyline(const geometry::CPolyline& polyline, const wchar_t* layer,
                                     int colour) {
    auto entity = std::make_unique<AcDbPolyline>();
    for (unsigned index = 0; index < polyline.GetVertexCount(); ++index) {
        CPoint2d point;
        double bulge = 0.0;
        if (!polyline.GetVertexInfo(index, point, bulge) ||
            entity->addVertexAt(index, ToAcGe(point), bulge) != Acad::eOk)
            return false;
    }
    return Keep(std::move(entity), layer, colour);
}

bool CCADInterfaceImpl::DrawPolyline(const std::vector<CPoint2d>& points) {
    return DrawPolyline(geometry::CPolyline(points));
}

bool CCADInterfaceImpl::DrawPolyline(const geometry::CPolyline& polyline) {
    return DrawPolyline(polyline, m_layer, m_colour);
}

bool CCADInterfaceImpl::DrawPolyline3d(const geometry::CPolyline3d& polyline, const wchar_t* layer,
                                       int colour) {
    std::vector<CPoint3d> points;
    if (!polyline.GetPoints(points)) return false;
    for (std::size_t i = 1; i < points.size(); ++i)
        if (!Keep(std::make_unique<AcDbLine>(ToAcGe(points[i - 1]), ToAcGe(points[i])), layer,
                  colour))
            return false;
    return true;
}

bool CCADInterfaceImpl::DrawPolyline3d(const geometry::CPolyline3d& polyline) {
    return DrawPolyline3d(polyline, m_layer, m_colour);
}

bool CCADInterfaceImpl::DrawSegmentLine(const geometry::CSegmentLine2d& line, const wchar_t* layer,
                                        int colour) {
    return KeepOutline(line.GetPoints(), false, layer, colour);
}

bool CCADInterfaceImpl::DrawSegmentLine(const std::vector<CPoint2d>& points) {
    return DrawSegmentLine(geometry::CSegmentLine2d(points));
}

bool CCADInterfaceImpl::DrawSegmentLine(const geometry::CSegmentLine2d& line) {
    return DrawSegmentLine(line, m_layer, m_colour);
}

bool CCADInterfaceImpl::DrawArc(const geometry::CCircArc2d& arc, const wchar_t* layer, int colour) {
    // The arc's angles count from its reference vector in its running direction; the arc
    // entity's count from the X axis anticlockwise, so a clockwise arc runs end to start.
    const CVector2d ref = arc.refVec();
    const double base = std::atan2(ref.y, ref.x);
    const double start = arc.isClockWise() ? base - arc.endAng() : base + arc.startAng();
    const double end = arc.isClockWise() ? base - arc.startAng() : base + arc.endAng();
    return Keep(std::make_unique<AcDbArc>(ToAcGe3d(arc.center()), AcGeVector3d::kZAxis,
                                          arc.radius(), start, end),
                layer, colour);
}

bool CCADInterfaceImpl::DrawArc(const geometry::CCircArc2d& arc) {
    return DrawArc(arc, m_layer, m_colour);
}

bool CCADInterfaceImpl::DrawCircleThrough(const CPoint2d& p1, const CPoint2d& p2,
                                          const CPoint2d& p3) {
    AcGePoint2d centre;
    double radius = 0.0;
    if (!cmnAcadDraw::CircleThroughPoints(ToAcGe(p1), ToAcGe(p2), ToAcGe(p3), centre, radius))
        return false;
    return DrawCircle(cad::ToKest(centre), radius);
}

bool CCADInterfaceImpl::DrawCircleThrough(const CPoint2d& first, const CPoint2d& second) {
    const CPoint2d middle((first.x + second.x) / 2.0, (first.y + second.y) / 2.0);
    return DrawCircle(middle, middle.distanceTo(first));
}

bool CCADInterfaceImpl::DrawCircle(const CPoint2d& centre, double radius) {
    return Keep(std::make_unique<AcDbCircle>(ToAcGe3d(centre), AcGeVector3d::kZAxis, radius),
                m_layer, m_colour);
}

bool CCADInterfaceImpl::DrawExtents(const geometry::CExtents& extents) {
    const CPoint3d& low = extents.minPoint();
    const CPoint3d& high = extents.maxPoint();
    return DrawRectangle(CPoint2d(low.x, low.y), CPoint2d(high.x, high.y));
}

bool CCADInterfaceImpl::DrawRectangle(const CPoint2d& first, const CPoint2d& second) {
    return KeepOutline({first, CPoint2d(first.x, second.y), second, CPoint2d(second.x, first.y)},
                       true, m_layer, m_colour);
}

bool CCADInterfaceImpl::DrawTriangle(const CPoint2d& a, const CPoint2d& b, const CPoint2d& c) {
    return KeepOutline({a, b, c}, true, m_layer, m_colour);
}

bool CCADInterfaceImpl::Flush() {
    std::size_t added = 0;
    bool refused = false;
    for (; added < m_pending.size(); ++added) {
        AcDbObjectId id;
        if (!Restamp(m_pending[added]) ||
            cmnAcadDB::addToModelSpace(m_pending[added].entity.get(), id) != Acad::eOk) {
            refused = true;
            break;
        }
        // The drawing owns it now.
        m_pending[added].entity.release();
    }
    // The refused entity goes with the added ones; those after it stay for a later flush.
    const std::size_t dropped = refused ? added + 1 : added;
    m_pending.erase(m_pending.begin(), m_pending.begin() + static_cast<std::ptrdiff_t>(dropped));
    return !refused;
}

bool CCADInterfaceImpl::SendCommand(const wchar_t* command) {
    if (command == nullptr) return false;
    AcApDocument* document = acDocManagerPtr()->curDocument();
    if (document == nullptr) return false;
    return acDocManagerPtr()->sendStringToExecute(document, command, true, false, true) ==
           Acad::eOk;
}

}  // namespace kest
