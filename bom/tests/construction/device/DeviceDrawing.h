/*
 * Gives each test a database of its own and makes it the working one for as long as the fixture
 * lives. The constructor stores the id of the block definition in block; place inserts references
 * to it through append, and copyOf builds on place. The static helpers text, has and mark look at
 * or write the extended data of one application on any object, apart from the device code under
 * test.
 */
#pragma once
// A fresh working drawing with one block and helpers to place references of it, read an
// application's text and copy a reference the way the drawing's COPY does (extended data
// and all, under a new handle).

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/db/data/ResBuf.h"
#include "platform/db/database/Database.h"
#include "platform/db/database/HostServices.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/Line.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/HeldOpening.h"
#include "plinth/xdata/EntityMarks.h"

class DeviceDrawing : public testing::Test {
protected:
    // AddNewRecord takes the record over and fills in block. The definition is then opened by that
    // id to receive a line one unit long, so references have something to show.
    DeviceDrawing() : db(std::make_unique<AcDbDatabase>()) {
        acdbHostApplicationServices()->setWorkingDatabase(db.get());
        AcDbObjectPointer<AcDbBlockTable> table(db->blockTableId(), AcDb::kForWrite);
        auto record = std::make_unique<AcDbBlockTableRecord>();
        record->setName(L"DEVICE");
        EXPECT_EQ(platform::db::AddNewRecord(*table, std::move(record), block), Acad::eOk);
        AcDbObjectPointer<AcDbBlockTableRecord> definition(block, AcDb::kForWrite);
        AcDbObjectId lineId;
        platform::db::AppendNewEntity(
            *definition, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)), lineId);
    }
    // The body runs before the members are destroyed, so the working database is reset while db
    // still exists. Later tests that need to start without a drawing depend on this.
    ~DeviceDrawing() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

    // Another working drawing, without the block, for cases that must not see each other.
    void emptyDrawing() {
        // The member block is not renewed and still refers to the replaced drawing, so place works
        // only with the drawing made by the constructor.
        db = std::make_unique<AcDbDatabase>();
        acdbHostApplicationServices()->setWorkingDatabase(db.get());
    }

    // The entity passes to the drawing, so callers hand over a fresh object and do not delete it.
    // The check is an EXPECT because a gtest ASSERT cannot stand in a function that returns a
    // value. Model space is closed on return, so it can be opened again straight away.
    AcDbObjectId append(AcDbEntity* entity) const {
        AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForWrite);
        AcDbObjectId id;
        EXPECT_EQ(platform::db::AppendNewEntity(*space, entity, id), Acad::eOk);
        return id;
    }

    AcDbObjectId place(const AcGePoint3d& position) const {
        return append(new AcDbBlockReference(position, block));
    }

    // The ids in model space that are block references.
    std::vector<AcDbObjectId> references() const {
        std::vector<AcDbObjectId> found;
        const AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
        for (const AcDbObjectId& id : space->entityIds()) {
            // Opening an object as the wrong class fails, so the open status sorts out lines and
            // other entities.
            const AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForRead);
            if (reference.openStatus() == Acad::eOk) found.push_back(id);
        }
        return found;
    }

    AcDbObjectId copyOf(const AcDbObjectId& original) const {
        const AcDbObjectId copy = place(AcGePoint3d(50, 0, 0));
        const AcDbObjectPointer<AcDbObject> source(original, AcDb::kForRead);
        AcDbObjectPointer<AcDbObject> target(copy, AcDb::kForWrite);
        // The chain covers the data of all applications and belongs to the caller. setXData copies
        // it, so it is released afterwards. A stored THISHANDLE is copied unchanged and keeps
        // naming the original.
        resbuf* data = source->xData();
        EXPECT_EQ(target->setXData(data), Acad::eOk);
        acutRelRb(data);
        return copy;
    }

    static CString text(const AcDbObjectId& id, const wchar_t* application) {
        // The preset text makes a missing item recognisable in a failed comparison.
        CString value = L"(none)";
        utlXData::checkEntity(id, application, value);
        return value;
    }

    static bool has(const AcDbObjectId& id, const wchar_t* application) {
        return utlXData::checkEntity(id, application);
    }

    // Writes a single text item directly, which lets a test create a state the device's own save
    // would not produce, such as half an anchor.
    static void mark(const AcDbObjectId& id, const wchar_t* application, const wchar_t* value) {
        EXPECT_TRUE(utlXData::markEntity(id, application, CString(value)));
    }

    std::unique_ptr<AcDbDatabase> db;
    AcDbObjectId block;
};
