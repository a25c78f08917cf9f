// A dimension broken into the parts of its picture, and its grips.

#include "platform/db/database/Database.h"
#include "platform/db/database/HostServices.h"
#include "platform/db/entities/Dimension.h"
#include "platform/db/entities/imp/EntityParts.h"
#include "platform/db/tables/BlockTable.h"

using platform::db::DimensionKind;

// The block is looked up by the name kept in the fields and its entities are copied into
// entitySet, so the dimension and its block stay unchanged.
Acad::ErrorStatus AcDbDimension::subExplode(AcDbVoidPtrArray& entitySet) const {
    // A copy outside any drawing finds its picture in the working one.
    AcDbDatabase* db =
        database() != nullptr ? database() : acdbHostApplicationServices()->workingDatabase();
    // With no drawing to search or no block name there is no picture to break up, and entitySet is
    // left as it came.
    if (db == nullptr || m_fields.block.empty()) return Acad::eNotApplicable;
    const AcDbObjectId block =
        platform::db::FindRecord(db, platform::db::TableKind::kBlock, m_fields.block);
    // The picture is drawn where the dimension is.
    return platform::db::CopyBlockEntities(block, AcGeMatrix3d::kIdentity, entitySet);
}

Acad::ErrorStatus AcDbDimension::subGetGripPoints(AcGePoint3dArray& gripPoints,
                                                  AcDbIntArray& osnapModes, AcDbIntArray&) const {
    using platform::db::AppendGrip;
    // The number and order of grips follow the kind: a rotated dimension gives four (definition
    // point, 13, 14, text), a radial one three (definition point, 15, text), a three-point angular
    // one five.
    const bool extensionLines =
        m_kind != DimensionKind::kDiametric && m_kind != DimensionKind::kRadial;
    const bool center = m_kind == DimensionKind::kDiametric || m_kind == DimensionKind::kRadial ||
                        m_kind == DimensionKind::kThreePointAngular ||
                        m_kind == DimensionKind::kTwoLineAngular;
    AppendGrip(gripPoints, osnapModes, m_fields.definitionPoint, AcDb::kOsModeNode);
    if (extensionLines) {
        AppendGrip(gripPoints, osnapModes, m_fields.point13, AcDb::kOsModeNode);
        AppendGrip(gripPoints, osnapModes, m_fields.point14, AcDb::kOsModeNode);
    }
    if (center) AppendGrip(gripPoints, osnapModes, m_fields.point15, AcDb::kOsModeNode);
    // Taken through textPosition() because the field is in object coordinates, while the other
    // grips are world points.
    AppendGrip(gripPoints, osnapModes, textPosition(), AcDb::kOsModeNode);
    return Acad::eOk;
}
