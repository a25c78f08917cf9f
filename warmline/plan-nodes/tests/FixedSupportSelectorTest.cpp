// The catalogue pick of fixed supports, one case per workbook of one catalogue.

#include <gtest/gtest.h>

#include <list>
#include <map>
#include <string>
#include <vector>

#include "bom/tracing/devices/DeviceKinds.h"
#include "platform/base/strings/Utf8.h"
#include "warmline/plan-commands/tests/CatalogueFixture.h"
#include "warmline/plan-nodes/fixedsupport/FixedSupportSelector.h"
#include "warmline/session/SessionHost.h"
#include "warmline/session/tests/DraftTestSupport.h"
#include "warmline/session/tests/ScopedOption.h"

namespace {

using cataloguetest::Sheet;
using cataloguetest::Workbook;

// Runs the fixed support selector against small workbooks and compares the device keys it picks.
// Cases() is the table of workbooks, pipes, heights and expected keys, and CaseBooks() turns it
// into the one catalogue that the fixture builds for the whole suite. A test points a laying's
// option at one of these workbooks, picks with Select or SelectReplacing, and checks the map of
// network to key. The fixture puts the catalogue into the session host before a test body runs,
// because the selector is given only pipes, laying and height. A separate test covers the caption
// cut from a key.
const CString kKind = tracing::FixedSupportInfo::s_DevName;
// Rows under these two designations are held to a height: the ts670 cases compare it with column
// H, the ts671 cases with H1. Under another designation, as in other-gost-any-height, neither
// column counts.
const std::string kTs670 = "ТС-670.00.00 СБ";
const std::string kTs671 = "ТС-671.00.00 СБ";
const std::vector<std::string> kPlain{"Марка", "DN, мм"};
const std::vector<std::string> kDrawing{"Марка", "DN, мм", "ГОСТ", "H, мм", "H1, мм"};

// The name doubles as the workbook's file name, so it has to be unique: a repeated one would
// overwrite the earlier book in CaseBooks(). An empty expected map also means that Select has to
// return false.
struct SelectCase {
    std::string name;
    Workbook book;
    // Network to the pipe's outer diameter.
    std::map<std::string, double> pipes;
    double height;
    // Network to the expected key.
    std::map<std::string, std::string> expected;
};

// Without a ГОСТ the middle field stays empty but keeps its semicolon, so the mark follows two
// semicolons in a row.
std::string Key(const std::string& gost, const std::string& mark) {
    return platform::WideToUtf8(kKind.str()) + ";" + gost + ";" + mark;
}

// Heights have a margin of one: against H 300 a height of 301 fits and 302 does not. A cell may
// hold blanks and a decimal comma, so " 300,5 " reads as 300.5 and still fits 301.5. A blank cell
// or a missing height column fits any height.
const std::vector<SelectCase>& Cases() {
    // Diameters have the same margin: for a pipe of 219, rows of 218 and 220 fit, while 220.5 is
    // off by 1.5 and does not. Rows and tables are tried in order, so first-row passes over 530
    // and takes О-1, not О-2. A network with no fitting row is left out without spoiling the
    // others, as in one-of-two.
    static const std::vector<SelectCase> cases{
        {"dn219",
         {{"Т", kPlain, {{"О-219", "219"}}}},
         {{"T1", 219}},
         0,
         {{"T1", Key("", "О-219")}}},
        {"dn220",
         {{"Т", kPlain, {{"О-220", "220"}}}},
         {{"T1", 219}},
         0,
         {{"T1", Key("", "О-220")}}},
        {"dn218",
         {{"Т", kPlain, {{"О-218", "218"}}}},
         {{"T1", 219}},
         0,
         {{"T1", Key("", "О-218")}}},
        {"dn220.5", {{"Т", kPlain, {{"О-2205", "220.5"}}}}, {{"T1", 219}}, 0, {}},
        {"no-dn-column", {{"Т", {"Марка", "D, мм"}, {{"О-1", "219"}}}}, {{"T1", 219}}, 0, {}},
        {"ts670-301",
         {{"Т", kDrawing, {{"О-1", "219", kTs670, "300", ""}}}},
         {{"T1", 219}},
         301,
         {{"T1", Key(kTs670, "О-1")}}},
        {"ts670-302",
         {{"Т", kDrawing, {{"О-1", "219", kTs670, "300", ""}}}},
         {{"T1", 219}},
         302,
         {}},
        {"ts670-any-height",
         {{"Т", {"Марка", "DN, мм", "ГОСТ"}, {{"О-1", "219", kTs670}}}},
         {{"T1", 219}},
         950,
         {{"T1", Key(kTs670, "О-1")}}},
        {"ts670-blank-height",
         {{"Т", kDrawing, {{"О-1", "219", kTs670, " ", "300"}}}},
         {{"T1", 219}},
         950,
         {{"T1", Key(kTs670, "О-1")}}},
        {"ts670-comma",
         {{"Т", kDrawing, {{"О-1", "219", kTs670, " 300,5 ", ""}}}},
         {{"T1", 219}},
         301.5,
         {{"T1", Key(kTs670, "О-1")}}},
        {"ts671-h1",
         {{"Т", kDrawing, {{"О-1", "219", kTs671, "500", "300"}}}},
         {{"T1", 219}},
         300,
         {{"T1", Key(kTs671, "О-1")}}},
        {"ts671-not-h",
         {{"Т", kDrawing, {{"О-1", "219", kTs671, "500", "300"}}}},
         {{"T1", 219}},
         500,
         {}},
        {"other-gost-any-height",
         {{"Т", kDrawing, {{"О-1", "219", "ТС-666.00.00 СБ", "50", "50"}}}},
         {{"T1", 219}},
         300,
         {{"T1", Key("ТС-666.00.00 СБ", "О-1")}}},
        {"first-row",
         {{"Т", kPlain, {{"О-0", "530"}, {"О-1", "219"}, {"О-2", "219"}}}},
         {{"T1", 219}},
         0,
         {{"T1", Key("", "О-1")}}},
        {"first-table",
         {{"А", kPlain, {{"О-А", "219"}}}, {"Б", kPlain, {{"О-Б", "219"}}}},
         {{"T1", 219}},
         0,
         {{"T1", Key("", "О-А")}}},
        {"later-table",
         {{"А", kPlain, {{"О-А", "530"}}}, {"Б", kPlain, {{"О-Б", "219"}}}},
         {{"T1", 219}},
         0,
         {{"T1", Key("", "О-Б")}}},
        {"one-of-two",
         {{"Т", kPlain, {{"О-1", "219"}}}},
         {{"T1", 219}, {"T2", 530}},
         0,
         {{"T1", Key("", "О-1")}}},
        {"each-network",
         {{"Т", kPlain, {{"О-1", "219"}, {"О-2", "530"}}}},
         {{"T1", 219}, {"T2", 530}},
         0,
         {{"T1", Key("", "О-1")}, {"T2", Key("", "О-2")}}},
        {"no-pipes", {{"Т", kPlain, {{"О-1", "219"}}}}, {}, 0, {}},
    };
    return cases;
}

// The laying books all offer DN 219, so the diameter cannot tell them apart; only the mark, Л-0 to
// Л-6, shows which workbook was read.
std::map<std::string, Workbook> CaseBooks() {
    std::map<std::string, Workbook> books;
    for (const SelectCase& entry : Cases()) books[entry.name + ".xls"] = entry.book;
    // One workbook per laying, each with its own mark.
    for (int laying = 0; laying < 7; ++laying)
        books["laying" + std::to_string(laying) + ".xls"] = {
            {"Т", kPlain, {{"Л-" + std::to_string(laying), "219"}}}};
    return books;
}

wl::SelectorPipes Pipes(const std::map<std::string, double>& diameters) {
    wl::SelectorPipes pipes;
    // The diameter goes in as the outer one and the nominal bore stays 0, so a pick that compared
    // bores would fail the cases.
    for (const auto& [network, outer] : diameters)
        pipes[CString(platform::Utf8ToWide(network))] = cataloguetest::PipeSizes::Pipe(outer, 0);
    return pipes;
}

std::map<std::string, std::string> Utf8(const wl::SelectedDevices& devices) {
    std::map<std::string, std::string> texts;
    for (const auto& [network, key] : devices)
        texts[platform::WideToUtf8(network.str())] = platform::WideToUtf8(key.str());
    return texts;
}

class FixedSupportSelector : public ::testing::Test {
protected:
    static void SetUpTestSuite() { books = new cataloguetest::TestCatalogue(kKind, CaseBooks()); }
    static void TearDownTestSuite() {
        delete books;
        books = nullptr;
    }

