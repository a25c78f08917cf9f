#include <gtest/gtest.h>

#include "bom/construction/device/DeviceXDataMap.h"
#include "bom/tests/construction/device/DeviceDrawing.h"

namespace {

struct MapCase {
    ParamMap map;
    const wchar_t* text;
};

class MapTexts : public testing::TestWithParam<MapCase> {};

TEST_P(MapTexts, WriteInKeyOrderAndReadBack) {
    EXPECT_EQ(MapToXdataText(GetParam().map), CString(GetParam().text));
    EXPECT_EQ(XdataTextToMap(GetParam().text), GetParam().map);
}

INSTANTIATE_TEST_SUITE_P(
    Maps, MapTexts,
    testing::Values(MapCase{{}, L""}, MapCase{{{L"", L""}, {L"a", L"b"}}, L"[ ][ ][a][b]"},
                    MapCase{{{L"Ду", L"100"}, {L"Ау", L""}}, L"[Ау][ ][Ду][100]"},
                    // Brackets and the escape character itself survive.
                    MapCase{{{L"a[1]", L"]["}, {L"\uE000", L"x\uE000("}},
                            L"[a\uE000(1\uE000)][\uE000)\uE000(][\uE000\uE000][x\uE000\uE000(]"}));

struct DecodeCase {
    const wchar_t* text;
    ParamMap map;
};

class MapDecoding : public testing::TestWithParam<DecodeCase> {};

TEST_P(MapDecoding, FollowsTheTokens) {
    EXPECT_EQ(XdataTextToMap(GetParam().text), GetParam().map);
}

INSTANTIATE_TEST_SUITE_P(Texts, MapDecoding,
                         testing::Values(DecodeCase{L"[a][b][c]", {{L"a", L"b"}, {L"c", L""}}},
                                         DecodeCase{L"[a][1][a][2]", {{L"a", L"2"}}},
                                         DecodeCase{L"[[a]]][[b]", {{L"a", L"b"}}},
                                         DecodeCase{L"[ ][x]", {{L"", L"x"}}},
                                         DecodeCase{L"[k][  ]", {{L"k", L"  "}}}));

class MapOnObject : public DeviceDrawing {
protected:
    MapOnObject() : object(place(AcGePoint3d(0, 0, 0))) {}

    bool write(const ParamMap& map, CString& written) const {
        AcDbObjectPointer<AcDbObject> held(object, AcDb::kForWrite);
        return WriteMapToXdata(held.object(), map, L"MAP", written);
    }

    ParamMap read(CString& joined) const {
        const AcDbObjectPointer<AcDbObject> held(object, AcDb::kForRead);
        ParamMap map{{L"stale", L"entry"}};
        EXPECT_TRUE(ReadMapFromXdata(held.object(), map, L"MAP", joined));
        return map;
    }

    // A map whose text is the given number of characters long.
    static ParamMap mapOfLength(int length) {
        const int valueLength = length - 5;
        return {{L"k", CString(std::wstring(valueLength, L'v').c_str())}};
    }

    AcDbObjectId object;
};

TEST_F(MapOnObject, AnEmptyMapIsOneEmptyPiece) {
    CString written = L"x";
    ASSERT_TRUE(write({}, written));
    EXPECT_EQ(written, CString());
    EXPECT_EQ(text(object, L"MAP"), CString());
    EXPECT_FALSE(has(object, L"MAP_1"));
    CString joined;
    EXPECT_TRUE(read(joined).empty());
}

TEST_F(MapOnObject, ATextOfOnePieceLengthLeavesAnEmptySecondPiece) {
    const ParamMap map = mapOfLength(127);
    CString written;
    ASSERT_TRUE(write(map, written));
    ASSERT_EQ(written.GetLength(), 127);
    EXPECT_EQ(text(object, L"MAP").GetLength(), 127);
    EXPECT_EQ(text(object, L"MAP_1"), CString());
    EXPECT_FALSE(has(object, L"MAP_2"));
    CString joined;
    EXPECT_EQ(read(joined), map);
    EXPECT_EQ(joined, written);
}

TEST_F(MapOnObject, ALongMapIsCutAndJoinedAgain) {
    ParamMap map;
    for (int i = 0; i < 60; ++i) {
        CString key;
        key.Format(L"Параметр %d", i);
        map[key] = L"[значение]";
    }
    CString written;
    ASSERT_TRUE(write(map, written));
    const int pieces = written.GetLength() / 127 + 1;
    CString last;
    last.Format(L"MAP_%d", pieces - 1);
    CString beyond;
    beyond.Format(L"MAP_%d", pieces);
    EXPECT_TRUE(has(object, last));
    EXPECT_FALSE(has(object, beyond));
    CString joined;
    EXPECT_EQ(read(joined), map);
}

TEST_F(MapOnObject, AShorterRewriteReadsNoOldPieces) {
    CString written;
    ASSERT_TRUE(write(mapOfLength(400), written));
    ASSERT_TRUE(has(object, L"MAP_3"));
    const ParamMap shorter{{L"a", L"b"}};
    ASSERT_TRUE(write(shorter, written));
    EXPECT_FALSE(has(object, L"MAP_1"));
    EXPECT_FALSE(has(object, L"MAP_3"));
    CString joined;
    EXPECT_EQ(read(joined), shorter);
}

TEST_F(MapOnObject, ReadingStopsAtTheFirstMissingPiece) {
    mark(object, L"MAP", L"[a][b]");
    mark(object, L"MAP_2", L"[c][d]");
    CString joined;
    EXPECT_EQ(read(joined), (ParamMap{{L"a", L"b"}}));
    EXPECT_EQ(joined, CString(L"[a][b]"));
}

TEST_F(MapOnObject, AnObjectWithoutPiecesGivesAnEmptyMap) {
    CString joined = L"old";
    EXPECT_TRUE(read(joined).empty());
    EXPECT_TRUE(joined.IsEmpty());
}

TEST(DeviceXDataMap, ANullObjectFailsButTheTextIsMade) {
    CString written;
    EXPECT_FALSE(WriteMapToXdata(nullptr, {{L"a", L"b"}}, L"MAP", written));
    EXPECT_EQ(written, CString(L"[a][b]"));
    ParamMap map;
    EXPECT_FALSE(ReadMapFromXdata(nullptr, map, L"MAP", written));
}

TEST_F(MapOnObject, AnObjectNotOpenForWriteFailsAtTheFirstPiece) {
    const AcDbObjectPointer<AcDbObject> held(object, AcDb::kForRead);
    CString written;
    EXPECT_FALSE(WriteMapToXdata(held.object(), {{L"a", L"b"}}, L"MAP", written));
}

}  // namespace
