#pragma once
// Elevation marks written into a drawing as the plug-in stores them, for the benches that load
// them: the block of a project level's mark and a reference's code and map.

#include "core/params/CoreMapAccess.h"
#include "core/xdata/ParamXData.h"
#include "platform/db/database/Database.h"
#include "platform/db/entities/Circle.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "plinth/xdata/AppXdata.h"
#include "warmline/plan-traces/mark/MarkPointCollection.h"

namespace bench {

inline AcDbObjectId AddMarkBlock(AcDbDatabase* db) {
    AcDbObjectPointer<AcDbBlockTable> table(db->blockTableId(), AcDb::kForWrite);
    AcDbObjectPointer<AcDbBlockTableRecord> record;
    record.create();
    record->setName(L"ВЛ_ОТМЕТКА_КРАСНАЯ");
    AcDbObjectId id;
    table->add(id, record.object());
    // Something in it, or its references would have no extents.
    AcDbObjectPointer<AcDbEntity> circle;
    AcDbEntity* made = new AcDbCircle(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 1.0);
    circle.acquire(made);
    record->appendAcDbEntity(circle.object());
    return id;
}

// A project level's mark of the group.
inline void StampMark(AcDbEntity* entity, AcDbDatabase* db, const wchar_t* group) {
    ArxDbgAppXdata code(L"KEST_WL", db);
    code.setInteger(7500, wl::plan::CMarkPoint::GetCode());
    code.setXdata(entity);
    CoreMap map;
    SetDataToCoreMap(map, L"group", group);
    SetDataToCoreMap(map, L"type", static_cast<int>(dtm::CGroundMark::Project));
    kest::core::text::StoreParamXData(entity, L"WL_MARK", 7000, map);
}

}  // namespace bench
