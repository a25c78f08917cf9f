#pragma once
// Finding and creating layers and putting entities on them. Layer names are made valid
// first, so a raw name finds or makes the layer of its valid form. A null database means
// the working one.

#include "platform/base/strings/CString.h"
#include "platform/db/data/Color.h"
#include "platform/db/database/Database.h"
#include "platform/db/entities/Entity.h"

namespace cmnAcadDB {

// The object of a stored handle in the working drawing; eNoDatabase without one.
Acad::ErrorStatus getObjectId(const AcDbHandle& handle, AcDbObjectId& id);

// An existing layer is returned unchanged. eInvalidInput without a database or name.
Acad::ErrorStatus createLayer(const wchar_t* name, AcDbObjectId& id,
                              AcDbDatabase* database = nullptr, bool plottable = true);
// A missing line type is loaded from CAD_LINE_TYPES_FILE; eUndefinedLineType, and no
// layer, when it is not there either.
Acad::ErrorStatus createLayer(AcDbObjectId& id, const wchar_t* name, CString linetype, int color,
                              AcDb::LineWeight weight, bool plottable, bool hidden, bool locked,
                              bool off, bool frozen, AcDbDatabase* database = nullptr,
                              AcCmTransparency transparency = AcCmTransparency());
// Never creates; eKeyNotFound for a layer that is not there.
Acad::ErrorStatus checkLayer(const wchar_t* name, AcDbObjectId& id,
                             AcDbDatabase* database = nullptr);
// The layer is found or made in the entity's own drawing (the working one for an entity
// not yet in a drawing). The entity is open for write.
Acad::ErrorStatus setEntityLayer(AcDbEntity* entity, CString name, bool plottable = true);

}  // namespace cmnAcadDB
