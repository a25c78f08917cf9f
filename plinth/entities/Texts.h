#pragma once
// Single-line texts made with the drawing's defaults, the user-abort message, the current
// layer's name, and copies of entity names and points.

#include "platform/base/strings/CString.h"
#include "platform/db/data/ResBuf.h"
#include "platform/db/database/Database.h"
#include "platform/db/entities/Text.h"

namespace cmnAcadDB {

// A new text with the defaults of the database (the working one when null), owned by the
// caller. A failing setter throws cmnAcadDB::CErrorStatus; no half-made text is left.
AcDbText* CreateAcDbText(AcDbDatabase* database = nullptr);
AcDbText* CreateAcDbText(const CString& text, AcDbDatabase* database = nullptr);
AcDbText* CreateAcDbText(const AcGePoint3d& position, const CString& text,
                         AcDbDatabase* database = nullptr);
// The style is set when valid, the height when above 0, the rotation when not 0.
AcDbText* CreateAcDbText(const AcGePoint3d& position, const CString& text, AcDbObjectId textStyle,
                         double height, double rotation, AcDbDatabase* database = nullptr);

void PrintUserAbort();
// Throws cmnAcadDB::CErrorStatus when the layer cannot be read.
CString GetCurrentLayerName();

void copyEname(ads_name destination, const ads_name source);
void copyAdsPt(ads_point destination, const ads_point source);

}  // namespace cmnAcadDB
