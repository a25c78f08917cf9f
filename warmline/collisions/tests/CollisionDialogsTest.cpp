// The collision rule sets' list and the rule dialog answered as a user would, on a drawing
// of the session: default names, the limits a type brings, the names and ranges refused, the
// row behind an edit or a delete, the objects picked, by layer or by a picked object's layer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Line.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ui/acad/AdUiButtons.h"
#include "platform/ui/controls/ListCtrl.h"
#include "plinth/database/Layers.h"
#include "warmline/collisions/CollisionIds.h"
#include "warmline/collisions/CollisionOptionAddDlg.h"
#include "warmline/collisions/CollisionOptionDlg.h"
#include "warmline/collisions/CollisionResultDlg.h"
#include "warmline/plan-traces/tests/DialogInput.h"
#include "warmline/session/tests/DraftTestSupport.h"

namespace {

using dialogtest::Messages;
using dialogtest::Queue;
using platform::DialogAnswer;

// Кабели has no limit for the in-channel network, the case that ATypeWithoutANetworkGivesZeroForIt
// needs.
const wl::MinDistanceTable kTable = {
    {L"Водопровод", {{L"Тепловые сети в канале", 1.5}, {L"Тепловые сети", 2.0}}},
    {L"Газопровод", {{L"Тепловые сети в канале", 2.25}, {L"Тепловые сети", 4.0}}},
    {L"Кабели", {{L"Тепловые сети", 0.5}}},
};

// The set has no objects; a test that needs some appends their ids afterwards. The values go in
// unchecked, so a test can also start from an empty type or from limits the table does not give.
wl::CollisionRuleSet Set(const wchar_t* name, const wchar_t* type, double channel,
                         double channelless) {
    wl::CollisionRuleSet set;
    set.name = name;
    set.objectType = type;
    set.channelDistance = channel;
    set.channellessDistance = channelless;
    return set;
}

// Turned into std::wstring so that a whole list, order included, can be compared with a literal in
// one expectation.
std::vector<std::wstring> Names(const std::vector<wl::CollisionRuleSet>& sets) {
    std::vector<std::wstring> names;
    for (const auto& set : sets) names.emplace_back(set.name.GetString());
    return names;
}

// The box of the search the settings' OK runs, on a drawing of no project.
const std::wstring kNoModel = L"Kest: Не удалось собрать модель проекта для поиска коллизий";

// The vector keeps the order of the ids, which the picking tests compare exactly.
std::vector<AcDbObjectId> Ids(const AcDbObjectIdArray& ids) {
    return std::vector<AcDbObjectId>(ids.begin(), ids.end());
}

// The settings dialog with rows selected as it opens, as a user's shift-click leaves them.
class PreselectedDlg : public wl::plan::CCollisionOptionDlg {
public:
    PreselectedDlg(std::vector<wl::CollisionRuleSet>* sets, wl::MinDistanceTable* table,
                   std::vector<wl::CollisionResult>* results, std::vector<int> rows)
        : CCollisionOptionDlg(sets, table, results), m_rows(std::move(rows)) {}

protected:
    BOOL OnInitDialog() override {
        // The base call comes first because it fills the list, and a row has to exist before its
        // state can be set. Just the selected bit is written, row by row, so {1, 2, 3} leaves
        // three rows selected together.
        const BOOL result = CCollisionOptionDlg::OnInitDialog();
        auto* list = static_cast<CListCtrl*>(GetDlgItem(IDC_COLLISION_LIST));
        for (const int row : m_rows) list->SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
        return result;
    }

private:
    std::vector<int> m_rows;
};

// The settings dialog that paints its list as it opens and keeps each row's text colour.
class PaintedDlg : public wl::plan::CCollisionOptionDlg {
public:
    using CCollisionOptionDlg::CCollisionOptionDlg;
    // Filled while the dialog opens and kept as a member, so it can be read after DoModal has
    // returned and the list window is gone.
    std::vector<COLORREF> rowColours;

protected:
    BOOL OnInitDialog() override {
        const BOOL result = CCollisionOptionDlg::OnInitDialog();
        const HWND list = GetDlgItem(IDC_COLLISION_LIST)->GetSafeHwnd();
        // The paint is forced here, with the rows in place and the window alive. The colours are
        // those of the sets as they came in, before a queued answer changes them. Taking column 0
        // alone gives one colour per row.
        platform::ui::PaintList(list);
        for (const platform::ui::PaintedCell& cell : platform::ui::PaintedCells(list))
            if (cell.column == 0) rowColours.push_back(cell.textColor);
        return result;
    }
};

// Interaction is one instance shared by the whole process, so it is reset before the drawing opens
// and again when the test ends; otherwise answers left unused by one test could be played into the
// next.
class CollisionDialogs : public drafttest::DraftDrawing {
protected:
    CollisionDialogs() {
        platform::Interaction::instance().Reset();
        OpenNew();
    }
    ~CollisionDialogs() override { platform::Interaction::instance().Reset(); }

