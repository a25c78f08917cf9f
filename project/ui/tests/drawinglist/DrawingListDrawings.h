#pragma once
// The drawings of the drawing-list tests: the list's template (a header row and a pattern
// row of four columns on the layer "ШАБЛОН", red, its texts in the style "ГОСТ") and project
// drawings with title blocks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/entities/table/Table.h"
#include "platform/db/tables/LayerTable.h"
#include "platform/db/tables/TextStyleTable.h"
#include "platform/db/testing/DbTestSupport.h"
#include "plinth/blocks/BlockAttributes.h"
#include "plinth/blocks/BlockInsertion.h"
#include "plinth/database/WorkingDatabaseSwitch.h"

namespace kest::project::testing {

struct Stamp {
    const wchar_t* block;
    const wchar_t* sheet;
    // Null for the small block, which has no names.
    const wchar_t* name1 = nullptr;
    const wchar_t* name2 = nullptr;
};

inline AcDbObjectId AddRecord(AcDbObjectId tableId, AcDbSymbolTableRecord* record,
                              const wchar_t* name) {
    AcDbObjectPointer<AcDbSymbolTableRecord> held;
    held.acquire(record);
    held->setName(name);
    AcDbObjectPointer<AcDbSymbolTable> table(tableId, AcDb::kForWrite);
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, held.object()), Acad::eOk);
    return id;
}

inline AcDbObjectId AddLayer(AcDbDatabase& drawing, const wchar_t* name, Adesk::UInt16 colour) {
    auto* layer = new AcDbLayerTableRecord;
    AcCmColor color;
    color.setColorIndex(colour);
    layer->setColor(color);
    return AddRecord(drawing.layerTableId(), layer, name);
}

inline void WriteListTemplate(const std::wstring& path) {
    AcDbDatabase drawing;
    AddLayer(drawing, L"ШАБЛОН", 1);
    const AcDbObjectId style =
        AddRecord(drawing.textStyleTableId(), new AcDbTextStyleTableRecord, L"ГОСТ");
    AcDbObjectPointer<AcDbTable> table;
    ASSERT_EQ(table.create(), Acad::eOk);
    table->setSize(2, 4);
    table->setLayer(L"ШАБЛОН");
    const wchar_t* headers[] = {L"Лист", L"Наименование", L"Примечание", L"Изм."};
    const AcDb::CellAlignment alignments[] = {AcDb::kMiddleCenter, AcDb::kMiddleLeft,
                                              AcDb::kBottomRight, AcDb::kTopCenter};
    for (int column = 0; column < 4; ++column) {
        table->setTextString(0, column, headers[column]);
        table->setAlignment(1, column, alignments[column]);
        table->setTextHeight(1, column, 3.5 + column);
        table->setTextStyle(1, column, style);
    }
    table->setRowHeight(1, 8.0);
    table->setTextString(1, 0, L"образец");
    AcDbObjectPointer<AcDbBlockTableRecord> space(drawing.modelSpaceId(), AcDb::kForWrite);
    ASSERT_EQ(space->appendAcDbEntity(table.object()), Acad::eOk);
    ASSERT_EQ(table->recomputeTableBlock(), Acad::eOk);
    table.close();
    space.close();
    ASSERT_EQ(drawing.saveAs(path.c_str()), Acad::eOk);
}

// A reference of the title block, from the drawing `stamps`, in the working drawing.
inline void InsertStamp(const CString& stamps, const Stamp& stamp) {
    AcDbObjectId id;
    ASSERT_TRUE(cmnAcadDB::createBlockRef(stamps, stamp.block, AcGePoint3d::kOrigin, id));
    AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForWrite);
    cmnAcadDB::SetAttributeText(reference.object(), L"Лист", stamp.sheet);
    if (stamp.name1 != nullptr) {
        cmnAcadDB::SetAttributeText(reference.object(), L"НАИМЕНОВАНИЕ1", stamp.name1);
        cmnAcadDB::SetAttributeText(reference.object(), L"НАИМЕНОВАНИЕ2", stamp.name2);
    }
}

// A drawing with the title blocks of `references`, saved at `path`.
inline void WriteStampedDrawing(const CString& path, const CString& stamps,
                                const std::vector<Stamp>& references) {
    AcDbDatabase drawing;
    {
        const cmnAcadDB::WorkingDatabaseSwitch working(&drawing);
        for (const Stamp& stamp : references) InsertStamp(stamps, stamp);
    }
    EXPECT_EQ(drawing.saveAs(path), Acad::eOk);
}

}  // namespace kest::project::testing
