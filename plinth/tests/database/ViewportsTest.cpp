/*
 * Checks the functions that count the working drawing's tiled viewports and list their ids and
 * numbers. The fixture adds records to the viewport table, and the tests compare the answers with
 * it after adding, after erasing and with all documents closed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/db/tables/HeldOpening.h"
#include "platform/db/tables/ViewTables.h"
#include "plinth/database/Viewports.h"
#include "plinth/tests/DocumentSession.h"

namespace {

using namespace cmnAcadDB;

class Viewports : public DocumentSession {
protected:
    // A second tiled viewport, as a split of the window adds one.
    AcDbObjectId addViewport() {
        AcDbObjectPointer<AcDbViewportTable> table(db()->viewportTableId(), AcDb::kForWrite);
        auto viewport = std::make_unique<AcDbViewportTableRecord>();
        // Tiled viewports of the current layout of the window share the name *Active, so this
        // table holds several records of one name.
        viewport->setName(L"*Active");
        AcDbObjectId id;
        EXPECT_EQ(platform::db::AddNewRecord(*table, std::move(viewport), id), Acad::eOk);
        return id;
    }
};

TEST_F(Viewports, AFreshDrawingHasOneViewportNumberedTwo) {
    EXPECT_EQ(getViewportCount(), 1);
    AcArray<int> numbers;
    ASSERT_EQ(getViewportNumArray(numbers), Acad::eOk);
    ASSERT_EQ(numbers.length(), 1);
    // Number 1 stands for paper space, so tiled viewports count from 2.
    EXPECT_EQ(numbers[0], 2);
}

TEST_F(Viewports, ArraysAreAppendedToAndErasedViewportsLeftOut) {
    const AcDbObjectId second = addViewport();
    const AcDbObjectId third = addViewport();
    {
        // The inner scope closes the erased record before the table is read.
        AcDbObjectPointer<AcDbViewportTableRecord> viewport(second, AcDb::kForWrite);
        ASSERT_EQ(viewport->erase(), Acad::eOk);
    }
    AcArray<AcDbObjectId> ids;
    ids.append(AcDbObjectId());
    ASSERT_EQ(getViewportIdArray(ids), Acad::eOk);
    // One null id put in beforehand plus two live viewports.
    ASSERT_EQ(ids.length(), 3);
    EXPECT_TRUE(ids[0].isNull());
    EXPECT_EQ(ids[2], third);
    AcArray<int> numbers;
    numbers.append(-1);
    ASSERT_EQ(getViewportNumArray(numbers), Acad::eOk);
    ASSERT_EQ(numbers.length(), 3);
    EXPECT_EQ(numbers[1], 2);
    // The erased viewport takes up no number, so the third record gets 3, not 4.
    EXPECT_EQ(numbers[2], 3);
    EXPECT_EQ(getViewportCount(), 2);
}

TEST_F(Viewports, WithoutAWorkingDatabaseNothingIsListed) {
    acDocManager->closeAll();
    AcArray<AcDbObjectId> ids;
    EXPECT_EQ(getViewportIdArray(ids), Acad::eNoDatabase);
    AcArray<int> numbers;
    numbers.append(7);
    EXPECT_EQ(getViewportNumArray(numbers), Acad::eNoDatabase);
    // The 7 put in beforehand is still the sole element after the failure.
    EXPECT_EQ(numbers.length(), 1);
    EXPECT_EQ(getViewportCount(), 0);
}

}  // namespace