    // The settings dialog run on `sets` with the input given; its result.
    INT_PTR Settings(const std::vector<dialogtest::Input>& input) {
        // The answers are queued before DoModal because it returns only once the dialog has ended.
        // They are used up in order across nested dialogs and message boxes: after a button that
        // opens the rule dialog, the next answer goes to that dialog.
        Queue(input);
        wl::plan::CCollisionOptionDlg dialog(&sets, &table, &results);
        return dialog.DoModal();
    }

    // The rule dialog on `set` alone.
    INT_PTR Rule(wl::CollisionRuleSet& set, const std::vector<dialogtest::Input>& input,
                 bool takeDistances = false) {
        Queue(input);
        // The dialog gets pointers to the caller's set and to the fixture's names and table, so
        // what it writes there can be checked as soon as this returns.
        wl::plan::CCollisionOptionAddDlg dialog(&set, &taken, &table, takeDistances);
        return dialog.DoModal();
    }

    AcDbObjectId OnLayer(AcDbEntity* entity, const wchar_t* layer) {
        AcDbObjectId layerId;
        // The layer has to exist before setLayer names it. Two tests put two entities on one
        // layer, so createLayer is expected to give eOk for a layer that is already there as well.
        EXPECT_EQ(cmnAcadDB::createLayer(layer, layerId), Acad::eOk);
        const AcDbObjectId id = Add(entity);
        AcDbObjectPointer<AcDbEntity> opened(id, AcDb::kForWrite);
        EXPECT_EQ(opened->setLayer(layer), Acad::eOk);
        return id;
    }

