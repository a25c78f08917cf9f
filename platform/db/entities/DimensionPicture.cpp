// The picture of an aligned dimension, drawn as the anonymous block other readers expect
// every dimension to have.

#include <cmath>
#include <memory>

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

}  // namespace

Acad::ErrorStatus AcDbAlignedDimension::recomputeDimensionBlock() {
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    AcDbDatabase* db = database();
    if (db == nullptr) return Acad::eNoDatabase;
    AcDbObjectPointer<AcDbBlockTable> table(db->blockTableId(), AcDb::kForWrite);
    if (table.openStatus() != Acad::eOk) return table.openStatus();
    auto record = std::make_unique<AcDbBlockTableRecord>();
    record->setName(L"*D");
    AcDbObjectId recordId;
    if (const Acad::ErrorStatus es = table->add(recordId, record.get()); es != Acad::eOk) return es;
    AcDbBlockTableRecord* block = record.release();
    const AcGePoint3d first = m_fields.point13;
    const AcGePoint3d second = m_fields.point14;
    auto line = std::make_unique<AcDbLine>(first, second);
    if (block->appendAcDbEntity(line.get()) == Acad::eOk) line.release()->close();
    const TextLook look = LookOf(dimensionStyle());
    CString measured;
    measured.Format(L"%.*f", look.decimals, m_fields.measurement * dimlfac());
    const AcGeVector3d along = second - first;
    const double angle = std::atan2(along.y, along.x);
    auto text = std::make_unique<AcDbText>(m_fields.definitionPoint, measured.GetString(),
                                           AcDbObjectId::kNull, look.height, angle);
    if (block->appendAcDbEntity(text.get()) == Acad::eOk) text.release()->close();
    AcString name;
    block->getName(name);
    block->close();
    m_fields.block = name.kwszPtr();
    m_fields.flags = static_cast<Adesk::Int16>(m_fields.flags | kOwnBlockFlag);
    return Acad::eOk;
}
