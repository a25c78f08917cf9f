/*
 * Writes data for one or two applications onto a test line, reads it back as a list with one entry
 * for each application, then searches, edits and iterates that list. The list is a copy in memory:
 * adding an entry to it does not register the entry's name in the drawing.
 */
#include <gtest/gtest.h>

#include "plinth/tests/XdataTestDrawing.h"
#include "plinth/xdata/AppXdataListIterator.h"

namespace {

class AppXdataListTest : public XdataDrawing {
protected:
    // The line is closed again on return, so a test can open it for read or write straight
    // afterwards.
    void write(const wchar_t* app, int value) {
        ArxDbgAppXdata data(app, db.get());
        data.setInteger(1, value);
        AcDbObjectPointer<AcDbLine> entity(line, AcDb::kForWrite);
        ASSERT_EQ(data.setXdata(entity.object()), Acad::eOk);
    }
};

TEST_F(AppXdataListTest, SplitsTheDataPerApplicationInOrder) {
    write(L"APP_A", 1);
    write(L"APP_B", 2);
    AcDbObjectPointer<AcDbLine> entity(line, AcDb::kForRead);
    ArxDbgAppXdataList list(entity.object());
    ASSERT_EQ(list.entries(), 2);
    EXPECT_STREQ(list.at(0)->getAppName(), L"APP_A");
    int value = 0;
    EXPECT_TRUE(list.at(1)->getInteger(1, value));
    EXPECT_EQ(value, 2);
    // Names are compared without regard to case, in this search as in the removal below.
    EXPECT_TRUE(list.contains(L"app_a"));
    EXPECT_FALSE(list.contains(L"APP_C"));
    // Removing a name the list lacks changes nothing.
    list.removeAndDestroy(L"APP_C");
    list.removeAndDestroy(L"app_a");
    ASSERT_EQ(list.entries(), 1);
    EXPECT_STREQ(list.at(0)->getAppName(), L"APP_B");
    // The list takes over the new entries, and removeAndDestroy frees them.
    list.prepend(new ArxDbgAppXdata(L"FIRST", db.get()));
    list.append(new ArxDbgAppXdata(L"LAST", db.get()));
    EXPECT_STREQ(list.at(0)->getAppName(), L"FIRST");
    EXPECT_STREQ(list.at(2)->getAppName(), L"LAST");
    EXPECT_FALSE(registered(L"FIRST"));
    list.removeAndDestroy();
    EXPECT_TRUE(list.isEmpty());
}

TEST_F(AppXdataListTest, ReadBackDataWritesBackUnchanged) {
    write(L"APP_A", 3);
    AcDbObjectPointer<AcDbLine> entity(line, AcDb::kForWrite);
    ArxDbgAppXdata data(L"APP_A", db.get());
    ASSERT_TRUE(data.getXdata(entity.object()));
    // Adding a second tag to data that was read back must leave the value under tag 1 as it was.
    data.setInteger(2, 4);
    ASSERT_EQ(data.setXdata(entity.object()), Acad::eOk);
    ArxDbgAppXdata again(L"APP_A", db.get());
    ASSERT_TRUE(again.getXdata(entity.object()));
    int first = 0, second = 0;
    EXPECT_TRUE(again.getInteger(1, first) && again.getInteger(2, second));
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, 4);
}

TEST_F(AppXdataListTest, IteratorWalksBothWays) {
    write(L"APP_A", 1);
    write(L"APP_B", 2);
    AcDbObjectPointer<AcDbLine> entity(line, AcDb::kForRead);
    ArxDbgAppXdataList list(entity.object());
    ArxDbgAppXdataListIterator it(list);
    EXPECT_EQ(it.item(), list.at(0));
    it.next();
    EXPECT_EQ(it.item(), list.at(1));
    it.next();
    EXPECT_TRUE(it.done());
    // toLast() makes an iterator that has run off the end usable again; stepping back past the
    // first entry ends it once more.
    it.toLast();
    it.previous();
    EXPECT_EQ(it.item(), list.at(0));
    it.previous();
    EXPECT_TRUE(it.done());
}

TEST_F(AppXdataListTest, EmptyListIsDoneAtOnce) {
    AcDbObjectPointer<AcDbLine> entity(line, AcDb::kForRead);
    ArxDbgAppXdataList list(entity.object());
    ArxDbgAppXdataListIterator it(list);
    EXPECT_TRUE(it.done());
    // With nothing to stand on, item() gives null, so done() has to be asked before the entry is
    // used.
    EXPECT_EQ(it.item(), nullptr);
    it.toLast();
    EXPECT_TRUE(it.done());
}

}  // namespace
