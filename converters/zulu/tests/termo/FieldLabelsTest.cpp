/*
 * Checks the label lists that GetTermoFieldLabels fills for an object type: their size, sample
 * entries and exact letters.
 */
#include <gtest/gtest.h>

#include "converters/zulu/termo/FieldLabels.h"

namespace zuluRunner {
namespace {

TEST(FieldLabels, EachTypeHasItsOwnList) {
    const struct {
        int type;
        size_t count;
        const wchar_t* field;
        const wchar_t* label;
    } cases[] = {
        {1, 21, L"T1_r", L"Расчетная температура в подающем трубопроводе, °С"},
        {2, 4, L"Gobr", L"Слив из обратного трубопровода, т/ч"},
        {3, 49, L"T1_r", L"Расчетная темп. сет. воды на входе в потреб.,°C"},
        {4, 8, L"Nobr", L"Число насосов на обратном тр-де"},
        {6, 33, L"Tubes", L"Материал труб"},
    };
    for (const auto& c : cases) {
        CStringRecord labels;
        GetTermoFieldLabels(c.type, labels);
        // The size is compared before the lookups, because operator[] adds an empty entry for a
        // missing key and would change the count.
        EXPECT_EQ(labels.size(), c.count) << c.type;
        EXPECT_EQ(labels[c.field], CString(c.label)) << c.type;
        EXPECT_EQ(labels[L"Regime"], CString(L"Режим")) << c.type;
    }
}

TEST(FieldLabels, OtherTypesHaveNoneAndOldEntriesGo) {
    for (const int type : {0, 5, 7, -1}) {
        // The record starts with an entry of its own, so an empty result proves that the call
        // clears it even for a type without labels.
        CStringRecord labels{{L"old", L"entry"}};
        GetTermoFieldLabels(type, labels);
        EXPECT_TRUE(labels.empty()) << type;
    }
    CStringRecord labels{{L"old", L"entry"}};
    GetTermoFieldLabels(2, labels);
    EXPECT_FALSE(labels.contains(L"old"));
}

// Latin letters stand among the Cyrillic ones in some labels, as users have always read them.
TEST(FieldLabels, LatinLettersInLabelsAreKept) {
    CStringRecord labels;
    GetTermoFieldLabels(1, labels);
    const CString spread = labels[L"H_ras"];
    EXPECT_EQ(spread, CString(L"Расчетный pасполаг. напоp на выходе из источника, м"));
    // The code point is spelled out because Latin and Cyrillic "p" look the same on screen. Index
    // 10 follows the nine letters of the first word and a space.
    EXPECT_EQ(spread[10], L'\u0070');
    GetTermoFieldLabels(6, labels);
    EXPECT_EQ(labels[L"Dpod"], CString(L"Внутpенний диаметp подающего тpубопpовода, м"));
    EXPECT_EQ(labels[L"Dpod"][4], L'p');
}

}  // namespace
}  // namespace zuluRunner