    std::vector<wl::CollisionRuleSet> sets;
    // A fresh copy for each test, since the rule dialog adds typed types to the table it is given.
    wl::MinDistanceTable table = kTable;
    std::vector<wl::CollisionResult> results;
    // Names the rule dialog refuses; empty unless a test fills it.
    std::vector<CString> taken;
};

// The pictures are found by resource name at run time, so the build alone would not show a missing
// one. The trace puts the name into the failure message.
TEST(CollisionDialogPictures, EveryPictureButtonOfTheRuleSetsFindsItsBitmap) {
    for (const wchar_t* name : {L"IDB_TOPO_IMPORT", L"ADDNEWPROP", L"EDIT", L"DELETEPROP",
                                L"IDB_LIST", L"IDB_SEL_OBJ", L"IDB_SEL_LAYER"}) {
        SCOPED_TRACE(platform::WideToUtf8(name));
        CAdUiBitmapButton button;
        EXPECT_TRUE(button.LoadBitmapResource(name, AfxGetResourceHandle()));
    }
}

// The highest number counts, not the last one: 7 before 1 still gives 8. Набор without digits adds
// no number, and Трубы 12 is passed over because it starts with another word. Digits parted by a
// letter are read together: Набор1а2 counts as 12, hence Набор13.
TEST(RuleSetNames, TheNextDefaultNameFollowsTheHighestNumberAnyNameCarries) {
    const struct {
        std::vector<CString> names;
        const wchar_t* next;
    } cases[] = {
        {{}, L"Набор1"},
        {{L"Набор1", L"Набор7"}, L"Набор8"},
        {{L"Набор7", L"Набор1"}, L"Набор8"},
        {{L"Набор"}, L"Набор1"},
        {{L"Трубы 12"}, L"Набор1"},
        {{L"Набор1а2"}, L"Набор13"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wl::plan::NextRuleSetName(c.names), CString(c.next)) << c.next;
}

TEST_F(CollisionDialogs, ANewRuleSetTakesTheDefaultNameAndTheLimitsOfTheTypeChosen) {
    sets = {Set(L"Набор1", L"Кабели", 0, 0.5), Set(L"Набор7", L"Кабели", 0, 0.5)};
    // 183 opens the rule dialog on a new set, the next answer chooses the type in field 190 and
    // accepts, and the last one closes the settings. No distance is typed, so 2.25 and 4 have to
    // come from the table's Газопровод entry.
    EXPECT_EQ(Settings({DialogAnswer(L"183"), DialogAnswer(L"OK", {{L"190", L"Газопровод"}}),
                        DialogAnswer(L"OK")}),
              IDOK);
    ASSERT_EQ(sets.size(), 3u);
    EXPECT_EQ(sets[2].name, CString(L"Набор8"));
    EXPECT_EQ(sets[2].objectType, CString(L"Газопровод"));
    EXPECT_DOUBLE_EQ(sets[2].channelDistance, 2.25);
    EXPECT_DOUBLE_EQ(sets[2].channellessDistance, 4.0);
    EXPECT_EQ(sets[2].objects.length(), 0);
}

TEST_F(CollisionDialogs, ANewRuleSetOpensWithTheLimitsOfTheTypeShown) {
    wl::CollisionRuleSet set;
    set.name = L"Набор1";
    ASSERT_EQ(Rule(set, {DialogAnswer(L"OK")}, true), IDOK);
    // The set came in without a type, and the test does not fix which one the dialog shows; it
    // looks up the limits of whatever was taken. at() throws on a missing key, so the type shown
    // must have both networks, which Кабели does not.
    ASSERT_TRUE(table.contains(set.objectType));
    const std::map<CString, double>& limits = table.at(set.objectType);
    EXPECT_DOUBLE_EQ(set.channelDistance, limits.at(L"Тепловые сети в канале"));
    EXPECT_DOUBLE_EQ(set.channellessDistance, limits.at(L"Тепловые сети"));
}

TEST_F(CollisionDialogs, ATypeWithoutANetworkGivesZeroForIt) {
    wl::CollisionRuleSet set = Set(L"Набор1", L"", 9, 9);
    // The set starts with 9 for both limits. GetMinDistances leaves an output alone when the entry
    // lacks its network, so the old 9 would survive here if the dialog did not clear it.
    ASSERT_EQ(Rule(set, {DialogAnswer(L"OK", {{L"190", L"Кабели"}})}), IDOK);
    EXPECT_DOUBLE_EQ(set.channelDistance, 0.0);
    EXPECT_DOUBLE_EQ(set.channellessDistance, 0.5);
}

TEST_F(CollisionDialogs, ATypedTypeJoinsTheTableWithTheLimitsEntered) {
    wl::CollisionRuleSet set = Set(L"Набор1", L"", 0, 0);
    // Колодцы is not in the table, so both limits are typed in, 191 for the channel and 192 for
    // the channelless one. The decimal comma is accepted: 1,25 becomes 1.25.
    ASSERT_EQ(
        Rule(set, {DialogAnswer(L"OK", {{L"190", L"Колодцы"}, {L"191", L"3"}, {L"192", L"1,25"}})}),
        IDOK);
    EXPECT_EQ(set.objectType, CString(L"Колодцы"));
    EXPECT_DOUBLE_EQ(set.channelDistance, 3.0);
    EXPECT_DOUBLE_EQ(set.channellessDistance, 1.25);
    const std::map<CString, double> added = {{L"Тепловые сети в канале", 3.0},
                                             {L"Тепловые сети", 1.25}};
    // Comparing the whole map also shows that the new entry holds these two networks and no other.
    EXPECT_EQ(table.at(L"Колодцы"), added);

    // The next rule set is offered it, and it brings its limits.
    wl::CollisionRuleSet next = Set(L"Набор2", L"", 0, 0);
    ASSERT_EQ(Rule(next, {DialogAnswer(L"OK", {{L"190", L"Колодцы"}})}), IDOK);
    EXPECT_DOUBLE_EQ(next.channelDistance, 3.0);
    EXPECT_DOUBLE_EQ(next.channellessDistance, 1.25);
}

TEST_F(CollisionDialogs, AnEmptyOrTakenNameAndADistanceOutOfRangeKeepTheDialogOpen) {
    taken = {L"Трубы"};
    wl::CollisionRuleSet set = Set(L"Набор1", L"Кабели", 0, 0.5);
    // Each refusal is followed by an answer for its message box. The empty name is refused, then
    // Трубы as taken; трубы differs in case and passes, but 30.5 is out of range. The last try
    // types 30 alone, which is accepted, and the name from the try before is still in its field.
    ASSERT_EQ(Rule(set, {DialogAnswer(L"OK", {{L"186", L""}}), DialogAnswer(L"OK"),
                         DialogAnswer(L"OK", {{L"186", L"Трубы"}}), DialogAnswer(L"OK"),
                         DialogAnswer(L"OK", {{L"186", L"трубы"}, {L"191", L"30.5"}}),
                         DialogAnswer(L"OK"), DialogAnswer(L"OK", {{L"191", L"30"}})}),
              IDOK);
    const std::vector<std::wstring> boxes = Messages();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0], L"Новое правило: Не задано имя набора!");
    EXPECT_EQ(boxes[1], L"Новое правило: Заданное имя набора уже существует!");
    EXPECT_EQ(set.name, CString(L"трубы"));
    EXPECT_DOUBLE_EQ(set.channelDistance, 30.0);
}

