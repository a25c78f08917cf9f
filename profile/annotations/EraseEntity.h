#pragma once
// Erasing a companion entity of a group: only when it opens as the kind the group put there.

#include "platform/db/objects/ObjectPointer.h"

namespace profile_annotations {

template <typename Entity>
void EraseAs(const AcDbObjectId& id) {
    if (id.isNull()) return;
    AcDbObjectPointer<Entity> entity(id, AcDb::kForWrite);
    if (entity.openStatus() == Acad::eOk) entity->erase();
}

}  // namespace profile_annotations
