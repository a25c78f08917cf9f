/*
 * Tests a list of typed extended data values and the iterator that reads or overwrites it from
 * front to back. A get or set succeeds when the current item is of the kind asked for, and then
 * moves on. On another kind it returns false and stays where it is, so the caller can try a
 * different kind. The last test takes the list's raw chain to check the group code of each kind.
 */
#include <gtest/gtest.h>

#include "plinth/xdata/XdataListIterator.h"

namespace {

TEST(XdataListIterator, ReadsInOrderAndStopsAtAnotherKind) {
    ArxDbgXdataList list;
    // Does not fit into signed 16 bits, so it is read back as 40000 - 65536 = -25536.
    list.appendInteger(40000);
    list.appendLong(7);
    list.appendReal(1.5);
    list.appendString(L"s");
    list.appendHandle(AcDbHandle(0xABu));
    list.appendDirection(AcGeVector3d(1, 0, 0));
    ArxDbgXdataListIterator it(list);
    int integer = 0;
    long longValue = 0;
    double real = 0;
    CString text;
    AcDbHandle handle;
    AcGeVector3d direction;
    // Asks for a long while an integer is current. The integer read next succeeds, which shows
    // that the refused call did not move the iterator.
    EXPECT_FALSE(it.getLong(longValue));
    EXPECT_TRUE(it.getInteger(integer));
    EXPECT_EQ(integer, -25536);
    EXPECT_TRUE(it.getLong(longValue));
    EXPECT_TRUE(it.getReal(real));
    EXPECT_TRUE(it.getString(text));
    EXPECT_TRUE(it.getHandle(handle));
    EXPECT_TRUE(it.getDirection(direction));
    // All six items have been read, so even a kind that occurs in the list is refused at the end.
    EXPECT_FALSE(it.getInteger(integer));
    EXPECT_EQ(longValue, 7);
    EXPECT_EQ(real, 1.5);
    EXPECT_STREQ(text.GetString(), L"s");
    EXPECT_EQ(handle, AcDbHandle(0xABu));
    EXPECT_EQ(direction, AcGeVector3d(1, 0, 0));
}

TEST(XdataListIterator, OverwritesInPlace) {
    ArxDbgXdataList list;
    list.appendInteger(1);
    list.appendLong(2);
    list.appendReal(3);
    list.appendString(L"a");
    list.appendHandle(AcDbHandle(1u));
    list.appendDirection(AcGeVector3d(1, 0, 0));
    ArxDbgXdataListIterator it(list);
    // Refused on the integer without changing or skipping it, since setInteger then succeeds on
    // the same item.
    EXPECT_FALSE(it.setString(L"no"));
    EXPECT_TRUE(it.setInteger(10));
    EXPECT_TRUE(it.setLong(20));
    EXPECT_TRUE(it.setReal(30));
    EXPECT_TRUE(it.setString(L"b"));
    EXPECT_TRUE(it.setHandle(AcDbHandle(2u)));
    EXPECT_TRUE(it.setDirection(AcGeVector3d(0, 1, 0)));
    // The sets have moved the iterator past the last item, so it must go back to the start before
    // reading.
    it.start();
    int integer = 0;
    long longValue = 0;
    double real = 0;
    CString text;
    AcDbHandle handle;
    AcGeVector3d direction;
    // The && operators run the reads from left to right in list order and stop at the first one
    // that fails.
    EXPECT_TRUE(it.getInteger(integer) && it.getLong(longValue) && it.getReal(real) &&
                it.getString(text) && it.getHandle(handle) && it.getDirection(direction));
    EXPECT_EQ(integer, 10);
    EXPECT_EQ(longValue, 20);
    EXPECT_EQ(real, 30);
    EXPECT_STREQ(text.GetString(), L"b");
    EXPECT_EQ(handle, AcDbHandle(2u));
    EXPECT_EQ(direction, AcGeVector3d(0, 1, 0));
}

TEST(XdataList, AppendsEachKindWithItsGroup) {
    ArxDbgXdataList list;
    list.appendInteger(1);
    list.appendLong(1);
    list.appendReal(1);
    list.appendDistance(1);
    list.appendScale(1);
    list.appendString(L"x");
    list.appendHandle(AcDbHandle(1u));
    list.appendPoint(AcGePoint3d());
    list.appendPosition(AcGePoint3d());
    list.appendDisplacement(AcGePoint3d());
    list.appendDirection(AcGeVector3d());
    // The chain passes from the list to the caller, which has to release it below.
    resbuf* chain = list.orphanResbufChain();
    std::vector<int> codes;
    for (const resbuf* node = chain; node != nullptr; node = node->rbnext)
        codes.push_back(node->restype);
    acutRelRb(chain);
    // In the order of the calls above. Integer and long differ by code, as do the three kinds of
    // real and the four kinds of point or vector, so the code alone tells a reader which kind was
    // appended.
    EXPECT_EQ(codes,
              (std::vector<int>{1070, 1071, 1040, 1041, 1042, 1000, 1005, 1010, 1011, 1012, 1013}));
}

}  // namespace
