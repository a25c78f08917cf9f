// The intersection properties dialog answered as a user would: where it starts from, what
// it refuses, what it writes and remembers, and the edit of a double-clicked intersection.

#include <cmath>
#include <cwchar>
#include <optional>

#include "common/text/NumberText.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/RadioButtons.h"
#include "warmline/plan-traces/intersect/PlnIntersectDlg.h"
#include "warmline/plan-traces/intersect/PlnIntersectDlgIds.h"
#include "warmline/plan-traces/tests/IntersectTesting.h"
#include "warmline/plan-traces/trace/TraceCollection.h"

namespace {

using intersecttest::Record;
using platform::DialogAnswer;
using wl::plan::CPlnIntersect;

// What the dialog shows when OK is first pressed.
struct Shown {
    CString name;
    CString type;
    CString profile;
    // The index in the order depth, height, mark; -1 means that no button was checked. The numbers
    // below also start at -1, so a field that was not read cannot pass for a zero.
    int position = -1;
    bool depthEnabled = false;
    bool heightEnabled = false;
    bool markEnabled = false;
    bool profileEnabled = false;
    bool profileLabelEnabled = false;
    double depth = -1;
    double height = -1;
    double mark = -1;
    double distance = -1;
    double diameter = -1;
    double caseDiameter = -1;
};

// The real dialog with one addition: it records its controls at the moment OK is pressed, before
// the base class checks the entries and possibly closes the window, after which they could no
// longer be read.
class WatchedDlg : public wl::plan::CPlnIntersectDlg {
public:
    using CPlnIntersectDlg::CPlnIntersectDlg;
    // Stays empty if OK was never reached, which is how a test sees that the dialog did not get as
    // far as the user.
    std::optional<Shown> shown;

protected:
    void OnOK() override {
        // Only the first press is kept, so a later one cannot overwrite the state being checked.
        if (!shown) shown = Read();
        CPlnIntersectDlg::OnOK();
    }

private:
    // The fields show a decimal comma, so the text goes through CorrectDataStr before wcstod reads
    // it: "120,50" gives 120.5. Text without a number gives 0, and so does an empty field.
    double Number(int id) const {
        CString text;
        GetDlgItem(id)->GetWindowText(text);
        return std::wcstod(cmnCommonFuncs::CorrectDataStr(text).GetString(), nullptr);
    }
    bool Enabled(int id) const { return GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    CString Selected(int id) const {
        const auto* list = static_cast<CComboBox*>(GetDlgItem(id));
        CString text;
        // With nothing selected there is no row to read, and the result stays an empty string.
        if (list->GetCurSel() != CB_ERR) list->GetLBText(list->GetCurSel(), text);
        return text;
    }

    Shown Read() const {
        Shown state;
        GetDlgItem(IDC_ISECT_NAME)->GetWindowText(state.name);
        state.type = Selected(IDC_ISECT_TYPE);
        state.profile = Selected(IDC_ISECT_PROFILE);
        const int radios[] = {IDC_ISECT_DEPTH_RADIO, IDC_ISECT_HEIGHT_RADIO, IDC_ISECT_MARK_RADIO};
        // Goes through the buttons in the order that gives the position its meaning: 0 depth, 1
        // height, 2 mark.
        for (int position = 0; position < 3; ++position)
            if (IsDlgButtonChecked(m_hWnd, radios[position]) == BST_CHECKED)
                state.position = position;
        state.depthEnabled = Enabled(IDC_ISECT_DEPTH);
        state.heightEnabled = Enabled(IDC_ISECT_HEIGHT);
        state.markEnabled = Enabled(IDC_ISECT_MARK);
        state.profileEnabled = Enabled(IDC_ISECT_PROFILE);
        state.profileLabelEnabled = Enabled(IDC_ISECT_PROFILE_LABEL);
        state.depth = Number(IDC_ISECT_DEPTH);
        state.height = Number(IDC_ISECT_HEIGHT);
        state.mark = Number(IDC_ISECT_MARK);
        state.distance = Number(IDC_ISECT_DISTANCE);
        state.diameter = Number(IDC_ISECT_DIAMETER);
        state.caseDiameter = Number(IDC_ISECT_CASE_DIAMETER);
        return state;
    }
};

class IntersectDialog : public intersecttest::IntersectDrawing {
protected:
    // The interaction object is one instance shared by all tests, so queued answers and shown
    // messages are cleared both before and after each of them.
    IntersectDialog() { platform::Interaction::instance().Reset(); }
    ~IntersectDialog() override { platform::Interaction::instance().Reset(); }

