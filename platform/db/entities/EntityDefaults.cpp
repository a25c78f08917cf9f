#include "platform/db/entities/EntityDefaults.h"

#include "platform/db/database/Database.h"
#include "platform/db/entities/MText.h"
#include "platform/db/entities/Text.h"
#include "platform/db/tables/Material.h"

namespace platform::db {

namespace {

// Every part a colour keeps, where its equality looks only at what it draws.
bool SameColor(const AcCmColor& one, const AcCmColor& other) {
    return one.colorMethod() == other.colorMethod() && one.colorIndex() == other.colorIndex() &&
           one.companionIndex() == other.companionIndex() && one.red() == other.red() &&
           one.green() == other.green() && one.blue() == other.blue();
}

// The kinds whose subSetDatabaseDefaults take the text style and, where they have none, the
// height.
bool HoldsTextDefaults(const AcDbObjectId& style, double height, const AcDbDatabase& database) {
    return style == database.textstyle() && height != 0.0;
}

bool HoldsKindDefaults(const AcDbEntity& entity, const AcDbDatabase& database) {
    if (const AcDbText* text = AcDbText::cast(&entity))
        return HoldsTextDefaults(text->textStyle(), text->height(), database);
    if (const AcDbMText* mtext = AcDbMText::cast(&entity))
        return HoldsTextDefaults(mtext->textStyle(), mtext->textHeight(), database);
    return true;
}

}  // namespace

EntityDefaults DatabaseDefaults(const AcDbDatabase& database) {
    return {database.clayer(), database.celtype(), database.cecolor(), database.celweight(),
            database.celtscale()};
}

bool HoldsDefaults(const AcDbEntity& entity, const EntityDefaults& defaults,
                   AcDbDatabase& database) {
    // A material never set reads ByLayer, and the drawing stores neither.
    return entity.layerId() == defaults.layer && entity.linetypeId() == defaults.linetype &&
           SameColor(entity.color(), defaults.color) &&
           entity.lineWeight() == defaults.lineWeight &&
           entity.linetypeScale() == defaults.linetypeScale &&
           entity.materialId() == FindMaterial(&database, L"ByLayer") &&
           HoldsKindDefaults(entity, database);
}

}  // namespace platform::db
