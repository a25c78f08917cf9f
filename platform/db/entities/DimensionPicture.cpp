// The picture of a linear dimension, drawn as the anonymous block other readers expect
// every dimension to have, and the extents a picture gives its dimension.

#include <cmath>
#include <memory>
#include <utility>

#include "platform/base/strings/CString.h"
#include "platform/db/database/Database.h"
#include "platform/db/entities/Dimension.h"
#include "platform/db/entities/Line.h"
#include "platform/db/entities/Text.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/DimStyleTable.h"

namespace {

constexpr Adesk::Int16 kOwnBlockFlag = 32;

struct TextLook {
    double height = 2.5;
    int decimals = 4;
};

TextLook LookOf(const AcDbObjectId& styleId) {
    TextLook look;
    AcDbObjectPointer<AcDbDimStyleTableRecord> style(styleId, AcDb::kForRead);
    if (style.openStatus() != Acad::eOk) return look;
    if (style->dimtxt() > 0.0) look.height = style->dimtxt();
    look.decimals = style->dimdec();
    return look;
}

// The dimension's own text with "<>" standing for the measurement, else the measurement.
CString TextOf(const std::wstring& own, double measured, int decimals) {
    CString value;
    value.Format(L"%.*f", decimals, measured);
    if (own.empty()) return value;
    CString text(own.c_str());
    text.Replace(L"<>", value);
    return text;
}

void Append(AcDbBlockTableRecord& block, std::unique_ptr<AcDbEntity> part) {
    if (block.appendAcDbEntity(part.get()) == Acad::eOk) part.release()->close();
}

}  // namespace

Acad::ErrorStatus AcDbAlignedDimension::recomputeDimensionBlock() {
    return drawLinearPicture(m_fields.point14 - m_fields.point13);
}

Acad::ErrorStatus AcDbDimension::drawLinearPicture(const AcGeVector3d& direction) {
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    AcDbDatabase* db = database();
    if (db == nullptr) return Acad::eNoDatabase;
    if (direction.isZeroLength()) return Acad::eDegenerateGeometry;
    AcDbObjectPointer<AcDbBlockTable> table(db->blockTableId(), AcDb::kForWrite);
    if (table.openStatus() != Acad::eOk) return table.openStatus();
    auto record = std::make_unique<AcDbBlockTableRecord>();
    record->setName(L"*D");
    AcDbObjectId recordId;
    if (const Acad::ErrorStatus es = table->add(recordId, record.get()); es != Acad::eOk) return es;
    AcDbBlockTableRecord* block = record.release();
    const AcGeVector3d along = direction.normal();
    const AcGePoint3d through = m_fields.definitionPoint;
    const auto foot = [&](const AcGePoint3d& point) {
        return through + along * (point - through).dotProduct(along);
    };
    const AcGePoint3d first = foot(m_fields.point13);
    const AcGePoint3d second = foot(m_fields.point14);
    for (const auto& [from, to] : {std::pair{m_fields.point13, first}, {m_fields.point14, second}})
        if (!from.isEqualTo(to)) Append(*block, std::make_unique<AcDbLine>(from, to));
    Append(*block, std::make_unique<AcDbLine>(first, second));
    const TextLook look = LookOf(dimensionStyle());
    const CString text = TextOf(m_fields.text, m_fields.measurement * dimlfac(), look.decimals);
    Append(*block, std::make_unique<AcDbText>(textPosition(), text.GetString(), AcDbObjectId::kNull,
                                              look.height, std::atan2(along.y, along.x)));
    AcString name;
    block->getName(name);
    block->close();
    m_fields.block = name.kwszPtr();
    m_fields.flags = static_cast<Adesk::Int16>(m_fields.flags | kOwnBlockFlag);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDimension::subGetGeomExtents(AcDbExtents& extents) const {
    extents = AcDbExtents();
    AcDbDatabase* db = database();
    if (db == nullptr || m_fields.block.empty()) return Acad::eInvalidExtents;
    AcDbObjectPointer<AcDbBlockTableRecord> block(
        platform::db::FindRecord(db, platform::db::TableKind::kBlock, m_fields.block),
        AcDb::kForRead);
    if (block.openStatus() != Acad::eOk) return Acad::eInvalidExtents;
    bool found = false;
    for (const AcDbObjectId& id : block->entityIds()) {
        AcDbObjectPointer<AcDbEntity> part(id, AcDb::kForRead);
        AcDbExtents box;
        if (part.openStatus() != Acad::eOk || part->getGeomExtents(box) != Acad::eOk) continue;
        extents.addExt(box);
        found = true;
    }
    return found ? Acad::eOk : Acad::eInvalidExtents;
}
