#include "plinth/database/SpaceEntities.h"

#include "platform/db/tables/BlockTable.h"
#include "plinth/common/EntityTransforms.h"

namespace cmnAcadDB {
namespace {

Acad::ErrorStatus AddToSpace(const ACHAR* spaceName, AcDbEntity* entity, AcDbObjectId& id,
                             AcDbDatabase* database) {
    if (database == nullptr) return Acad::eNullObjectPointer;
    AcDbBlockTableRecord* space = nullptr;
    {
        AcDbBlockTable* blocks = nullptr;
        if (const Acad::ErrorStatus es = database->getBlockTable(blocks, AcDb::kForRead);
            es != Acad::eOk)
            return es;
        const Acad::ErrorStatus es = blocks->getAt(spaceName, space, AcDb::kForWrite);
        blocks->close();
        if (es != Acad::eOk) return es;
    }
    const Acad::ErrorStatus es = space->appendAcDbEntity(id, entity);
    space->close();
    if (es != Acad::eOk) return es;
    entity->close();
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
