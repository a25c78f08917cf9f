/*
 * Pins the codes, keys and texts of five profile kinds to literals, then checks that default-built
 * objects answer with the same values. The last test writes a characteristic point to a map, reads
 * it back and takes keys away to find which ones the read needs. The tests share no state, and a
 * changed literal here means a changed form in drawings.
 */
#include <gtest/gtest.h>

#include <vector>

#include "warmline/profile-objects/charpoint/ProfCharPnt.h"
#include "warmline/profile-objects/frame/ProfObject.h"
#include "warmline/profile-objects/house/ProfAbonent.h"
#include "warmline/profile-trace/ProfTrace.h"

namespace {

using wl::profile::ProfKind;

TEST(ProfileKindRows, EachKindIsStoredAndNamedAsDrawingsKeepIt) {
    struct Row {
        const ProfKind& kind;
        int code;
        const wchar_t* key;
        int dataType;
        int tag;
        const char* collectionClass;
        const wchar_t* hint;
        const wchar_t* treeType;
    };
    const std::vector<Row> rows = {
        {wl::profile::kProfFrameKind, 102, L"KEST_PROFILE", 15, 2000, "CProfObjectCollection",
         L"Профиль", L"Профиль"},
        {wl::profile::kProfCharPntKind, 103, L"WL_ProfCharPnt", 9, 2000, "CProfCharPntCollection",
         L"ХТ на профиле", L"Проф_ХТ"},
        {wl::profile::kProfConnectKind, 104, L"WL_PROFILE_CONNECTION", 9, 7000,
         "CProfConnectCollection", L"Подключения", L"Проф_Подключение"},
        {wl::profile::CProfTrace::Kind(), 108, L"WL_ProfTrace", 9, 2000, "CProfTraceCollection",
         L"", L"Сегмент трассы"},
        {wl::profile::kProfAbonentKind, 120, L"WL_ProfHouse", 9, 2000, "CProfAbonentCollection",
         L"ХТ на профиле", L"Абонент"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.kind.stored.code, row.code);
        EXPECT_STREQ(row.kind.stored.key, row.key);
        EXPECT_EQ(row.kind.dataType, row.dataType) << row.code;
        EXPECT_EQ(row.kind.tag, row.tag) << row.code;
        EXPECT_STREQ(row.kind.collectionClass, row.collectionClass);
        EXPECT_STREQ(row.kind.hint, row.hint);
        EXPECT_STREQ(row.kind.treeType, row.treeType);
    }
}

// The objects are default-built, so these answers must not depend on a record having been set or
// loaded.
TEST(ProfileKindRows, TheObjectsAnswerFromTheirRows) {
    const wl::profile::CProfObject frame;
    EXPECT_EQ(frame.GetObjectCode(), 102);
    EXPECT_EQ(frame.GetXDataMark(), CString(L"KEST_WL"));
    EXPECT_EQ(frame.GetDataType(), 15);
    EXPECT_EQ(frame.XDataKey(), CString(L"KEST_PROFILE"));
    const wl::profile::CProfCharPnt point;
    EXPECT_EQ(point.GetObjectCode(), 103);
    EXPECT_EQ(point.GetDataType(), 9);
    EXPECT_EQ(point.Tag(), 2000);
    EXPECT_EQ(point.XDataKey(), CString(L"WL_ProfCharPnt"));
    // A point that was not given a frame answers null, so callers have to check before using it.
    EXPECT_EQ(point.GetProfile(), nullptr);
    const wl::profile::CProfAbonent house;
    EXPECT_EQ(house.GetObjectCode(), 120);
    EXPECT_EQ(house.GetXDataMark(), CString(L"KEST_WL"));
    EXPECT_EQ(house.GetDataType(), 9);
    EXPECT_EQ(house.Tag(), 2000);
    EXPECT_EQ(house.XDataKey(), CString(L"WL_ProfHouse"));
}

TEST(ProfileKindRows, TheCharacteristicPointsMapNeedsItsThreeKeys) {
    wl::CharPointInfo info;
    info.SetName(L"ХТ");
    info.SetBlockName(L"ВЛ_ХТ");
    info.SetInsType(2);
    info.SetCoord(kest::geometry::CPoint2d(1.0, 2.0));
    wl::profile::CProfCharPnt point(info);
    CoreMap map;
    point.Data2Map(map, CKestObject::eXData);
    std::vector<CString> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    // The keys come in the map's own order, which puts capitals first, as a comparison by
    // character code does: C is 67 and b is 98.
    EXPECT_EQ(keys, (std::vector<CString>{L"COORD", L"blockName", L"ins-type", L"name"}));
    CoreMap graphics;
    point.Data2Map(graphics, CKestObject::eGrafix);
    // The graphics mode writes one placeholder key and none of the point's data. The size is
    // asserted because begin() is dereferenced next.
    ASSERT_EQ(graphics.size(), 1u);
    EXPECT_EQ(graphics.begin()->first, CString(L"nafig"));
    wl::profile::CProfCharPnt read;
    EXPECT_TRUE(read.Map2Data(map, CKestObject::eXData));
    EXPECT_EQ(read.GetInfo().GetInsType(), 2);
    EXPECT_DOUBLE_EQ(read.GetInfo().GetCoord().y, 2.0);
    // The coordinate is optional. It is removed from map itself, so the loop below starts with
    // exactly the three needed keys.
    map.erase(L"COORD");
    EXPECT_TRUE(read.Map2Data(map, CKestObject::eXData));
    for (const wchar_t* needed : {L"name", L"blockName", L"ins-type"}) {
        // A fresh copy per round leaves one key missing at a time; erasing from map would let a
        // later round fail for an earlier key.
        CoreMap missing = map;
        missing.erase(needed);
        EXPECT_FALSE(read.Map2Data(missing, CKestObject::eXData)) << CString(needed);
    }
}

}  // namespace
