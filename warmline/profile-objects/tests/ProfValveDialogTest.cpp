// The valve dialog answered as a user would: what its list shows of a valve map, what OK and
// Cancel leave in the record, the pick of all valves and branch pipes from the cross-section
// of the valve's section and the catalogues, and the double-click edit of a valve.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bom/tracing/devices/DeviceKinds.h"
#include "platform/base/interaction/Interaction.h"
#include "warmline/plan-commands/tests/CatalogueFixture.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/plan-traces/pattern/PlanDialog.h"
#include "warmline/plan-traces/tests/DialogAnswers.h"
#include "warmline/profile-objects/tests/ValveDrawing.h"
#include "warmline/profile-objects/valve/ProfValveDlg.h"
#include "warmline/profile-objects/valve/ValveDlgIds.h"
#include "warmline/profile-objects/valve/ValveList.h"
#include "warmline/trace-cuts/TraceCutProject.h"

namespace {

using dialogtest::Messages;
using kest::geometry::CPoint2d;
using platform::DialogAnswer;
using Map = wl::ProfValveInfo::ValveMap;
using Rows = std::vector<std::vector<CString>>;

// Keeps the list's rows when OK is pressed.
class WatchedValveDlg : public wl::profile::CProfValveDlg {
public:
    using CProfValveDlg::CProfValveDlg;
    // Stays empty when the dialog is cancelled, since only OnOK fills it.
    Rows rows;

protected:
    // The rows are read before the base class handles OK, because that ends the dialog and the
    // list control with it. The three columns are the net, the branch pipe's caption and the
    // valve's caption.
    void OnOK() override {
        auto* list = static_cast<CListCtrl*>(GetDlgItem(IDC_VALVE_LIST));
        for (int row = 0; row < list->GetItemCount(); ++row)
            rows.push_back(
                {list->GetItemText(row, 0), list->GetItemText(row, 1), list->GetItemText(row, 2)});
        CProfValveDlg::OnOK();
    }
};

// A drawing whose cross-sections the host collects.
struct CutsHost : drafttest::RecordingHost {
    // The cuts are handed over even when the result is false, so a caller that ignored the result
    // would still find nets to work with and fail the test.
    bool CollectPlanModel(wl::CPlanModel& model) override {
        model.GetTraceCuts() = cuts;
        return collects;
    }
    // Borrowed pointers: the fixture owns the section they point to.
    std::vector<wl::CTraceCutProject*> cuts;
    bool collects = true;
};

// With a null diameter the net has a marking but no device at all. Otherwise it has one pipe whose
// outer diameter is given and whose Ду is "0", so a pick has to go by the outer diameter.
wl::TraceCutNetProp Net(const wchar_t* marking, const wchar_t* outer) {
    wl::TraceCutNetProp net;
    net.SetMarking(marking);
    if (outer == nullptr) return net;
    wl::TraceCutDevice pipe(wl::kPipePurpose, wl::kPipePurpose, L"ГОСТ 10704", L"", L"");
    pipe.parameters = {{L"ГОСТ", L"ГОСТ 10704"}, {L"Dн", outer}, {L"Ду", L"0"}};
    net.AppendDevice(pipe);
    return net;
}

// Puts a host with one cross-section in place of the usual one and answers the dialogs from a
// queue. The section's nets cover the three cases of a pick: a main pipe at the threshold, one
// above it, and a support net without a pipe.
class ValveDialog : public valvetest::ValveDrawing {
protected:
    ValveDialog() {
        // The interaction object is shared by the whole process, so answers and messages left by
        // another test are cleared here and again in the destructor.
        platform::Interaction::instance().Reset();
        cutsHost.currentDraft = draft.get();
        wl::SetSessionHost(&cutsHost);
        section.SetName(L"2");
        section.SetProjectNumber(L"2");
        section.GetNets() = {Net(L"Т1", L"500"), Net(L"Опора", nullptr), Net(L"Т2", L"530")};
        cutsHost.cuts = {&section};
    }
    ~ValveDialog() override {
        // The members are destroyed after this body, so the session must be given back the base
        // fixture's host before cutsHost goes.
        wl::SetSessionHost(&host);
        platform::Interaction::instance().Reset();
    }

