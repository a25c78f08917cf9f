/*
 * Chains of result buffers are built from variable argument lists and walked node by node, to
 * check which member of the union each type code fills. The string helpers and the conversions
 * between entity names and ids are checked for their results on null input as well.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/db/data/ResBuf.h"
#include "platform/db/ids/AdsName.h"

namespace {

TEST(ResultBuffers, BuildListTakesEachValueByItsTypesKind) {
    const ads_point point{1, 2, 3};
    ads_name name{0x1234, 0};
    char bytes[] = {9, 8, 7};
    ads_binary chunk{3, bytes};
    // Arguments of a variadic call are not converted to what the code expects, so each value must
    // already have the C type its code calls for: 160 needs a 64-bit integer. RTLB and RTLE take
    // no value, and 0 ends the list.
    resbuf* chain =
        acutBuildList(RTSTR, L"текст", RTREAL, 2.5, RTSHORT, 7, RTLONG, 70000, RT3DPOINT, point,
                      RTENAME, name, 1004, &chunk, RTLB, RTLE, 160, 1LL << 40, 1071, -5, 0);
    ASSERT_NE(chain, nullptr);
    const resbuf* n = chain;
    EXPECT_STREQ(n->resval.rstring, L"текст");
    // From here each expectation also moves n one node on, so these lines have to stay in the
    // order of the list above.
    EXPECT_EQ((n = n->rbnext)->resval.rreal, 2.5);
    EXPECT_EQ((n = n->rbnext)->resval.rint, 7);
    EXPECT_EQ((n = n->rbnext)->resval.rlong, 70000);
    EXPECT_EQ((n = n->rbnext)->resval.rpoint[2], 3.0);
    EXPECT_EQ((n = n->rbnext)->resval.rlname[0], 0x1234);
    n = n->rbnext;
    ASSERT_EQ(n->resval.rbinary.clen, 3);
    EXPECT_EQ(std::memcmp(n->resval.rbinary.buf, bytes, 3), 0);
    // The chunk must be a copy, as the chain may outlive the caller's array.
    EXPECT_NE(n->resval.rbinary.buf, bytes);
    EXPECT_EQ((n = n->rbnext)->restype, RTLB);
    EXPECT_EQ((n = n->rbnext)->restype, RTLE);
    EXPECT_EQ((n = n->rbnext)->resval.mnInt64, 1LL << 40);
    EXPECT_EQ((n = n->rbnext)->resval.rlong, -5);
    EXPECT_EQ(n->rbnext, nullptr);
    EXPECT_EQ(acutRelRb(chain), RTNORM);
}

TEST(ResultBuffers, AnUnknownTypeBuildsNothing) {
    // The string in front of the unknown code is valid, yet no partial chain may come back.
    EXPECT_EQ(acutBuildList(RTSTR, L"a", 4999, 1, 0), nullptr);
}

TEST(ResultBuffers, StringsAreCopiedAndReleasedInPairs) {
    ACHAR* copy = nullptr;
    ASSERT_EQ(acutNewString(L"строка", copy), Acad::eOk);
    EXPECT_STREQ(copy, L"строка");
    EXPECT_EQ(acutUpdString(L"другая", copy), Acad::eOk);
    EXPECT_STREQ(copy, L"другая");
    acutDelBuffer(copy);
    EXPECT_EQ(copy, nullptr);
    EXPECT_EQ(acutNewString(nullptr, copy), Acad::eInvalidInput);
    EXPECT_EQ(copy, nullptr);
}

TEST(ResultBuffers, EntityNamesTravelBackToTheirIds) {
    ads_name name;
    EXPECT_EQ(acdbGetAdsName(name, AcDbObjectId::kNull), Acad::eNullObjectId);
    AcDbObjectId id;
    const ads_name none{0, 0};
    EXPECT_EQ(acdbGetObjectId(id, none), Acad::eInvalidAdsName);
}

}  // namespace
