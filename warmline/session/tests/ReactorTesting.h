/*
 * Gives a test one locked document with an empty database, the registered editing commands and
 * helpers that fill and change model space. SetUp creates and locks the document before a test
 * body runs, and TearDown unlocks it before closing it. The shape helpers build an entity and pass
 * it to add(), which attaches its data, appends it and returns the id that the edit and query
 * helpers take. Those helpers open the object by id for the length of one call, so nothing stays
 * open between steps.
 */
#pragma once
// One open drawing, locked as a command would lock it, with the host's editing commands, and
// entities as the plug-in leaves them: an entity class, the kind's extended data and the
// object code under "KEST_WL".

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Line.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/entities/Text.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/ed/CommandSession.h"
#include "platform/ed/CommandStack.h"
#include "platform/ed/DocManager.h"
#include "platform/ed/EditCommands.h"
#include "plinth/xdata/AppXdata.h"

namespace sessiontest {

class DrawingCommands : public ::testing::Test {
protected:
    void SetUp() override {
        document = acDocManager->addDocument(std::make_unique<AcDbDatabase>(), L"Drawing1.dxf");
        acDocManager->lockDocument(document);
        platform::Interaction::instance().Reset();
        platform::ed::RegisterEditingCommands();
    }
    void TearDown() override {
        acDocManager->unlockDocument(document);
        acDocManager->closeAll();
        // SetUp registers the commands again for each test, so the group is removed here along
        // with the document they worked on.
        acedRegCmds->removeGroup(L"ACAD");
        platform::Interaction::instance().Reset();
    }

    // Valid only between SetUp and TearDown, because document is null before SetUp and is not
    // checked here.
    AcDbDatabase* database() const { return document->database(); }

    void run(const std::vector<std::wstring>& lines) {
        // Every call gets its own session, and all lines are queued before it runs. A failed
        // ASSERT leaves only this helper, so the calling test goes on with its next statement.
        platform::ed::CommandSession session;
        for (const std::wstring& line : lines) session.type(line);
        const platform::ed::SessionResult result = session.run();
        ASSERT_TRUE(result.ok) << platform::WideToUtf8(result.failure);
    }

    // Adds the entity to model space with extended data under `key` (none for null) and the
    // object code, and closes it.
    AcDbObjectId add(AcDbEntity* made, const wchar_t* key, int code = 0) {
        // The entity pointer takes over the raw object from the caller, which must have made it
        // with new. The data goes on before the entity has a database, which is why database() is
        // handed to the data objects.
        AcDbEntityPointer entity;
        entity.acquire(made);
        if (key != nullptr) {
            ArxDbgAppXdata data(key, database());
            data.setString(1, L"данные");
            EXPECT_EQ(data.setXdata(entity), Acad::eOk);
        }
        // Code 0 means no "KEST_WL" data at all. Of the shape helpers only line() passes a code,
        // 100.
        if (code != 0) {
            ArxDbgAppXdata mark(L"KEST_WL", database());
            mark.setInteger(7500, code);
            EXPECT_EQ(mark.setXdata(entity), Acad::eOk);
        }
        AcDbObjectPointer<AcDbBlockTableRecord> space(database()->modelSpaceId(), AcDb::kForWrite);
        AcDbObjectId id;
        EXPECT_EQ(space->appendAcDbEntity(id, entity.object()), Acad::eOk);
        return id;
    }

    AcDbObjectId line(AcGePoint2d start, AcGePoint2d end, const wchar_t* key = L"WL_TRACE") {
        return add(new AcDbLine({start.x, start.y, 0}, {end.x, end.y, 0}), key, 100);
    }
    AcDbObjectId polyline(const wchar_t* key) {
        auto* entity = new AcDbPolyline;
        entity->addVertexAt(0, {0, 0});
        entity->addVertexAt(1, {10, 5});
        return add(entity, key);
    }
    AcDbObjectId circle(const wchar_t* key) {
        return add(new AcDbCircle({3, 4, 0}, {0, 0, 1}, 2), key);
    }
    AcDbObjectId text(const wchar_t* key) {
        return add(new AcDbText({1, 1, 0}, L"1", {}, 2.5), key);
    }
    AcDbObjectId blockReference(const wchar_t* key) {
        return add(new AcDbBlockReference({5, 5, 0}, block()), key);
    }

    // A block with a circle in it, made on first use.
    AcDbObjectId block() {
        AcDbObjectId id;
        {
            // The table opened for reading must be closed before it is opened again for write
            // below, hence the inner scope. A second call finds the name here and returns the same
            // id.
            AcDbObjectPointer<AcDbBlockTable> table(database()->blockTableId(), AcDb::kForRead);
            if (table->getAt(L"ХТ", id) == Acad::eOk) return id;
        }
        AcDbObjectPointer<AcDbBlockTableRecord> record;
        record.create();
        record->setName(L"ХТ");
        {
            AcDbObjectPointer<AcDbBlockTable> table(database()->blockTableId(), AcDb::kForWrite);
            EXPECT_EQ(table->add(id, record.object()), Acad::eOk);
        }
        AcDbObjectPointer<AcDbCircle> circle;
        circle.create();
        circle->setRadius(1);
        AcDbObjectId inner;
        EXPECT_EQ(record->appendAcDbEntity(inner, circle.object()), Acad::eOk);
        return id;
    }

    // Moves the line's start as a user's edit outside the plug-in would.
    static void moveStart(const AcDbObjectId& id, AcGePoint2d to) {
        AcDbObjectPointer<AcDbLine> entity(id, AcDb::kForWrite);
        ASSERT_EQ(entity.openStatus(), Acad::eOk);
        entity->setStartPoint({to.x, to.y, 0});
    }
    static void erase(const AcDbObjectId& id, bool erasing = true) {
        // The last argument lets an erased object open, without which erase(id, false) could not
        // bring one back.
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForWrite, true);
        ASSERT_EQ(entity.openStatus(), Acad::eOk);
        ASSERT_EQ(entity->erase(erasing), Acad::eOk);
    }
    // The transient reactors on the entity, erased or not; -1 when it does not open.
    static int reactors(const AcDbObjectId& id) {
        const AcDbObjectPointer<AcDbObject> object(id, AcDb::kForRead, true);
        return object.openStatus() == Acad::eOk ? object->reactors()->length() : -1;
    }
    static AcGePoint3d startOf(const AcDbObjectId& id) {
        AcDbObjectPointer<AcDbLine> entity(id, AcDb::kForRead);
        // An erased line does not open here and gives (-1, -1, -1). That cannot be mistaken for a
        // start set by line() or moveStart(), since both put z at 0.
        return entity.openStatus() == Acad::eOk ? entity->startPoint() : AcGePoint3d(-1, -1, -1);
    }

    AcApDocument* document = nullptr;
};

}  // namespace sessiontest
