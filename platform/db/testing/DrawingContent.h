#pragma once
// Filling a test drawing: layers, and entities on a layer that carry extended data of
// applications (registered as needed). The database must be writable (its document locked).

#include <gtest/gtest.h>

#include <vector>

#include "platform/db/database/Database.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/LayerTable.h"
#include "platform/db/tables/RegAppTable.h"

namespace platform::db::testing {

inline void AddLayer(AcDbDatabase& database, const wchar_t* name) {
    AcDbObjectPointer<AcDbLayerTable> layers(database.layerTableId(), AcDb::kForWrite);
    ASSERT_EQ(layers.openStatus(), Acad::eOk);
    auto* layer = new AcDbLayerTableRecord;
    layer->setName(name);
    AcDbObjectId id;
    EXPECT_EQ(layers->add(id, layer), Acad::eOk);
    layer->close();
}

// Appends the entity to the space (a block table record) and closes it.
inline AcDbObjectId AddEntity(AcDbDatabase& database, AcDbObjectId space, AcDbEntity* entity,
                              const wchar_t* layer,
                              const std::vector<const wchar_t*>& applications = {}) {
    AcDbObjectPointer<AcDbBlockTableRecord> record(space, AcDb::kForWrite);
    AcDbObjectId id;
    EXPECT_EQ(record->appendAcDbEntity(id, entity), Acad::eOk);
    EXPECT_EQ(entity->setLayer(layer), Acad::eOk);
    for (const wchar_t* application : applications) {
        AcDbRegAppTable* apps = nullptr;
        EXPECT_EQ(database.getRegAppTable(apps, AcDb::kForWrite), Acad::eOk);
        if (!apps->has(application)) {
            auto* app = new AcDbRegAppTableRecord;
            app->setName(application);
            apps->add(app);
            app->close();
        }
        apps->close();
        ResBufChain data(acutBuildList(1001, application, 1070, 1, 0));
        EXPECT_EQ(entity->setXData(data.get()), Acad::eOk);
    }
    entity->close();
    return id;
}

}  // namespace platform::db::testing
