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

bool pointsToNothing(Acad::ErrorStatus found) { return found == Acad::eUnknownHandle; }

Acad::ErrorStatus findOrAddSubDictionary(AcDbDictionary& dictionary, const CString& key,
                                         AcDbObjectId& id) {
    const Acad::ErrorStatus found = dictionary.getAt(key, id);
    if (found != Acad::eKeyNotFound && !pointsToNothing(found)) return found;
    const Acad::ErrorStatus upgraded = dictionary.upgradeOpen();
    if (upgraded != Acad::eOk && upgraded != Acad::eWasOpenForWrite) return upgraded;
    return addSubDictionary(dictionary, key, id);
}

Acad::ErrorStatus removeAndErase(AcDbDictionary& dictionary, const CString& key) {
    AcDbObjectId id;
    if (const Acad::ErrorStatus es = dictionary.getAt(key, id); es != Acad::eOk) return es;
    AcDbObjectPointer<AcDbObject> object(id, AcDb::kForWrite);
    if (object.openStatus() != Acad::eOk) return object.openStatus();
    if (const Acad::ErrorStatus es = dictionary.remove(key); es != Acad::eOk) return es;
    const Acad::ErrorStatus erased = object->erase();
    if (erased != Acad::eOk) dictionary.setAt(key, object.object(), id);
    return erased;
}

}  // namespace cmnAcadDB::nod
