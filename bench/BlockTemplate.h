#pragma once
// A template drawing holding one block, a short line, for the benches whose objects insert
// their block from a template.

#include <string>

#include "platform/db/database/Database.h"
#include "platform/db/entities/Line.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"

namespace bench {

inline void WriteBlockTemplate(const std::wstring& path, const wchar_t* block) {
    AcDbDatabase drawing;
    AcDbObjectPointer<AcDbBlockTable> table(drawing.blockTableId(), AcDb::kForWrite);
    AcDbObjectPointer<AcDbBlockTableRecord> record;
    record.create();
    record->setName(block);
    AcDbObjectId id;
    table->add(id, record.object());
    AcDbObjectPointer<AcDbEntity> line;
    AcDbEntity* made = new AcDbLine(AcGePoint3d(-1, 0, 0), AcGePoint3d(1, 0, 0));
    line.acquire(made);
    record->appendAcDbEntity(line.object());
    line.close();
    record.close();
    table.close();
    drawing.saveAs(path.c_str());
}

}  // namespace bench
