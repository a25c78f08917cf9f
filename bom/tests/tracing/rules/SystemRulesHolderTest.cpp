/*
 * Checks how CSystemRulesHolder turns a tracing file into rules keyed by pipe system and device
 * type, and how it answers from them. The fixture loads two holders: one from a file with a
 * duplicate system, the other with the duplicate renamed so that the first one survives. The tests
 * then look up rules by name and document, ask which devices and documents can join on one pipe,
 * and filter catalogue rows by the fields of two devices. A successful Load replaces the rules and
 * the joining graph together, and a refused one leaves both.
 */
#include <gtest/gtest.h>

#include "bom/tests/tracing/rules/RuleFile.h"
#include "bom/tracing/rules/SystemRulesHolder.h"

namespace {

using rule_testing::WriteRuleFile;
using tracing::CSystemRulesHolder;
using tracing::DeviceRule;
using tracing::Field;
using Texts = std::vector<CString>;

// The irregular parts serve the expectations below: a system and a line given twice, a tee without
// a document, a field with its children in the other order, and a system without a line. "Муфта"
// with one and the same document stands in both "Б" and "А".
const char* const kRules = R"(<?xml version="1.0" encoding="UTF-8"?>
<tracing>
  <system pipe="Б">
    <line>
      <device name="Труба" gost="ГОСТ Б"/>
      <device name="Муфта" gost="ГОСТ М"/>
    </line>
  </system>
  <system pipe="А">
    <tee><device name="Неполный"/></tee>
    <tee><device name="Тройник" gost="ГОСТ Т"/></tee>
    <line>
      <device name="Лишний" gost="ГОСТ 0"/>
    </line>
    <line>
      <device name="Труба" gost="ГОСТ А"/>
      <device name="Муфта" gost="ГОСТ М" ignore="">
        <assembly instruction="пропущено"/>
        <import system="Ds" device="D"/>
        <import system="Ms" device="M"/>
        <tracing instruction="[d]"/>
        <field name="d" op="more-equal" type="double" ignore="True" or="true">
          <system field="Dsys"/><device field="D"/>
        </field>
        <field op="not-equal" type="int" ignore="true"/>
      </device>
      <device name="Фланец" gost="ГОСТ Ф" ignore="no">
        <field op="equal-less" type="int"><device field="D"/><system field="D"/></field>
      </device>
      <device name="Заглушка" gost="ГОСТ З" ignore="false">
        <field><device field="D"/><system field="Ds"/></field>
      </device>
    </line>
    <branch><device name="Отвод" gost="ГОСТ О"/></branch>
  </system>
  <system pipe="А"><line><device name="Труба" gost="ГОСТ А2"/></line></system>
  <system pipe="В">
    <line>
      <device name="Труба" gost="ГОСТ В"/>
      <device name="Отвод" gost="ГОСТ О2"/>
    </line>
  </system>
  <system pipe="Г"><tee><device name="Тройник" gost="ГОСТ Т"/></tee></system>
</tracing>
)";

// GoogleTest builds a new fixture for each test, so a test may overwrite the file or reload a
// holder without affecting the others.
class RulesHolder : public testing::Test {
protected:
    void SetUp() override {
        // Both loads use the same file name. The holder keeps what it has read, so overwriting the
        // file for the second load does not change it.
        ASSERT_TRUE(holder.Load(WriteRuleFile(folder, kRules)));
        // The second "А" replaced the first wholly; keep the first under its own key.
        std::string first = kRules;
        // Only the second "А" has its line tag directly behind the system tag; the first is
        // followed by a line break, so find passes it over. If the layout changed and nothing
        // matched, replace would throw std::out_of_range.
        const std::string second = "<system pipe=\"А\"><line>";
        first.replace(first.find(second), second.size(), "<system pipe=\"Д\"><line>");
        ASSERT_TRUE(full.Load(WriteRuleFile(folder, first)));
    }

    kest::testing::TempFolder folder;
    CSystemRulesHolder holder;
    CSystemRulesHolder full;
};