TEST_F(CollisionDialogs, CancelKeepsTheNameTypeAndLimits) {
    wl::CollisionRuleSet set = Set(L"Набор1", L"Кабели", 0, 0.5);
    // The typed name and distance stay in the dialog's fields: without OK they do not reach the
    // set.
    EXPECT_EQ(Rule(set, {DialogAnswer(L"Отмена", {{L"186", L"Другое"}, {L"191", L"7"}})}),
              IDCANCEL);
    EXPECT_EQ(set.name, CString(L"Набор1"));
    EXPECT_DOUBLE_EQ(set.channelDistance, 0.0);
}

TEST_F(CollisionDialogs, EditingTheSecondOfTwoEqualSetsEditsTheSecond) {
    sets = {Set(L"А", L"Газопровод", 2.125, 4), Set(L"А", L"Газопровод", 2.125, 4)};
    // The two sets are equal in name, type and limits, so a search by content would find the
    // first. #2 chooses the second row, and the new name has to land on the set at that position.
    ASSERT_EQ(Settings({DialogAnswer(L"182", {{L"185", L"#2"}}),
                        DialogAnswer(L"OK", {{L"186", L"Б"}}), DialogAnswer(L"OK")}),
              IDOK);
    EXPECT_EQ(Names(sets), (std::vector<std::wstring>{L"А", L"Б"}));
    // Its own name stays acceptable, another set's is refused.
    ASSERT_EQ(
        Settings({DialogAnswer(L"182", {{L"185", L"#2"}}), DialogAnswer(L"OK"),
                  DialogAnswer(L"182", {{L"185", L"#1"}}), DialogAnswer(L"OK", {{L"186", L"Б"}}),
                  DialogAnswer(L"OK"), DialogAnswer(L"Отмена"), DialogAnswer(L"OK")}),
        IDOK);
    const std::vector<std::wstring> boxes = Messages();
    ASSERT_GE(boxes.size(), 2u);
    // Counted from the end, so boxes shown by the first run of the settings do not matter. Row 2
    // is accepted with its own name Б; row 1 is refused the same name, and its rule dialog is then
    // cancelled.
    EXPECT_EQ(boxes[boxes.size() - 2], L"Новое правило: Заданное имя набора уже существует!");
    // OK searches with the sets; this drawing is in no project.
    EXPECT_EQ(boxes.back(), kNoModel);
    EXPECT_EQ(Names(sets), (std::vector<std::wstring>{L"А", L"Б"}));
}

TEST_F(CollisionDialogs, EditAndDeleteWithoutASelectedRowSaySo) {
    sets = {Set(L"А", L"Кабели", 0, 0.5)};
    // With no row selected, 182 and 184 each bring a message box, closed by the OK that follows;
    // the last OK closes the settings. The set must still be there, so a delete without a
    // selection does not fall back on some row.
    ASSERT_EQ(Settings({DialogAnswer(L"182"), DialogAnswer(L"OK"), DialogAnswer(L"184"),
                        DialogAnswer(L"OK"), DialogAnswer(L"OK")}),
              IDOK);
    const std::vector<std::wstring> boxes = Messages();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_NE(boxes[0].find(L"Объект для редактирования не задан!"), std::wstring::npos);
    EXPECT_NE(boxes[1].find(L"Объект для удаления не задан!"), std::wstring::npos);
    EXPECT_EQ(boxes[2], kNoModel);
    EXPECT_EQ(sets.size(), 1u);
}

