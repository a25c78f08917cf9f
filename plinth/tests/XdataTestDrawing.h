/*
 * Does without a document: the constructor makes a database of its own the working one, appends
 * the line and keeps its id. Model space is closed again when the constructor ends, so a test can
 * open it or the line freely.
 */
#pragma once
// A fresh drawing as the working database with one line in model space.

#include <gtest/gtest.h>

#include <memory>

#include "platform/db/database/Database.h"
#include "platform/db/entities/Line.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/HeldOpening.h"
#include "platform/db/tables/RegAppTable.h"

class XdataDrawing : public testing::Test {
protected:
    XdataDrawing() : db(std::make_unique<AcDbDatabase>()) {
        acdbHostApplicationServices()->setWorkingDatabase(db.get());
        AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForWrite);
        platform::db::AppendNewEntity(
            *space, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)), line);
    }
    // The working database is a raw pointer to what `db` owns, so it is unset before that member
    // is destroyed.
    ~XdataDrawing() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

    bool registered(const wchar_t* name) {
        AcDbObjectPointer<AcDbRegAppTable> apps(db->regAppTableId(), AcDb::kForRead);
        return apps->has(name);
    }

    std::unique_ptr<AcDbDatabase> db;
    AcDbObjectId line;
};
