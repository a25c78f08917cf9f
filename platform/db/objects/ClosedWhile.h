#pragma once
// Some calls need an object closed that their caller holds open (dynamic properties are set
// through the reference's id). The object is closed while the work runs and opened again in
// the mode given; objects stay in memory while their database lives, so the caller's pointer
// stays good.

#include "platform/db/objects/Object.h"
#include "platform/db/objects/Open.h"

namespace platform::db {

// The status of opening it again.
template <class Work>
Acad::ErrorStatus ClosedWhile(AcDbObject& object, AcDb::OpenMode reopen, Work work) {
    const AcDbObjectId id = object.objectId();
    object.close();
    work();
    AcDbObject* reopened = nullptr;
    return acdbOpenObject(reopened, id, reopen);
}

}  // namespace platform::db
