#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/base/files/WholeFile.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/Utf8.h"
#include "platform/testing/FileSizeLimit.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommonControls.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/PropertyGrid.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/TreeCtrl.h"
#include "platform/ui/pictures/DialogPicture.h"
#include "platform/ui/pictures/DialogPictures.h"
#include "platform/ui/pictures/PngFile.h"

namespace {

using platform::ui::Picture;

constexpr UINT kDialog = 9810;
enum : UINT {
    kLabel = 1001,
    kEdit,
    kCheck,
    kRadio,
    kGroup,
    kCombo,
    kList,
    kView,
    kTree,
    kTabs,
    kProgress,
    kGrid,
    kLongLabel,
    kEdgeLabel,
};
constexpr DWORD kAutoRadio = 0x0009;
constexpr DWORD kShown = WS_CHILD | WS_VISIBLE;

// One control of each kind, filled as a dialog's initialisation fills them.
class AllKindsDialog : public CDialog {
public:
    AllKindsDialog() : CDialog(kDialog) {}

    CTreeCtrl m_tree;
    HTREEITEM m_root = nullptr;

protected:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        ::SendMessageW(::GetDlgItem(m_hWnd, kCheck), BM_SETCHECK, BST_CHECKED, 0);
        ::SendMessageW(::GetDlgItem(m_hWnd, kRadio), BM_SETCHECK, BST_CHECKED, 0);
        m_combo.SubclassDlgItem(kCombo, this);
        m_combo.AddString(L"Steel");
        m_combo.AddString(L"Copper");
        m_combo.SetCurSel(1);
        m_list.SubclassDlgItem(kList, this);
        m_list.AddString(L"Supply");
        m_list.AddString(L"Return");
        m_list.SetCurSel(1);
        m_view.SubclassDlgItem(kView, this);
        m_view.InsertColumn(0, L"Pipe", LVCFMT_LEFT, 60);
        m_view.InsertColumn(1, L"Length", LVCFMT_LEFT, 60);
        m_view.InsertItem(0, L"P1");
        m_view.SetItemText(0, 1, L"12.5");
        m_tree.SubclassDlgItem(kTree, this);
        m_root = m_tree.InsertItem(L"Network");
        m_tree.InsertItem(L"Chamber", m_root);
        m_tree.Expand(m_root, TVE_EXPAND);
        m_tabs.SubclassDlgItem(kTabs, this);
        m_tabs.InsertItem(0, L"Plan");
        m_tabs.InsertItem(1, L"Profile");
        m_progress.SubclassDlgItem(kProgress, this);
        m_progress.SetRange32(0, 100);
        m_progress.SetPos(50);
        m_grid.Create(kShown, CRect(270, 140, 390, 230), this, kGrid);
        m_grid.AddProperty(new CMFCPropertyGridProperty(L"Diameter", COleVariant(L"DN100")));
        m_grid.AdjustLayout();
        return TRUE;
    }

private:
    CComboBox m_combo;
    CListBox m_list;
    CListCtrl m_view;
    CTabCtrl m_tabs;
    CProgressCtrl m_progress;
    CMFCPropertyGridCtrl m_grid;
};

