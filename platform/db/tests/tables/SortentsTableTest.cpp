#include <gtest/gtest.h>

#include <string>

#include "platform/base/strings/Utf8.h"
#include "platform/db/tables/SortentsTable.h"
#include "platform/db/tests/SampleDrawing.h"

namespace {

class DrawOrder : public dbtest::DrawingTest {
protected:
    DrawOrder() {
        for (int i = 0; i < 3; ++i)
            lines.append(add(new AcDbLine(AcGePoint3d(i, 0, 0), AcGePoint3d(i, 1, 0))));
    }

    static AcDbObjectIdArray Ids(std::initializer_list<AcDbObjectId> ids) {
        AcDbObjectIdArray array;
        for (const AcDbObjectId& id : ids) array.append(id);
        return array;
    }

    static AcDbObjectIdArray Order(AcDbDatabase& database) {
        AcDbObjectPointer<AcDbBlockTableRecord> space(database.modelSpaceId(), AcDb::kForRead);
        AcDbSortentsTable* table = nullptr;
        AcDbObjectIdArray order;
        EXPECT_EQ(GetSortentsTable(*space.object(), table, AcDb::kForRead, false), Acad::eOk);
        if (table == nullptr) return order;
        EXPECT_EQ(table->getFullDrawOrder(order), Acad::eOk);
        table->close();
        return order;
    }

    static std::string Handles(const AcDbObjectIdArray& ids) {
        std::string text;
        for (const AcDbObjectId& id : ids) {
            ACHAR handle[32];
            id.handle().getIntoAsciiBuffer(handle, 32);
            text += (text.empty() ? "" : " ") + platform::WideToUtf8(handle);
        }
        return text;
    }

    AcDbObjectIdArray lines;
    dbtest::TempFolder folder;
};

// The first line on top, then the last at the bottom: the file gives that order to ezdxf
// and to the layer reading it back.
TEST_F(DrawOrder, MovesToTheTopAndBottomAreKeptThroughAFile) {
    AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
    AcDbSortentsTable* none = nullptr;
    EXPECT_EQ(GetSortentsTable(*space.object(), none, AcDb::kForRead, false), Acad::eKeyNotFound);
    space.close();
    ASSERT_EQ(acedDrawOrderInherit(AcDbObjectId::kNull, Ids({lines[0]}), AcGe::kDrawOrderTop),
              Acad::eOk);
    EXPECT_EQ(Order(*db), Ids({lines[1], lines[2], lines[0]}));
    ASSERT_EQ(acedDrawOrderInherit(AcDbObjectId::kNull, Ids({lines[2]}), AcGe::kDrawOrderBottom),
              Acad::eOk);
    const AcDbObjectIdArray expected = Ids({lines[2], lines[1], lines[0]});
    EXPECT_EQ(Order(*db), expected);

    const std::filesystem::path file = folder / "order.dxf";
    ASSERT_EQ(db->saveAs(dbtest::Wide(file).c_str()), Acad::eOk);
    const dbtest::ProgramResult read = dbtest::RunScript("draw_order_oracle.py", {file.string()});
    ASSERT_EQ(read.exitCode, 0) << read.errors;
    EXPECT_EQ(read.output, Handles(expected) + "\n");

    AcDbDatabase back(false, true);
    ASSERT_EQ(back.readDwgFile(dbtest::Wide(file).c_str()), Acad::eOk);
    EXPECT_EQ(Handles(Order(back)), Handles(expected));
}

// The order is kept between moves: entities added, erased and brought back in between take
// their places, and a move again to the top changes nothing.
TEST_F(DrawOrder, EntitiesAddedErasedAndBroughtBackBetweenMovesTakeTheirPlaces) {
    const auto top = [](const AcDbObjectId& id) {
        return acedDrawOrderInherit(AcDbObjectId::kNull, Ids({id}), AcGe::kDrawOrderTop);
    };
    const auto erase = [](const AcDbObjectId& id, bool erasing) {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForWrite, true);
        return entity->erase(erasing);
    };
    ASSERT_EQ(top(lines[0]), Acad::eOk);
    EXPECT_EQ(Order(*db), Ids({lines[1], lines[2], lines[0]}));
    const AcDbObjectId added = add(new AcDbLine(AcGePoint3d(), AcGePoint3d(0, 2, 0)));
    EXPECT_EQ(Order(*db), Ids({lines[1], lines[2], lines[0], added}));
    ASSERT_EQ(erase(lines[1], true), Acad::eOk);
    EXPECT_EQ(Order(*db), Ids({lines[2], lines[0], added}));
    ASSERT_EQ(top(lines[2]), Acad::eOk);
    EXPECT_EQ(Order(*db), Ids({lines[0], added, lines[2]}));
    ASSERT_EQ(top(lines[2]), Acad::eOk);
    EXPECT_EQ(Order(*db), Ids({lines[0], added, lines[2]}));
    // Back with its own handle: the pair the first move gave it went with the last move.
    ASSERT_EQ(erase(lines[1], false), Acad::eOk);
    EXPECT_EQ(Order(*db), Ids({lines[0], lines[1], added, lines[2]}));
}

TEST_F(DrawOrder, WhatTheOrderCannotTakeIsRefused) {
    const AcDbObjectId block = [this] {
        AcDbObjectPointer<AcDbBlockTable> table(db->blockTableId(), AcDb::kForWrite);
        auto* record = new AcDbBlockTableRecord;
        record->setName(L"B");
        AcDbObjectId id;
        table->add(id, record);
        auto* line = new AcDbLine(AcGePoint3d(), AcGePoint3d(1, 1, 0));
        AcDbObjectId lineId;
        record->appendAcDbEntity(lineId, line);
        line->close();
        record->close();
        return lineId;
    }();
    const struct {
        const char* what;
        AcDbObjectId parent;
        AcDbObjectIdArray ids;
        AcGe::DrawOrderCmd cmd;
        Acad::ErrorStatus status;
    } cases[] = {
        {"under a parent", lines[1], Ids({lines[0]}), AcGe::kDrawOrderTop,
         Acad::eNotImplementedYet},
        {"no command", AcDbObjectId::kNull, Ids({lines[0]}), AcGe::kDrawOrderNone,
         Acad::eNotImplementedYet},
        {"no entities", AcDbObjectId::kNull, Ids({}), AcGe::kDrawOrderTop, Acad::eInvalidInput},
        {"two blocks", AcDbObjectId::kNull, Ids({lines[0], block}), AcGe::kDrawOrderTop,
         Acad::eInvalidInput},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(acedDrawOrderInherit(c.parent, c.ids, c.cmd), c.status);
    }
}

}  // namespace
