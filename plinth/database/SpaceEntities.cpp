#include "plinth/database/SpaceEntities.h"

#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/HeldOpening.h"
#include "plinth/common/EntityTransforms.h"

namespace cmnAcadDB {
namespace {

Acad::ErrorStatus AddToSpace(const ACHAR* spaceName, AcDbEntity* entity, AcDbObjectId& id,
                             AcDbDatabase* database) {
    if (database == nullptr) return Acad::eNullObjectPointer;
    AcDbObjectPointer<AcDbBlockTableRecord> space;
    if (const Acad::ErrorStatus es =
            platform::db::OpenBlock(space, database, spaceName, AcDb::kForWrite);
        es != Acad::eOk)
        return es;
    if (const Acad::ErrorStatus es = space->appendAcDbEntity(id, entity); es != Acad::eOk)
        return es;
    space.close();
    // Appended, the entity is closed as its caller handed it over open.
    AcDbEntityPointer appended;
    appended.acquire(entity);
    return Acad::eOk;
}

}  // namespace

Acad::ErrorStatus addToModelSpace(AcDbEntity* entity, AcDbObjectId& id, AcDbDatabase* database) {
    return AddToSpace(ACDB_MODEL_SPACE, entity, id, database);
}

Acad::ErrorStatus addToUcsModelSpace(AcDbEntity* entity, AcDbObjectId& id, AcDbDatabase* database) {
    cmnCommonFuncs::transformToWcs(entity, database);
    return addToModelSpace(entity, id, database);
}

Acad::ErrorStatus addToPaperSpace(AcDbEntity* entity, AcDbObjectId& id, AcDbDatabase* database) {
    return AddToSpace(ACDB_PAPER_SPACE, entity, id, database);
}

}  // namespace cmnAcadDB
