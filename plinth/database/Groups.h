#pragma once
// Named groups of a drawing, addressed by their key in the group dictionary. A null
// database is the working one.

#include <vector>

#include "platform/base/strings/CString.h"
#include "platform/db/database/Database.h"
#include "platform/db/tables/Group.h"
#include "platform/ge/Extents.h"

namespace cmnGroupFuncs {

Acad::ErrorStatus getGroupAllObjId(AcArray<AcDbObjectId>& ids, const CString& name,
                                   AcDbDatabase* database = nullptr);
// A missing group is made ("sys_group") with the selectability asked for; the status is that
// of the append, or of adding the new group to the dictionary when that fails.
Acad::ErrorStatus appendEntToGroup(const AcArray<AcDbObjectId>& ids, const CString& name,
                                   bool selectable, AcDbDatabase* database = nullptr);
Acad::ErrorStatus appendEntToGroup(AcDbObjectId id, const CString& name, bool selectable,
                                   AcDbDatabase* database = nullptr);
Acad::ErrorStatus removeEntFromGroup(const AcArray<AcDbObjectId>& ids, const CString& name,
                                     AcDbDatabase* database = nullptr);
Acad::ErrorStatus removeEntFromGroup(const AcDbObjectId& id, const CString& name,
                                     AcDbDatabase* database = nullptr);
// The groups that hold the entity, in the order of its reactors; status 291 for an entity
// without reactors.
Acad::ErrorStatus getAllEntGroup(AcDbObjectId id, AcArray<AcDbObjectId>& groupIds,
                                 std::vector<CString>& names);
Acad::ErrorStatus getGroupExtents(const CString& name, AcDbExtents& extents);
// Status 3 for a group without entities.
Acad::ErrorStatus getGroupExtents(const AcDbGroup* group, AcDbExtents& extents);
// Entities that do not open for write or have no extents are passed over.
Acad::ErrorStatus getGroupExtents(const AcArray<AcDbObjectId>& ids, AcDbExtents& extents);
// Names that begin with the prefix, letter case kept; status 3 for an empty prefix.
Acad::ErrorStatus getGroupsByPrefix(AcArray<AcDbObjectId>& groupIds, std::vector<CString>& names,
                                    const CString& prefix, AcDbDatabase* database = nullptr);
Acad::ErrorStatus getGroupId(AcDbObjectId& id, const CString& name,
                             AcDbDatabase* database = nullptr);
// Status 21 for an object that is not a group.
Acad::ErrorStatus getGroupName(CString& name, const AcDbObjectId& id,
                               AcDbDatabase* database = nullptr);
Acad::ErrorStatus DeleteGroupsByPref(CString prefix, AcDbDatabase* database = nullptr);
void getEntitiesFromGroups(const CString& prefix, AcArray<AcDbObjectId>& ids,
                           AcDbDatabase* database = nullptr);

}  // namespace cmnGroupFuncs
