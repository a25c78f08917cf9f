#include "platform/db/tests/SampleDrawing.h"

namespace {

class Xrecords : public dbtest::DrawingTest {};

TEST_F(Xrecords, TheChainComesBackAsItWasGiven) {
    const ads_point where{1, 2, 3};
    resbuf* given = acutBuildList(1, L"текст", 10, where, 40, 2.5, 70, 3, 90, 100000, 300, L"", 0);
    AcDbXrecord record;
    ASSERT_EQ(record.setFromRbChain(*given), Acad::eOk);
    resbuf* back = nullptr;
    ASSERT_EQ(record.rbChain(&back), Acad::eOk);
    const resbuf* a = given;
    const resbuf* b = back;
    for (; a != nullptr && b != nullptr; a = a->rbnext, b = b->rbnext)
        EXPECT_EQ(a->restype, b->restype);
    EXPECT_EQ(a, b);
    EXPECT_STREQ(back->resval.rstring, L"текст");
    EXPECT_EQ(back->rbnext->resval.rpoint[2], 3.0);
    acutRelRb(given);
    acutRelRb(back);
}

TEST_F(Xrecords, GroupsAnXrecordCannotHoldAreRefusedAndChangeNothing) {
    AcDbXrecord record;
    resbuf* kept = acutBuildList(1, L"kept", 0);
    ASSERT_EQ(record.setFromRbChain(*kept), Acad::eOk);
    acutRelRb(kept);
    for (int code : {AcDb::kDxfHandle, AcDb::kDxfDimVarHandle, AcDb::kDxfSubclass,
                     AcDb::kDxfXdAsciiString, AcDb::kDxfStart}) {
        resbuf* chain = acutBuildList(1, L"ok", 0);
        chain->rbnext = acutNewRb(code);
        EXPECT_EQ(record.setFromRbChain(*chain), Acad::eInvalidResBuf) << code;
        acutRelRb(chain);
    }
    resbuf* back = nullptr;
    record.rbChain(&back);
    ASSERT_NE(back, nullptr);
    EXPECT_STREQ(back->resval.rstring, L"kept");
    EXPECT_EQ(back->rbnext, nullptr);
    acutRelRb(back);
}

}  // namespace
