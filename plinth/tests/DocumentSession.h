#pragma once
// An editor session with one fresh drawing open, current and locked for the test; every
// document is closed again afterwards.

#include <gtest/gtest.h>

#include <memory>

#include "platform/base/interaction/Interaction.h"
#include "platform/db/entities/Line.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/HeldOpening.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/DocManager.h"

class DocumentSession : public testing::Test {
protected:
    DocumentSession() {
        document =
            acDocManager->addDocument(std::make_unique<AcDbDatabase>(), L"/tmp/Drawing1.dxf");
        acDocManager->lockDocument(document);
        platform::ed::clearCommandLine();
        platform::Interaction::instance().Reset();
    }
    ~DocumentSession() override {
        acDocManager->closeAll();
        platform::Interaction::instance().Reset();
    }

    AcDbDatabase* db() const { return document->database(); }

    // A line in model space of the database, closed.
    static AcDbObjectId addLine(AcDbDatabase* database) {
        AcDbObjectPointer<AcDbBlockTableRecord> space(database->modelSpaceId(), AcDb::kForWrite);
        if (space.openStatus() != Acad::eOk) {
            ADD_FAILURE() << "model space not open for write";
            return AcDbObjectId();
        }
        AcDbObjectId id;
        EXPECT_EQ(platform::db::AppendNewEntity(
                      *space, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)), id),
                  Acad::eOk);
        return id;
    }

    // Adds the entity to model space of the session's drawing and closes it.
    AcDbObjectId addEntity(AcDbEntity* entity) {
        AcDbObjectPointer<AcDbBlockTableRecord> space(db()->modelSpaceId(), AcDb::kForWrite);
        AcDbObjectId id;
        EXPECT_EQ(platform::db::AppendNewEntity(*space, entity, id), Acad::eOk);
        return id;
    }

    AcApDocument* document = nullptr;
};
