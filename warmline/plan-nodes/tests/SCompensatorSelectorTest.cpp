// The catalogue pick of bellows compensators, one case per workbook of one catalogue, against
// a base model whose networks have their design pressures.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "bom/tracing/devices/DeviceKinds.h"
#include "model/base/BaseModel.h"
#include "platform/base/strings/Utf8.h"
#include "warmline/plan-commands/tests/CatalogueFixture.h"
#include "warmline/plan-nodes/compensator/SCompensatorSelector.h"
#include "warmline/session/SessionHost.h"
#include "warmline/session/tests/DraftTestSupport.h"
#include "warmline/session/tests/ScopedOption.h"

namespace {

using cataloguetest::Workbook;

// Runs the bellows compensator selector against small workbooks and compares the marks it picks
// for each network. A row has to suit the pipe's nominal bore and also hold the design pressure,
// which the selector takes from the base model in the session host. The fixture therefore supplies
// both a catalogue, built once for the suite, and a model with two networks. Cases() feeds
// CaseBooks() with workbooks and the main test with expectations, and Marks() strips the keys down
// to what the table lists.
const CString kKind = tracing::SCompensatorInfo::s_DevName;
const std::vector<std::string> kColumns{"Марка", "Dу, мм", "Py, МПа"};

// As the name becomes the workbook's file name, it has to be unique. An empty expected map stands
// for a pick that returns false.
struct SelectCase {
    std::string name;
    Workbook book;
    // Network to the pipe's nominal bore.
    std::map<std::string, double> pipes;
    // Network to the expected mark.
    std::map<std::string, std::string> expected;
};

// The bore has to differ by less than 1: for 219, rows of 219.5 and 218.1 fit, while 218 and 220,
// off by exactly 1, do not. The row's pressure may equal the design pressure but not be below it,
// so 1.6 serves Т1 and not Т2. In first-row, СК-0 with 1.0 is passed over and СК-1 taken ahead of
// the stronger СК-2. A missing pressure column or an unknown network rules the pick out.
const std::vector<SelectCase>& Cases() {
    // Т1 is designed for 1.6 MPa, Т2 for 2.5 MPa; "Т9" is no network of the model.
    static const std::vector<SelectCase> cases{
        {"bore-219.5",
         {{"С", kColumns, {{"СК-1", "219.5", "2.5"}}}},
         {{"Т1", 219}},
         {{"Т1", "СК-1"}}},
        {"bore-218.1",
         {{"С", kColumns, {{"СК-1", "218.1", "2.5"}}}},
         {{"Т1", 219}},
         {{"Т1", "СК-1"}}},
        {"bore-220", {{"С", kColumns, {{"СК-1", "220", "2.5"}}}}, {{"Т1", 219}}, {}},
        {"bore-218", {{"С", kColumns, {{"СК-1", "218", "2.5"}}}}, {{"Т1", 219}}, {}},
        {"pressure-equal",
         {{"С", kColumns, {{"СК-1", "219", "1.6"}}}},
         {{"Т1", 219}},
         {{"Т1", "СК-1"}}},
        {"pressure-below", {{"С", kColumns, {{"СК-1", "219", "1.6"}}}}, {{"Т2", 219}}, {}},
        {"no-pressure-column", {{"С", {"Марка", "Dу, мм"}, {{"СК-1", "219"}}}}, {{"Т1", 219}}, {}},
        // A Cyrillic "Ду" is another column.
        {"cyrillic-bore",
         {{"С", {"Марка", "Ду, мм", "Py, МПа"}, {{"СК-1", "219", "2.5"}}}},
         {{"Т1", 219}},
         {}},
        {"unknown-network", {{"С", kColumns, {{"СК-1", "219", "2.5"}}}}, {{"Т9", 219}}, {}},
        {"first-row",
         {{"С", kColumns, {{"СК-0", "219", "1.0"}, {"СК-1", "219", "1.6"}, {"СК-2", "219", "4"}}}},
         {{"Т1", 219}},
         {{"Т1", "СК-1"}}},
        {"first-table",
         {{"А", kColumns, {{"СК-А", "219", "4"}}}, {"Б", kColumns, {{"СК-Б", "219", "4"}}}},
         {{"Т1", 219}},
         {{"Т1", "СК-А"}}},
        {"one-of-two",
         {{"С", kColumns, {{"СК-1", "219", "4"}}}},
         {{"Т1", 219}, {"Т2", 530}},
         {{"Т1", "СК-1"}}},
        {"no-pipes", {{"С", kColumns, {{"СК-1", "219", "4"}}}}, {}, {}},
    };
    return cases;
}

std::map<std::string, Workbook> CaseBooks() {
    std::map<std::string, Workbook> books;
    for (const SelectCase& entry : Cases()) books[entry.name + ".xls"] = entry.book;
    return books;
}

wl::SelectorPipes Pipes(const std::map<std::string, double>& bores) {
    wl::SelectorPipes pipes;
    // Only the nominal bore is filled in and the outer diameter stays 0, so a pick that compared
    // outer diameters would fail the cases.
    for (const auto& [network, bore] : bores)
        pipes[CString(platform::Utf8ToWide(network))] = cataloguetest::PipeSizes::Pipe(0, bore);
    return pipes;
}

std::map<std::string, std::string> Marks(const wl::SelectedDevices& devices) {
    std::map<std::string, std::string> marks;
    // These keys carry nothing between kind and mark, hence the two semicolons.
    const std::string prefix = platform::WideToUtf8(kKind.str()) + ";;";
    for (const auto& [network, key] : devices) {
        const std::string text = platform::WideToUtf8(key.str());
        // Searching backwards from position 0 can match only at the very start, so this checks
        // that the key begins with the prefix.
        EXPECT_EQ(text.rfind(prefix, 0), 0u) << text;
        marks[platform::WideToUtf8(network.str())] = text.substr(prefix.size());
    }
    return marks;
}

class SCompensatorSelector : public ::testing::Test {
protected:
    static void SetUpTestSuite() { books = new cataloguetest::TestCatalogue(kKind, CaseBooks()); }
    static void TearDownTestSuite() {
        delete books;
        books = nullptr;
    }