    // The dialog over the record, shown with the answers queued; true on OK.
    bool Show(wl::ProfValveInfo& valve, const std::vector<DialogAnswer>& answers,
              const CString& sectionNumber = L"2") {
        // Answers are used up in the order the dialogs ask for them, message boxes included. A
        // pick that ends in a message therefore needs an "OK" of its own before the one that
        // closes the valve dialog.
        for (const DialogAnswer& answer : answers)
            platform::Interaction::instance().QueueDialogAnswer(answer);
        WatchedValveDlg dialog(&valve, sectionNumber);
        const bool confirmed = wl::plan::ShowPlanDialog(dialog) == IDOK;
        // Copied out because the dialog is local. After a cancel this leaves the fixture's rows
        // empty.
        rows = dialog.rows;
        return confirmed;
    }

    // One workbook of the kind, the document of the kind's option.
    void UseCatalogue(const CString& kind, const std::vector<std::vector<std::string>>& rows) {
        books = std::make_unique<cataloguetest::TestCatalogue>(
            kind, std::map<std::string, cataloguetest::Workbook>{
                      {"book.xls", {{"Лист", {"Марка", "DN, мм"}, rows}}}});
        // The host points into the catalogue that books owns, so both have to be replaced
        // together.
        cutsHost.catalogue = &books->catalogue;
        const bool valves = kind == tracing::ValveInfo::s_DevName;
        // Only the option of the given kind names a document, so a pick finds rows for one side
        // and reports the other as not found.
        wl::OptionValue<CString>(L"prof-valve", valves ? L"valve-catalog" : L"pipe-catalog") =
            books->Document("book.xls");
    }