TEST_F(RulesHolder, LaterSystemsAndDeviceTypesReplaceEarlierOnes) {
    // Five systems in the file, two of them "А": four keys remain.
    EXPECT_EQ(holder.GetRules().size(), 4u);
    ASSERT_EQ(holder.GetDevRules(L"А", L"line").size(), 1u);
    EXPECT_EQ(holder.GetDevRules(L"А", L"line")[0].m_gost, L"ГОСТ А2");
    // Replacing is not merging: the tee of the first "А" is gone with it.
    EXPECT_TRUE(holder.GetDevRules(L"А", L"tee").empty());
    // In the first "А", the second "line" replaced the first; the tee without a document
    // was dropped, the later tee kept.
    const auto& line = full.GetDevRules(L"А", L"line");
    // Four and not five: "Лишний" went with the line it stood in.
    ASSERT_EQ(line.size(), 4u);
    EXPECT_EQ(line[0].m_name, L"Труба");
    ASSERT_EQ(full.GetDevRules(L"А", L"tee").size(), 1u);
    // An unknown pipe and a device type that the system lacks both give an empty list.
    EXPECT_TRUE(full.GetDevRules(L"Я", L"line").empty());
    EXPECT_TRUE(full.GetDevRules(L"А", L"cross").empty());
}

TEST_F(RulesHolder, DeviceAndFieldAttributes) {
    const auto& line = full.GetDevRules(L"А", L"line");
    const DeviceRule& coupler = line[1];
    EXPECT_FALSE(coupler.m_ignore);
    EXPECT_TRUE(line[2].m_ignore);  // any text but "false"
    EXPECT_FALSE(line[3].m_ignore);
    // "assembly" before the imports is passed over.
    EXPECT_EQ(coupler.m_assemblyInstruction, L"");
    EXPECT_EQ(coupler.m_tracingInstruction, L"[d]");
    ASSERT_EQ(coupler.m_imports.size(), 2u);
    // The system's name comes first in the pair and the device's second; the imports keep the
    // order of the file.
    EXPECT_EQ(coupler.m_imports[1], std::pair(CString(L"Ms"), CString(L"M")));
    ASSERT_EQ(coupler.m_fields.size(), 2u);
    const Field& first = coupler.m_fields[0];
    EXPECT_EQ(first.m_name, L"d");
    EXPECT_EQ(first.m_operator, Field::Operator::Equal);  // "more-equal" is no word of the file
    EXPECT_EQ(first.m_type, Field::Type::Double);
    // A field's flag needs exactly "true", so "True" leaves it off. The device's flag is looser,
    // as "no" turned it on above.
    EXPECT_FALSE(first.m_ignore);
    EXPECT_TRUE(first.m_or);
    // "system" before "device": only the device field is found.
    EXPECT_EQ(first.m_deviceField, L"D");
    EXPECT_EQ(first.m_systemField, L"");
    const Field& second = coupler.m_fields[1];
    EXPECT_EQ(second.m_operator, Field::Operator::NotEuqal);
    EXPECT_EQ(second.m_type, Field::Type::Int);
    EXPECT_TRUE(second.m_ignore);
    EXPECT_EQ(line[3].m_fields[0].m_systemField, L"Ds");
}

// The document "gost" is a wildcard that leaves only the name to match. Otherwise both must belong
// to one device: "ГОСТ М" occurs in this line, but on the coupler. A miss is told by the name of
// the returned rule, so check that before using the rest.
TEST_F(RulesHolder, DevRuleByNameAndDocumentOrAnyDocument) {
    EXPECT_EQ(full.GetDevRule(L"А", L"line", L"Фланец", L"ГОСТ Ф").m_gost, L"ГОСТ Ф");
    EXPECT_EQ(full.GetDevRule(L"А", L"line", L"Фланец", L"gost").m_gost, L"ГОСТ Ф");
    EXPECT_EQ(full.GetDevRule(L"А", L"line", L"Фланец", L"ГОСТ М").m_name, L"");
    EXPECT_EQ(full.GetDevRule(L"Я", L"line", L"Фланец", L"gost").m_name, L"");
}

TEST_F(RulesHolder, DevicesJoinThePipeOfTheFirstSystemListingThem) {
    Texts names{L"Я", L"Муфта"};
    // Entries already in the list stay, and the result is sorted without duplicates: "Я" is kept
    // and "Муфта" appears once. The tee and the branch of "А" join the pipe just like the devices
    // of its line.
    full.PickUpDevicesNames(L"Муфта", L"ГОСТ М", names);
    // "Муфта" of "ГОСТ М" stands in "А" first (key order), so it joins the pipe of "А".
    EXPECT_EQ(names,
              (Texts{L"Заглушка", L"Муфта", L"Отвод", L"Тройник", L"Труба", L"Фланец", L"Я"}));
    Texts gosts;
    // "Б" lists this coupler too, but the coupler has joined "А", so the pipe of "Б" finds no
    // document for it.
    full.PickUpDeviceGosts(L"Труба", L"ГОСТ Б", L"Муфта", gosts);
    EXPECT_TRUE(gosts.empty());
    full.PickUpDeviceGosts(L"Труба", L"ГОСТ В", L"Отвод", gosts);
    EXPECT_EQ(gosts, Texts{L"ГОСТ О2"});
    // "Г" has no pipe: its tee is on "А"'s pipe only.
    full.PickUpDeviceGosts(L"Тройник", L"ГОСТ Т", L"Труба", gosts);
    // "ГОСТ О2" is left from the call before: results add up until the caller clears the list.
    EXPECT_EQ(gosts, (Texts{L"ГОСТ А", L"ГОСТ О2"}));
    Texts unknown{L"б", L"а", L"б"};
    // A device that stands in no system adds nothing, yet the list is still sorted and made
    // unique.
    full.PickUpDevicesNames(L"Нет", L"ГОСТ", unknown);
    EXPECT_EQ(unknown, (Texts{L"а", L"б"}));
}

