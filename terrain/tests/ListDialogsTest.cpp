/*
 * Drives the layer picking list, the mark file import dialog and the layer list box through real
 * windows, then checks how localized words name the sources of points. The dialog tests share a
 * fixture that sets Russian texts; they create each dialog modeless, work its controls through the
 * answering helpers and read the outcome from the vector or array handed to its constructor. The
 * language is global state, so the word tests, which do without the fixture, set it themselves and
 * put English back at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/Utf8.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/TempFolder.h"
#include "platform/ui/answers/DialogAnswering.h"
#include "platform/ui/controls/CommonNotifications.h"
#include "platform/ui/controls/ListCtrl.h"
#include "platform/ui/windows/Gdi.h"
#include "platform/ui/windows/ToolTips.h"
#include "terrain/command/BuildDtm.h"
#include "terrain/dialogs/DtmResources.h"
#include "terrain/dialogs/LayerListBox.h"
#include "terrain/dialogs/SelectListDlg.h"
#include "terrain/dialogs/SurfaceImportDlg.h"
#include "terrain/language/DtmLanguage.h"
#include "terrain/resource.h"

namespace {

class RussianTexts : public ::testing::Test {
protected:
    RussianTexts() {
        languagePack::InitDTMLanguage(languagePack::Localization::Russian);
        platform::Interaction::instance().Reset();
    }
    ~RussianTexts() override {
        platform::Interaction::instance().Reset();
        languagePack::InitDTMLanguage(languagePack::Localization::English);
    }
    // An empty string from the helper counts as success. A failed ASSERT here leaves only this
    // function, so the calling test goes on with the control unset.
    static void Set(CWnd& dialog, const std::wstring& control, const std::wstring& value) {
        ASSERT_EQ(platform::ui::SetNamedControl(dialog.m_hWnd, control, value), L"");
    }
    static void Press(CWnd& dialog, const std::wstring& button) {
        ASSERT_EQ(platform::ui::PressAnswerButton(dialog.m_hWnd, button), L"");
    }

    // Built before the constructor body and destroyed after the destructor body, so it exists
    // through both language switches.
    const dtm::DtmResources resources;
};

using LayerList = RussianTexts;

TEST_F(LayerList, PicksShowSelectedAndOkHandsThemBackInListOrder) {
    const std::vector<CString> names = {L"0", L"ДНО", L"ОТКОС", L"РЕЛЬЕФ"};
    // The picks stand in reverse list order around one unknown name, so two of four rows come up
    // selected and the result proves that OK follows the list, not this vector.
    const std::vector<CString> picked = {L"РЕЛЬЕФ", L"нет такого", L"ДНО"};
    std::vector<CString> result;
    dtm::CSelectListDlg dialog(L"Выбор слоя", names, picked, result);
    ASSERT_TRUE(dialog.Create(IDD_SELECT_LIST));
    auto& list = dynamic_cast<CListCtrl&>(*CWnd::FromHandle(::GetDlgItem(dialog.m_hWnd, 1000)));
    EXPECT_EQ(list.GetItemCount(), 4);
    EXPECT_EQ(list.GetSelectedCount(), 2U);
    Press(dialog, L"OK");
    EXPECT_EQ(result, (std::vector<CString>{L"ДНО", L"РЕЛЬЕФ"}));
    dialog.DestroyWindow();
}

TEST_F(LayerList, OkWithoutASelectionWarnsAndADoubleClickIsOk) {
    const std::vector<CString> names = {L"0", L"ДНО"};
    const std::vector<CString> picked;
    // An old value shows whether a refused OK leaves the caller's vector alone; the later accepted
    // pick must replace it, not add to it.
    std::vector<CString> result = {L"прежний"};
    dtm::CSelectListDlg dialog(L"Выбор слоя", names, picked, result);
    ASSERT_TRUE(dialog.Create(IDD_SELECT_LIST));
    Press(dialog, L"OK");
    const auto shown = platform::Interaction::instance().ShownMessages();
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown.back().text, L"Не указан слой для создания ЦМР!");
    EXPECT_EQ(shown.back().caption, L"Выбор слоя");
    EXPECT_EQ(result, (std::vector<CString>{L"прежний"}));
    Set(dialog, L"1000", L"ДНО");
    // Imitates the notification a list sends its parent on a double click; the dialog has to treat
    // it as OK with the row selected above.
    NMHDR click{::GetDlgItem(dialog.m_hWnd, 1000), 1000, NM_DBLCLK};
    dialog.SendMessage(WM_NOTIFY, 1000, reinterpret_cast<LPARAM>(&click));
    EXPECT_EQ(result, (std::vector<CString>{L"ДНО"}));
    dialog.DestroyWindow();
}

using MarkImport = RussianTexts;

// Columns of 12 characters for lines of two fields or more, the others as they stand.
TEST_F(MarkImport, ThePreviewShowsTheColumnsOfTheChosenSeparator) {
    kest::testing::TempFolder folder;
    // The lines cover three fields, one field and a first field of 16 characters, with mixed line
    // ends. None holds a tab, so under the separator the dialog opens with, each is a single field
    // and is shown uncut.
    kest::testing::WriteBytes(folder / "marks.txt", "1;2;3\r\nзаголовок\r\n1234567890123456;5\n");
    AcArray<AcGePoint3d> points;
    dtm::CSurfaceImportDlg dialog((folder / "marks.txt").wstring().c_str(), points);
    ASSERT_TRUE(dialog.Create(IDD_SURFACE_IMPORT));
    CString preview;
    dialog.GetDlgItem(1026)->GetWindowText(preview);
    EXPECT_EQ(preview, L"1;2;3\r\nзаголовок\r\n1234567890123456;5\r\n\r\n") << "tab: one field";
    Set(dialog, L"1028", L"Точка с запятой");
    dialog.GetDlgItem(1026)->GetWindowText(preview);
    // Fields are right-aligned: "1" gets 11 blanks before it, and 1234567890123456 is cut to
    // 123456789012. An empty line ends the text.
    EXPECT_EQ(preview,
              L"           1 |            2 |            3\r\nзаголовок\r\n"
              L"123456789012 |            5\r\n\r\n");
    LOGFONTW font{};
    dialog.GetDlgItem(1026)->GetFont()->GetLogFont(&font);
    EXPECT_EQ(std::wstring(font.lfFaceName), L"Courier New");
    EXPECT_EQ(font.lfHeight, 14);
    EXPECT_EQ(font.lfWeight, 400);
    EXPECT_EQ(font.lfPitchAndFamily, FIXED_PITCH | FF_MODERN);
    dialog.DestroyWindow();
}

TEST_F(MarkImport, OkReadsThePointsLessTheHeadersWhileTheBoxIsTicked) {
    kest::testing::TempFolder folder;
    // With the box cleared, X Y Z counts as a point too, giving 3 points instead of 2. The last
    // line gives (10.5, 20.25, 3) either way: a comma serves as the decimal mark and the x after 3
    // is ignored.
    kest::testing::WriteBytes(folder / "marks.txt", "X Y Z\n1  2 3\n10,5 20,25 3x\n");
    for (const bool header : {true, false}) {
        AcArray<AcGePoint3d> points;
        dtm::CSurfaceImportDlg dialog((folder / "marks.txt").wstring().c_str(), points);
        ASSERT_TRUE(dialog.Create(IDD_SURFACE_IMPORT));
        Set(dialog, L"1028", L"Пробел");
        Set(dialog, L"1027", header ? L"1" : L"0");
        Press(dialog, L"OK");
        ASSERT_EQ(points.length(), header ? 2 : 3);
        EXPECT_EQ(points[points.length() - 1], AcGePoint3d(10.5, 20.25, 3));
        dialog.DestroyWindow();
    }
}

TEST(LayerListBox, ATipShowsTheWholeNameOfTheEntryUnderTheMouse) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE,
                                CRect(0, 0, 400, 300), nullptr, 0));
    dtm::CLayerListBox list;
    ASSERT_TRUE(list.Create(L"Слои", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 200), &parent, 9));
    list.AddItem(L"Рельеф существующий");
    list.EnableToolTips();
    auto& inner = dynamic_cast<CListCtrl&>(*CWnd::FromHandle(list.GetListHwnd()));
    CRect item;
    inner.GetItemRect(0, &item, LVIR_LABEL);
    // The label's rectangle is in the inner list's client coordinates, while the tip is looked up
    // in those of the outer box, so the point goes through screen coordinates.
    CPoint at(item.left + 2, item.top + 2);
    ::ClientToScreen(list.GetListHwnd(), &at);
    list.ScreenToClient(&at);
    EXPECT_EQ(platform::ui::ToolTipAt(list, at), L"Рельеф существующий");
    parent.DestroyWindow();
}

struct KindCase {
    languagePack::Localization::Language language;
    const wchar_t* word;
    int kind;
};

TEST(SourceKind, TheWordsOfTheCurrentLanguageNameTheSources) {
    // Letter case counts: Текст is 1 but текст is -1, the value for a word that names no source.
    // Linie and Линия both give 2, so a source keeps its number when the language changes its
    // word.
    const std::vector<KindCase> cases = {
        {languagePack::Localization::Russian, L"треУгольники", 0},
        {languagePack::Localization::Russian, L"Текст", 1},
        {languagePack::Localization::Russian, L"Линия", 2},
        {languagePack::Localization::Russian, L"Блок", 3},
        {languagePack::Localization::Russian, L"тОчка", 4},
        {languagePack::Localization::Russian, L"Файл", 5},
        {languagePack::Localization::Russian, L"текст", -1},
        {languagePack::Localization::Russian, L"", -1},
        {languagePack::Localization::German, L"Linie", 2},
    };
    for (const KindCase& c : cases) {
        languagePack::InitDTMLanguage(c.language);
        EXPECT_EQ(dtm::GetSourceKind(c.word), c.kind) << platform::WideToUtf8(c.word);
    }
    languagePack::InitDTMLanguage(languagePack::Localization::English);
}

TEST(SourceKind, TheTrianglesAndUnknownWordsCollectNothing) {
    languagePack::InitDTMLanguage(languagePack::Localization::Russian);
    CEntOptItem first, second;
    AcArray<AcGePoint3d> points;
    // One point and an old layer name go in, so that a call which cleared or changed either would
    // be noticed.
    points.append(AcGePoint3d(1, 2, 3));
    CString layer = L"прежний";
    EXPECT_EQ(dtm::GetPointsByKeyword(L"треУгольники", first, second, points, layer), 0);
    EXPECT_EQ(dtm::GetPointsByKeyword(L"Нечто", first, second, points, layer), -1);
    EXPECT_EQ(points.length(), 1);
    EXPECT_EQ(layer, L"прежний");
    languagePack::InitDTMLanguage(languagePack::Localization::English);
}

}  // namespace
