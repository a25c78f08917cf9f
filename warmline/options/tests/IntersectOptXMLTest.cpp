/*
 * Tests the rules that give the distance for a kind of crossed object, with separate groups for
 * mains in a channel and without one. Two helpers wrap the groups under test in a complete rules
 * file, which goes through Load and is then asked by FindRule or GetGroupRules. A Load that
 * returns false may still leave the groups it had read by then.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/ed/CommandLine.h"
#include "warmline/options/holders/IntersectOptXML.h"
#include "warmline/options/tests/OptionsTestSupport.h"

namespace {

using wloptionstest::WriteBytes;

// A rules file around the given groups, with a supports table.
std::string RulesFile(const std::string& kinds) {
    // The supports table is part of each file built here because Load returns false without it,
    // whatever the groups hold.
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<types><kind>" + kinds +
           "</kind><supports><dist name=\"s\">2</dist></supports></types>";
}

// This type name is the one that FindRule and GetGroupRules look up when their first argument is
// true.
std::string InChannel(const std::string& content) {
    return "<type name=\"Теплосети в канале\">" + content + "</type>";
}

// An empty distance means that FindRule must return false; a distance of 0 is a rule that was
// found.
struct RuleCase {
    const char* name;
    std::string file;
    bool inChannel;
    const wchar_t* kind;
    std::optional<double> distance;
};

TEST(IntersectRules, TheFileGivesTheDistanceOfAKind) {
    // The number ends at a comma here, so "1,5" gives 1, whereas the minimum distances read "0,5"
    // as 0.5. Repeats work on two levels: a second "Газ" in a group overwrites the value, but a
    // second group drops the first, so "Газ" is lost when the later group has just "Вода". With
    // markings a and b, "Газ" stands between them and is skipped, and "Вода" after b gives 2.
    const RuleCase cases[] = {
        {"a point", RulesFile(InChannel("<dist name=\"Газ\">1.5</dist>")), true, L"Газ", 1.5},
        {"a comma ends the number", RulesFile(InChannel("<dist name=\"Газ\">1,5</dist>")), true,
         L"Газ", 1.0},
        {"an empty text", RulesFile(InChannel("<dist name=\"Газ\"></dist>")), true, L"Газ", 0.0},
        {"letter case counts", RulesFile(InChannel("<dist name=\"Газ\">1</dist>")), true, L"газ",
         std::nullopt},
        {"the other group", RulesFile(InChannel("<dist name=\"Газ\">1</dist>")), false, L"Газ",
         std::nullopt},
        {"channel-less mains",
         RulesFile("<type name=\"Бесканальные теплосети\"><dist name=\"Вода\">3</dist></type>"),
         false, L"Вода", 3.0},
        {"a repeated kind keeps the last",
         RulesFile(InChannel("<dist name=\"Газ\">1</dist><dist name=\"Газ\">4</dist>")), true,
         L"Газ", 4.0},
        {"a repeated group replaces the first whole",
         RulesFile(InChannel("<dist name=\"Газ\">1</dist><dist name=\"Вода\">2</dist>") +
                   InChannel("<dist name=\"Вода\">5</dist>")),
         true, L"Газ", std::nullopt},
        {"a distance before the last marking is passed over",
         RulesFile(InChannel("<marking>a</marking><dist name=\"Газ\">1</dist>"
                             "<marking>b</marking><dist name=\"Вода\">2</dist>")),
         true, L"Газ", std::nullopt},
        {"a distance after the last marking is read",
         RulesFile(InChannel("<marking>a</marking><dist name=\"Газ\">1</dist>"
                             "<marking>b</marking><dist name=\"Вода\">2</dist>")),
         true, L"Вода", 2.0},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        kest::testing::TempFolder folder;
        WriteBytes(folder / "rules.xml", c.file);
        wl::CIntersectOptXML rules(folder.Wide("rules.xml").c_str());
        ASSERT_TRUE(rules.Load());
        // No rule has this value, so finding it unchanged shows that FindRule leaves its output
        // alone when it returns false.
        double distance = -1.0;
        EXPECT_EQ(rules.FindRule(c.inChannel, c.kind, distance), c.distance.has_value());
        EXPECT_EQ(distance, c.distance.value_or(-1.0));
    }
}

TEST(IntersectRules, AGroupsTableIsACopyOfItsDistances) {
    kest::testing::TempFolder folder;
    WriteBytes(folder / "rules.xml",
               RulesFile(InChannel("<dist name=\"Газ\">1</dist><dist name=\"Вода\">2</dist>")));
    wl::CIntersectOptXML rules(folder.Wide("rules.xml").c_str());
    ASSERT_TRUE(rules.Load());
    const std::map<CString, double> expected = {{L"Вода", 2.0}, {L"Газ", 1.0}};
    EXPECT_EQ(rules.GetGroupRules(true), expected);
    // The file has no group for mains without a channel; asking for it gives an empty map and not
    // an error.
    EXPECT_TRUE(rules.GetGroupRules(false).empty());
}

TEST(IntersectRules, WhatAFileLacksIsRefused) {
    kest::testing::TempFolder folder;
    const CString path = folder.Wide("rules.xml").c_str();
    platform::ed::clearCommandLine();
    // An absent file is the one failure that is told on the command line. The files below exist
    // and are refused without a message, so a caller has to look at the result.
    EXPECT_FALSE(wl::CIntersectOptXML(path).Load());
    EXPECT_EQ(platform::ed::commandLineText(),
              L"\nНе найден файл конфигурации пересечений: " + std::wstring(path.GetString()));

    const std::string withoutSupports =
        "<types><kind>" + InChannel("<dist name=\"Газ\">1</dist>") + "</kind></types>";
    // In turn: another root, a root without groups, markup that breaks off, and good groups
    // without the supports table.
    for (const std::string& file : {std::string("<other/>"), std::string("<types/>"),
                                    std::string("<types><kind/"), withoutSupports}) {
        SCOPED_TRACE(file);
        platform::ed::clearCommandLine();
        WriteBytes(folder / "rules.xml", file);
        wl::CIntersectOptXML rules(path);
        EXPECT_FALSE(rules.Load());
        EXPECT_EQ(platform::ed::commandLineText(), L"");
        // Only the last file gets as far as its groups, so "Газ" is found there although Load has
        // returned false.
        double distance = 0.0;
        // The groups read before a missing supports table stay.
        EXPECT_EQ(rules.FindRule(true, L"Газ", distance), file == withoutSupports);
    }
}

}  // namespace
