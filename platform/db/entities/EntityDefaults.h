#pragma once
// The properties setDatabaseDefaults puts on an entity, and whether an entity holds them
// already: a caller about to set the defaults and then values of its own can leave an entity
// that would not change unopened for change (no undo copy, no notice of a modification).

#include "platform/db/data/Color.h"
#include "platform/db/entities/Entity.h"

namespace platform::db {

struct EntityDefaults {
    AcDbObjectId layer;
    AcDbObjectId linetype;
    AcCmColor color;
    AcDb::LineWeight lineWeight = AcDb::kLnWtByLayer;
    double linetypeScale = 1.0;
};

// The database's current layer, line type, colour, line weight and line-type scale.
EntityDefaults DatabaseDefaults(const AcDbDatabase& database);
// The entity holds these properties, the material ByLayer of the database and what its kind
// takes from the database's defaults, each as exactly as the drawing would store it.
bool HoldsDefaults(const AcDbEntity& entity, const EntityDefaults& defaults,
                   AcDbDatabase& database);

}  // namespace platform::db