    wl::CTraceCutProject section;
    CutsHost cutsHost;
    cataloguetest::MarkKeys keys;
    cataloguetest::PipeSizes sizes;
    std::unique_ptr<cataloguetest::TestCatalogue> books;
    // With these three values a main pipe of up to 500 mm gets a branch of DN 32 and a larger one
    // DN 50.
    wltest::ScopedOption<double> threshold{L"prof-valve", L"threshold-diam", 500.0};
    wltest::ScopedOption<double> thin{L"prof-valve", L"thin-pipe-diam", 32.0};
    wltest::ScopedOption<double> fat{L"prof-valve", L"fat-pipe-diam", 50.0};
    wltest::ScopedOption<CString> valveBook{L"prof-valve", L"valve-catalog", CString()};
    wltest::ScopedOption<CString> pipeBook{L"prof-valve", L"pipe-catalog", CString()};
    Rows rows;
};

// Empty parts are dropped before counting: ";a;;b;c;d;" has the four parts a, b, c and d and gives
// "b cxd" for a pipe and "c d" for a valve, while "a;;b;c" has three and is shown unchanged. The
// first part never appears in a shortened caption, and a fifth is ignored.
TEST(ValveList, AKeyOfFourPartsOrMoreIsShownByItsSize) {
    const struct {
        const wchar_t* key;
        const wchar_t* pipe;
        const wchar_t* valve;
    } cases[] = {
        {L"Труба;ГОСТ 3262;32;3.2", L"ГОСТ 3262 32x3.2", L"32 3.2"},
        {L"Труба;ГОСТ 3262;32;3.2;6м", L"ГОСТ 3262 32x3.2", L"32 3.2"},
        {L"a;;b;c", L"a;;b;c", L"a;;b;c"},
        {L";a;;b;c;d;", L"b cxd", L"c d"},
        {L"Вентиль;КШ", L"Вентиль;КШ", L"Вентиль;КШ"},
        {L"", L"", L""},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(platform::WideToUtf8(entry.key));
        EXPECT_EQ(wl::profile::BranchPipeCaption(entry.key), CString(entry.pipe));
        EXPECT_EQ(wl::profile::ValveCaption(entry.key), CString(entry.valve));
    }
}

TEST(ValveList, MergedKeysReplaceOneSideAndAddNewNets) {
    Map map{{L"Т1", {L"p1", L"v1"}}, {L"Т9", {L"p9", L"v9"}}};
    // The last argument chooses the side: false writes valves, true writes pipes. Т1 keeps its
    // pipe p1 while its valve changes, Т2 is added with a valve and gets its pipe from the second
    // call, and Т9, named by neither call, stays.
    wl::profile::MergeValveKeys(map, {{L"Т1", L"v1'"}, {L"Т2", L"v2"}}, false);
    wl::profile::MergeValveKeys(map, {{L"Т2", L"p2"}}, true);
    ASSERT_EQ(map.size(), 3u);
    EXPECT_EQ(map.at(L"Т1").pipe, L"p1");
    EXPECT_EQ(map.at(L"Т1").valve, L"v1'");
    EXPECT_EQ(map.at(L"Т2").pipe, L"p2");
    EXPECT_EQ(map.at(L"Т2").valve, L"v2");
    EXPECT_EQ(map.at(L"Т9").valve, L"v9");
}

TEST_F(ValveDialog, TheListShowsTheMapAndOnlyOkStoresWhatWasChosen) {
    wl::ProfValveInfo valve;
    const Map before{{L"Т1", {L"Труба;ГОСТ 3262;32;3.2", L"Вентиль;МА;КШ;32"}},
                     {L"Т9", {L"", L"В"}}};
    valve.GetValveMap4M() = before;
    ASSERT_TRUE(Show(valve, {DialogAnswer(L"OK")}));
    EXPECT_EQ(rows, (Rows{{L"Т1", L"ГОСТ 3262 32x3.2", L"КШ 32"}, {L"Т9", L"", L"В"}}));
    ASSERT_FALSE(platform::Interaction::instance().ShownDialogs().empty());
    EXPECT_EQ(platform::Interaction::instance().ShownDialogs()[0], L"231");

    UseCatalogue(tracing::ValveInfo::s_DevName, {{"В-32", "32"}, {"В-50", "50"}});
    // The first OK answers the message about missing pipes, and the cancel then closes the dialog.
    // Had the pick reached the record, Т1 would hold a catalogue key and Т2 would make a third
    // entry.
    EXPECT_FALSE(Show(
        valve, {DialogAnswer(L"Подобрать все"), DialogAnswer(L"OK"), DialogAnswer(L"Отмена")}));
    EXPECT_EQ(valve.GetValveMap().at(L"Т1").valve, before.at(L"Т1").valve);
    EXPECT_EQ(valve.GetValveMap().size(), 2u);
}

// Outer diameter 500 is no more than the threshold: DN 32, taken from a row of 33 after
// one of 34; 530 takes DN 50. The support net gets nothing, a net the section lacks stays,
// and without pipe rows the valves chosen are kept.
TEST_F(ValveDialog, PickingAllChoosesValvesByTheMainPipesDiameter) {
    // The row without a DN must be passed over without upsetting the search, and the order of 34
    // and 33 shows that the nearest size wins, not the first one.
    UseCatalogue(tracing::ValveInfo::s_DevName,
                 {{"В-34", "34"}, {"В-33", "33"}, {"В-50", "50"}, {"В-нет", ""}});
    wl::ProfValveInfo valve;
    valve.GetValveMap4M() = {{L"Т9", {L"p9", L"v9"}}};
    ASSERT_TRUE(
        Show(valve, {DialogAnswer(L"Подобрать все"), DialogAnswer(L"OK"), DialogAnswer(L"OK")}));
    EXPECT_EQ(Messages(),
              std::vector<std::wstring>{L"Спускники/воздушники: Не удалось подобрать трубы!"});
    const Map& map = valve.GetValveMap();
    ASSERT_EQ(map.size(), 3u);
    // A key is the kind, the ГОСТ and the mark. The middle part is empty because this sheet has no
    // ГОСТ column; with one, as in the test of choosing by hand, it is filled.
    EXPECT_EQ(map.at(L"Т1").valve, L"Вентиль;;В-33");
    EXPECT_EQ(map.at(L"Т1").pipe, L"");
    EXPECT_EQ(map.at(L"Т2").valve, L"Вентиль;;В-50");
    EXPECT_EQ(map.at(L"Т9").valve, L"v9");
    EXPECT_EQ(map.count(L"Опора"), 0u);
}

TEST_F(ValveDialog, WithoutValveRowsTheBranchPipesAreStillChosen) {
    // Sizes on either side of the wanted one will do: 31 serves for DN 32 and 50.9 for DN 50.
    UseCatalogue(tracing::PipeInfo::s_DevName, {{"Т-32", "31"}, {"Т-50", "50.9"}});
    wl::ProfValveInfo valve;
    ASSERT_TRUE(
        Show(valve, {DialogAnswer(L"Подобрать все"), DialogAnswer(L"OK"), DialogAnswer(L"OK")}));
    EXPECT_EQ(Messages(),
              std::vector<std::wstring>{L"Спускники/воздушники: Не удалось подобрать вентили!"});
    const Map& map = valve.GetValveMap();
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map.at(L"Т1").pipe, L"Труба;;Т-32");
    EXPECT_EQ(map.at(L"Т2").pipe, L"Труба;;Т-50");
    EXPECT_EQ(map.at(L"Т2").valve, L"");
}

