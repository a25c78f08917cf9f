/*
 * Draws dialogs, message boxes and file dialogs into pictures in memory and checks the pixels, the
 * PNG files made from them and the names those files get. Most tests share a fixture that opens
 * one dialog filled with many kinds of control, takes a picture of its window and counts the
 * pixels of a colour inside a control's rectangle. Rectangles are measured in client coordinates
 * and shifted by the frame's size before a pixel is read. The later tests set a picture folder,
 * show dialogs and compare the files found there. That folder and the Interaction instance are
 * shared by the whole process, so tests that change them have to put them back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/files/WholeFile.h"
#include "platform/base/interaction/FileDialog.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/base/interaction/MessageBox.h"
#include "platform/base/strings/Utf8.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/FileSizeLimit.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/CommonControls.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/ListCtrl.h"
#include "platform/ui/controls/PropertyGrid.h"
#include "platform/ui/controls/TreeCtrl.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/PropertySheet.h"
#include "platform/ui/pictures/BoxPictures.h"
#include "platform/ui/pictures/DialogPicture.h"
#include "platform/ui/pictures/DialogPictures.h"
#include "platform/ui/pictures/PngFile.h"
#include "platform/ui/pictures/WindowPainters.h"
#include "platform/ui/tests/dialogs/pictures.h"
#include "platform/ui/windows/ImageList.h"

namespace {

using platform::ui::Picture;

constexpr const wchar_t* kDialog = L"ALL_KINDS";
// Where the test makes the property grid, in dialog units: right of the tabs, above the edge
// label.
constexpr RECT kGridUnits{180, 86, 260, 141};
// How far the edge label reaches, in pixels: well past the dialog's right side.
constexpr int kEdgeLabelWidth = 100;

// The rows the tests look at, from a control's rectangle in the dialog.
RECT TreeChildRow(const RECT& tree) {
    // The child row lies 17 to 32 pixels below the tree's top, under the root's row. The left 20
    // pixels are skipped, so a mark drawn beside the root does not count as the child's text.
    return RECT{tree.left + 20, tree.top + 17, tree.right - 1, tree.top + 32};
}
RECT Inset(const RECT& rect, int by) {
    return RECT{rect.left + by, rect.top + by, rect.right - by, rect.bottom - by};
}
// A check box's or radio button's mark, at the left and halfway down.
RECT MarkBox(const RECT& button) {
    // The mark is centred by integer division, so an odd leftover pixel falls below it. This has
    // to match how the painter places the mark, or the check box and radio tests look beside it.
    const int top = button.top + (button.bottom - button.top - platform::ui::kCheckMarkSize) / 2;
    return RECT{button.left, top, button.left + platform::ui::kCheckMarkSize,
                top + platform::ui::kCheckMarkSize};
}

// One control of each kind, filled as a dialog's initialisation fills them.
class AllKindsDialog : public CDialog {
public:
    AllKindsDialog() : CDialog(kDialog) {}

    CTreeCtrl m_tree;
    HTREEITEM m_root = nullptr;

protected:
    // The order matters here: each control is subclassed before it is filled through its member,
    // and rows are added before one is chosen. Tests rely on the exact texts, choices and column
    // widths set here, so a change to them moves what the pixel rectangles find.
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        GetDlgItem(IDC_PICTURE_EDIT)->SetWindowText(L"pipe 1");
        ::SendMessageW(::GetDlgItem(m_hWnd, IDC_PICTURE_CHECK), BM_SETCHECK, BST_CHECKED, 0);
        ::SendMessageW(::GetDlgItem(m_hWnd, IDC_PICTURE_RADIO), BM_SETCHECK, BST_CHECKED, 0);
        m_combo.SubclassDlgItem(IDC_PICTURE_COMBO, this);
        m_combo.AddString(L"Steel");
        m_combo.AddString(L"Copper");
        // Choosing index 1 rather than 0 here and in the list box shows that the choice itself is
        // drawn, not just the first row.
        m_combo.SetCurSel(1);
        m_list.SubclassDlgItem(IDC_PICTURE_LIST, this);
        m_list.AddString(L"Supply");
        m_list.AddString(L"Return");
        m_list.SetCurSel(1);
        m_view.SubclassDlgItem(IDC_PICTURE_VIEW, this);
        m_view.InsertColumn(0, L"Pipe", LVCFMT_LEFT, 60);
        m_view.InsertColumn(1, L"Length", LVCFMT_LEFT, 60);
        m_view.InsertItem(0, L"P1");
        m_view.SetItemText(0, 1, L"12.5");
        m_tree.SubclassDlgItem(IDC_PICTURE_TREE, this);
        m_root = m_tree.InsertItem(L"Network");
        m_tree.InsertItem(L"Chamber", m_root);
        // The child is inserted first, since an item without children has nothing to expand. Until
        // the root is expanded its child row is not shown.
        m_tree.Expand(m_root, TVE_EXPAND);
        m_tabs.SubclassDlgItem(IDC_PICTURE_TABS, this);
        m_tabs.InsertItem(0, L"Plan");
        m_tabs.InsertItem(1, L"Profile");
        m_progress.SubclassDlgItem(IDC_PICTURE_PROGRESS, this);
        m_progress.SetRange32(0, 100);
        // Position 50 in the range 0 to 100 fills half the bar, which is what the two progress bar
        // cases of EachKindShowsWhatItHolds measure on either side of the middle.
        m_progress.SetPos(50);
        RECT grid = kGridUnits;
        // Dialog units turn into pixels by the dialog's own font, so this works only once the
        // window exists.
        MapDialogRect(&grid);
        m_grid.Create(WS_CHILD | WS_VISIBLE, CRect(grid), this, IDC_PICTURE_GRID);
        m_grid.AddProperty(new CMFCPropertyGridProperty(L"Diameter", COleVariant(L"DN100")));
        m_grid.AdjustLayout();
        WidenEdgeLabel();
        return TRUE;
    }

private:
    // Templates keep their controls inside the dialog, so the label is made to reach past it
    // here.
    void WidenEdgeLabel() {
        CWnd* label = GetDlgItem(IDC_PICTURE_EDGE_LABEL);
        CRect rect;
        // GetWindowRect answers in screen coordinates while MoveWindow takes a child's place in
        // its parent's client area, hence the conversion between them. Only the width changes; the
        // place and height stay as the template set them.
        label->GetWindowRect(&rect);
        ScreenToClient(&rect);
        label->MoveWindow(rect.left, rect.top, kEdgeLabelWidth, rect.Height());
    }

    CComboBox m_combo;
    CListBox m_list;
    CListCtrl m_view;
    CTabCtrl m_tabs;
    CProgressCtrl m_progress;
    CMFCPropertyGridCtrl m_grid;
};

class DialogPicture : public ::testing::Test {
protected:
    // The dialog is opened before a test body can set a picture folder, so it takes no number
    // there and the first dialog a test shows gets 01.
    DialogPicture() {
        platform::Interaction::instance().Reset();
        m_dialog.Create(kDialog);
    }
    // The folder is reset here as well as in the tests, because a failed ASSERT leaves a test body
    // early and would otherwise leave later dialogs writing pictures.
    ~DialogPicture() override {
        std::wstring ignored;
        platform::ui::SetDialogPictureFolder("", ignored);
        m_dialog.DestroyWindow();
        platform::Interaction::instance().Reset();
    }

    // Each call draws the window anew. A picture taken earlier does not follow later changes to a
    // control, so tests call this again after each change.
    Picture Take() const { return platform::ui::PictureOfWindow(m_dialog.m_hWnd); }

    // A control's rectangle in the dialog's client area, as the layer placed it.
    RECT Placed(int id) const {
        CRect rect;
        m_dialog.GetDlgItem(id)->GetWindowRect(&rect);
        m_dialog.ScreenToClient(&rect);
        return rect;
    }
    RECT Client() const {
        RECT client;
        m_dialog.GetClientRect(&client);
        return client;
    }

    // Where the client area starts in the picture: inside the border, below the caption.
    static POINT ClientOrigin() {
        // With a border of 1 pixel and a caption of 18, for example, the client area starts at (1,
        // 19). The x value also serves the tests as the border's width.
        NONCLIENTMETRICSW metrics;
        SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
        return POINT{metrics.iBorderWidth, metrics.iBorderWidth + metrics.iCaptionHeight};
    }

    // How many pixels of the client rectangle pass the test.
    static int Count(const Picture& picture, const RECT& client,
                     const std::function<bool(COLORREF)>& test) {
        // The rectangle is in client coordinates and half open: its right column and bottom row
        // are not counted, and an empty one gives 0. The caller keeps it within the picture.
        const POINT origin = ClientOrigin();
        int count = 0;
        for (int y = client.top; y < client.bottom; ++y)
            for (int x = client.left; x < client.right; ++x)
                if (test(picture.Pixel(origin.x + x, origin.y + y))) ++count;
        return count;
    }
    static bool Dark(COLORREF colour) {
        // All three channels must be below 128, so a strong single colour is not dark. RGB(200, 0,
        // 0) and RGB(0, 160, 0) both fail, which lets the image list test count text apart from
        // its icons.
        return GetRValue(colour) < 128 && GetGValue(colour) < 128 && GetBValue(colour) < 128;
    }
    // Stricter than Dark for proving that nothing was drawn: even a faint blended edge of a letter
    // differs from the face colour.
    static bool Ink(COLORREF colour) { return colour != GetSysColor(COLOR_BTNFACE); }
    static std::function<bool(COLORREF)> Exactly(COLORREF wanted) {
        // The colour is captured by value because the returned function outlives this call's
        // parameter.
        return [wanted](COLORREF colour) { return colour == wanted; };
    }

    AllKindsDialog m_dialog;
};

TEST_F(DialogPicture, TheFrameHoldsTheClientAreaBelowACaptionBarWithItsText) {
    const Picture picture = Take();
    const POINT origin = ClientOrigin();
    const RECT client = Client();
    // The border stands on both sides, so the width grows by twice origin.x. In height, origin.y
    // covers the top border and the caption, and origin.x adds the bottom border.
    EXPECT_EQ(picture.Width(), client.right + 2 * origin.x);
    EXPECT_EQ(picture.Height(), client.bottom + origin.y + origin.x);
    EXPECT_EQ(picture.Pixel(0, 0), GetSysColor(COLOR_3DSHADOW));
    const COLORREF bar = GetSysColor(COLOR_HIGHLIGHT);
    // The caption's text starts at the left and has to end before the middle for this pixel to be
    // bare bar.
    EXPECT_EQ(picture.Pixel(picture.Width() / 2, origin.y / 2), bar);
    EXPECT_EQ(picture.Pixel(origin.x, origin.y - 1), bar);
    // The caption's light ink on the bar, at its left.
    int light = 0;
    // A pixel of the bar's own colour must fail at least one of the two limits, or the whole bar
    // would count as text. The loop covers only the caption's rows and the first 80 columns.
    for (int y = origin.x; y < origin.y; ++y)
        for (int x = origin.x; x < 80; ++x)
            if (GetBValue(picture.Pixel(x, y)) > 230 && GetRValue(picture.Pixel(x, y)) > 128)
                ++light;
    EXPECT_GT(light, 20);
    EXPECT_EQ(picture.Pixel(origin.x + 1, origin.y + 1), GetSysColor(COLOR_BTNFACE));
}

TEST_F(DialogPicture, ACheckBoxShowsItsMarkInsideItsBoxOnlyWhileChecked) {
    // Two pixels are left off each side so that the box's outline does not count as part of the
    // mark.
    const RECT inside = Inset(MarkBox(Placed(IDC_PICTURE_CHECK)), 2);
    EXPECT_GT(Count(Take(), inside, Dark), 5);
    ::SendMessageW(::GetDlgItem(m_dialog.m_hWnd, IDC_PICTURE_CHECK), BM_SETCHECK, BST_UNCHECKED, 0);
    const Picture unchecked = Take();
    EXPECT_EQ(Count(unchecked, inside, Dark), 0);
    const int side = platform::ui::kCheckMarkSize - 4;
    // The inset square is kCheckMarkSize - 4 pixels wide and high, and each of its pixels must
    // have the window colour. If the mark were 13 pixels, that would be 9 by 9, or 81.
    EXPECT_EQ(Count(unchecked, inside, Exactly(GetSysColor(COLOR_WINDOW))), side * side);
}

TEST_F(DialogPicture, ARadioButtonShowsItsDotOnlyWhileChosen) {
    const RECT box = MarkBox(Placed(IDC_PICTURE_RADIO));
    const int middle = (platform::ui::kCheckMarkSize - 1) / 2;
    // A square of 3 by 3 pixels around the middle, since the right and bottom ends are not
    // counted. For a mark of 13 pixels the middle is 6 and the columns are 5, 6 and 7. All nine
    // must be dark while the button is chosen.
    const RECT centre{box.left + middle - 1, box.top + middle - 1, box.left + middle + 2,
                      box.top + middle + 2};
    EXPECT_EQ(Count(Take(), centre, Dark), 9);
    ::SendMessageW(::GetDlgItem(m_dialog.m_hWnd, IDC_PICTURE_RADIO), BM_SETCHECK, BST_UNCHECKED, 0);
    EXPECT_EQ(Count(Take(), centre, Dark), 0);
}

TEST_F(DialogPicture, TextIsInkedInsideItsWindowAndClippedToIt) {
    const Picture picture = Take();
    EXPECT_GT(Count(picture, Placed(IDC_PICTURE_LABEL), Dark), 20);
    // The long label is cut at its right side: nothing lies beside it up to the grid.
    const RECT longLabel = Placed(IDC_PICTURE_LONG_LABEL);
    EXPECT_GT(Count(picture, longLabel, Dark), 40);
    // The strip runs from the label's right side to the grid's left side and 3 pixels above and
    // below the label, so text that spills over in height is found too.
    const RECT beside{longLabel.right, longLabel.top - 3, Placed(IDC_PICTURE_GRID).left,
                      longLabel.bottom + 3};
    EXPECT_EQ(Count(picture, beside, Ink), 0);
    // A label reaching past the dialog is cut at the client area: the frame stays whole.
    const RECT edgeLabel = Placed(IDC_PICTURE_EDGE_LABEL);
    // Without this the label might end inside the dialog, and the checks below would pass without
    // any clipping having taken place.
    ASSERT_GT(edgeLabel.right, Client().right);
    EXPECT_GT(
        Count(picture, RECT{edgeLabel.left, edgeLabel.top, Client().right, edgeLabel.bottom}, Dark),
        20);
    // The last column of the picture is the right border. Text drawn past the client area would
    // break its single colour in the label's rows.
    for (int y = 0; y < picture.Height(); ++y)
        EXPECT_EQ(picture.Pixel(picture.Width() - 1, y), GetSysColor(COLOR_3DSHADOW)) << y;
}

// What each kind shows of its state, found in a part of its control's rectangle.
struct Shown {
    const char* what;
    int control;
    // A plain function pointer, so the lambdas in the table cannot capture anything. Each works
    // from the control's placed rectangle alone.
    RECT (*part)(const RECT& control);
    bool dark;  // dark ink, else the highlight colour
    // When false, not one pixel of the colour may be found in the part.
    bool present;
};

TEST_F(DialogPicture, EachKindShowsWhatItHolds) {
    const Shown cases[] = {
        {"the edit's text", IDC_PICTURE_EDIT, [](const RECT& c) { return Inset(c, 1); }, true,
         true},
        {"the combo's chosen item", IDC_PICTURE_COMBO,
         [](const RECT& c) {
             return RECT{c.left + 1, c.top + 1, c.right - 20, c.top + 20};
         },
         true, true},
        {"the combo's arrow", IDC_PICTURE_COMBO,
         [](const RECT& c) {
             // The arrow's strip starts 17 pixels from the right while the item's part ends 20
             // from it, so neither case can pass on the other's ink.
             return RECT{c.right - 17, c.top + 1, c.right - 1, c.top + 20};
         },
         true, true},
        {"nothing below the closed combo", IDC_PICTURE_COMBO,
         [](const RECT& c) {
             // This strip starts 24 pixels below the top, under the field checked by the two cases
             // above, where rows of an open list would show.
             return RECT{c.left + 1, c.top + 24, c.right - 1, c.top + 48};
         },
         true, false},
        {"the list box's selected row", IDC_PICTURE_LIST,
         [](const RECT& c) {
             // The part starts 14 pixels down, where the second row, chosen with SetCurSel(1), is
             // expected.
             return RECT{c.left + 1, c.top + 14, c.right - 1, c.top + 26};
         },
         false, true},
        {"the list view's header text", IDC_PICTURE_VIEW,
         [](const RECT& c) {
             return RECT{c.left + 1, c.top + 1, c.left + 60, c.top + 20};
         },
         true, true},
        {"the list view's length cell", IDC_PICTURE_VIEW,
         [](const RECT& c) {
             // The first column is 60 pixels wide and the header about 20 high, so the second
             // column's cell in the first row starts 61 pixels right and 21 down, counting the
             // border.
             return RECT{c.left + 61, c.top + 21, c.left + 120, c.top + 36};
         },
         true, true},
        {"the tree's child row", IDC_PICTURE_TREE, TreeChildRow, true, true},
        {"the tab captions", IDC_PICTURE_TABS,
         [](const RECT& c) {
             return RECT{c.left + 1, c.top + 1, c.right - 1, c.top + 18};
         },
         true, true},
        {"the progress bar's filled half", IDC_PICTURE_PROGRESS,
         [](const RECT& c) {
             // Two pixels are kept clear of the edges and of the middle, so the border and the
             // rounding of the half do not decide the result. The empty half below does the same.
             return RECT{c.left + 2, c.top + 2, (c.left + c.right) / 2 - 2, c.bottom - 2};
         },
         false, true},
        {"the progress bar's empty half", IDC_PICTURE_PROGRESS,
         [](const RECT& c) {
             return RECT{(c.left + c.right) / 2 + 2, c.top + 2, c.right - 2, c.bottom - 2};
         },
         false, false},
        {"the grid row's caption", IDC_PICTURE_GRID,
         [](const RECT& c) {
             return RECT{c.left + 1, c.top + 1, (c.left + c.right) / 2 - 1, c.top + 19};
         },
         true, true},
        {"the grid row's value", IDC_PICTURE_GRID,
         [](const RECT& c) {
             return RECT{(c.left + c.right) / 2 + 1, c.top + 1, c.right - 1, c.top + 19};
         },
         true, true},
        {"the default button's caption", IDOK, [](const RECT& c) { return Inset(c, 1); }, true,
         true},
    };
    const Picture picture = Take();
    for (const Shown& shown : cases) {
        // Both arms of the choice need one type. Dark is a plain function and Exactly returns a
        // std::function, so Dark is wrapped first.
        const int found = Count(picture, shown.part(Placed(shown.control)),
                                shown.dark ? std::function<bool(COLORREF)>(Dark)
                                           : Exactly(GetSysColor(COLOR_HIGHLIGHT)));
        EXPECT_EQ(found > 0, shown.present) << shown.what << ": " << found;
    }
}

TEST_F(DialogPicture, ABoldTreeItemIsDrawnInHeavierInk) {
    const RECT row = TreeChildRow(Placed(IDC_PICTURE_TREE));
    const int plain = Count(Take(), row, Dark);
    // An undrawn row would make the comparison below meaningless: any ink at all would then pass
    // as heavier.
    ASSERT_GT(plain, 0);
    const HTREEITEM child = m_dialog.m_tree.GetChildItem(m_dialog.m_root);
    ASSERT_NE(child, nullptr);
    // The last argument is the mask: only the bold bit changes, and the item's other states stay
    // as they are.
    m_dialog.m_tree.SetItemState(child, TVIS_BOLD, TVIS_BOLD);
    EXPECT_GT(Count(Take(), row, Dark), plain);
}

// A bitmap of one colour, as wide as `count` images of 16 pixels.
void FillStrip(CBitmap& strip, int count, const std::vector<COLORREF>& colours) {
    // ASSERT macros return from the function they stand in, so this helper has to return void, and
    // a failure here ends the helper but not the calling test.
    ASSERT_TRUE(strip.CreateCompatibleBitmap(nullptr, 16 * count, 16));
    auto* pixels = static_cast<HBITMAP>(strip);
    // Pixels lie row by row, 16 * count to a row, and x / 16 picks the image's colour. With two
    // images, the pixel at x 20, y 3 has index 3 * 32 + 20 = 116 and takes colours[1]. The vector
    // needs at least `count` colours.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16 * count; ++x)
            pixels->pixels[static_cast<std::size_t>(y * 16 * count + x)] =
                colours[static_cast<std::size_t>(x / 16)];
}

// A report list's first cell shows its row's state image and small icon, left of its text.
TEST_F(DialogPicture, AListViewRowShowsItsStateImageAndIconFromItsImageLists) {
    const COLORREF icon = RGB(200, 0, 0);
    const COLORREF mark = RGB(0, 160, 0);
    const RECT cell = [this] {
        const RECT view = Placed(IDC_PICTURE_VIEW);
        return RECT{view.left + 1, view.top + 21, view.left + 60, view.top + 36};
    }();
    // The icon's colour must be absent before the lists are set, or finding it later would prove
    // nothing.
    EXPECT_EQ(Count(Take(), cell, Exactly(icon)), 0);
    CImageList icons;
    CImageList states;
    ASSERT_TRUE(icons.Create(16, 16, ILC_COLOR32, 1, 0));
    ASSERT_TRUE(states.Create(16, 16, ILC_COLOR32, 2, 0));
    CBitmap iconStrip;
    CBitmap stateStrip;
    FillStrip(iconStrip, 1, {icon});
    // The first image is filled with the colour passed to Add as the mask, so it is transparent
    // throughout. Only the second carries the mark.
    FillStrip(stateStrip, 2, {RGB(255, 0, 255), mark});
    ASSERT_EQ(icons.Add(&iconStrip, CLR_INVALID), 0);
    ASSERT_EQ(states.Add(&stateStrip, RGB(255, 0, 255)), 0);
    const HWND view = m_dialog.GetDlgItem(IDC_PICTURE_VIEW)->m_hWnd;
    SendMessageW(view, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(icons.m_hImageList));
    SendMessageW(view, LVM_SETIMAGELIST, LVSIL_STATE,
                 reinterpret_cast<LPARAM>(states.m_hImageList));
    LVITEMW row;
    row.mask = LVIF_IMAGE | LVIF_STATE;
    row.iImage = 0;
    row.stateMask = LVIS_STATEIMAGEMASK;
    // The macro shifts the number into bits 12 to 15, so 1 becomes 0x1000. The test expects this
    // to show the green image, the second of the strip.
    row.state = INDEXTOSTATEIMAGEMASK(1);
    SendMessageW(view, LVM_SETITEM, 0, reinterpret_cast<LPARAM>(&row));
    const Picture picture = Take();
    // An image is 16 pixels wide and the cell 15 high, so at most 240 pixels can show. The limit
    // of 100 allows for an image partly cut off or shifted.
    EXPECT_GT(Count(picture, cell, Exactly(icon)), 100);
    EXPECT_GT(Count(picture, cell, Exactly(mark)), 100);
    // The text moved right of both and is still drawn.
    EXPECT_GT(Count(picture, RECT{cell.left + 36, cell.top, cell.right, cell.bottom}, Dark), 0);
    // The image lists are local and go when this body ends, while the view lives until the
    // fixture's destructor. Taking them off first leaves the view with no handle to a destroyed
    // list.
    SendMessageW(view, LVM_SETIMAGELIST, LVSIL_SMALL, 0);
    SendMessageW(view, LVM_SETIMAGELIST, LVSIL_STATE, 0);
}

TEST_F(DialogPicture, ACollapsedTreeHidesItsChildren) {
    // Collapsing hides the row without deleting the child, so the same rectangle that held ink in
    // the other tests must now have none.
    m_dialog.m_tree.Expand(m_dialog.m_root, TVE_COLLAPSE);
    EXPECT_EQ(Count(Take(), TreeChildRow(Placed(IDC_PICTURE_TREE)), Dark), 0);
}

TEST_F(DialogPicture, ThePngReadByAnIndependentDecoderGivesTheSamePixels) {
    const kest::testing::TempFolder folder;
    const Picture picture = Take();
    const std::string path = (folder / "all.png").string();
    std::wstring error;
    ASSERT_TRUE(platform::ui::WritePng(path, picture, error)) << platform::WideToUtf8(error);
    // The script's output is expected to be the width and height on one line, then the raw bytes
    // of the pixels in the same order as Picture::Bytes. The test needs Python at this path.
    const kest::testing::ProgramResult decoded = kest::testing::RunProgram(
        {"/usr/bin/python3", std::string(KEST_TEST_DATA) + "/png_pixels.py", path});
    ASSERT_EQ(decoded.exitCode, 0) << decoded.errors;
    const std::string size =
        std::to_string(picture.Width()) + " " + std::to_string(picture.Height()) + "\n";
    // Checking the size line first also ensures that the output is long enough for the second
    // substr.
    ASSERT_EQ(decoded.output.substr(0, size.size()), size);
    const std::string pixels(picture.Bytes().begin(), picture.Bytes().end());
    // Comparing inside EXPECT_TRUE keeps a failure from printing both pixel dumps in full.
    EXPECT_TRUE(decoded.output.substr(size.size()) == pixels);
}

TEST_F(DialogPicture, AFailedWriteSaysWhyAndLeavesNoHalfFile) {
    const Picture picture = Take();
    std::wstring error;
    // On Linux, /dev/full can be opened but refuses each write for lack of space, so this reaches
    // the failure of writing rather than of opening.
    EXPECT_FALSE(platform::ui::WritePng("/dev/full", picture, error));
    EXPECT_NE(error.find(L"/dev/full"), std::wstring::npos);

    const kest::testing::TempFolder folder;
    const std::string path = (folder / "old.png").string();
    ASSERT_TRUE(platform::ui::WritePng(path, Picture(2, 2, RGB(1, 2, 3)), error));
    const auto oldSize = std::filesystem::file_size(path);
    {
        // The small picture's file fits and the dialog's far larger one does not, so the write
        // stops partway. The inner block ends the limit before the results are read.
        const kest::testing::FileSizeLimit limit(oldSize + 16);
        // The first failure left its text in the variable. Clearing it makes the check below prove
        // that this failure reports too.
        error.clear();
        EXPECT_FALSE(platform::ui::WritePng(path, picture, error));
    }
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(std::filesystem::file_size(path), oldSize);
    // One entry means that only the old file remains, with no partly written one beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(DialogPictureName, NumbersFirstAndKeepsOnlyWhatAFileNameCarries) {
    // Numbers are padded to two digits but not cut, so 7 gives 07 and 123 stays whole. Each
    // character a file name cannot carry becomes one underscore: a:b*c? turns into a_b_c_. Spaces
    // and Cyrillic letters stay.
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
    // The folder does not exist yet; setting it has to create it.
    ASSERT_TRUE(platform::ui::SetDialogPictureFolder(pictures.string(), error));
    EXPECT_EQ(AllKindsDialog().DoModal(), IDCANCEL);
    EXPECT_EQ(AllKindsDialog().DoModal(), IDCANCEL);
    ASSERT_TRUE(platform::ui::SetDialogPictureFolder("", error));
    // Shown after the folder was reset, so this third dialog must leave no file.
    EXPECT_EQ(AllKindsDialog().DoModal(), IDCANCEL);
    std::vector<std::string> written;
    for (const auto& entry : std::filesystem::directory_iterator(pictures))
        written.push_back(entry.path().filename().string());
    // A directory is listed in no particular order, so the names are sorted before they are
    // compared.
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, (std::vector<std::string>{"01-ALL_KINDS.png", "02-ALL_KINDS.png"}));
    std::string bytes;
    ASSERT_TRUE(platform::ReadWholeFile((pictures / "01-ALL_KINDS.png").string(), bytes, error));
    // The fixture's dialog is of the same class and filled in the same way, so its picture must
    // encode to the very same bytes. State that differs between a modal and a modeless dialog
    // would break this.
    EXPECT_EQ(bytes, platform::ui::EncodePng(Take()));
}

TEST(DialogPictureFolder, APropertySheetShownIsWrittenAsTheSheet) {
    const kest::testing::TempFolder folder;
    std::wstring error;
    ASSERT_TRUE(platform::ui::SetDialogPictureFolder(folder.Path().string(), error));
    CPropertyPage shown(IDD_PICTURE_PAGE);
    CPropertySheet sheet(L"Settings");
    sheet.AddPage(&shown);
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    ASSERT_TRUE(platform::ui::SetDialogPictureFolder("", error));
    std::string bytes;
    // The sheet's file is named "sheet", not by its caption. The number is 01 again, so setting a
    // folder has to restart the count when tests share a process.
    ASSERT_TRUE(platform::ReadWholeFile((folder / "01-sheet.png").string(), bytes, error));
    // Bytes 1 to 3 of a PNG file's signature are the letters PNG, after one byte that is not text.
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
}

// Boxes and file dialogs have no template: their pictures are laid out as the system lays
// them out, one each as they appear, named by their captions; a modeless dialog is pictured
// as it opens.
TEST(DialogPictureFolder, BoxesFileDialogsAndModelessDialogsShownAreWrittenToo) {
    // This test has no fixture, so it resets the interactions itself. The boxes and dialogs below
    // are then answered at once: Yes for the question, Cancel for the file dialog, OK for the
    // notice.
    platform::Interaction::instance().Reset();
    const kest::testing::TempFolder folder;
    std::wstring error;
    ASSERT_TRUE(platform::ui::SetDialogPictureFolder(folder.Path().string(), error));
    EXPECT_EQ(MessageBoxW(nullptr, L"Удалить участок?", L"Сеть", MB_YESNO), IDYES);
    CFileDialog open(TRUE, L"dxf", L"план.dxf", 0, L"Чертежи (*.dxf)|*.dxf|Все файлы|*.*||");
    EXPECT_EQ(open.DoModal(), IDCANCEL);
    AllKindsDialog modeless;
    ASSERT_TRUE(modeless.Create(kDialog));
    ASSERT_TRUE(platform::ui::SetDialogPictureFolder("", error));
    // This box appears after the folder was reset and must not become a fourth picture.
    EXPECT_EQ(MessageBoxW(nullptr, L"Не записано", L"Сеть", MB_OK), IDOK);
    modeless.DestroyWindow();
    std::vector<std::string> written;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        written.push_back(entry.path().filename().string());
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written,
              (std::vector<std::string>{"01-Сеть.png", "02-Open.png", "03-ALL_KINDS.png"}));
    std::string bytes;
    ASSERT_TRUE(platform::ReadWholeFile((folder / "01-Сеть.png").string(), bytes, error));
    EXPECT_EQ(bytes, platform::ui::EncodePng(platform::ui::PictureOfMessageBox(
                         {L"Удалить участок?", L"Сеть", MB_YESNO, 0, {}})));
    platform::Interaction::instance().Reset();
}

TEST(PathDialogPicture, ListsTheFoldersThenTheFilesOfTheFirstTypeInTheInitialNamesFolder) {
    const kest::testing::TempFolder folder;
    // The files are made out of order, and one has another extension, so the expected list shows
    // both the sorting and the filter at work.
    for (const char* file : {"б.dxf", "а.dxf", "заметки.txt"})
        kest::testing::WriteBytes(folder / file, "");
    std::filesystem::create_directories(folder / "Проект");
    // The file named here does not exist. Only its folder counts, and that is what gets listed.
    const std::wstring initial = platform::Utf8ToWide((folder / "план.dxf").string());
    const std::wstring filter = L"Чертежи (*.dxf;*.dwg)|*.dxf;*.dwg|Все файлы|*.*||";
    using Kind = platform::PathDialogKind;
    // The filter's first type allows dxf and dwg, so the text file is left out although the second
    // type would show it.
    EXPECT_EQ(platform::ui::PathDialogEntries({Kind::Open, L"", filter, L"dxf", initial}),
              (std::vector<std::wstring>{L"Проект", L"а.dxf", L"б.dxf"}));
    // A dialog that picks a folder lists folders alone.
    EXPECT_EQ(platform::ui::PathDialogEntries({Kind::Folder, L"", L"", L"", initial}),
              std::vector<std::wstring>{L"Проект"});
    // A folder that is not there lists nothing.
    EXPECT_TRUE(
        platform::ui::PathDialogEntries({Kind::Open, L"", filter, L"dxf", initial + L"/x/y.dxf"})
            .empty());
}

TEST(BoxPicture, TheBoxIsWideEnoughForItsButtonsAndWrapsALongText) {
    const auto box = [](const std::wstring& text, UINT type) {
        return platform::ui::PictureOfMessageBox({text, L"Сеть", type, 0, {}});
    };
    const Picture one = box(L"Готово", MB_OK);
    const Picture three = box(L"Готово", MB_YESNOCANCEL);
    EXPECT_GT(three.Width(), one.Width());
    // Three words of 40 letters are too long for one line but can break at the spaces, so the box
    // has to grow in height.
    const Picture wrapped =
        box(std::wstring(40, L'ж') + L" " + std::wstring(40, L'ж') + L" " + std::wstring(40, L'ж'),
            MB_OK);
    EXPECT_GT(wrapped.Height(), one.Height());
    // The text stands on white above the face that holds the buttons.
    EXPECT_EQ(one.Pixel(5, one.Height() / 3), RGB(255, 255, 255));
    EXPECT_EQ(one.Pixel(5, one.Height() - 5), GetSysColor(COLOR_BTNFACE));
}

// Counts over the whole picture, frame and buttons included, so it suits only colours that the
// rest of the box does not use.
int PixelsOf(const Picture& picture, COLORREF colour) {
    int count = 0;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) count += picture.Pixel(x, y) == colour ? 1 : 0;
    return count;
}

TEST(BoxPicture, TheIconOfTheBoxsTypeStandsLeftOfItsText) {
    constexpr COLORREF kErrorRed = RGB(0xD3, 0x2F, 0x2F);
    constexpr COLORREF kWarningYellow = RGB(0xF9, 0xC8, 0x0E);
    const auto box = [](UINT type) {
        return platform::ui::PictureOfMessageBox({L"Готово", L"Сеть", type, 0, {}});
    };
    const Picture plain = box(MB_OK);
    const Picture error = box(MB_OK | MB_ICONERROR);
    const Picture warning = box(MB_OK | MB_ICONWARNING);
    EXPECT_EQ(PixelsOf(plain, kErrorRed), 0);
    // A full disc 32 pixels across covers about 804 pixels. Asking for 400 leaves room for the
    // sign drawn on it and for blended edges.
    EXPECT_GT(PixelsOf(error, kErrorRed), 400) << "a disc of 32 pixels across";
    EXPECT_EQ(PixelsOf(error, kWarningYellow), 0);
    EXPECT_GT(PixelsOf(warning, kWarningYellow), 200);
    EXPECT_GT(error.Width(), plain.Width()) << "the text moves right of the icon";
}

TEST(BoxPicture, AButtonTheApplicationRelabelsIsPicturedWithItsNewCaption) {
    // Encoded bytes are compared so that two pictures differ if a single pixel does.
    const auto box = [](std::vector<std::pair<int, std::wstring>> relabelled) {
        return platform::ui::EncodePng(platform::ui::PictureOfMessageBox(
            {L"Разрез есть", L"Сеть", MB_YESNO, 0, std::move(relabelled)}));
    };
    EXPECT_NE(box({{IDYES, L"Изменить"}}), box({}));
    EXPECT_EQ(box({{IDYES, L"Yes"}}), box({})) << "the same caption gives the same picture";
}

TEST(DialogPictureFolder, AFolderThatCannotBeMadeIsRefusedWithItsName) {
    std::wstring error;
    // /dev/null is not a directory, so no folder can be made below it, whatever rights the test
    // runs with.
    EXPECT_FALSE(platform::ui::SetDialogPictureFolder("/dev/null/pictures", error));
    EXPECT_NE(error.find(L"/dev/null/pictures"), std::wstring::npos);
    // The refused path must not be kept, or dialogs shown later would try to write there.
    EXPECT_TRUE(platform::ui::DialogPictureFolder().empty());
}

}  // namespace
