#include "plinth/database/NodAccess.h"

#include "platform/db/database/HostServices.h"
#include "platform/db/objects/ObjectPointer.h"

namespace cmnAcadDB::nod {

AcDbDatabase* databaseOr(AcDbDatabase* database) {
    return database != nullptr ? database : acdbHostApplicationServices()->workingDatabase();
}

Acad::ErrorStatus addSubDictionary(AcDbDictionary& dictionary, const CString& key,
                                   AcDbObjectId& id) {
    AcDbObjectPointer<AcDbDictionary> added;
    added.create();
    return dictionary.setAt(key, added.object(), id);
}

Acad::ErrorStatus findOrAddSubDictionary(AcDbDictionary& dictionary, const CString& key,
                                         AcDbObjectId& id) {
    const Acad::ErrorStatus found = dictionary.getAt(key, id);
    if (found != Acad::eKeyNotFound) return found;
    const Acad::ErrorStatus upgraded = dictionary.upgradeOpen();
    if (upgraded != Acad::eOk && upgraded != Acad::eWasOpenForWrite) return upgraded;
    return addSubDictionary(dictionary, key, id);
}

}  // namespace cmnAcadDB::nod
