#include "plinth/database/NamedObjectDictionary.h"

#include <memory>

#include "platform/db/objects/ObjectPointer.h"
#include "platform/ed/CommandLine.h"
#include "plinth/database/NodAccess.h"

namespace cmnAcadDB {

namespace {

using nod::databaseOr;
using Dictionary = AcDbObjectPointer<AcDbDictionary>;

Acad::ErrorStatus createSubDictionary(const CString& key, AcDbObjectId& id) {
    AcDbDatabase* database = databaseOr(nullptr);
    if (database == nullptr) return Acad::eNoDatabase;
    Dictionary named(database->namedObjectsDictionaryId(), AcDb::kForWrite);
    if (named.openStatus() != Acad::eOk) return named.openStatus();
    return nod::findOrAddSubDictionary(*named, key, id);
}

// The sub-dictionary under `key`, read from the database's named-object dictionary.
Acad::ErrorStatus subDictionaryId(AcDbDatabase* database, const CString& key, AcDbObjectId& id) {
    Dictionary named(database->namedObjectsDictionaryId(), AcDb::kForRead);
    if (named.openStatus() != Acad::eOk) return named.openStatus();
    return named->getAt(key, id);
}

}  // namespace

Acad::ErrorStatus createNOD(const CString& key, AcDbObjectId& id) {
    return createSubDictionary(key, id);
}

Acad::ErrorStatus createNODNoPrompt(const CString& key, AcDbObjectId& id) {
    return createSubDictionary(key, id);
}

Acad::ErrorStatus getNOD(AcDbObjectId id, AcDbDictionary*& dictionary, AcDb::OpenMode mode) {
    AcDbObjectPointer<AcDbObject> object(id, mode);
    if (object.openStatus() != Acad::eOk) {
        acutPrintf(L"\nОшибка доступа к словарю!!!");
        return object.openStatus();
    }
    AcDbDictionary* found = AcDbDictionary::cast(object.object());
    if (found == nullptr) return Acad::eWrongObjectType;
    AcDbObject* handedOut = nullptr;
    object.release(handedOut);
    dictionary = found;
    return Acad::eOk;
}

Acad::ErrorStatus getNOD(const CString& key, AcDbDictionary*& dictionary, AcDb::OpenMode mode) {
    AcDbObjectId id;
    if (const Acad::ErrorStatus es = createNOD(key, id); es != Acad::eOk) return es;
    return getNOD(id, dictionary, mode);
}

Acad::ErrorStatus getNODNoPrompt(const CString& key, AcDbDictionary*& dictionary,
                                 AcDb::OpenMode mode) {
    AcDbObjectId id;
    if (const Acad::ErrorStatus es = createNODNoPrompt(key, id); es != Acad::eOk) return es;
    return getNOD(id, dictionary, mode);
}

bool nodEntryPointsToNothing(const CString& key) {
    AcDbDatabase* database = databaseOr(nullptr);
    AcDbObjectId id;
    return database != nullptr && nod::pointsToNothing(subDictionaryId(database, key, id));
}

bool getNODKeys(const CString& key, std::vector<CString>& keys) {
    keys.clear();
    AcDbDatabase* database = databaseOr(nullptr);
    AcDbObjectId id;
    if (database == nullptr || subDictionaryId(database, key, id) != Acad::eOk) return false;
    Dictionary sub(id, AcDb::kForRead);
    if (sub.openStatus() != Acad::eOk) return false;
    const std::unique_ptr<AcDbDictionaryIterator> entries(sub->newIterator());
    for (; !entries->done(); entries->next()) keys.emplace_back(entries->name());
    return !keys.empty();
}

Acad::ErrorStatus eraseKeyFromNOD(const CString& key, const CString& entryKey,
                                  AcDbDatabase* database) {
    database = databaseOr(database);
    if (database == nullptr) return Acad::eNoDatabase;
    AcDbObjectId id;
    if (const Acad::ErrorStatus es = subDictionaryId(database, key, id); es != Acad::eOk) return es;
    Dictionary sub(id, AcDb::kForWrite);
    if (sub.openStatus() != Acad::eOk) return sub.openStatus();
    return nod::removeAndErase(*sub, entryKey);
}

Acad::ErrorStatus eraseRootKeyFromNOD(const CString& key, AcDbDatabase* database) {
    database = databaseOr(database);
    if (database == nullptr) return Acad::eFileAccessErr;
    Dictionary named(database->namedObjectsDictionaryId(), AcDb::kForWrite);
    if (named.openStatus() != Acad::eOk) return named.openStatus();
    return nod::removeAndErase(*named, key);
}

Acad::ErrorStatus getObjectIdFromNOD(const CString& key, const CString& entryKey, AcDbObjectId& id,
                                     AcDbDatabase* database) {
    database = databaseOr(database);
    if (database == nullptr) return Acad::eNoDatabase;
    AcDbObjectId subId;
    if (const Acad::ErrorStatus es = subDictionaryId(database, key, subId); es != Acad::eOk)
        return es;
    Dictionary sub(subId, AcDb::kForRead);
    if (sub.openStatus() != Acad::eOk) return sub.openStatus();
    return sub->getAt(entryKey, id);
}

Acad::ErrorStatus getObjectFromNOD(const CString& key, const CString& entryKey,
                                   AcDbObjectPointer<AcDbObject>& object, AcDb::OpenMode mode,
                                   AcDbDatabase* database) {
    AcDbObjectId id;
    if (const Acad::ErrorStatus es = getObjectIdFromNOD(key, entryKey, id, database);
        es != Acad::eOk)
        return es;
    return object.open(id, mode);
}

Acad::ErrorStatus storeObjectInNOD(const CString& key, const CString& entryKey, AcDbObject* object,
                                   AcDbDatabase* database) {
    database = databaseOr(database);
    if (database == nullptr) return Acad::eFileAccessErr;
    if (object == nullptr) return Acad::eNullObjectPointer;
    AcDbObjectId subId;
    {
        Dictionary named(database->namedObjectsDictionaryId(), AcDb::kForRead);
        if (named.openStatus() != Acad::eOk) return named.openStatus();
        if (const Acad::ErrorStatus es = nod::findOrAddSubDictionary(*named, key, subId);
            es != Acad::eOk)
            return es;
    }
    Dictionary sub(subId, AcDb::kForWrite);
    if (sub.openStatus() != Acad::eOk) return sub.openStatus();
    // The dictionary erases the object it held under the key only once it has taken the new
    // one, so a refused store loses nothing stored.
    AcDbObjectId id;
    if (const Acad::ErrorStatus es = sub->setAt(entryKey, object, id); es != Acad::eOk) {
        if (object->objectId().isNull()) delete object;
        return es;
    }
    AcDbObjectPointer<AcDbObject> stored;
    stored.acquire(object);
    return Acad::eOk;
}

}  // namespace cmnAcadDB
