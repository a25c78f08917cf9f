/*
 * Drives the option dialogs without a user: a test queues an answer, calls the function that shows
 * the dialog, then looks at the return code and at the record behind it. An answer names the
 * button to press and the rows to fill, each row found by its caption, so the current language
 * decides which names work. Answers and faults live in one service shared by the whole process,
 * which is why the fixture resets it on both sides of a test. The last test leaves the queue aside
 * and works on a real grid window inside a parent.
 */
#include "options/editors/EntityPropGrid.h"
#include "options/editors/GridDialog.h"
#include "options/editors/OptLanguage.h"
#include "options/editors/PropEditors.h"
#include "options/tests/OptionsTestSupport.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/ui/dialogs/Dialog.h"

namespace {

platform::Interaction& Service() { return platform::Interaction::instance(); }

// Must run before the dialog is shown. Answers are used up in the order they were queued, one for
// each dialog.
void Answer(const wchar_t* button, std::vector<std::pair<std::wstring, std::wstring>> rows) {
    Service().QueueDialogAnswer(platform::DialogAnswer{button, std::move(rows)});
}

class Editors : public ::testing::Test {
protected:
    Editors() {
        Service().Reset();
        // Language 0 gives the Russian captions that most rows here are named by. The setting is
        // global, so it is set anew for each test, whatever the one before left behind.
        languagePack::InitOptLanguage(0);
        auto layer = std::make_shared<CLayerOptConfig>();
        layer->name = L"ВЛ_ТРАССА";
        layers[layer->name] = layer;
    }
    ~Editors() override {
        // A row that was not found or a value that was refused fails the test here, even if the
        // test never looked. A test that expects a refusal has to take the faults itself, which
        // also empties the list.
        EXPECT_TRUE(Service().TakeAnswerFaults().empty());
        Service().Reset();
    }