TEST_F(CollisionDialogs, DeletingThreeRowsRemovesTheirSetsAndSelectsTheRowInTheFirstsPlace) {
    for (const wchar_t* name : {L"1", L"2", L"3", L"4", L"5"}) sets.push_back(Set(name, L"", 0, 0));
    // The edit after the delete takes the row then selected.
    Queue({DialogAnswer(L"184"), DialogAnswer(L"182"), DialogAnswer(L"OK", {{L"186", L"Пятый"}}),
           DialogAnswer(L"OK")});
    // Rows count from 0, so {1, 2, 3} are the sets 2, 3 and 4. Once they are gone, set 5 stands at
    // row 1, where the first deleted row was, and the edit without a row of its own renames it to
    // Пятый. Indexes that shifted during the delete would remove the wrong sets.
    PreselectedDlg three(&sets, &table, &results, {1, 2, 3});
    ASSERT_EQ(three.DoModal(), IDOK);
    EXPECT_EQ(Names(sets), (std::vector<std::wstring>{L"1", L"Пятый"}));

    // The last row gone, the new last row is selected.
    ASSERT_EQ(Settings({DialogAnswer(L"184", {{L"185", L"#2"}}), DialogAnswer(L"182"),
                        DialogAnswer(L"OK", {{L"186", L"Первый"}}), DialogAnswer(L"OK")}),
              IDOK);
    // Two sets were left and the second was deleted, so there is no row 1 to select. The selection
    // falls back to row 0, and the edit renames set 1.
    EXPECT_EQ(Names(sets), (std::vector<std::wstring>{L"Первый"}));
}

TEST_F(CollisionDialogs, CancelOfTheSettingsLeavesTheCallersListToTheCaller) {
    sets = {Set(L"А", L"Кабели", 0, 0.5)};
    EXPECT_EQ(Settings({DialogAnswer(L"Отмена")}), IDCANCEL);
    // Cancel neither empties the list nor takes a set out of it.
    EXPECT_EQ(sets.size(), 1u);
}

TEST_F(CollisionDialogs, ARuleSetWithAnErasedObjectIsGreyAndStillEditable) {
    const AcDbObjectId kept = AddLine(0, 0, 10, 0);
    const AcDbObjectId gone = AddLine(0, 50, 10, 50);
    sets = {Set(L"Целый", L"Кабели", 0, 0.5), Set(L"Неполный", L"Кабели", 0, 0.5)};
    sets[0].objects.append(kept);
    sets[1].objects.append(kept);
    sets[1].objects.append(gone);
    {
        // The block closes the line again before the dialog opens. The erased id stays in the
        // second set, beside one that can still be opened: a single lost object is enough to turn
        // the row grey.
        AcDbObjectPointer<AcDbEntity> line(gone, AcDb::kForWrite);
        ASSERT_EQ(line->erase(), Acad::eOk);
    }
    Queue({DialogAnswer(L"182", {{L"185", L"Неполный"}}),
           DialogAnswer(L"OK", {{L"186", L"Исправленный"}}), DialogAnswer(L"OK")});
    PaintedDlg dialog(&sets, &table, &results);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // If the system drew both kinds of text in one colour, the two checks below could not tell a
    // grey row from a normal one.
    ASSERT_NE(GetSysColor(COLOR_WINDOWTEXT), GetSysColor(COLOR_GRAYTEXT));
    ASSERT_EQ(dialog.rowColours.size(), 2u);
    EXPECT_EQ(dialog.rowColours[0], GetSysColor(COLOR_WINDOWTEXT));
    EXPECT_EQ(dialog.rowColours[1], GetSysColor(COLOR_GRAYTEXT));
    EXPECT_EQ(sets[1].name, CString(L"Исправленный"));
}

TEST_F(CollisionDialogs, PickingAnObjectAgainRemovesItAndAThirdTimeAddsItBackAtTheEnd) {
    const AcDbObjectId a = AddLine(0, 0, 10, 0);
    const AcDbObjectId b = AddLine(0, 50, 10, 50);
    wl::CollisionRuleSet set = Set(L"Набор1", L"Кабели", 0, 0.5);
    // The points pick a, b, a and a again. The list goes {a}, {a, b}, {b}, {b, a}; the empty input
    // ends the picking and returns to the dialog.
    ASSERT_EQ(Rule(set, {DialogAnswer(L"188"), L"5,0", L"5,50", L"5,0", L"5,0", L"",
                         DialogAnswer(L"OK")}),
              IDOK);
    EXPECT_EQ(Ids(set.objects), (std::vector<AcDbObjectId>{b, a}));
}

TEST_F(CollisionDialogs, ObjectsPickedStayEvenWhenTheRuleDialogIsCancelled) {
    const AcDbObjectId a = AddLine(0, 0, 10, 0);
    wl::CollisionRuleSet set = Set(L"Набор1", L"Кабели", 0, 0.5);
    // The picks go into the caller's set as they are made, unlike the name and the limits, which
    // wait for OK; so cancelling does not take them back.
    ASSERT_EQ(Rule(set, {DialogAnswer(L"188"), L"5,0", L"", DialogAnswer(L"Отмена")}), IDCANCEL);
    EXPECT_EQ(Ids(set.objects), (std::vector<AcDbObjectId>{a}));
}

