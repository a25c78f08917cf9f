#include "platform/db/entities/Region.h"

#include <cmath>
#include <memory>

#include "platform/db/database/Database.h"
#include "platform/db/entities/Ocs.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/entities/imp/ModelerData.h"
#include "platform/db/entities/imp/PlanShadow.h"
#include "platform/db/entities/imp/RegionSat.h"
#include "platform/db/filing/imp/DxfSubclasses.h"

using platform::db::PlanSegment;

ACDB_DEFINE_CLASS(AcDbRegion, AcDbEntity, L"REGION")

namespace {

bool IsEnd(const PlanSegment& piece, const AcGePoint2d& point) {
    return point == piece.line().startPoint() || point == piece.line().endPoint();
}

// Two segments of one outline share nothing but vertices of both.
bool MeetOnlyAtJoints(const PlanSegment& a, const PlanSegment& b) {
    if (!a.isArc() && !b.isArc()) {
        AcGeLinearEnt2d* common = nullptr;
        if (a.line().overlap(b.line(), common)) {
            const std::unique_ptr<AcGeLinearEnt2d> owned(common);
            AcGePoint2d from, to;
            if (!common->hasStartPoint(from) || !common->hasEndPoint(to) || from != to)
                return false;
        }
    }
    AcGePoint2d found[2];
    const int count = platform::db::MeetSegments(a, b, found);
    for (int i = 0; i < count; ++i)
        if (!IsEnd(a, found[i]) || !IsEnd(b, found[i])) return false;
    return true;
}

bool IsSimple(const std::vector<PlanSegment>& outline) {
    for (size_t i = 0; i < outline.size(); ++i)
        for (size_t j = i + 1; j < outline.size(); ++j)
            if (!MeetOnlyAtJoints(outline[i], outline[j])) return false;
    return true;
}

// The shoelace sum over the chords plus the circular segments of the arcs.
double SignedArea(const std::vector<PlanSegment>& outline) {
    double area = 0.0;
    for (const PlanSegment& piece : outline) {
        const AcGePoint2d a = piece.line().startPoint();
        const AcGePoint2d b = piece.line().endPoint();
        area += (a.x * b.y - b.x * a.y) / 2.0;
        if (!piece.isArc()) continue;
        const AcGeCircArc2d& arc = piece.arc();
        const double sweep = arc.endAng() - arc.startAng();
        const double cap = arc.radius() * arc.radius() * (sweep - std::sin(sweep)) / 2.0;
        area += arc.isClockWise() ? -cap : cap;
    }
    return area;
}

// The outline, run the other way round where it runs clockwise.
std::vector<PlanSegment> CounterClockwise(const std::vector<PlanSegment>& outline) {
    if (SignedArea(outline) >= 0.0) return outline;
    std::vector<PlanSegment> reversed;
    for (auto piece = outline.rbegin(); piece != outline.rend(); ++piece)
        reversed.emplace_back(piece->line().endPoint(), piece->line().startPoint(),
                              -piece->bulge());
    return reversed;
}

}  // namespace

Acad::ErrorStatus AcDbRegion::createFromCurves(const AcDbVoidPtrArray& curveSegments,
                                               AcDbVoidPtrArray& regions) {
    std::vector<std::unique_ptr<AcDbRegion>> made;
    for (int i = 0; i < curveSegments.length(); ++i) {
        const auto* object = static_cast<const AcRxObject*>(curveSegments[i]);
        const auto* polyline = AcDbPolyline::cast(object);
        if (polyline == nullptr) return Acad::eNotImplementedYet;
        if (!polyline->isClosed()) return Acad::eInvalidInput;
        auto region = std::make_unique<AcDbRegion>();
        for (unsigned int v = 0; v < polyline->numVerts(); ++v) {
            AcGePoint2d from, to;
            double bulge = 0.0;
            polyline->getPointAt(v, from);
            polyline->getPointAt((v + 1) % polyline->numVerts(), to);
            polyline->getBulgeAt(v, bulge);
            PlanSegment piece(from, to, bulge);
            if (piece.length() > 0.0) region->m_outline.push_back(piece);
        }
        const double scale = std::max(1.0, std::sqrt(std::fabs(SignedArea(region->m_outline))));
        if (region->m_outline.size() < 2 ||
            std::fabs(SignedArea(region->m_outline)) <= AcGeContext::gTol.equalPoint() * scale ||
            !IsSimple(region->m_outline))
            return Acad::eInvalidInput;
        region->m_normal = polyline->normal();
        region->m_elevation = polyline->elevation();
        region->setPropertiesFrom(polyline);
        made.push_back(std::move(region));
    }
    for (auto& region : made) regions.append(region.release());
    return Acad::eOk;
}

