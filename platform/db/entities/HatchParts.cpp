// A hatch broken into the edges of its loops, and its grip.

#include <cmath>
#include <memory>
#include <numbers>

#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Hatch.h"
#include "platform/db/entities/Ocs.h"
#include "platform/db/entities/imp/EntityParts.h"

namespace {

using platform::db::HatchEdge;
using platform::db::HatchLoop;

// Edges hold degrees, while AcDbArc takes radians.
constexpr double kRadians = std::numbers::pi / 180.0;

// A line or circular arc edge; elliptical and spline edges give none.
AcDbEntity* NewEdge(const HatchEdge& edge, double elevation, const AcGeVector3d& normal,
                    const AcDbEntity& source) {
    if (edge.type == 1)
        return platform::db::NewBulgedSegment(edge.point, edge.second, 0.0, elevation, normal,
                                              source);
    if (edge.type != 2 || edge.size <= 0.0) return nullptr;
    // A clockwise edge keeps its angles measured the other way round.
    double from = edge.startAngle * kRadians;
    double to = edge.endAngle * kRadians;
    // Negating mirrors the angles back, which reverses their order, so start and end also change
    // places. A clockwise edge from 30 to 90 becomes an arc from -90 to -30, that is 270 to 330;
    // without the swap the arc would cover the rest of the circle.
    if (edge.counterClockwise == 0) {
        from = -edge.endAngle * kRadians;
        to = -edge.startAngle * kRadians;
    }
    const AcGePoint3d center =
        platform::db::OcsToWcs(AcGePoint3d(edge.point.x, edge.point.y, elevation), normal);
    auto arc = std::make_unique<AcDbArc>(center, normal, edge.size, from, to);
    arc->setPropertiesFrom(&source);
    return arc.release();
}

}  // namespace

// The parts are new entities handed over as raw pointers, so the caller owns them. Only the
// boundary is given, not the fill or the pattern's lines.
Acad::ErrorStatus AcDbHatch::subExplode(AcDbVoidPtrArray& entitySet) const {
    const double z = elevation();
    // The caller's array may already hold entries, so success is judged by whether it grew.
    const int before = entitySet.length();
    const auto add = [&](AcDbEntity* part) {
        if (part != nullptr) entitySet.append(part);
    };
    for (const HatchLoop& loop : m_fields.loops) {
        const size_t count = loop.vertices.size();
        // Four vertices give four sides when closed and three when open. The inner test keeps an
        // empty loop from wrapping the unsigned count below zero.
        const size_t sides = loop.closed != 0 ? count : count - (count > 0 ? 1 : 0);
        // A single vertex has no side, and the count test keeps it from being joined to itself.
        // For the last side of a closed loop the modulo leads back to vertex 0.
        for (size_t i = 0; i < sides && count > 1; ++i)
            add(platform::db::NewBulgedSegment(loop.vertices[i].point,
                                               loop.vertices[(i + 1) % count].point,
                                               loop.vertices[i].bulge, z, normal(), *this));
        for (const HatchEdge& edge : loop.edges) add(NewEdge(edge, z, normal(), *this));
    }
    return entitySet.length() > before ? Acad::eOk : Acad::eDegenerateGeometry;
}

Acad::ErrorStatus AcDbHatch::subGetGripPoints(AcGePoint3dArray& gripPoints,
                                              AcDbIntArray& osnapModes, AcDbIntArray&) const {
    AcDbExtents extents;
    if (const Acad::ErrorStatus es = subGetGeomExtents(extents); es != Acad::eOk) return es;
    // Half the diagonal is added to the lower corner: extents from (0, 0, 0) to (10, 4, 0) put the
    // grip at (5, 2, 0).
    platform::db::AppendGrip(gripPoints, osnapModes,
                             extents.minPoint() + (extents.maxPoint() - extents.minPoint()) * 0.5,
                             AcDb::kOsModeCen);
    return Acad::eOk;
}