TEST_F(ValveDialog, APickWithoutTheSectionsCutOrWithoutCutsChangesNothing) {
    UseCatalogue(tracing::ValveInfo::s_DevName, {{"В-32", "32"}});
    wl::ProfValveInfo valve;
    ASSERT_TRUE(Show(
        valve, {DialogAnswer(L"Подобрать все"), DialogAnswer(L"OK"), DialogAnswer(L"OK")}, L"7"));
    // No cut carries the number "7", so there are no nets to pick for, and the user is told so.
    EXPECT_EQ(Messages(), std::vector<std::wstring>{
                              L"Спускники/воздушники: В трассе не идентифицированы сети!"});
    EXPECT_TRUE(valve.GetValveMap().empty());

    // Clears the message just checked, so the empty lists below speak for the later attempts
    // alone.
    platform::Interaction::instance().Reset();
    cutsHost.collects = false;
    ASSERT_TRUE(Show(valve, {DialogAnswer(L"Подобрать все"), DialogAnswer(L"OK")}));
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(valve.GetValveMap().empty());

    // A net without a readable pipe ends the pick silently.
    cutsHost.collects = true;
    // The section's net Опора has no pipe either, yet it is merely skipped. An ordinary net
    // without a pipe stops the whole pick, and Т1 and Т2 get nothing although they could be
    // served.
    section.GetNets().push_back(Net(L"Т3", nullptr));
    ASSERT_TRUE(Show(valve, {DialogAnswer(L"Подобрать все"), DialogAnswer(L"OK")}));
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(valve.GetValveMap().empty());
}

TEST_F(ValveDialog, ChoosingByHandWithoutASelectedRowChangesNothing) {
    wl::ProfValveInfo valve;
    valve.GetValveMap4M() = {{L"Т1", {L"p", L"v"}}};
    ASSERT_TRUE(Show(valve, {DialogAnswer(L"Подобрать отвод"), DialogAnswer(L"Подобрать вентиль"),
                             DialogAnswer(L"OK")}));
    // Both buttons leave the user in the valve dialog: no catalogue dialog and no message is
    // opened without a selected row.
    for (const std::wstring& shown : platform::Interaction::instance().ShownDialogs())
        EXPECT_EQ(shown, L"231");
    EXPECT_EQ(valve.GetValveMap().at(L"Т1").pipe, L"p");
    EXPECT_EQ(valve.GetValveMap().at(L"Т1").valve, L"v");
}