Acad::ErrorStatus AcDbRegion::getArea(double& area) const {
    area = std::fabs(SignedArea(m_outline));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbRegion::subGetGeomExtents(AcDbExtents& extents) const {
    extents = AcDbExtents();
    if (m_outline.empty()) return Acad::eInvalidExtents;
    for (const PlanSegment& piece : m_outline)
        for (const AcGePoint2d& point : piece.boundingPoints())
            extents.addPoint(
                platform::db::OcsToWcs(AcGePoint3d(point.x, point.y, m_elevation), m_normal));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbRegion::subTransformBy(const AcGeMatrix3d& matrix) {
    if (!matrix.isUniScaledOrtho()) return Acad::eCannotScaleNonUniformly;
    // Data in the file's binary store stays where it was; the layer cannot move it.
    if (database() != nullptr &&
        platform::db::DatabaseAccess::dataStorage(*database()).holdsDataOf(objectId().handle()))
        return Acad::eNotApplicable;
    platform::db::DxfPairs data = m_modelerData;
    std::wstring why;
    if (!platform::db::TransformModelerData(data, matrix, why)) return Acad::eNotApplicable;
    const bool mirrored = platform::db::LinearDeterminant(matrix) < 0.0;
    // A mirror turns the plane over: seen from the other side the outline runs as before.
    AcGeVector3d normal = m_normal;
    normal.transformBy(matrix).normalize();
    if (mirrored) normal.negate();
    const auto moved = [&](const AcGePoint2d& point) {
        AcGePoint3d world =
            platform::db::OcsToWcs(AcGePoint3d(point.x, point.y, m_elevation), m_normal);
        const AcGePoint3d ocs = platform::db::WcsToOcs(world.transformBy(matrix), normal);
        return ocs;
    };
    std::vector<PlanSegment> outline;
    double elevation = m_elevation;
    for (const PlanSegment& piece : m_outline) {
        const AcGePoint3d from = moved(piece.line().startPoint());
        const AcGePoint3d to = moved(piece.line().endPoint());
        elevation = from.z;
        outline.emplace_back(AcGePoint2d(from.x, from.y), AcGePoint2d(to.x, to.y), piece.bulge());
    }
    m_outline = std::move(outline);
    m_normal = normal;
    m_elevation = elevation;
    m_modelerData = std::move(data);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbRegion::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbEntity::dwgOutFields(filer);
    filer->writeVector3d(m_normal);
    filer->writeDouble(m_elevation);
    filer->writeUInt32(static_cast<Adesk::UInt32>(m_outline.size()));
    for (const PlanSegment& piece : m_outline) {
        filer->writePoint2d(piece.line().startPoint());
        filer->writePoint2d(piece.line().endPoint());
        double bulge = 0.0;
        if (piece.isArc()) {
            const AcGeCircArc2d& arc = piece.arc();
            bulge = std::tan((arc.endAng() - arc.startAng()) / 4.0);
            if (arc.isClockWise()) bulge = -bulge;
        }
        filer->writeDouble(bulge);
    }
    platform::db::WritePairs(filer, m_modelerData);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbRegion::dwgInFields(AcDbDwgFiler* filer) {
    AcDbEntity::dwgInFields(filer);
    filer->readVector3d(&m_normal);
    filer->readDouble(&m_elevation);
    Adesk::UInt32 count = 0;
    filer->readUInt32(&count);
    m_outline.clear();
    for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        AcGePoint2d from, to;
        double bulge = 0.0;
        filer->readPoint2d(&from);
        filer->readPoint2d(&to);
        filer->readDouble(&bulge);
        m_outline.emplace_back(from, to, bulge);
    }
    platform::db::ReadPairs(filer, m_modelerData);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbRegion::dxfInFields(AcDbDxfFiler* filer) {
    const Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
    m_modelerData.clear();
    platform::db::KeepRemaining(filer, m_modelerData);
    return es == Acad::eOk ? filer->filerStatus() : es;
}

std::string AcDbRegion::madeModelerBinary(const std::string& date) const {
    if (!m_modelerData.empty() || m_outline.empty()) return {};
    return platform::db::RegionSab(CounterClockwise(m_outline), m_normal, m_elevation, date);
}

// A region made in the drawing has no data of the modeler yet: it is made from the outline,
// as SAT text in the versions that hold it in the entity; later ones name no history (290)
// and a null identity here, and hold the data in the file's store.
Acad::ErrorStatus AcDbRegion::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbEntity::dxfOutFields(filer);
    if (!m_modelerData.empty() || m_outline.empty()) {
        platform::db::PutPairs(filer, m_modelerData);
        return filer->filerStatus();
    }
    const AcDb::AcDbDwgVersion version = platform::db::WrittenVersion(filer);
    if (version < AcDb::kDHL_1015) return filer->filerStatus();
    filer->writeString(AcDb::kDxfSubclass, L"AcDbModelerGeometry");
    filer->writeInt16(AcDb::kDxfInt16, 1);
    if (version >= AcDb::kDHL_1027) {
        filer->writeBool(AcDb::kDxfBool, false);
        filer->writeString(AcDb::kDxfAttributeTag, L"{00000000-0000-0000-0000-000000000000}");
        return filer->filerStatus();
    }
    platform::db::PutPairs(filer, platform::db::ModelerGroups(platform::db::RegionSat(
                                      CounterClockwise(m_outline), m_normal, m_elevation)));
    return filer->filerStatus();
}
