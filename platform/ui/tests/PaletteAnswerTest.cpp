// Palettes in a script: what the frame shows is told row by row, and a palette of a shown
// set takes the answers that name it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/interaction/DialogAnswerLine.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/ui/acad/AcadFrame.h"
#include "platform/ui/acad/AdUiPalette.h"
#include "platform/ui/answers/PaletteAnswers.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/ListCtrl.h"
#include "platform/ui/windows/IconResource.h"
#include "platform/ui/windows/ImageList.h"
#include "platform/ui/windows/StockIcons.h"

namespace {

constexpr UINT kListId = 4;
// The script lines below name the edit by this number, so 5=x writes into it, while 9 in the
// refused cases is an id that no control of the palette has.
constexpr UINT kEditId = 5;

// A palette of a list whose rows carry the system's icons, and an edit.
class ListPalette : public CAdUiPalette {
public:
    // Builds the palette's controls once its own window exists, since each of them is a child of
    // it. No test calls this directly; rows are added straight after AddPalette, so the list must
    // be there by then.
    int Create(CAdUiPaletteSet* set) override {
        if (CAdUiPalette::Create(set) == 0) return 0;
        images.Create(16, 16, ILC_COLOR8, 2, 1);
        // The order fixes the indexes that AddRow takes: 0 is the error icon and 1 the warning
        // icon.
        for (LPCWSTR icon : {IDI_ERROR, IDI_WARNING}) {
            const HICON loaded = ::LoadIconW(nullptr, icon);
            images.Add(loaded);
            ::DestroyIcon(loaded);
        }
        list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 200, 100), this, kListId);
        list.SetImageList(&images, LVSIL_SMALL);
        list.InsertColumn(0, L"", LVCFMT_LEFT, 120);
        list.InsertColumn(1, L"Ошибка", LVCFMT_LEFT, 80);
        edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 110, 200, 130), this, kEditId);
        return 1;
    }
    void AddRow(const wchar_t* text, const wchar_t* title, int image) {
        // The new row goes to the end, because its index is the count before the insert. The
        // second column is written through the index InsertItem returns, as a sub-item can only be
        // set on a row that exists.
        LVITEMW item;
        item.mask = LVIF_TEXT | LVIF_IMAGE;
        item.iItem = list.GetItemCount();
        item.pszText = const_cast<LPWSTR>(text);
        item.iImage = image;
        const int row = list.InsertItem(&item);
        list.SetItemText(row, 1, title);
    }

    // Declared before the list that shows these images, so it is destroyed after it.
    CImageList images;
    CListCtrl list;
    CEdit edit;
};

class PaletteAnswerTest : public ::testing::Test {
protected:
    // The interaction is one instance shared by all tests, so it is emptied before the set is
    // made. The palettes get their names before they join the set, and the indexes 0 and 1 make
    // errors the first tab.
    void SetUp() override {
        platform::Interaction::instance().Reset();
        ASSERT_TRUE(set.Create(L"Set", WS_POPUP, CRect(0, 0, 280, 500), acedGetAcadFrame()));
        errors.SetName(L"Проверки");
        other.SetName(L"Другая");
        ASSERT_EQ(set.AddPalette(&errors), 0);
        ASSERT_EQ(set.AddPalette(&other), 1);
    }
    // Takes out faults left by a failed test as well as resetting, so that the next one starts
    // with none.
    void TearDown() override {
        set.DestroyWindow();
        platform::Interaction::instance().TakeAnswerFaults();
        platform::Interaction::instance().Reset();
    }

    static void Queue(const std::wstring& line) {
        platform::Interaction::instance().QueueDialogAnswer(platform::ParseScriptLine(line).answer);
    }
    // The returned wstring copies the characters, so it outlives the local CString whose buffer
    // the cast points into.
    static std::wstring Text(const CWnd& window) {
        CString text;
        window.GetWindowText(text);
        return static_cast<LPCWSTR>(text);
    }

    CAdUiPaletteSet set;
    ListPalette errors;
    ListPalette other;
};