// In this text the later "А" has only a pipe. Connections left over from the first load would show
// up as a tee that still finds partners.
TEST_F(RulesHolder, ReloadRebuildsTheComposingGraph) {
    ASSERT_TRUE(full.Load(WriteRuleFile(folder, kRules)));
    Texts names;
    full.PickUpDevicesNames(L"Тройник", L"ГОСТ Т", names);
    EXPECT_TRUE(names.empty());  // no system now pipes the tee
    // With the coupler gone from "А", "Б" is now the first system that lists it beside a pipe.
    full.PickUpDevicesNames(L"Труба", L"ГОСТ Б", names);
    EXPECT_EQ(names, (Texts{L"Муфта", L"Труба"}));
}

TEST_F(RulesHolder, RefusedFilesChangeNothing) {
    // The root's name decides, even though a system stands inside.
    EXPECT_FALSE(full.Load(WriteRuleFile(folder, "<rules><system pipe=\"А\"/></rules>")));
    EXPECT_FALSE(full.Load(CString(folder.Wide("missing.xml").c_str())));
    EXPECT_EQ(full.GetRules().size(), 5u);
    Texts names;
    full.PickUpDevicesNames(L"Тройник", L"ГОСТ Т", names);
    EXPECT_FALSE(names.empty());
    // An empty root of the right name is no refusal: it replaces the five systems with none.
    ASSERT_TRUE(full.Load(WriteRuleFile(folder, "<tracing/>")));
    EXPECT_TRUE(full.GetRules().empty());
}

TEST_F(RulesHolder, RowsAcceptedByEitherRule) {
    // Three rows in two tables; the results below are one flat list over both.
    const std::vector<spec::StrTablePair> tables{
        {L"t1", {{{L"D", L"57"}}, {{L"D", L"76"}}}},
        {L"t2", {{{L"D", L"89"}}}},
    };
    std::vector<spec::CatalogueRow> rows;
    // The cap's field needs the pipe's "Ds"; the pipe has no fields and takes every row.
    full.PickUpDevicesRows(L"Заглушка", L"ГОСТ З", {{L"D", L"76"}}, L"Труба", L"ГОСТ А", tables,
                           rows);
    EXPECT_EQ(rows.size(), 3u);
    // The cap takes rows of its own D, the flange offers rows up to the cap's D.
    rows.clear();
    full.PickUpDevicesRows(L"Заглушка", L"ГОСТ З", {{L"D", L"76"}}, L"Фланец", L"ГОСТ Ф", tables,
                           rows);
    // The flange's field keeps rows whose D is at most the cap's 76: 57 and 76 pass, 89 does not.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0].value, L"57");
    EXPECT_EQ(rows[1][0].value, L"76");
    rows.clear();
    // A partner without a rule gives no rows, although the pipe's own rule has no fields that
    // could refuse them.
    full.PickUpDevicesRows(L"Труба", L"ГОСТ Б", {}, L"Нет", L"ГОСТ", tables, rows);
    EXPECT_TRUE(rows.empty());
}

// D is filled from Ds, M keeps its own 1 against the offered 2, and no X is added, as the source
// has no Xs.
TEST(CompleteInfoMap, ImportsOnlyWhatTheTargetLacks) {
    DeviceRule rule;
    rule.m_imports = {{L"Ds", L"D"}, {L"Ms", L"M"}, {L"Xs", L"X"}};
    ParamMap target{{L"M", L"1"}};
    CSystemRulesHolder::CompleteInfoMap({{L"Ds", L"57"}, {L"Ms", L"2"}}, rule, target);
    EXPECT_EQ(target, (ParamMap{{L"D", L"57"}, {L"M", L"1"}}));
}

}  // namespace
