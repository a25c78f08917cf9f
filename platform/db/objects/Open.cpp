#include "platform/db/objects/Open.h"

#include "platform/db/entities/Entity.h"
#include "platform/db/objects/Stub.h"
#include "platform/db/objects/imp/ObjectAccess.h"

namespace platform::db {

Acad::ErrorStatus OpenObjectOfClass(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode,
                                    bool openErased, const AcRxClass* cls) {
    object = nullptr;
    if (id.isNull()) return Acad::eNullObjectId;
    if (!id.stub()->hasObject()) return Acad::eUnknownHandle;
    AcDbObject* found = id.stub()->object();
    if (id.isErased() && !openErased) return Acad::eWasErased;
    // A class its module has not registered has no objects: what stands in its place is
    // kept as read, in a class of the layer's own.
    if (cls == nullptr || !found->isKindOf(cls)) return Acad::eNotThatKindOfClass;
    if (const Acad::ErrorStatus es = ObjectAccess::open(*found, mode, false); es != Acad::eOk)
        return es;
    object = found;
    return Acad::eOk;
}

}  // namespace platform::db

Acad::ErrorStatus acdbOpenObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode,
                                 bool openErased) {
    return platform::db::OpenObjectOfClass(object, id, mode, openErased, AcDbObject::desc());
}

Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode,
                                     bool openErased) {
    return acdbOpenObject(object, id, mode, openErased);
}

Acad::ErrorStatus acdbOpenAcDbEntity(AcDbEntity*& entity, AcDbObjectId id, AcDb::OpenMode mode,
                                     bool openErased) {
    return acdbOpenObject(entity, id, mode, openErased);
}
