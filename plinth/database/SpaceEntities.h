#pragma once
// Handing new entities to a drawing's model or paper space. On success the drawing owns
// the entity and it is closed; on failure it is untouched and still the caller's.

#include "platform/db/database/Database.h"
#include "platform/db/entities/Entity.h"

namespace cmnAcadDB {

// eNullObjectPointer for a null database.
Acad::ErrorStatus addToModelSpace(
    AcDbEntity* entity, AcDbObjectId& id,
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase());
// The entity is given in the database's current UCS; it stays in world coordinates even
// when adding fails.
Acad::ErrorStatus addToUcsModelSpace(
    AcDbEntity* entity, AcDbObjectId& id,
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase());
Acad::ErrorStatus addToPaperSpace(
    AcDbEntity* entity, AcDbObjectId& id,
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase());

}  // namespace cmnAcadDB