    FixedSupportSelector() {
        host.catalogue = &books->catalogue;
        wl::SetSessionHost(&host);
    }
    // The destructor body runs before the members are destroyed, so the session lets go of the
    // host while it still exists.
    ~FixedSupportSelector() override { wl::SetSessionHost(nullptr); }

    // The laying's workbook option pointed at the case's workbook.
    static wltest::ScopedOption<CString> Workbook(const wchar_t* option, const std::string& name) {
        return {L"fixed-support-opt", option, books->Document(name + ".xls")};
    }

    static inline cataloguetest::TestCatalogue* books = nullptr;
    drafttest::RecordingHost host;
    cataloguetest::MarkKeys keys;
    cataloguetest::PipeSizes sizes;
};

TEST_F(FixedSupportSelector, TakesTheFirstFittingRowOfEachNetwork) {
    for (const SelectCase& entry : Cases()) {
        SCOPED_TRACE(entry.name);
        const auto option = Workbook(L"no-canal-catalog", entry.name);
        const wl::SelectorPipes pipes = Pipes(entry.pipes);
        const wl::CFixedSupportSelector selector(&pipes, 0, entry.height);
        // The stale entry has to be gone afterwards even when nothing fits: Select replaces the
        // content of the map and does not add to it.
        wl::SelectedDevices devices{{L"старая", L"запись"}};
        EXPECT_EQ(selector.Select(devices), !entry.expected.empty());
        EXPECT_EQ(Utf8(devices), entry.expected);
    }
}

TEST_F(FixedSupportSelector, EachLayingReadsItsWorkbook) {
    const wchar_t* const options[] = {
        L"no-canal-catalog",  L"canal-pass-catalog", L"canal-no-pass-catalog", L"low-sups-catalog",
        L"high-sups-catalog", L"wall-sups-catalog",  L"trestle-catalog"};
    // A list builds each option in place and never moves it, whereas a growing vector would have
    // to move its elements.
    std::list<wltest::ScopedOption<CString>> pointed;
    // All seven options are set before the first pick, so a laying that read another one's option
    // would show the wrong mark.
    for (int laying = 0; laying < 7; ++laying)
        pointed.emplace_back(L"fixed-support-opt", options[laying],
                             books->Document("laying" + std::to_string(laying) + ".xls"));
    const wl::SelectorPipes pipes = Pipes({{"T1", 219}});
    // Layings past the known ones read the workbook of laying 0.
    const std::pair<int, int> layings[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4},
                                           {5, 5}, {6, 6}, {7, 0}, {-1, 0}};
    for (const auto& [laying, workbook] : layings) {
        SCOPED_TRACE(laying);
        wl::SelectedDevices devices;
        EXPECT_TRUE(wl::CFixedSupportSelector(&pipes, laying, 0).Select(devices));
        EXPECT_EQ(
            Utf8(devices),
            (std::map<std::string, std::string>{{"T1", Key("", "Л-" + std::to_string(workbook))}}));
    }
}

