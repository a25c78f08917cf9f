#pragma once
// Gathering the ids of entities: the objects the user selected before a command started,
// and those of a drawing that pass a filter of DXF type names, extended-data applications
// and layers. The searches append to `ids`; they find nothing and leave `ids` alone on false.

#include <map>
#include <vector>

#include "platform/base/strings/CString.h"
#include "platform/db/database/Database.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/entities/SubentPath.h"

namespace cmnAcadDB {

// The pickfirst selection, in its order (the ids are emptied first); it stays selected.
bool getSelectedEntities(AcDbObjectIdArray& ids);

// The same as a map from each entity to the sub-entities selected of it (none for an
// entity selected whole); the map is emptied first.
bool getSelectedEntitiesWithSubEntInfo(
    std::map<AcDbObjectId, AcArray<AcDbFullSubentPath>>& selected);

// Every entity of the working drawing, model space and layouts, whose type is one of the
// list, that carries extended data of the application and lies on the layer (an empty input
// does not filter). Types and the layer are patterns, except that "@" and "#" in a layer
// name are literal.
bool getEntities(const std::vector<CString>& types, const CString& application,
                 const CString& layer, AcDbObjectIdArray& ids);
// Extended data of every listed application.
bool getEntities(const std::vector<CString>& types, const std::vector<CString>& applications,
                 const CString& layer, AcDbObjectIdArray& ids);
// On any of the layers, each trimmed of spaces; names empty after trimming are dropped.
bool getEntities(const std::vector<CString>& types, const std::vector<CString>& applications,
                 const std::vector<CString>& layers, AcDbObjectIdArray& ids);
// Model space of the database (null: the working one) alone, with exact names, letter case
// included: the type is the DXF name, any one application suffices, the layer is one of the
// list. Entities that cannot be opened are passed over.
bool getEntitiesDb(const std::vector<CString>& types, const std::vector<CString>& applications,
                   const std::vector<CString>& layers, AcDbObjectIdArray& ids,
                   AcDbDatabase* database = nullptr);

// The entities of the current space whose plan a fence of world points crosses, of the
// types (patterns), on the layer (a pattern as given) and with extended data of every
// application. With `zoomFirst` the view is zoomed to the fence for the selection and put
// back with the UCS afterwards. False for fewer than two points and when nothing is found.
bool GetIntersectedEntitiesWcs(const AcArray<AcGePoint3d>& fence, const std::vector<CString>& types,
                               const CString& layer, const std::vector<CString>& applications,
                               AcDbObjectIdArray& ids, bool zoomFirst);
bool GetIntersectedEntitiesWcs(const AcArray<AcGePoint3d>& fence, const std::vector<CString>& types,
                               const CString& layer, AcDbObjectIdArray& ids, bool zoomFirst);

// Block references the user picks whose block names match one of the (pattern) names.
bool getBlocksByNameWithPrompt(const std::vector<CString>& names, AcDbObjectIdArray& ids);

// Keeps the ids of the entities whose extents, in the current UCS, the polyline reaches into;
// an entity that cannot be opened stays. When an entity's extents cannot be had, that id and
// all after it stay. The entities are left unchanged.
void filterEntitiesOnPolyLine(const AcDbPolyline& polyline, AcDbObjectIdArray& ids);

}  // namespace cmnAcadDB
