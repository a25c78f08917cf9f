#pragma once
// A trace segment written into a drawing as the plug-in stores it, for the benches that load a
// route: a line with the plan object code under "KEST_WL" and the segment's map.

#include "core/params/CoreParam.h"
#include "core/xdata/ParamXData.h"
#include "platform/db/database/Database.h"
#include "platform/db/entities/Line.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "plinth/xdata/AppXdata.h"
#include "warmline/plan-traces/trace/TraceSegmentObject.h"

namespace bench {

// Null when the space refuses the line.
inline AcDbObjectId AppendTraceSegment(AcDbBlockTableRecord& space, AcDbDatabase* db,
                                       const AcGePoint3d& start, const AcGePoint3d& end,
                                       const CoreMap& map) {
    AcDbObjectPointer<AcDbEntity> entity;
    AcDbEntity* made = new AcDbLine(start, end);
    entity.acquire(made);
    AcDbObjectId id;
    if (space.appendAcDbEntity(id, entity.object()) != Acad::eOk) return AcDbObjectId::kNull;
    ArxDbgAppXdata mark(L"KEST_WL", db);
    mark.setInteger(7500, wl::plan::CTraceSegmentObject::GetCode());
    mark.setXdata(entity.object());
    kest::core::text::StoreParamXData(entity.object(), L"WL_TRACE", 0, map);
    return id;
}

}  // namespace bench