TEST_F(FixedSupportSelector, WithoutACatalogueNothingFits) {
    const auto option = Workbook(L"no-canal-catalog", "dn219");
    // The option still names a workbook that fits the pipe, so the missing catalogue alone makes
    // the pick fail.
    host.catalogue = nullptr;
    const wl::SelectorPipes pipes = Pipes({{"T1", 219}});
    wl::SelectedDevices devices{{L"T1", L"старая"}};
    EXPECT_FALSE(wl::CFixedSupportSelector(&pipes, 0, 0).Select(devices));
    EXPECT_TRUE(devices.empty());
}

TEST_F(FixedSupportSelector, APickThatFindsNothingKeepsTheDevices) {
    const wl::SelectorPipes pipes = Pipes({{"T1", 219}});
    // Built before either option is set, yet the two picks below differ: the workbook is looked up
    // during the pick, not in the constructor.
    const wl::CFixedSupportSelector selector(&pipes, 0, 0);
    wl::SelectedDevices devices{{L"T1", L"старая"}, {L"T9", L"другая"}};
    {
        const auto option = Workbook(L"no-canal-catalog", "dn220.5");
        EXPECT_FALSE(wl::SelectReplacing(selector, devices));
        EXPECT_EQ(devices, (wl::SelectedDevices{{L"T1", L"старая"}, {L"T9", L"другая"}}));
    }
    const auto option = Workbook(L"no-canal-catalog", "dn219");
    // A successful pick replaces the map as a whole, so T9 goes too although the pipes never
    // mentioned it.
    EXPECT_TRUE(wl::SelectReplacing(selector, devices));
    EXPECT_EQ(Utf8(devices), (std::map<std::string, std::string>{{"T1", Key("", "О-219")}}));
}

TEST(DeviceKeyCaption, ShowsTheThirdFieldOfTheKey) {
    // Empty fields are not counted. ";a;;b;c" has the fields a, b and c and shows c, while "a;;b"
    // has only two and shows nothing.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"a;b;c;d", L"c"}, {L"a;;b", L""}, {L";a;;b;c", L"c"}, {L"a;b;c", L"c"}, {L"", L""}};
    for (const auto& [key, caption] : cases) EXPECT_EQ(wl::DeviceKeyCaption(key), caption) << key;
}

}  // namespace