    // The dialog on the record, answered once; a refused OK leaves it to be cancelled.
    static INT_PTR Run(WatchedDlg& dialog, DialogAnswer::Controls controls = {}) {
        // Queued before DoModal, which does not return until the dialog is closed.
        platform::Interaction::instance().QueueDialogAnswer({L"OK", std::move(controls)});
        return dialog.DoModal();
    }

    static std::vector<std::wstring> Messages() {
        std::vector<std::wstring> texts;
        for (const platform::ShownMessage& shown :
             platform::Interaction::instance().ShownMessages())
            texts.push_back(shown.text);
        return texts;
    }

    // Reads a remembered value through another dialog object with the same template and dialog
    // name, so it comes from the store and not from the members of the dialog under test. A value
    // that is not there fails the test.
    static CString RememberedValue(const wchar_t* name) {
        CAcUiDialog store(IDD_PLN_INTERSECT);
        store.SetDialogName(L"ВЛ-Свойства пересечения");
        CString value;
        EXPECT_TRUE(store.GetDialogData(name, value)) << platform::WideToUtf8(name);
        return value;
    }

    // A new record of a main in a channel, as the commands give it.
    static wl::IntersectInfo NewRecord() {
        wl::IntersectInfo info;
        info.SetTraceIsInCanal(true);
        return info;
    }