class DialogPicture : public ::testing::Test {
protected:
    DialogPicture() {
        platform::Interaction::instance().Reset();
        platform::ui::DialogTemplate dialog;
        dialog.name = L"ALL/KINDS";
        dialog.caption = L"All kinds";
        dialog.rect = RECT{0, 0, 400, 300};
        dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
        dialog.items = {
            {L"Static", L"&Name:", kLabel, kShown, RECT{10, 10, 80, 24}},
            {L"Edit", L"pipe 1", kEdit, kShown, RECT{90, 8, 200, 28}},
            {L"Button", L"Insulated", kCheck, kShown | BS_AUTOCHECKBOX, RECT{10, 36, 120, 52}},
            {L"Button", L"Above ground", kRadio, kShown | kAutoRadio, RECT{130, 36, 260, 52}},
            {L"Button", L"Route", kGroup, kShown | BS_GROUPBOX, RECT{5, 60, 395, 132}},
            {L"ComboBox", L"", kCombo, kShown | CBS_DROPDOWNLIST, RECT{10, 80, 150, 200}},
            {L"ListBox", L"", kList, kShown, RECT{160, 76, 250, 126}},
            {L"SysListView32", L"", kView, kShown | LVS_REPORT, RECT{260, 76, 390, 126}},
            {L"SysTreeView32", L"", kTree, kShown | TVS_HASBUTTONS | TVS_LINESATROOT,
             RECT{10, 140, 130, 230}},
            {L"SysTabControl32", L"", kTabs, kShown, RECT{140, 140, 260, 172}},
            {L"msctls_progress32", L"", kProgress, kShown, RECT{140, 180, 260, 196}},
            {L"Static", L"A label far too long for its place", kLongLabel, kShown,
             RECT{140, 205, 200, 219}},
            {L"Static", L"Reaching past the edge", kEdgeLabel, kShown, RECT{360, 240, 460, 254}},
            {L"Button", L"OK", IDOK, kShown | BS_DEFPUSHBUTTON, RECT{220, 260, 300, 285}},
            {L"Button", L"Cancel", IDCANCEL, kShown, RECT{310, 260, 390, 285}},
        };
        platform::ui::DefineDialog(kDialog, dialog);
        m_dialog.Create(kDialog);
    }
    ~DialogPicture() override {
        std::wstring ignored;
        platform::ui::SetDialogPictureFolder("", ignored);
        m_dialog.DestroyWindow();
        platform::Interaction::instance().Reset();
    }

    Picture Take() const { return platform::ui::PictureOfWindow(m_dialog.m_hWnd); }

    // Where the client area starts in the picture: inside the border, below the caption.
    static POINT ClientOrigin() {
        NONCLIENTMETRICSW metrics;
        SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
        return POINT{metrics.iBorderWidth, metrics.iBorderWidth + metrics.iCaptionHeight};
    }

    // How many pixels of the client rectangle pass the test.
    static int Count(const Picture& picture, const RECT& client,
                     const std::function<bool(COLORREF)>& test) {
        const POINT origin = ClientOrigin();
        int count = 0;
        for (int y = client.top; y < client.bottom; ++y)
            for (int x = client.left; x < client.right; ++x)
                if (test(picture.Pixel(origin.x + x, origin.y + y))) ++count;
        return count;
    }
    static bool Dark(COLORREF colour) {
        return GetRValue(colour) < 128 && GetGValue(colour) < 128 && GetBValue(colour) < 128;
    }
    static bool Ink(COLORREF colour) { return colour != GetSysColor(COLOR_BTNFACE); }
    static std::function<bool(COLORREF)> Exactly(COLORREF wanted) {
        return [wanted](COLORREF colour) { return colour == wanted; };
    }

    AllKindsDialog m_dialog;
};

TEST_F(DialogPicture, TheFrameHoldsTheClientAreaBelowACaptionBarWithItsText) {
    const Picture picture = Take();
    const POINT origin = ClientOrigin();
    EXPECT_EQ(picture.Width(), 400 + 2 * origin.x);
    EXPECT_EQ(picture.Height(), 300 + origin.y + origin.x);
    EXPECT_EQ(picture.Pixel(0, 0), GetSysColor(COLOR_3DSHADOW));
    const COLORREF bar = GetSysColor(COLOR_HIGHLIGHT);
    EXPECT_EQ(picture.Pixel(picture.Width() / 2, origin.y / 2), bar);
    EXPECT_EQ(picture.Pixel(origin.x, origin.y - 1), bar);
    // The caption's light ink on the bar, at its left.
    int light = 0;
    for (int y = origin.x; y < origin.y; ++y)
        for (int x = origin.x; x < 80; ++x)
            if (GetBValue(picture.Pixel(x, y)) > 230 && GetRValue(picture.Pixel(x, y)) > 128)
                ++light;
    EXPECT_GT(light, 20);
    EXPECT_EQ(picture.Pixel(origin.x + 1, origin.y + 1), GetSysColor(COLOR_BTNFACE));
}

TEST_F(DialogPicture, ACheckBoxShowsItsMarkInsideItsBoxOnlyWhileChecked) {
    const RECT inside{12, 39, 21, 48};  // the 13-pixel box, halfway down the 16-pixel button
    EXPECT_GT(Count(Take(), inside, Dark), 5);
    ::SendMessageW(::GetDlgItem(m_dialog.m_hWnd, kCheck), BM_SETCHECK, BST_UNCHECKED, 0);
    const Picture unchecked = Take();
    EXPECT_EQ(Count(unchecked, inside, Dark), 0);
    EXPECT_EQ(Count(unchecked, inside, Exactly(GetSysColor(COLOR_WINDOW))), 81);
}

