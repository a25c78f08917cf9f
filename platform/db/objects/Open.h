#pragma once
// Opening objects by id. An object open for read may be opened for read again; an object
// open for write cannot be opened again; an erased object opens only when asked to.

#include "platform/db/ids/AcDb.h"
#include "platform/db/ids/ObjectId.h"
#include "platform/ge/ErrorStatus.h"

class AcDbObject;
class AcDbEntity;
class AcRxClass;

Acad::ErrorStatus acdbOpenObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode,
                                 bool openErased = false);
Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode,
                                     bool openErased = false);
Acad::ErrorStatus acdbOpenAcDbEntity(AcDbEntity*& entity, AcDbObjectId id, AcDb::OpenMode mode,
                                     bool openErased = false);

namespace platform::db {
// Opens the object when it is of `cls` or derived from it; eNotThatKindOfClass otherwise.
Acad::ErrorStatus OpenObjectOfClass(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode,
                                    bool openErased, const AcRxClass* cls);
}  // namespace platform::db

template <class T>
Acad::ErrorStatus acdbOpenObject(T*& object, AcDbObjectId id, AcDb::OpenMode mode,
                                 bool openErased = false) {
    AcDbObject* opened = nullptr;
    const Acad::ErrorStatus es =
        platform::db::OpenObjectOfClass(opened, id, mode, openErased, T::desc());
    object = es == Acad::eOk ? static_cast<T*>(opened) : nullptr;
    return es;
}
