#include <gtest/gtest.h>

#include <tuple>

#include "core/drivers/CodeStamp.h"
#include "platform/db/entities/Line.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/testing/DbTestSupport.h"
#include "plinth/xdata/AppXdata.h"

namespace {

using kest::core::ReadCodeStamp;
using kest::core::WriteCodeStamp;

class CodeStamp : public dbtest::DrawingTest {
protected:
    Acad::ErrorStatus write(int tag, int code) {
        AcDbObjectPointer<AcDbEntity> entity(line, AcDb::kForWrite);
        return WriteCodeStamp(entity.object(), L"KEST_STAMP", tag, code);
    }
    bool read(int tag, int& code) {
        AcDbObjectPointer<AcDbEntity> entity(line, AcDb::kForRead);
        return ReadCodeStamp(entity.object(), L"KEST_STAMP", tag, code);
    }

    AcDbObjectId line = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 5, 0)));
};

TEST_F(CodeStamp, TheStampAloneReplacesItsApplicationsData) {
    {
        AcDbObjectPointer<AcDbEntity> entity(line, AcDb::kForWrite);
        ArxDbgAppXdata own(L"KEST_STAMP", db.get());
        own.setString(1, L"старое");
        ASSERT_EQ(own.setXdata(entity.object()), Acad::eOk);
        ArxDbgAppXdata other(L"OTHER_APP", db.get());
        other.setInteger(1, 77);
        ASSERT_EQ(other.setXdata(entity.object()), Acad::eOk);
    }
    // Edge values of both: a code beyond 16 bits keeps its low 16 bits, as an item does.
    for (const auto& [tag, code, kept] :
         {std::tuple{7500, 130, 130}, {-32768, -32768, -32768}, {32767, 65535, -1}}) {
        SCOPED_TRACE(tag);
        ASSERT_EQ(write(tag, code), Acad::eOk);
        int read_back = 0;
        EXPECT_TRUE(read(tag, read_back));
        EXPECT_EQ(read_back, kept);
        AcDbObjectPointer<AcDbEntity> entity(line, AcDb::kForRead);
        resbuf* chain = entity->xData(L"KEST_STAMP");
        int groups = 0;
        for (const resbuf* node = chain; node != nullptr; node = node->rbnext) ++groups;
        acutRelRb(chain);
        EXPECT_EQ(groups, 3);
    }
    AcDbObjectPointer<AcDbEntity> entity(line, AcDb::kForRead);
    ArxDbgAppXdata other(L"OTHER_APP", db.get());
    int value = 0;
    EXPECT_TRUE(other.getXdata(entity.object()) && other.getInteger(1, value));
    EXPECT_EQ(value, 77);
}

// A tag 16 bits cannot hold would be stored cut: refused, and the stamp there stays.
TEST_F(CodeStamp, ATagBeyondSixteenBitsIsRefusedAndTheStampStays) {
    ASSERT_EQ(write(7500, 130), Acad::eOk);
    for (const int tag : {32768, -32769, 7500 + 65536}) {
        SCOPED_TRACE(tag);
        EXPECT_EQ(write(tag, 5), Acad::eInvalidInput);
        int code = 0;
        EXPECT_TRUE(read(7500, code));
        EXPECT_EQ(code, 130);
    }
    AcDbObjectPointer<AcDbEntity> entity(line, AcDb::kForRead);
    EXPECT_NE(WriteCodeStamp(entity.object(), L"KEST_STAMP", 7500, 1), Acad::eOk);
}

}  // namespace