TEST_F(DialogPicture, ARadioButtonShowsItsDotOnlyWhileChosen) {
    const RECT centre{135, 42, 138, 45};
    EXPECT_EQ(Count(Take(), centre, Dark), 9);
    ::SendMessageW(::GetDlgItem(m_dialog.m_hWnd, kRadio), BM_SETCHECK, BST_UNCHECKED, 0);
    EXPECT_EQ(Count(Take(), centre, Dark), 0);
}

TEST_F(DialogPicture, TextIsInkedInsideItsWindowAndClippedToIt) {
    const Picture picture = Take();
    EXPECT_GT(Count(picture, RECT{10, 10, 80, 24}, Dark), 20);
    // The long label is cut at its right side: nothing lies beside it.
    EXPECT_GT(Count(picture, RECT{140, 205, 200, 219}, Dark), 40);
    EXPECT_EQ(Count(picture, RECT{200, 200, 268, 222}, Ink), 0);
    // A label reaching past the dialog is cut at the client area: the frame stays whole.
    EXPECT_GT(Count(picture, RECT{360, 240, 400, 254}, Dark), 20);
    for (int y = 0; y < picture.Height(); ++y)
        EXPECT_EQ(picture.Pixel(picture.Width() - 1, y), GetSysColor(COLOR_3DSHADOW)) << y;
}

// What each kind shows of its state, found in its rectangle.
struct Shown {
    const char* what;
    RECT client;
    bool dark;  // dark ink, else the highlight colour
    bool present;
};

TEST_F(DialogPicture, EachKindShowsWhatItHolds) {
    const Shown cases[] = {
        {"the edit's text", RECT{91, 9, 199, 27}, true, true},
        {"the combo's chosen item", RECT{11, 81, 130, 100}, true, true},
        {"the combo's arrow", RECT{133, 81, 149, 100}, true, true},
        {"nothing below the closed combo", RECT{11, 104, 149, 128}, true, false},
        {"the list box's selected row", RECT{161, 90, 249, 102}, false, true},
        {"the list view's header text", RECT{261, 77, 320, 96}, true, true},
        {"the list view's length cell", RECT{321, 97, 380, 112}, true, true},
        {"the tree's child row", RECT{30, 157, 129, 172}, true, true},
        {"the tab captions", RECT{141, 141, 259, 158}, true, true},
        {"the progress bar's filled half", RECT{142, 182, 198, 194}, false, true},
        {"the progress bar's empty half", RECT{202, 182, 258, 194}, false, false},
        {"the grid row's caption", RECT{271, 141, 329, 159}, true, true},
        {"the grid row's value", RECT{331, 141, 389, 159}, true, true},
        {"the default button's caption", RECT{221, 261, 299, 284}, true, true},
    };
    const Picture picture = Take();
    for (const Shown& shown : cases) {
        const int found = Count(picture, shown.client,
                                shown.dark ? std::function<bool(COLORREF)>(Dark)
                                           : Exactly(GetSysColor(COLOR_HIGHLIGHT)));
        EXPECT_EQ(found > 0, shown.present) << shown.what << ": " << found;
    }
}

TEST_F(DialogPicture, ACollapsedTreeHidesItsChildren) {
    m_dialog.m_tree.Expand(m_dialog.m_root, TVE_COLLAPSE);
    EXPECT_EQ(Count(Take(), RECT{30, 157, 129, 172}, Dark), 0);
}

TEST_F(DialogPicture, ThePngReadByAnIndependentDecoderGivesTheSamePixels) {
    const kest::testing::TempFolder folder;
    const Picture picture = Take();
    const std::string path = (folder / "all.png").string();
    std::wstring error;
    ASSERT_TRUE(platform::ui::WritePng(path, picture, error)) << platform::WideToUtf8(error);
    const kest::testing::ProgramResult decoded = kest::testing::RunProgram(
        {"/usr/bin/python3", std::string(KEST_TEST_DATA) + "/png_pixels.py", path});
    ASSERT_EQ(decoded.exitCode, 0) << decoded.errors;
    const std::string size =
        std::to_string(picture.Width()) + " " + std::to_string(picture.Height()) + "\n";
    ASSERT_EQ(decoded.output.substr(0, size.size()), size);
    const std::string pixels(picture.Bytes().begin(), picture.Bytes().end());
    EXPECT_TRUE(decoded.output.substr(size.size()) == pixels);
}

