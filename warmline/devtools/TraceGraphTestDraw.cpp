// The picture of the trace graph: numbered vertex rings, edge lines with a wedge along the
// flow, the edges' numbers and net markings, a cross on the source.

#include <memory>
#include <numbers>
#include <string>
#include <utility>

#include "model/network/graph/TraceGraph.h"
#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Line.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/entities/Text.h"
#include "plinth/database/SpaceEntities.h"
#include "plinth/entities/Texts.h"
#include "warmline/devtools/TraceGraphTest.h"

namespace wl {

namespace {

using kest::geometry::CPoint2d;
using kest::geometry::CVector2d;

// The radii, offsets and heights below are in drawing units and fixed, so the marks keep their
// size whatever the extent of the graph.
constexpr Adesk::UInt16 kVertexColor = 5;
constexpr Adesk::UInt16 kEdgeColor = 1;
constexpr Adesk::UInt16 kNetColor = 6;
constexpr double kVertexRadius = 0.5;
constexpr double kLabelRadius = 1.25;
// Sets several distances at once: a vertex number's height above its vertex, the wedge's length,
// how far an edge's number and nets stand from its middle, and the arm of the source cross.
constexpr double kLabelOffset = 1.5;
constexpr double kNumberHeight = 2.0;
constexpr double kNetHeight = 1.0;
constexpr double kWedgeWidth = 1.0;

AcGePoint3d At(const CPoint2d& point) { return {point.x, point.y, 0.0}; }

// The entity in model space with the drawing's current properties; colour 0 keeps them.
void Add(std::unique_ptr<AcDbEntity> entity, Adesk::UInt16 color = 0) {
    if (color != 0) entity->setColorIndex(color);
    AcDbObjectId added;
    // Once added, the entity belongs to the database, so the pointer lets go of it; after a
    // failure it keeps the entity and deletes it on return.
    if (cmnAcadDB::addToModelSpace(entity.get(), added) == Acad::eOk) entity.release();
}

// Makes the entity with the database's current defaults already set. They must come before the
// colour, which Add sets afterwards, or they would overwrite it.
template <typename Entity, typename... Arguments>
std::unique_ptr<AcDbEntity> Made(Arguments&&... arguments) {
    auto entity = std::make_unique<Entity>(std::forward<Arguments>(arguments)...);
    entity->setDatabaseDefaults();
    return entity;
}

void AddCircle(const CPoint2d& centre, double radius, Adesk::UInt16 color = 0) {
    Add(Made<AcDbCircle>(At(centre), AcGeVector3d(0.0, 0.0, 1.0), radius), color);
}

void AddLine(const CPoint2d& start, const CPoint2d& end) {
    Add(Made<AcDbLine>(At(start), At(end)));
}

// `centred`: centred on the point both ways, as the vertex numbers in their rings.
void AddText(const CPoint2d& point, const CString& text, double height, Adesk::UInt16 color,
             bool centred) {
    std::unique_ptr<AcDbText> made(
        cmnAcadDB::CreateAcDbText(At(point), text, AcDbObjectId::kNull, height, 0.0));
    if (centred) {
        // Text justified in any way other than left on the baseline is placed by its alignment
        // point, so the two modes need that point set as well.
        made->setHorizontalMode(AcDb::kTextCenter);
        made->setVerticalMode(AcDb::kTextVertMid);
        made->setAlignmentPoint(At(point));
    }
    Add(std::move(made), color);
}

CString Number(std::size_t number) {
    CString text;
    // The cast makes the argument the int that %d reads; a std::size_t passed there would be wider
    // on 64-bit.
    text.Format(L"%d", static_cast<int>(number));
    return text;
}

void DrawVertex(const CPoint2d& position, std::size_t number) {
    AddCircle(position, kVertexRadius);
    const CPoint2d label = position + CVector2d(0.0, kLabelOffset);
    AddText(label, Number(number), kNumberHeight, kVertexColor, true);
    AddCircle(label, kLabelRadius, kVertexColor);
}

// Everything is laid out from the middle of the shifted edge. For an edge from (0, 0) to (10, 0)
// the wedge runs from (5, 0) to (6.5, 0), the number goes to (5, 1.5) and the nets to (3.5, 0).
void DrawEdge(const CEdge& edge, const CVector2d& offset, std::size_t number) {
    const CPoint2d start = edge.GetSegment().GetStart() + offset;
    const CPoint2d end = edge.GetSegment().GetEnd() + offset;
    AddLine(start, end);
    const CPoint2d middle = start + (end - start) * 0.5;
    // A loop's ends meet: it has no direction, so neither wedge nor offset number.
    const CVector2d direction = edge.GetDirectoin();
    // The zero test comes first because a zero vector has no unit vector to scale.
    const CVector2d along =
        direction.isZeroLength() ? CVector2d(0.0, 0.0) : direction.normal() * kLabelOffset;
    if (!along.isZeroLength()) {
        auto wedge = std::make_unique<AcDbPolyline>(2u);
        wedge->setDatabaseDefaults();
        // The one segment narrows from full width at the middle to nothing at the tip, which makes
        // it an arrowhead.
        wedge->addVertexAt(0, AcGePoint2d(middle.x, middle.y), 0.0, kWedgeWidth, 0.0);
        const CPoint2d tip = middle + along;
        wedge->addVertexAt(1, AcGePoint2d(tip.x, tip.y), 0.0, 0.0, 0.0);
        Add(std::move(wedge));
    }
    // (-y, x) is the direction turned a quarter left, so the number stands to the left of the
    // flow.
    AddText(middle + CVector2d(-along.y, along.x), Number(number), kNumberHeight, kEdgeColor,
            false);
    if (edge.GetNets().empty()) return;
    std::wstring nets;
    for (const std::wstring& net : edge.GetNets()) nets += (nets.empty() ? L"" : L",") + net;
    AddText(middle - along, CString(nets.c_str()), kNetHeight, kNetColor, false);
}

void DrawSource(const CPoint2d& source) {
    // The arm is turned to 45 degrees, about (1.06, 1.06), and each line runs through the source
    // by one arm both ways, 3 units in all; a quarter turn then gives the second line.
    CVector2d arm(kLabelOffset, 0.0);
    arm.rotateBy(std::numbers::pi / 4);
    for (int line = 0; line < 2; ++line) {
        AddLine(source + arm, source - arm);
        arm.rotateBy(std::numbers::pi / 2);
    }
}

}  // namespace

// Shifts the whole graph so that the given vertex lands on the placement: vertex (100, 50) placed
// at (0, 0) moves everything by (-100, -50). False means that the graph has no such vertex, and
// then nothing is drawn.
bool DrawTraceGraph(const CTraceGraph& graph, const CPoint2d& vertex, const CPoint2d& placement) {
    const std::size_t anchor = graph.FindVertex(vertex);
    if (anchor == CTraceGraph::kNone) return false;
    const CVector2d offset = placement - vertex;
    // Numbers count from 0 in the map's order and are not the ids; the edges start again from 0.
    std::size_t number = 0;
    for (const auto& [id, drawn] : graph.GetVertexMap())
        DrawVertex(drawn.GetPos() + offset, number++);
    number = 0;
    for (const auto& [id, edge] : graph.GetEdgeMap()) DrawEdge(edge, offset, number++);
    if (graph.GetSourceDescription() != CTraceGraph::kNone)
        DrawSource(graph.GetSourcePoint() + offset);
    return true;
}

}  // namespace wl
