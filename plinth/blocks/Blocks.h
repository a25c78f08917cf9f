#pragma once
// Block definitions of a drawing: listing and finding them by name or prefix, anonymous
// blocks, record names, the entities of a block and the model-space references of a
// block. Names and prefixes that the helpers compare themselves are compared exactly; a
// null database is the working one unless said otherwise.

#include <vector>

#include "platform/base/strings/CString.h"
#include "platform/db/database/Database.h"
#include "platform/db/tables/BlockTable.h"

namespace cmnAcadDB {

// Opens every entity of the block for write and lists those that opened.
Acad::ErrorStatus getAllEntitiesFromBlockRecord(const CString& blockName, AcDbObjectIdArray& ids,
                                                AcDbDatabase* database = nullptr);
// The database must be given. Starred names ("*Model_Space", "*U2") are left out on request.
Acad::ErrorStatus getAllDwgBlockNames(AcDbDatabase* database, std::vector<CString>& names,
                                      bool skipStarred);
Acad::ErrorStatus getAllDwgXRefBlockNames(AcDbDatabase* database, std::vector<CString>& names,
                                          bool skipStarred);
Acad::ErrorStatus createAnonymousBlock(AcDbDatabase* database, AcDbObjectId& id);
// The table's own lookup, which ignores letter case; eInvalidBlockName for an empty name.
Acad::ErrorStatus getBlockId(AcDbObjectId& id, const CString& blockName,
                             AcDbDatabase* database = nullptr);
bool getBlockRecordName(const AcDbObjectId& id, CString& name);
Acad::ErrorStatus getBlockName(AcDbObjectId id, CString& name, AcDbDatabase* database = nullptr);
// Throw cmnAcadDB::CErrorStatus when the record cannot be read.
CString getRecordName(const AcDbObjectId& id);
CString getRecordName(const AcDbSymbolTableRecord* record);
Acad::ErrorStatus getBlocksByPrefix(AcDbObjectIdArray& ids, std::vector<CString>& names,
                                    const CString& prefix, AcDbDatabase* database = nullptr);
Acad::ErrorStatus getBlocksByName(AcDbObjectIdArray& ids, const CString& blockName,
                                  AcDbDatabase* database = nullptr);
// References of the block that lie in model space itself.
Acad::ErrorStatus getBlockAllRefObjId(AcDbObjectIdArray& ids, const CString& blockName,
                                      AcDbDatabase* database = nullptr);
void getBlocksAllRefObjId(const CString& prefix, AcDbObjectIdArray& ids,
                          AcDbDatabase* database = nullptr);

}  // namespace cmnAcadDB