TEST_F(DialogPicture, AFailedWriteSaysWhyAndLeavesNoHalfFile) {
    const Picture picture = Take();
    std::wstring error;
    EXPECT_FALSE(platform::ui::WritePng("/dev/full", picture, error));
    EXPECT_NE(error.find(L"/dev/full"), std::wstring::npos);

    const kest::testing::TempFolder folder;
    const std::string path = (folder / "old.png").string();
    ASSERT_TRUE(platform::ui::WritePng(path, Picture(2, 2, RGB(1, 2, 3)), error));
    const auto oldSize = std::filesystem::file_size(path);
    {
        const kest::testing::FileSizeLimit limit(oldSize + 16);
        error.clear();
        EXPECT_FALSE(platform::ui::WritePng(path, picture, error));
    }
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(std::filesystem::file_size(path), oldSize);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(DialogPictureName, NumbersFirstAndKeepsOnlyWhatAFileNameCarries) {
    const struct {
        int number;
        const wchar_t* dialog;
        const char* file;
    } cases[] = {
        {1, L"ALL/KINDS", "01-ALL_KINDS.png"},
        {12, L"a:b*c?", "12-a_b_c_.png"},
        {123, L"Опции сети", "123-Опции сети.png"},
        {7, L"9810", "07-9810.png"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::ui::DialogPictureName(c.number, c.dialog), c.file) << c.file;
}

TEST_F(DialogPicture, EachModalDialogShownIsWrittenInOrderWhileAFolderIsSet) {
    const kest::testing::TempFolder folder;
    const std::filesystem::path pictures = folder / "pictures";
    std::wstring error;
    ASSERT_TRUE(platform::ui::SetDialogPictureFolder(pictures.string(), error));
    EXPECT_EQ(AllKindsDialog().DoModal(), IDCANCEL);
    EXPECT_EQ(AllKindsDialog().DoModal(), IDCANCEL);
    ASSERT_TRUE(platform::ui::SetDialogPictureFolder("", error));
    EXPECT_EQ(AllKindsDialog().DoModal(), IDCANCEL);
    std::vector<std::string> written;
    for (const auto& entry : std::filesystem::directory_iterator(pictures))
        written.push_back(entry.path().filename().string());
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, (std::vector<std::string>{"01-ALL_KINDS.png", "02-ALL_KINDS.png"}));
    std::string bytes;
    ASSERT_TRUE(platform::ReadWholeFile((pictures / "01-ALL_KINDS.png").string(), bytes, error));
    EXPECT_EQ(bytes, platform::ui::EncodePng(Take()));
}

TEST(DialogPictureFolder, APropertySheetShownIsWrittenAsTheSheet) {
    constexpr UINT kPage = 9811;
    platform::ui::DialogTemplate page;
    page.caption = L"Page";
    page.items = {{L"Static", L"On the page", 1, kShown, RECT{4, 4, 100, 16}}};
    platform::ui::DefineDialog(kPage, page);
    const kest::testing::TempFolder folder;
    std::wstring error;
    ASSERT_TRUE(platform::ui::SetDialogPictureFolder(folder.Path().string(), error));
    CPropertyPage shown(kPage);
    CPropertySheet sheet(L"Settings");
    sheet.AddPage(&shown);
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    ASSERT_TRUE(platform::ui::SetDialogPictureFolder("", error));
    std::string bytes;
    ASSERT_TRUE(platform::ReadWholeFile((folder / "01-sheet.png").string(), bytes, error));
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
}

TEST(DialogPictureFolder, AFolderThatCannotBeMadeIsRefusedWithItsName) {
    std::wstring error;
    EXPECT_FALSE(platform::ui::SetDialogPictureFolder("/dev/null/pictures", error));
    EXPECT_NE(error.find(L"/dev/null/pictures"), std::wstring::npos);
    EXPECT_TRUE(platform::ui::DialogPictureFolder().empty());
}

}  // namespace