// The selected row's net takes the device chosen in the catalogue's dialog (its first row) on
// the side of the button; a cancelled choice leaves the entry.
TEST_F(ValveDialog, ChoosingByHandGivesTheSelectedNetTheChosenDevice) {
    // Built by hand because UseCatalogue makes sheets without a ГОСТ column. No catalogue option
    // is set either; the choice goes through the host's catalogue.
    books = std::make_unique<cataloguetest::TestCatalogue>(
        tracing::ValveInfo::s_DevName,
        std::map<std::string, cataloguetest::Workbook>{
            {"book.xls", {{"Лист", {"ГОСТ", "Марка", "DN, мм"}, {{"МА", "В-32", "32"}}}}}});
    cutsHost.catalogue = &books->catalogue;
    wl::ProfValveInfo valve;
    valve.GetValveMap4M() = {{L"Т1", {L"p1", L"v1"}}, {L"Т2", {L"p2", L"v2"}}};
    // Each button press first selects a row in the list, control 362, by its net. The answer after
    // it belongs to the catalogue's dialog, and the last OK to the valve dialog.
    ASSERT_TRUE(
        Show(valve, {DialogAnswer(L"Подобрать вентиль", {{L"362", L"Т2"}}), DialogAnswer(L"OK"),
                     DialogAnswer(L"Подобрать отвод", {{L"362", L"Т1"}}), DialogAnswer(L"Отмена"),
                     DialogAnswer(L"OK")}));
    // Т1 would also keep its entry if a press had never reached its row, so the answers themselves
    // are checked before the map.
    EXPECT_TRUE(platform::Interaction::instance().TakeAnswerFaults().empty());
    const Map& map = valve.GetValveMap();
    EXPECT_EQ(map.at(L"Т2").valve, L"Вентиль;МА;В-32");
    EXPECT_EQ(map.at(L"Т2").pipe, L"p2");
    EXPECT_EQ(map.at(L"Т1").pipe, L"p1");
    EXPECT_EQ(map.at(L"Т1").valve, L"v1");
    EXPECT_EQ(rows, (Rows{{L"Т1", L"p1", L"v1"}, {L"Т2", L"p2", L"Вентиль;МА;В-32"}}));
}

// Sections "2" ends at 100, "5" starts there: the valve at 100 edits with "2", whose cut has
// a net without a pipe, so the pick ends without a word; one at 130 lies on no segment.
TEST_F(ValveDialog, ADoubleClickedValveEditsWithTheFirstSegmentOverItsStation) {
    ASSERT_NE(frame, nullptr);
    section.GetNets() = {Net(L"Т3", nullptr)};
    // Lays a level one-segment trace at mark 104 that carries a section number, which is what ties
    // the valve to a cross-section.
    const auto laid = [&](double from, double to, const wchar_t* number) {
        auto segment = tracetest::Segment({CPoint2d(from, 104.0), CPoint2d(to, 104.0)});
        segment.SetSectionNumber(number);
        auto trace = std::make_shared<wl::profile::CProfTrace>(segment, true);
        trace->SetProfile(frame);
        EXPECT_TRUE(Traces().CreateObject(trace));
        return trace;
    };
    const auto first = laid(90.0, 100.0, L"2");
    laid(100.0, 110.0, L"5");
    wl::profile::CValveObject* valve = Place(*first, true);
    ASSERT_NE(valve, nullptr);
    platform::Interaction::instance().QueueDialogAnswer(DialogAnswer(L"Подобрать все"));
    platform::Interaction::instance().QueueDialogAnswer(DialogAnswer(L"OK"));
    EXPECT_TRUE(Valves().EditObject(valve->getObjectId()));
    // This tells the two segments apart. With "5" there would be no matching cut, and the message
    // about unidentified nets would appear.
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(platform::Interaction::instance().TakeAnswerFaults().empty());
    // The trace exists but is no valve, so nothing is opened for it.
    EXPECT_FALSE(Valves().EditObject(first->getObjectId()));

    // Only the record in memory is moved. That is enough, as the segment is looked up from the
    // record's station, and the traces end at 110.
    valve->GetInfo().SetProfPos(CPoint2d(130.0, 104.0));
    EXPECT_FALSE(Valves().EditObject(valve->getObjectId()));
}

}  // namespace
