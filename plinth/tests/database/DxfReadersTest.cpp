#include <gtest/gtest.h>

#include <memory>

#include "platform/db/database/Database.h"
#include "platform/db/filing/DxfPairFiler.h"
#include "plinth/database/DxfReaders.h"

namespace {

using namespace DxfReaders;
using platform::db::DxfPair;
using platform::db::DxfPairs;

// A filer that reads the given groups, as an object's dxfInFields sees them.
class GroupFiler {
public:
    explicit GroupFiler(DxfPairs pairs)
        : m_pairs(std::move(pairs)),
          m_filer(&m_database, m_pairs.data(), m_pairs.data() + m_pairs.size(), &m_deferred) {}

    AcDbDxfFiler* operator->() { return &m_filer; }
    operator AcDbDxfFiler*() { return &m_filer; }

private:
    AcDbDatabase m_database;
    DxfPairs m_pairs;
    platform::db::DeferredNames m_deferred;
    platform::db::DxfPairFiler m_filer;
};

TEST(DxfReaders, EachReaderTakesTheValueOfItsGroup) {
    GroupFiler filer({{10, "1.5"},        {20, "-2"}, {30, "3.25"}, {10, "4"},      {20, "5"},
                      {10, "6"},          {20, "7"},  {30, "8"},    {10, "9"},      {20, "10"},
                      {280, "1"},         {280, "2"}, {170, "-3"},  {170, "65535"}, {90, "-70000"},
                      {90, "4294967295"}, {1, "abc"}, {1, "Текст"}, {140, "0.125"}, {320, "1F"}});
    AcGePoint3d point3;
    AcGePoint2d point2;
    AcGeVector3d vector3;
    AcGeVector2d vector2;
    int flag = -1, other = -1;
    short int16 = 0;
    unsigned short uint16 = 0;
    Adesk::Int32 int32 = 0;
    Adesk::UInt32 uint32 = 0;
    wchar_t first = 0;
    CString text;
    double real = 0;
    AcDbHandle handle;
    EXPECT_EQ(readDxfPoint3(filer, point3), Acad::eOk);
    EXPECT_EQ(readDxfPoint2(filer, point2), Acad::eOk);
    EXPECT_EQ(readDxfVector3(filer, vector3), Acad::eOk);
    EXPECT_EQ(readDxfVector2(filer, vector2), Acad::eOk);
    EXPECT_EQ(readDxfBoolean(filer, flag), Acad::eOk);
    EXPECT_EQ(readDxfBoolean(filer, other), Acad::eOk);
    EXPECT_EQ(readDxfInt16(filer, int16), Acad::eOk);
    EXPECT_EQ(readDxfUInt16(filer, uint16), Acad::eOk);
    EXPECT_EQ(readDxfInt32(filer, int32), Acad::eOk);
    EXPECT_EQ(readDxfUInt32(filer, uint32), Acad::eOk);
    EXPECT_EQ(readDxfChar(filer, first), Acad::eOk);
    EXPECT_EQ(readDxfText(filer, text), Acad::eOk);
    EXPECT_EQ(readDxfDouble(filer, real), Acad::eOk);
    EXPECT_EQ(readDxfHandle(filer, handle), Acad::eOk);
    EXPECT_EQ(point3, AcGePoint3d(1.5, -2, 3.25));
    EXPECT_EQ(point2, AcGePoint2d(4, 5));
    EXPECT_EQ(vector3, AcGeVector3d(6, 7, 8));
    EXPECT_EQ(vector2, AcGeVector2d(9, 10));
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(other, 0);
    EXPECT_EQ(int16, -3);
    EXPECT_EQ(uint16, 65535);
    EXPECT_EQ(int32, -70000);
    EXPECT_EQ(uint32, 4294967295u);
    EXPECT_EQ(first, L'a');
    EXPECT_STREQ(text.GetString(), L"Текст");
    EXPECT_EQ(real, 0.125);
    EXPECT_EQ(handle, AcDbHandle(0x1Fu));
    EXPECT_EQ(filer->filerStatus(), Acad::eOk);
}

TEST(DxfReaders, AWrongGroupIsPushedBackAndRecorded) {
    GroupFiler filer({{11, "1"}, {21, "2"}, {31, "3"}});
    AcGePoint3d point(7, 8, 9);
    EXPECT_EQ(readDxfPoint3(filer, point), Acad::eInvalidDxfCode);
    EXPECT_EQ(point, AcGePoint3d(7, 8, 9));
    EXPECT_STREQ(filer->errorMessage(), L"nError: expected group code 10");

    // The group is there for the next reader once the caller clears the error.
    filer->resetFilerStatus();
    resbuf group;
    ASSERT_EQ(filer->readItem(&group), Acad::eOk);
    EXPECT_EQ(group.restype, 11);
    EXPECT_EQ(group.resval.rpoint[2], 3.0);
}

TEST(DxfReaders, EachReaderNamesTheCodeItExpected) {
    struct Case {
        Acad::ErrorStatus (*read)(AcDbDxfFiler*);
        const wchar_t* message;
    };
    const Case cases[] = {
        {[](AcDbDxfFiler* f) {
             AcGePoint2d v;
             return readDxfPoint2(f, v);
         },
         L"nError: expected group code 10"},
        {[](AcDbDxfFiler* f) {
             int v;
             return readDxfBoolean(f, v);
         },
         L"nError: expected group code 280"},
        {[](AcDbDxfFiler* f) {
             short v;
             return readDxfInt16(f, v);
         },
         L"nError: expected group code 170"},
        {[](AcDbDxfFiler* f) {
             Adesk::UInt32 v;
             return readDxfUInt32(f, v);
         },
         L"nError: expected group code 90"},
        {[](AcDbDxfFiler* f) {
             CString v;
             return readDxfText(f, v);
         },
         L"nError: expected group code 1"},
        {[](AcDbDxfFiler* f) {
             double v;
             return readDxfDouble(f, v);
         },
         L"Error: expected group code 140"},
        {[](AcDbDxfFiler* f) {
             AcDbHandle v;
             return readDxfHandle(f, v);
         },
         L"nError: expected group code 320"},
    };
    for (const Case& c : cases) {
        GroupFiler filer({{70, "1"}});
        EXPECT_EQ(c.read(filer), Acad::eInvalidDxfCode) << c.message;
        EXPECT_STREQ(filer->errorMessage(), c.message);
    }
}

TEST(DxfReaders, ReadingPastTheEndNeverHandsAGroupOutTwice) {
    GroupFiler filer({{90, "5"}});
    Adesk::Int32 value = 0;
    ASSERT_EQ(readDxfInt32(filer, value), Acad::eOk);
    EXPECT_EQ(readDxfInt32(filer, value), Acad::eInvalidDxfCode);
    EXPECT_TRUE(filer->atEndOfObject());
    EXPECT_EQ(value, 5);
}

}  // namespace
