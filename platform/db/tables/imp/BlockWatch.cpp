/*
 * Tells by owner id whether an object belongs to a block; an invalid id or one without an object
 * gives false.
 */
#include "platform/db/tables/imp/BlockWatch.h"

#include "platform/db/objects/Object.h"
#include "platform/db/objects/Stub.h"

namespace platform::db {

bool OwnedBy(const AcDbObjectId& id, const AcDbObjectId& block) {
    const AcDbObject* object = id.isValid() ? id.stub()->object() : nullptr;
    return object != nullptr && object->ownerId() == block;
}

}  // namespace platform::db
