// Dimension lines between two stations and blocks placed at a station and level, both laid
// along the profile's axes.

#include <memory>
#include <numbers>

#include "platform/db/entities/Dimension.h"
#include "platform/db/objects/ObjectPointer.h"
#include "plinth/blocks/BlockInsertion.h"
#include "plinth/database/DimStyles.h"
#include "plinth/database/SpaceEntities.h"
#include "profile/driver/ProfDriver.h"

namespace {

// Profile points are flat; entities get them at z = 0.
AcGePoint3d At(const AcGePoint2d& point) { return AcGePoint3d(point.x, point.y, 0.0); }

}  // namespace

// Measures between two stations at one level, so the line runs parallel to the base line. With a
// horScale of 2, one metre takes 2000 units, and the factor of 1/2000 makes the dimension read 1.
bool CProfDriver::DrawDimLine(const CProfView& view, const double& station1, const double& station2,
                              AcDbObjectId& dimId) {
    const CProfInfo& info = view.GetProfInfo();
    const ProfOpt& opt = view.GetProfOpt();
    const double level = info.GetHorizon() + opt.dimBottomOffset;
    const AcGePoint3d first = At(info.GetProfilePoint(station1, level));
    const AcGePoint3d second = At(info.GetProfilePoint(station2, level));
    // The third point lies midway between the two measured points, which puts the dimension line
    // right on them. Null text leaves the measured value to be shown.
    auto dimension = std::make_unique<AcDbAlignedDimension>(
        first, second, first + (second - first) / 2.0, nullptr, AcDbObjectId::kNull);
    // A base line at 30 degrees gives 330, the turn that brings it back to horizontal.
    dimension->setHorizontalRotation(2.0 * std::numbers::pi - info.GetBaseLineVec().angle());
    // Comes before the style and the options, so that their settings override the defaults.
    dimension->setDatabaseDefaults();
    AcDbObjectId styleId;
    if (cmnAcadDB::GetDimStyle(styleId, opt.templatePath, opt.dimStyle))
        dimension->setDimensionStyle(styleId);
    opt.dimLine.ApplyOptions(dimension.get());
    // One metre of station takes horScale · 1000 drawing units.
    dimension->setDimlfac(1.0 / (info.GetHorScale() * 1000.0));
    // On failure the unique_ptr still owns the dimension and deletes it; after success the
    // database owns it, hence the release.
    if (cmnAcadDB::addToModelSpace(dimension.get(), dimId) != Acad::eOk) return false;
    dimension.release();
    // The picture is what readers without dimension styles show.
    AcDbObjectPointer<AcDbAlignedDimension> added(dimId, AcDb::kForWrite);
    if (added.openStatus() == Acad::eOk) added->recomputeDimensionBlock();
    return true;
}

bool CProfDriver::CreateBlockRef(const CProfView& view, const CString& templatePath,
                                 const CString& blockName, const double& station,
                                 const double& level, AcDbObjectId& blockId) {
    const CProfInfo& info = view.GetProfInfo();
    const AcGePoint3d at = At(info.GetProfilePoint(station, level));
    if (!cmnAcadDB::createBlockRef(templatePath, blockName, at, blockId)) return false;
    AcDbObjectPointer<AcDbBlockReference> reference(blockId, AcDb::kForWrite);
    if (reference.openStatus() != Acad::eOk) return false;
    const AcGeVector2d b = info.GetBaseLineVec();
    const AcGeVector2d o = info.GetOrdinateVec();
    // The rows are the two profile vectors, so this matrix takes drawing coordinates to profile
    // axes and its inverse goes the other way. For perpendicular unit vectors the inverse turns
    // the x axis onto b and the y axis onto o: with b = (0, 1) and o = (-1, 0), (1, 0) becomes (0,
    // 1).
    AcGeMatrix3d axes;
    axes(0, 0) = b.x;
    axes(0, 1) = b.y;
    axes(1, 0) = o.x;
    axes(1, 1) = o.y;
    // The product below applies from right to left: the insertion point moves to the origin, the
    // block turns there, and it moves back, so the insertion point stays in place.
    const AcGeVector3d toOrigin = AcGePoint3d::kOrigin - at;
    reference->transformBy(AcGeMatrix3d::translation(-toOrigin) * axes.inverse() *
                           AcGeMatrix3d::translation(toOrigin));
    return true;
}