TEST_F(CollisionDialogs, ALayerChosenFromTheListReplacesTheObjects) {
    const AcDbObjectId old = AddLine(0, 0, 10, 0);
    const AcDbObjectId pipe =
        OnLayer(new AcDbLine(AcGePoint3d(0, 20, 0), AcGePoint3d(9, 20, 0)), L"ВОДОПРОВОД");
    const AcDbObjectId well =
        OnLayer(new AcDbCircle(AcGePoint3d(30, 30, 0), AcGeVector3d::kZAxis, 1.0), L"ВОДОПРОВОД");
    OnLayer(new AcDbLine(AcGePoint3d(0, 40, 0), AcGePoint3d(9, 40, 0)), L"ГАЗ");
    wl::CollisionRuleSet set = Set(L"Набор1", L"Водопровод", 1.5, 2);
    set.objects.append(old);
    // 187 opens the list of layers, and the first OK closes that list with the row chosen in 199.
    // The line and the circle on the layer are both taken, while the old object and the line on
    // ГАЗ are not in the result.
    ASSERT_EQ(Rule(set, {DialogAnswer(L"187"), DialogAnswer(L"OK", {{L"199", L"ВОДОПРОВОД"}}),
                         DialogAnswer(L"OK")}),
              IDOK);
    EXPECT_EQ(Ids(set.objects), (std::vector<AcDbObjectId>{pipe, well}));
}

TEST_F(CollisionDialogs, ThePickedObjectsLayerReplacesTheObjectsAndACancelKeepsThem) {
    const AcDbObjectId pipe =
        OnLayer(new AcDbLine(AcGePoint3d(0, 20, 0), AcGePoint3d(9, 20, 0)), L"ВОДОПРОВОД");
    const AcDbObjectId other =
        OnLayer(new AcDbLine(AcGePoint3d(0, 60, 0), AcGePoint3d(9, 60, 0)), L"ВОДОПРОВОД");
    const AcDbObjectId gas =
        OnLayer(new AcDbLine(AcGePoint3d(0, 40, 0), AcGePoint3d(9, 40, 0)), L"ГАЗ");
    wl::CollisionRuleSet set = Set(L"Набор1", L"Водопровод", 1.5, 2);
    set.objects.append(gas);
    ASSERT_EQ(
        Rule(set, {DialogAnswer(L"189"), L"", DialogAnswer(L"189"), L"5,20", DialogAnswer(L"OK")}),
        IDOK);
    // The first 189 gets empty input and ends without a pick; the dialog stays open for a second
    // one. The point 5,20 lies on pipe, and the whole layer of that line comes in, with other as
    // well, in place of gas.
    EXPECT_EQ(Ids(set.objects), (std::vector<AcDbObjectId>{pipe, other}));
}

// The result window stands until its session ends: the close box only hides it, and it keeps
// the focus it is asked about.
TEST_F(CollisionDialogs, TheResultWindowsCloseBoxHidesItAndItsSessionDestroysIt) {
    wl::CWLDraft& session = LoadDraft();
    // Made with new and not deleted here: the session takes the window over in
    // SetCollisionResultDlg and destroys it when the draft is dropped.
    auto* window =
        new wl::plan::CCollisionResultDlg(&session.GetCollisionRuleSets(), &table, nullptr);
    ASSERT_TRUE(window->Create(IDD_COLLISION_RESULTS, nullptr));
    session.SetCollisionResultDlg(window);
    const HWND shown = window->GetSafeHwnd();
    EXPECT_EQ(::SendMessageW(shown, wl::plan::kKeepFocusMessage, 0, 0), TRUE);
    ::SendMessageW(shown, WM_CLOSE, 0, 0);
    // After the close message the window handle is still valid and the session still returns the
    // same window, so it can be shown again without being rebuilt.
    EXPECT_TRUE(::IsWindow(shown));
    EXPECT_FALSE(::IsWindowVisible(shown));
    EXPECT_EQ(session.GetCollisionResultWindow(), window);
    // Dropping the draft ends the session, and the window has to go with it; the handle is checked
    // because the object behind the pointer may be gone.
    DropDraft();
    EXPECT_FALSE(::IsWindow(shown));
}

}  // namespace
