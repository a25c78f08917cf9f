// The stored layer list of a borehole: its elements in depth order, names with the list's
// separator or markup kept whole, and the older texts read as they always were.

#include <gtest/gtest.h>

#include "warmline/profile-boreholes/BoreholeText.h"

namespace {

using wl::profile::BoreGroundInfo;
using wl::profile::BoreGrounds;
using wl::profile::ReadBoreholeText;
using wl::profile::WriteBoreholeText;

BoreGrounds Read(const CString& text) {
    BoreGrounds grounds;
    ReadBoreholeText(text, grounds);
    return grounds;
}

// Each element is the whole text of a document holding it, with its line end.
TEST(BoreholeText, LayersAreWrittenInDepthOrderWithSixDecimals) {
    const BoreGrounds grounds{{L"Суглинок", 3.0}, {L"Глина", 1.5}, {L"Песок", 2.0}};
    EXPECT_EQ(WriteBoreholeText(grounds),
              L"<ground depth=\"1,500000\">Глина</ground>\r\n;"
              L"<ground depth=\"2,000000\">Песок</ground>\r\n;"
              L"<ground depth=\"3,000000\">Суглинок</ground>\r\n");
    EXPECT_EQ(WriteBoreholeText({{L"Глина; пылеватая", 1.0}}),
              L"<ground depth=\"1,000000\">Глина&#59; пылеватая</ground>\r\n");
    EXPECT_EQ(WriteBoreholeText({}), L"");
}

TEST(BoreholeText, NamesComeBackWhateverTheyHold) {
    for (const wchar_t* name : {L"Глина; пылеватая", L"Песок & гравий;", L";", L"<а>;&amp;", L""}) {
        const BoreGrounds read = Read(WriteBoreholeText({{name, 1.25}, {L"Песок", 4.0}}));
        ASSERT_EQ(read.size(), 2u) << name;
        EXPECT_EQ(read.begin()->name, name);
        EXPECT_DOUBLE_EQ(read.begin()->depth, 1.25);
        EXPECT_EQ(read.rbegin()->name, L"Песок");
    }
}

TEST(BoreholeText, TextsOfOlderBoreholesReadAsBefore) {
    struct Case {
        const wchar_t* text;
        std::vector<std::pair<const wchar_t*, double>> layers;
    };
    const Case cases[] = {
        {L"<ground depth=\"2.000000\">Песок</ground>;<ground depth=\"1,500000\">Глина</ground>",
         {{L"Глина", 1.5}, {L"Песок", 2.0}}},
        // A piece without its element is a nameless layer at the top.
        {L"мусор;<ground depth=\"1,000000\">Глина</ground>;", {{L"", 0.0}, {L"Глина", 1.0}}},
        // The first of a depth stays.
        {L"<ground depth=\"1,0\">А</ground>;<ground depth=\"1.0\">Б</ground>", {{L"А", 1.0}}},
        {L"", {}},
    };
    for (const Case& c : cases) {
        const BoreGrounds read = Read(c.text);
        ASSERT_EQ(read.size(), c.layers.size()) << CString(c.text).GetString();
        auto layer = read.begin();
        for (const auto& [name, depth] : c.layers) {
            EXPECT_EQ(layer->name, name);
            EXPECT_DOUBLE_EQ(layer->depth, depth);
            ++layer;
        }
    }
}

TEST(BoreholeText, ReadingAddsToTheLayersHeld) {
    BoreGrounds grounds{{L"Глина", 1.5}};
    ReadBoreholeText(
        L"<ground depth=\"1,500000\">Песок</ground>;<ground depth=\"3,0\">Торф</ground>", grounds);
    ASSERT_EQ(grounds.size(), 2u);
    EXPECT_EQ(grounds.begin()->name, L"Глина");
    EXPECT_EQ(grounds.rbegin()->name, L"Торф");
}

}  // namespace