TEST_F(PaletteAnswerTest, EachShowOfTheSetTellsTheRowsOfItsPaletteShownWithTheirIcons) {
    errors.AddRow(L"Нет номера сечения", L"Гидравлика", 0);
    errors.AddRow(L"Короткий сегмент", L"Трасса", 1);
    // The image list holds only indexes 0 and 1, so 7 names no icon and the row is told without a
    // prefix.
    errors.AddRow(L"Без значка", L"Прочее", 7);
    acedGetAcadFrame()->ShowControlBar(&set, TRUE, FALSE);
    acedGetAcadFrame()->ShowControlBar(&set, TRUE, FALSE);
    acedGetAcadFrame()->ShowControlBar(&set, FALSE, FALSE);
    const std::vector<platform::ShownPalette> shown =
        platform::Interaction::instance().ShownPalettes();
    // A record is added at each show, even when the set is already up, and none at the hide. A row
    // reads as the icon's word, a colon and a blank, then the columns joined by a bar.
    ASSERT_EQ(shown.size(), 2u) << "shown twice, hidden once";
    EXPECT_EQ(shown[1].name, L"Проверки");
    EXPECT_EQ(shown[1].rows, (std::vector<std::wstring>{L"error: Нет номера сечения|Гидравлика",
                                                        L"warning: Короткий сегмент|Трасса",
                                                        L"Без значка|Прочее"}));
}

// A report over thousands of segments is told as the palette holds it, not cut at some room.
TEST_F(PaletteAnswerTest, ARowIsToldWholeHoweverLongItsText) {
    // With its closing null, a text of 1023 characters just fills a buffer of 1024, one of 1024
    // overruns it by one, and 5000 is far beyond.
    for (const std::size_t length : {1023u, 1024u, 5000u}) {
        const std::wstring text(length, L'ж');
        errors.list.DeleteAllItems();
        errors.AddRow(text.c_str(), L"Трасса", 0);
        acedGetAcadFrame()->ShowControlBar(&set, TRUE, FALSE);
        const std::vector<platform::ShownPalette> shown =
            platform::Interaction::instance().ShownPalettes();
        ASSERT_FALSE(shown.empty());
        // Shows add up over the loop, so the last record is the one for this length. The list was
        // emptied first, which leaves it a single row.
        EXPECT_EQ(shown.back().rows, std::vector<std::wstring>{L"error: " + text + L"|Трасса"})
            << length;
    }
}

// The name after @ matches though its case differs from the palette's. The errors palette was
// added first, so the answer has to switch tabs. 5=Трасса writes the edit, ?5=Трасса then checks
// what it shows, and the edit of the same id on the other palette stays empty.
TEST_F(PaletteAnswerTest, APaletteOfAShownSetTakesItsAnswerOnItsTabChosenFirst) {
    set.ShowWindow(SW_SHOW);
    Queue(L"[@другая] 5=Трасса ?5=Трасса");
    EXPECT_TRUE(platform::ui::AnswerPalette());
    EXPECT_EQ(set.GetActivePalette(), &other);
    EXPECT_EQ(Text(other.edit), L"Трасса");
    EXPECT_EQ(Text(errors.edit), L"");
    EXPECT_TRUE(platform::Interaction::instance().TakeAnswerFaults().empty());
}

// An answer that names a palette of the set counts as taken even when it fails: AnswerPalette
// returns true and exactly one fault tells why. In the last case the write of x comes first, so
// the check that follows finds x where y was expected.
TEST_F(PaletteAnswerTest, AnAnswerItCannotTakeIsAFault) {
    struct Case {
        bool shown;
        const wchar_t* line;
        const wchar_t* fault;
    };
    const Case cases[] = {
        {false, L"[@Проверки] 5=x", L"the palette Проверки: its palette set is not shown"},
        {true, L"[@Проверки] 9=x", L"the palette Проверки: there is no control 9"},
        {true, L"[Обновить@Проверки] 5=x", L"the palette Проверки: there is no button [Обновить]"},
        {true, L"[@Проверки] 5=x ?5=y",
         L"the palette Проверки: the control 5 shows \"x\", not \"y\""},
    };
    for (const Case& c : cases) {
        set.ShowWindow(c.shown ? SW_SHOW : SW_HIDE);
        Queue(c.line);
        EXPECT_TRUE(platform::ui::AnswerPalette()) << c.line;
        const std::vector<std::wstring> faults =
            platform::Interaction::instance().TakeAnswerFaults();
        ASSERT_EQ(faults.size(), 1u) << c.line;
        EXPECT_NE(faults[0].find(c.fault), std::wstring::npos) << faults[0];
        platform::Interaction::instance().Reset();
    }
}

// With no palette of that name the answer is neither taken nor faulted: it stays at the head of
// the queue, where a dialog can still pick it up.
TEST_F(PaletteAnswerTest, AnAnswerNamingNoPaletteIsLeftForOthers) {
    set.ShowWindow(SW_SHOW);
    Queue(L"[OK@Нет такой] 5=x");
    EXPECT_FALSE(platform::ui::AnswerPalette());
    EXPECT_TRUE(platform::Interaction::instance().NextDialogAnswer().has_value());
}

}  // namespace