    SCompensatorSelector() {
        // The fifth argument is the design pressure that the cases count on, 1.6 and 2.5.
        model.AddNet(wl::BaseModel::CNet(L"Т1", L"", -1, 150.0, 1.6, {}));
        model.AddNet(wl::BaseModel::CNet(L"Т2", L"", -1, 70.0, 2.5, {}));
        host.catalogue = &books->catalogue;
        host.baseModel = &model;
        wl::SetSessionHost(&host);
    }
    // Takes the host out of the session before the host, the model and its config are destroyed as
    // members.
    ~SCompensatorSelector() override { wl::SetSessionHost(nullptr); }

    static wltest::ScopedOption<CString> Workbook(const std::string& name) {
        return {L"p-compensator-opt", L"s-comp-catalog", books->Document(name + ".xls")};
    }

    static inline cataloguetest::TestCatalogue* books = nullptr;
    // Has to stay above the model: members are built in the order of declaration, and the model is
    // built from it.
    wl::BaseModel::BaseModelConfig config;
    wl::BaseModel::CBaseModel model{config};
    drafttest::RecordingHost host;
    cataloguetest::MarkKeys keys;
    cataloguetest::PipeSizes sizes;
};

TEST_F(SCompensatorSelector, TakesTheFirstRowOfTheBoreThatHoldsTheNetworksPressure) {
    for (const SelectCase& entry : Cases()) {
        SCOPED_TRACE(entry.name);
        const auto option = Workbook(entry.name);
        const wl::SelectorPipes pipes = Pipes(entry.pipes);
        // The old entry has to disappear whether or not a row fits, since Select starts its result
        // afresh.
        wl::SelectedDevices devices{{L"старая", L"запись"}};
        EXPECT_EQ(wl::CSCompensatorSelector(&pipes).Select(devices), !entry.expected.empty());
        EXPECT_EQ(Marks(devices), entry.expected);
    }
}

TEST_F(SCompensatorSelector, WithoutABaseModelNothingFits) {
    // This workbook gives СК-1 for the same pipe when the model is there, so the failure comes
    // from the missing model alone.
    const auto option = Workbook("pressure-equal");
    host.baseModel = nullptr;
    const wl::SelectorPipes pipes = Pipes({{"Т1", 219}});
    wl::SelectedDevices devices;
    EXPECT_FALSE(wl::CSCompensatorSelector(&pipes).Select(devices));
    EXPECT_TRUE(devices.empty());
}

}  // namespace
