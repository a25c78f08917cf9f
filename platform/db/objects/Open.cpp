#include "platform/db/objects/Open.h"

#include <optional>

#include "platform/db/entities/Entity.h"
#include "platform/db/objects/Stub.h"
#include "platform/db/objects/imp/ObjectAccess.h"

namespace {

// The class of a module that is not loaded has no descriptor. No object of a registered class
// is of it, what a reader kept of one in a class of the layer's own among them; an object made
// of it in this session cannot be told from it and is taken.
bool IsOfClass(const AcDbObject& object, const AcRxClass* cls) {
    return cls != nullptr ? object.isKindOf(cls) : object.isA() == nullptr;
}

// No class: any object.
Acad::ErrorStatus OpenObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode,
                             bool openErased, std::optional<const AcRxClass*> cls) {
    object = nullptr;
    if (id.isNull()) return Acad::eNullObjectId;
    if (!id.stub()->hasObject()) return Acad::eUnknownHandle;
    AcDbObject* found = id.stub()->object();
    if (id.isErased() && !openErased) return Acad::eWasErased;
    if (cls && !IsOfClass(*found, *cls)) return Acad::eNotThatKindOfClass;
    if (const Acad::ErrorStatus es = platform::db::ObjectAccess::open(*found, mode, false);
        es != Acad::eOk)
        return es;
    object = found;
    return Acad::eOk;
}

}  // namespace

namespace platform::db {

Acad::ErrorStatus OpenObjectOfClass(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode,
                                    bool openErased, const AcRxClass* cls) {
    return OpenObject(object, id, mode, openErased, cls);
}

}  // namespace platform::db

Acad::ErrorStatus acdbOpenObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode,
                                 bool openErased) {
    return OpenObject(object, id, mode, openErased, std::nullopt);
}

Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode,
                                     bool openErased) {
    return acdbOpenObject(object, id, mode, openErased);
}

Acad::ErrorStatus acdbOpenAcDbEntity(AcDbEntity*& entity, AcDbObjectId id, AcDb::OpenMode mode,
                                     bool openErased) {
    return acdbOpenObject(entity, id, mode, openErased);
}
