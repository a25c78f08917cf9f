#include <gtest/gtest.h>

#include <vector>

#include "core/params/AttProperties.h"
#include "core/params/CoreMapAccess.h"

namespace {

TEST(CoreMapOrder, KeysIterateInCodeUnitOrderCapitalsFirst) {
    CoreMap map;
    SetDataToCoreMap(map, L"name", L"ТК-1");
    SetDataToCoreMap(map, L"ins-type", 1);
    SetDataToCoreMap(map, L"Ordinate", 12.5);
    SetDataToCoreMap(map, L"имя", true);
    std::vector<CString> keys;
    for (const auto& entry : map) keys.push_back(entry.first);
    EXPECT_EQ(keys, (std::vector<CString>{L"Ordinate", L"ins-type", L"name", L"имя"}));
}

// Keys that are prefixes of each other, an empty one and a Cyrillic one: set and read by
// literal, by string and by view alike, each one entry.
TEST(CoreMapOrder, AKeyIsOneEntryHoweverItIsGiven) {
    const std::vector<std::wstring> keys = {L"ab", L"a", L"", L"a-", L"имя", L"A"};
    CoreMap map;
    for (std::size_t i = 0; i < keys.size(); ++i)
        SetDataToCoreMap(map, CString(keys[i]), static_cast<int>(i));
    for (std::size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(i);
        SetDataToCoreMap(map, keys[i].c_str(), static_cast<int>(i) + 10);
        int value = 0;
        EXPECT_TRUE(GetDataFromCoreMap(map, CString(keys[i]), value));
        EXPECT_EQ(value, static_cast<int>(i) + 10);
        EXPECT_EQ(map.count(std::wstring_view(keys[i])), 1u);
        EXPECT_EQ(map.find(keys[i]), map.find(CString(keys[i])));
    }
    std::vector<CString> order;
    for (const auto& entry : map) order.push_back(entry.first);
    EXPECT_EQ(order, (std::vector<CString>{L"", L"A", L"a", L"a-", L"ab", L"имя"}));
}

TEST(CoreMapAccess, EachSetterStoresItsTypeAndEachGetterReadsItsView) {
    CoreMap map;
    SetDataToCoreMap(map, L"int", 42);
    SetDataToCoreMap(map, L"real", 2.75);
    SetDataToCoreMap(map, L"text", CString(L"17 шт"));
    SetDataToCoreMap(map, L"raw", L"3,5");
    SetDataToCoreMap(map, L"p2", AcGePoint2d(1, 2));
    SetDataToCoreMap(map, L"p3", AcGePoint3d(1, 2, 3));
    SetDataToCoreMap(map, L"yes", true);
    SetDataToCoreMap(map, L"no", false);
    EXPECT_EQ(map[L"int"].GetType(), CoreParam::eInt);
    EXPECT_EQ(map[L"real"].GetType(), CoreParam::eDbl);
    EXPECT_EQ(map[L"text"].GetType(), CoreParam::eStr);
    EXPECT_EQ(map[L"raw"].GetType(), CoreParam::eStr);
    EXPECT_EQ(map[L"p2"].GetType(), CoreParam::ePoint2d);
    EXPECT_EQ(map[L"p3"].GetType(), CoreParam::ePoint3d);
    EXPECT_EQ(map[L"yes"].GetType(), CoreParam::eInt);

    int integer = 0;
    double real = 0;
    CString text;
    AcGePoint2d p2;
    AcGePoint3d p3;
    bool flag = false;
    EXPECT_TRUE(GetDataFromCoreMap(map, L"text", integer));
    EXPECT_EQ(integer, 17);  // the text's leading integer, whatever the entry's type
    EXPECT_TRUE(GetDataFromCoreMap(map, L"raw", real));
    EXPECT_EQ(real, 3.5);
    EXPECT_TRUE(GetDataFromCoreMap(map, L"int", text));
    EXPECT_EQ(text, L"42");
    EXPECT_TRUE(GetDataFromCoreMap(map, L"p3", p2));
    EXPECT_EQ(p2, AcGePoint2d(1, 2));
    EXPECT_TRUE(GetDataFromCoreMap(map, L"p2", p3));
    EXPECT_EQ(p3, AcGePoint3d(1, 2, 0));
    EXPECT_TRUE(GetDataFromCoreMap(map, L"yes", flag));
    EXPECT_TRUE(flag);
    EXPECT_TRUE(GetDataFromCoreMap(map, L"no", flag));
    EXPECT_FALSE(flag);
}

TEST(CoreMapAccess, ABoolIsTrueOnlyForTheIntegerOne) {
    CoreMap map;
    SetDataToCoreMap(map, L"two", 2);
    SetDataToCoreMap(map, L"one text", L"1");
    bool flag = true;
    EXPECT_TRUE(GetDataFromCoreMap(map, L"two", flag));
    EXPECT_FALSE(flag);
    EXPECT_TRUE(GetDataFromCoreMap(map, L"one text", flag));
    EXPECT_TRUE(flag);
}

TEST(CoreMapAccess, AMissingKeyLeavesEveryOutputAsItWas) {
    const CoreMap map;
    int integer = -9;
    double real = 8.5;
    CString text = L"как было";
    AcGePoint2d p2(1, 1);
    AcGePoint3d p3(2, 2, 2);
    bool flag = true;
    EXPECT_FALSE(GetDataFromCoreMap(map, L"k", integer));
    EXPECT_FALSE(GetDataFromCoreMap(map, L"k", real));
    EXPECT_FALSE(GetDataFromCoreMap(map, L"k", text));
    EXPECT_FALSE(GetDataFromCoreMap(map, L"k", p2));
    EXPECT_FALSE(GetDataFromCoreMap(map, L"k", p3));
    EXPECT_FALSE(GetDataFromCoreMap(map, L"k", flag));
    EXPECT_EQ(integer, -9);
    EXPECT_EQ(real, 8.5);
    EXPECT_EQ(text, L"как было");
    EXPECT_EQ(p2, AcGePoint2d(1, 1));
    EXPECT_EQ(p3, AcGePoint3d(2, 2, 2));
    EXPECT_TRUE(flag);
}

TEST(CoreMapAccess, AnExistingEntryKeepsItsPlacementAndAPointItsOtherViews) {
    CoreMap map;
    SetDataToCoreMap(map, L"k", 5);
    map[L"k"].SetAttParam(AttProperties());
    map[L"k"].GetAttParam().SetLocation(AcGePoint2d(4, 4));
    SetDataToCoreMap(map, L"k", AcGePoint2d(1, 2));
    EXPECT_EQ(map[L"k"].GetType(), CoreParam::ePoint2d);
    EXPECT_EQ(map[L"k"].GetStr(), L"5");
    EXPECT_EQ(map[L"k"].GetInt(), 5);
    SetDataToCoreMap(map, L"k", L"новый");
    ASSERT_TRUE(map[L"k"].HasAttParam());
    EXPECT_EQ(map[L"k"].GetAttParam().GetLocation(), AcGePoint2d(4, 4));
}

}  // namespace