    // Answers for a complete record given by its sea level mark. The keys are control numbers: 152
    // the name, 146 the kind, 150 the mark's radio button, 151 the mark itself and 105 the
    // diameter. The button is listed before the mark, whose field is enabled only with that
    // position chosen.
    static DialogAnswer::Controls MarkGiven() {
        return {{L"152", L"Г-1"},
                {L"146", L"Газопровод"},
                {L"150", L"1"},
                {L"151", L"120,5"},
                {L"105", L"200"}};
    }
};

TEST_F(IntersectDialog, TheFirstUseStartsWithNoKindTheDepthAndZeros) {
    wl::IntersectInfo info = NewRecord();
    WatchedDlg dialog(info, false);
    // OK is pressed with no name, refused, and the dialog is then cancelled. The controls were
    // recorded before the refusal, so they can still be checked.
    EXPECT_EQ(Run(dialog), IDCANCEL);
    ASSERT_TRUE(dialog.shown);
    const Shown& shown = *dialog.shown;
    EXPECT_EQ(shown.type, CString());
    EXPECT_EQ(shown.position, 0);
    EXPECT_TRUE(shown.depthEnabled);
    EXPECT_FALSE(shown.heightEnabled);
    EXPECT_FALSE(shown.markEnabled);
    EXPECT_TRUE(shown.profileEnabled);
    // The profile list starts on the design surface line, as the test of the ground line list
    // shows for this text.
    EXPECT_EQ(shown.profile, CString(L"Красный"));
    for (const double value : {shown.depth, shown.height, shown.mark, shown.distance,
                               shown.diameter, shown.caseDiameter})
        EXPECT_EQ(value, 0.0);
    // Nothing named: refused.
    EXPECT_EQ(Messages(), std::vector<std::wstring>{L"Введите наименование пересечения!"});
}

TEST_F(IntersectDialog, AConfirmedRecordIsWrittenAndTheNextNewOneStartsFromIt) {
    wl::IntersectInfo first = NewRecord();
    WatchedDlg confirmed(first, false);
    ASSERT_EQ(Run(confirmed, MarkGiven()), IDOK);
    EXPECT_EQ(CString(first.GetName()), CString(L"Г-1"));
    EXPECT_EQ(CString(first.GetIntersectType()), CString(L"Газопровод"));
    EXPECT_EQ(first.GetDepthHeightMark(), wl::ProfInfoType::kSeaLevelMark);
    EXPECT_DOUBLE_EQ(first.GetSeaLevelMark(), 120.5);
    EXPECT_DOUBLE_EQ(first.GetDiameter(), 200.0);
    // No answer gave this distance; it came with the chosen kind.
    EXPECT_DOUBLE_EQ(first.GetMinDistanceInLight(), 2.0);
    EXPECT_EQ(first.GetProfileType(), wl::ProfInfoType::kDesignSurface);

    // As the next session finds them.
    const struct {
        // Values are remembered as text: the mark and the distance with two decimals and a comma,
        // the diameters without decimals, the kind and the profile as "0", and the position as a
        // word.
        const wchar_t* name;
        const wchar_t* value;
    } remembered[] = {
        {L"IName", L"Г-1"},     {L"IType", L"0"},           {L"IPositionType", L"ISeaLevel"},
        {L"IValue", L"120,50"}, {L"IProfileType", L"0"},    {L"IDiam", L"200"},
        {L"ICaseDiam", L"0"},   {L"IDistInLight", L"2,00"},
    };
    for (const auto& value : remembered)
        EXPECT_EQ(RememberedValue(value.name), CString(value.value));

    // The new record has no name, kind or diameter, and no entries are queued. OK can only pass
    // because the dialog filled them from the last confirmed record.
    wl::IntersectInfo next = NewRecord();
    WatchedDlg again(next, false);
    ASSERT_EQ(Run(again), IDOK);
    ASSERT_TRUE(again.shown);
    const Shown& shown = *again.shown;
    EXPECT_EQ(shown.name, CString(L"Г-1"));
    EXPECT_EQ(shown.type, CString(L"Газопровод"));
    EXPECT_EQ(shown.position, 2);
    EXPECT_DOUBLE_EQ(shown.mark, 120.5);
    EXPECT_FALSE(shown.depthEnabled);
    EXPECT_FALSE(shown.heightEnabled);
    EXPECT_TRUE(shown.markEnabled);
    // The ground line applies to a depth but not to a sea level mark, so its list and its label
    // are both disabled here.
    EXPECT_FALSE(shown.profileEnabled);
    EXPECT_FALSE(shown.profileLabelEnabled);
    EXPECT_DOUBLE_EQ(shown.diameter, 200.0);
}

// A diameter of 0 passes for the two cable kinds and is refused for a gas pipe. A case diameter of
// 0 means no case, so 300/0 is accepted while 300/200 is refused.
TEST_F(IntersectDialog, OnlyCablesMayCrossWithoutADiameterAndNoneWiderThanItsCase) {
    const struct {
        const wchar_t* type;
        const wchar_t* diameter;
        const wchar_t* caseDiameter;
        std::optional<std::wstring> refusal;
    } cases[] = {
        {L"Кабели связи", L"0", L"0", std::nullopt},
        {L"Кабели силовые", L"0", L"0", std::nullopt},
        {L"Газопровод", L"0", L"0", L"Задайте диаметр!"},
        {L"Газопровод", L"300", L"200",
         L"Диаметр пересечения не должен превышать диаметр футляра!"},
        {L"Газопровод", L"300", L"0", std::nullopt},
        {L"Газопровод", L"200", L"300", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(
            platform::WideToUtf8(std::wstring(c.type) + L" " + c.diameter + L"/" + c.caseDiameter));
        // Drops the previous case's refusal, as Messages returns everything shown since the last
        // clearing.
        platform::Interaction::instance().ClearShownMessages();
        wl::IntersectInfo info = NewRecord();
        WatchedDlg dialog(info, false);
        const INT_PTR result = Run(
            dialog,
            {{L"152", L"Г-1"}, {L"146", c.type}, {L"105", c.diameter}, {L"106", c.caseDiameter}});
        EXPECT_EQ(result, c.refusal ? IDCANCEL : IDOK);
        EXPECT_EQ(Messages(),
                  c.refusal ? std::vector<std::wstring>{*c.refusal} : std::vector<std::wstring>{});
    }
}

TEST_F(IntersectDialog, AKindOutsideTheRulesIsKeptWithItsOwnDistance) {
    wl::IntersectInfo info = Record(L"Т-1", 0, 0);
    info.SetIntersectType(L"Теплосеть соседняя");
    // A distance of its own, so replacing it with one from the rules would be noticed.
    info.SetMinDistanceInLight(3.7);
    WatchedDlg dialog(info, false);
    ASSERT_EQ(Run(dialog), IDOK);
    ASSERT_TRUE(dialog.shown);
    EXPECT_EQ(dialog.shown->type, CString(L"Теплосеть соседняя"));
    EXPECT_DOUBLE_EQ(dialog.shown->distance, 3.7);
    EXPECT_EQ(dialog.shown->position, 1);
    // Position 1 is the height. Its value 1.5 comes from the record's depth, as one field holds
    // both and the height mark says which is meant.
    EXPECT_DOUBLE_EQ(dialog.shown->height, 1.5);
    EXPECT_DOUBLE_EQ(dialog.shown->caseDiameter, 400.0);
    EXPECT_EQ(CString(info.GetIntersectType()), CString(L"Теплосеть соседняя"));
    EXPECT_DOUBLE_EQ(info.GetMinDistanceInLight(), 3.7);
    EXPECT_EQ(info.GetDepthHeightMark(), wl::ProfInfoType::kHeight);
    EXPECT_DOUBLE_EQ(info.GetDepth(), 1.5);
}

TEST_F(IntersectDialog, TheGroundLineListGivesTheProfileType) {
    const struct {
        const wchar_t* line;
        wl::ProfInfoType::Type type;
    } cases[] = {{L"Черный", wl::ProfInfoType::kExistingSurface},
                 {L"Красный", wl::ProfInfoType::kDesignSurface}};
    for (const auto& c : cases) {
        wl::IntersectInfo info = Record(L"Г-1", 0, 0);
        WatchedDlg dialog(info, false);
        // The record is already complete, so the chosen line is the only entry needed for OK to
        // pass.
        ASSERT_EQ(Run(dialog, {{L"147", c.line}}), IDOK);
        EXPECT_EQ(info.GetProfileType(), c.type) << platform::WideToUtf8(c.line);
    }
}

TEST_F(IntersectDialog, WithoutRulesANewIntersectionIsToldThePathAndCancelled) {
    // Removed before the dialog is made, so it has no kinds to offer for a new record.
    host.intersectRules = nullptr;
    wl::IntersectInfo info = NewRecord();
    WatchedDlg dialog(info, false);
    EXPECT_EQ(Run(dialog), IDCANCEL);
    const auto shown = platform::Interaction::instance().ShownMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text,
              L"Не удалось загрузить файл настройки пересечений по пути " + rulesPath);
    EXPECT_EQ(shown[0].caption, L"Свойства пересечения");
    // The dialog ended before OK was handled, so the queued answer never reached the checks.
    EXPECT_FALSE(dialog.shown);
}

class IntersectEdit : public IntersectDialog {};

TEST_F(IntersectEdit, AnEntityOfAnotherKindIsNotEditedAndNothingShows) {
    auto segment = std::make_shared<wl::plan::CTraceSegmentObject>(
        wl::CHeatMainSegment(wl::HeatingMainType::kChannelless, {0, 0}, {20, 10}));
    ASSERT_TRUE(draft->GetTraceCollection().CreateObject(segment));
    EXPECT_FALSE(Intersects().EditObject(segment->getObjectId()));
    // No dialog at all was shown, which tells this refusal from a dialog that opened and was
    // cancelled.
    EXPECT_TRUE(platform::Interaction::instance().ShownDialogs().empty());
}

TEST_F(IntersectEdit, CancelChangesNothingAndOkTurnsTheBlockBackAlongTheTrace) {
    auto segment = std::make_shared<wl::plan::CTraceSegmentObject>(
        wl::CHeatMainSegment(wl::HeatingMainType::kChannelless, {0, 0}, {20, 10}));
    ASSERT_TRUE(draft->GetTraceCollection().CreateObject(segment));
    // Turned by hand, away from the trace.
    CPlnIntersect* intersect = Create(Record(L"Г-1", 10, 5, 2.0));
    ASSERT_NE(intersect, nullptr);

    platform::Interaction::instance().QueueDialogAnswer({L"Отмена", {{L"152", L"другое"}}});
    // The edit counts as handled even when the user cancels, so only the unchanged name and angle
    // show that nothing was written.
    EXPECT_TRUE(Intersects().EditObject(intersect->getObjectId()));
    EXPECT_EQ(CString(intersect->GetInfo().GetName()), CString(L"Г-1"));
    EXPECT_DOUBLE_EQ(intersect->GetInfo().GetAngle(), 2.0);

    platform::Interaction::instance().QueueDialogAnswer({L"OK", {{L"152", L"Г-2"}}});
    EXPECT_TRUE(Intersects().EditObject(intersect->getObjectId()));
    EXPECT_EQ(CString(intersect->GetInfo().GetName()), CString(L"Г-2"));
    const double along = std::atan2(10, 20);
    // The sine is zero for a difference of 0 and also of pi, so the block may point either way
    // along the trace.
    EXPECT_NEAR(std::sin(intersect->GetInfo().GetAngle() - along), 0.0, 1e-9);
    AcDbObjectPointer<AcDbBlockReference> reference(intersect->getObjectId(), AcDb::kForRead);
    // The reference in the drawing has to be turned too, not just the record in memory.
    EXPECT_NEAR(reference->rotation(), intersect->GetInfo().GetAngle(), 1e-9);
}

// The rules the data folder comes with, as the configuration reads them.
TEST(IntersectRulesFile, TheDataFolderGivesBothGroupsWithTheCables) {
    wl::CIntersectOptXML rules(CString(
        platform::Utf8ToWide((std::filesystem::path(KEST_PLAN_DATA) / "Пересечения.xml").string())
            .c_str()));
    ASSERT_TRUE(rules.Load());
    for (const bool inChannel : {true, false}) {
        const std::map<CString, double> group = rules.GetGroupRules(inChannel);
        // More than two kinds means that each group has others besides the two cable kinds. Those
        // are checked by name because they alone may go without a diameter.
        EXPECT_GT(group.size(), 2u) << inChannel;
        EXPECT_TRUE(group.contains(L"Кабели силовые")) << inChannel;
        EXPECT_TRUE(group.contains(L"Кабели связи")) << inChannel;
    }
}

}  // namespace