    CLayerOptMap layers;
};

TEST_F(Editors, OkTakesTheEditedRowsIntoTheRecord) {
    CMTextOptItem record;
    // Values are given as the text a user would type or pick: "3,5" with a decimal comma becomes
    // 3.5, and "Да" becomes true.
    Answer(L"OK", {{L"1001:Слой", L"ВЛ_ТРАССА"},
                   {L"1001:Высота текста", L"3,5"},
                   {L"1001:Маскировка фона", L"Да"},
                   {L"1001:Цвет", L"5"}});
    EXPECT_EQ(ShowMTextPropEditor(record, layers), IDOK);
    EXPECT_EQ(record.layer, CString(L"ВЛ_ТРАССА"));
    EXPECT_EQ(record.height, 3.5);
    EXPECT_TRUE(record.backgroundFill);
    EXPECT_EQ(record.color, 5);
    // No row of the answer names the attachment, so it keeps the record's own default through the
    // OK.
    EXPECT_EQ(record.attachment, 4);
    EXPECT_EQ(Service().ShownDialogs(), std::vector<std::wstring>{L"KestOptEditor"});
}

TEST_F(Editors, CancelOrNoAnswerLeavesTheRecord) {
    CPolyOptItem record;
    record.globalWidth = 0.5;
    const CString before = record.ToString();
    Answer(L"Cancel", {{L"1001:Глобальная ширина", L"2"}});
    EXPECT_EQ(ShowPolyPropEditor(record, layers), IDCANCEL);
    // The queue is empty by now, and a dialog without an answer counts as cancelled. The first
    // call had an answer, but its width of 2 is dropped with the Cancel.
    EXPECT_EQ(ShowPolyPropEditor(record, layers), IDCANCEL);
    EXPECT_EQ(record.ToString(), before);
}

TEST_F(Editors, EachRecordHasItsEditor) {
    CEntOptItem entity;
    CTextOptItem text;
    CSecOptItem section;
    CHatchOptItem hatch;
    CDeviceOpt device;
    // The five answers stand in the same order as the five calls below. Swapping two calls would
    // hand a dialog an answer meant for another.
    Answer(L"OK", {{L"1001:Вес линии", L"30"}});
    Answer(L"OK", {{L"1001:Текстовый стиль", L"Кест_Выноски"}});
    Answer(L"OK", {{L"1001:Шрифт", L"txt"}});
    Answer(L"OK", {{L"1001:Образец", L"ANSI31"}});
    Answer(L"OK", {{L"1001:Слой", L"ВЛ_ТРАССА"}});
    EXPECT_EQ(ShowEntityPropEditor(entity, layers), IDOK);
    EXPECT_EQ(ShowTextPropEditor(text, layers), IDOK);
    EXPECT_EQ(ShowSecPropEditor(section, layers), IDOK);
    EXPECT_EQ(ShowHatchPropEditor(hatch, layers), IDOK);
    EXPECT_EQ(ShowDevicePropEditor(device, layers), IDOK);
    EXPECT_EQ(entity.lineWeight, 30);
    EXPECT_EQ(text.styleName, CString(L"Кест_Выноски"));
    EXPECT_EQ(section.fontName, CString(L"txt"));
    EXPECT_EQ(hatch.patternName, CString(L"ANSI31"));
    EXPECT_EQ(device.layer, CString(L"ВЛ_ТРАССА"));
    EXPECT_EQ(device.color, 0);
}

TEST_F(Editors, NegativeNumbersGoInAndUntouchedRealsComeBackExactly) {
    CEntOptItem entity;
    // Line weights below zero are AcDb's special values, -3 being the default weight, so the row
    // has to accept a minus sign.
    Answer(L"OK", {{L"1001:Вес линии", L"-3"}});
    EXPECT_EQ(ShowEntityPropEditor(entity, layers), IDOK);
    EXPECT_EQ(entity.lineWeight, -3);
    CPolyOptItem poly;
    poly.globalWidth = 0.123456789;
    // OK with no edited rows. The width has nine decimals, so reading it back from a shortened
    // display text would change it; a row nobody touched must leave the number as it was.
    Answer(L"OK", {});
    EXPECT_EQ(ShowPolyPropEditor(poly, layers), IDOK);
    EXPECT_EQ(poly.globalWidth, 0.123456789) << "no trip through its text";
}

TEST_F(Editors, TheAlignmentEditorAddsTheCellAlignment) {
    CMTextOptItem record;
    int horz = 0;
    int vert = 2;
    // The captions are turned into numbers: "Справа" gives 2 for the horizontal and "По середине"
    // gives 1 for the vertical. Both start from other values, 0 and 2, so each change is visible.
    Answer(L"OK", {{L"1001:По горизонтали", L"Справа"}, {L"1001:По вертикали", L"По середине"}});
    EXPECT_EQ(ShowMTextAlignPropEditor(record, layers, horz, vert), IDOK);
    EXPECT_EQ(horz, 2);
    EXPECT_EQ(vert, 1);
    Answer(L"Cancel", {{L"1001:По горизонтали", L"Слева"}});
    EXPECT_EQ(ShowMTextAlignPropEditor(record, layers, horz, vert), IDCANCEL);
    // Had the cancelled "Слева" been taken, this would no longer be the 2 chosen before.
    EXPECT_EQ(horz, 2);
}

TEST_F(Editors, LayerConfigurationsAreEditedInPlace) {
    Answer(L"OK", {{L"1001:Цвет слоя", L"3"}, {L"1001:Заморожен", L"Да"}});
    EXPECT_EQ(ShowLayerConfigDlg(layers), IDOK);
    EXPECT_EQ(layers[L"ВЛ_ТРАССА"]->color, 3);
    EXPECT_TRUE(layers[L"ВЛ_ТРАССА"]->frozen);
    // The name is also the key in the map, so an edit of the other fields must leave it alone.
    EXPECT_EQ(layers[L"ВЛ_ТРАССА"]->name, CString(L"ВЛ_ТРАССА"));
}

// Every layer's group has a row "Цвет слоя": the group's name says which; a value a row
// does not keep is refused and the dialog closes untaken.
TEST_F(Editors, ALayersRowIsNamedThroughItsGroupAndABadValueIsRefused) {
    auto ground = std::make_shared<CLayerOptConfig>();
    ground->name = L"ВЛ_ГРУНТЫ";
    ground->color = 7;
    layers[ground->name] = ground;
    // With two layers the bare caption fits two rows, so the group's name and a slash go in front
    // of it. Only that layer may change, which the check on the other layer confirms.
    Answer(L"OK", {{L"1001:ВЛ_ГРУНТЫ/Цвет слоя", L"5"}});
    EXPECT_EQ(ShowLayerConfigDlg(layers), IDOK);
    EXPECT_EQ(ground->color, 5);
    EXPECT_NE(layers[L"ВЛ_ТРАССА"]->color, 5);
    // Each case holds the row, the value and a piece of the fault text expected for it. The first
    // value would be good, but its row name fits both layers; the second is no number; the third
    // is not among the choices of its row.
    const struct {
        const wchar_t* row;
        const wchar_t* value;
        const wchar_t* says;
    } refused[] = {
        {L"1001:Цвет слоя", L"3", L"\"ВЛ_ГРУНТЫ/Цвет слоя\" and \"ВЛ_ТРАССА/Цвет слоя\""},
        {L"1001:ВЛ_ГРУНТЫ/Цвет слоя", L"abc", L"refuses \"abc\""},
        {L"1001:ВЛ_ГРУНТЫ/Заморожен", L"Может", L"the row has no item \"Может\""},
    };
    for (const auto& c : refused) {
        Answer(L"OK", {{c.row, c.value}});
        EXPECT_EQ(ShowLayerConfigDlg(layers), IDCANCEL) << c.row;
        // Taking the faults in every pass keeps the count at one for each case and leaves none for
        // the fixture's destructor to report.
        const std::vector<std::wstring> faults = Service().TakeAnswerFaults();
        ASSERT_EQ(faults.size(), 1u) << c.row;
        EXPECT_NE(faults[0].find(c.says), std::wstring::npos) << faults[0];
        EXPECT_EQ(ground->color, 5);
    }
}

TEST_F(Editors, AHeightRowRefusesLetters) {
    CMTextOptItem record;
    const double height = record.height;
    Answer(L"OK", {{L"1001:Высота текста", L"abc"}});
    EXPECT_EQ(ShowMTextPropEditor(record, layers), IDCANCEL);
    const std::vector<std::wstring> faults = Service().TakeAnswerFaults();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find(L"the row takes a number"), std::wstring::npos) << faults[0];
    EXPECT_EQ(record.height, height);
}

