// The classifier built into the importer, as the importer reads it and as an independent
// XML reader reads it.

#include <gtest/gtest.h>

#include <map>

#include "import/credo/CredoClassifier.h"
#include "import/support/testing/ParserSession.h"
#include "platform/db/testing/DbTestSupport.h"

namespace {

class ClassifierTest : public topotest::ParserSession {};

TEST_F(ClassifierTest, TheBuiltInTableHoldsItsEntriesByTypeAndLooksCodesUpExactly) {
    const credo::CCredoClassifier classifier;
    std::map<MetricType, int> byType;
    for (const auto& [code, info] : classifier.Codes()) {
        ++byType[info.metricType];
        EXPECT_EQ(info.code, code);
        EXPECT_FALSE(info.description.IsEmpty()) << code;
    }
    EXPECT_EQ(classifier.Codes().size(), 158u);
    // The counts by type add up to the table's size: 34 + 85 + 39 = 158.
    EXPECT_EQ(byType, (std::map<MetricType, int>{{emtPoint, 34}, {emtLine, 85}, {emtArea, 39}}));
    // The first two rows differ only in their last letter, Cyrillic and then Latin. The rows with
    // a small first letter and a trailing space show that a lookup neither folds case nor trims.
    const struct {
        const wchar_t* code;
        bool found;
        MetricType type;
        // null: not compared
        const wchar_t* description;
    } cases[] = {
        {L"T193\u0430", true, emtLine, nullptr},
        {L"T193a", false, emtUnknown, nullptr},
        {L"T117_2\u0436", true, emtPoint, L"Колодцы на теплосетях"},
        {L"T189_a", true, emtArea, nullptr},
        {L"Tk_13", true, emtLine, L"Газопровод"},
        {L"tk_13", false, emtUnknown, nullptr},
        {L"T122 ", false, emtUnknown, nullptr},
        {L"", false, emtUnknown, nullptr},
    };
    for (const auto& c : cases) {
        // Starts with a marker text, so that a failed lookup that wrote to `info` would show.
        credo::CredoCodeInfo info{L"не тронут", emtUnknown, L""};
        ASSERT_EQ(classifier.FindCode(c.code, info), c.found) << c.code;
        EXPECT_EQ(std::wstring(info.code), c.found ? c.code : L"не тронут");
        EXPECT_EQ(info.metricType, c.type) << c.code;
        if (c.description != nullptr) {
            EXPECT_EQ(std::wstring(info.description), c.description);
        }
    }
}

TEST_F(ClassifierTest, ABlockIsClassifiedOnlyByCodesOfTheTableInUse) {
    // The table in use has just two codes, so a semantic set whose code is not among them cannot
    // classify a block.
    credo::CCredoClassifier classifier(
        L"<classifier><code name=\"Подземные\" type=\"emtLine\">T122</code>"
        L"<code name=\"Колодец\" type=\"emtPoint\">T117_2\u0436</code></classifier>");
    const TopoAttributes pipe{{L"Диаметр", L""}, {L"Материал", L""}, {L"Наименование", L""}};
    // The three pipe tags alone stand for Tk_7, which this table lacks. Two more make the five
    // tags of T122, which it has.
    TopoAttributes network = pipe;
    network.emplace(L"Владелец", L"");
    network.emplace(L"Сеть_ТП", L"");
    // T122 reached through its tags comes without a description, since that set does not keep it;
    // reached through the code attribute it brings the table's own. The code with a leading space
    // is not found. The attribute rows rely on the CREDO III switch being on, its state at start.
    const struct {
        TopoAttributes attributes;
        const wchar_t* code;  // null: not classified
        const wchar_t* description;
    } cases[] = {
        {pipe, nullptr, nullptr},
        {network, L"T122", L""},
        {{{L"Код объекта CREDO-III", L"T122"}}, L"T122", L"Подземные"},
        {{{L"Код объекта CREDO-III", L"T117_2\u0436"}}, L"T117_2\u0436", L"Колодец"},
        {{{L"Код объекта CREDO-III", L" T122"}}, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        credo::CredoCodeInfo info;
        ASSERT_EQ(classifier.Classify(c.attributes, info), c.code != nullptr)
            << c.attributes.size();
        if (c.code == nullptr) continue;
        EXPECT_EQ(std::wstring(info.code), c.code);
        EXPECT_EQ(std::wstring(info.description), c.description);
    }
}

TEST_F(ClassifierTest, AnIndependentReaderFindsTheTableAsItIsDefined) {
    // The script receives the path of the classifier file and reports its verdict through the exit
    // code; what it printed is shown on failure.
    const dbtest::ProgramResult checked =
        dbtest::RunScript("check_default_table.py", {KEST_CLASSIFIER_FILE});
    EXPECT_EQ(checked.exitCode, 0) << checked.output << checked.errors;
}

}  // namespace