TEST_F(Editors, TheAdvancedDialogEditsTheOptionsAsText) {
    int count = 3;
    bool flag = false;
    std::map<CString, COptionMap> groups;
    // The option map is tied to the variables themselves: OK writes 17 and true straight into
    // count and flag, so they have to outlive the map. The rows go by the option's key, "count",
    // and not by its caption "Число".
    groups[L"project"].Add(L"count", count, L"Число");
    groups[L"project"].Add(L"flag", flag, L"Флаг");
    Answer(L"OK", {{L"1001:count", L"17"}, {L"1001:flag", L"true"}});
    EXPECT_EQ(ShowOptAdvancedDlg(groups, layers), IDOK);
    EXPECT_EQ(count, 17);
    EXPECT_TRUE(flag);
}

TEST_F(Editors, TheLanguageSwitchesTheCaptions) {
    languagePack::InitOptLanguage(1);
    EXPECT_EQ(options::FieldCaption(L"ent-layer"), CString(L"Layer"));
    CEntOptItem record;
    // The choices change with the language as well as the captions, so the answer says "No" where
    // the Russian dialog has its own word.
    Answer(L"OK", {{L"1001:Layer", L"ВЛ_ТРАССА"}, {L"1001:Plot layer", L"No"}});
    EXPECT_EQ(ShowEntityPropEditor(record, layers), IDOK);
    EXPECT_EQ(record.layer, CString(L"ВЛ_ТРАССА"));
    EXPECT_FALSE(record.layerDoPrint);
    languagePack::InitOptLanguage(0);
    EXPECT_EQ(options::FieldCaption(L"ent-layer"), CString(L"Слой"));
}

// A parent that hears the grid's request to take the options from an object.
class GridParent : public CDialog {
public:
    GridParent() : CDialog(options::kGridDialog) {}
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        // The command is noted first and then passed on, so the dialog's usual handling still
        // takes place.
        commands.push_back(wParam);
        return CDialog::OnCommand(wParam, lParam);
    }
    std::vector<WPARAM> commands;
};

TEST_F(Editors, TheTakeFromObjectRowAsksTheParent) {
    GridParent parent;
    ASSERT_TRUE(parent.Create(options::kGridDialog));
    CEntOptItem record;
    CEntityPropGrid grid(record, layers);
    ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 300), &parent, 1234));
    grid.FillProp(record);
    // The row that takes options from an object is the last one FillProp adds, so it is fetched by
    // position and its caption is checked before use.
    CMFCPropertyGridProperty* last = grid.GetProperty(grid.GetPropertyCount() - 1);
    EXPECT_EQ(CString(last->GetName()), CString(L"Взять с объекта"));
    grid.EditItem(last);
    ASSERT_FALSE(parent.commands.empty());
    // The low word carries the grid's control id, 1234, and the high word the notification code,
    // as in any WM_COMMAND. Only the latest command is compared, since the parent may have heard
    // others before it.
    EXPECT_EQ(parent.commands.back(), MAKEWPARAM(1234, kTakeFromObjectCode));
    // The child window goes first, while its parent still exists.
    grid.DestroyWindow();
    parent.DestroyWindow();
}

}  // namespace
