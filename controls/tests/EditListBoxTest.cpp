/*
 * Checks the button bar that goes with editable lists, the lists that own such a bar, and small
 * helpers for locking, disabling and selecting. Most tests attach a control to a child of a host
 * dialog, let Initialize build the bar, then press buttons and read the commands the host
 * recorded. Other tests compare positions, tips, icon pixels and painted colours. The bar serves a
 * list under the list's own id, or stands alone under its own.
 */
#include <utility>
#include <vector>

#include "controls/ControlsModule.h"
#include "controls/EditListBox.h"
#include "controls/tests/HostWindow.h"
#include "platform/base/modules/BinaryResources.h"

namespace kest::controls {
namespace {

constexpr UINT kBarDialog = IDD_BAR_HOST;
constexpr int kListBox = IDC_BAR_LIST_BOX;
constexpr int kListView = IDC_BAR_LIST_VIEW;

// A dialog that records every command it gets: (id, code).
class CommandHost : public CDialog {
public:
    std::vector<std::pair<int, int>> commands;

protected:
    // The command is recorded before the base class handles it, and the base's answer is returned,
    // so recording does not alter the routing.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        commands.emplace_back(LOWORD(wParam), HIWORD(wParam));
        return CDialog::OnCommand(wParam, lParam);
    }
};

class EditListBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ui::ClearMessageQueue();
        ASSERT_TRUE(m_host.Create(kBarDialog));
    }
    void TearDown() override { m_host.DestroyWindow(); }
    // Tells both which buttons the bar has and in which order they stand. A button without a
    // window is left out, and the rest are sorted by their left edge in screen coordinates.
    static std::vector<UINT> ButtonIdsLeftToRight(CEditListBoxToolBar& bar) {
        std::vector<std::pair<LONG, UINT>> placed;
        for (CMFCButton* button : {&bar.GetNewButton(), &bar.GetDeleteButton(), &bar.GetUpButton(),
                                   &bar.GetDownButton()}) {
            if (button->m_hWnd == nullptr) continue;
            CRect rect;
            button->GetWindowRect(&rect);
            placed.emplace_back(rect.left, static_cast<UINT>(button->GetDlgCtrlID()));
        }
        std::sort(placed.begin(), placed.end());
        std::vector<UINT> ids;
        for (const auto& [left, id] : placed) ids.push_back(id);
        return ids;
    }
    static void Press(CMFCButton& button) { platform::ui::Click(button.m_hWnd, POINT{2, 2}); }

    CommandHost m_host;
};

TEST_F(EditListBoxTest, TheLibraryCarriesItsTextsAndBitmaps) {
    for (const auto& [id, text] : {std::pair<UINT, const wchar_t*>{102, L"Создать..."},
                                   {103, L"Удалить"},
                                   {104, L"Вверх"},
                                   {105, L"Вниз"}}) {
        CString loaded;
        // The strings are loaded from the module of the controls, not from the test program, so
        // this fails if the library is built without its resources.
        EXPECT_TRUE(loaded.LoadString(ControlsModule(), id)) << id;
        EXPECT_EQ(loaded, text);
    }
    CBitmap bar;
    // The CBitmap owns the attached handle and deletes it when the test ends.
    bar.Attach(LoadImageW(ControlsModule(), MAKEINTRESOURCEW(kBarBitmap), IMAGE_BITMAP, 0, 0,
                          LR_CREATEDIBSECTION));
    BITMAP description;
    ASSERT_NE(bar.GetBitmap(&description), 0);
    EXPECT_EQ(description.bmWidth, 56);
    EXPECT_EQ(description.bmHeight, 12);
}

TEST_F(EditListBoxTest, AnEditListBoxGetsABarWithNewDeleteAndEditAtItsRightEnd) {
    CEditListBox list;
    list.SubclassDlgItem(kListBox, &m_host);
    // The place is noted before Initialize, because that call shrinks the list to make room for
    // the bar.
    CRect placed;
    list.GetWindowRect(&placed);
    list.SetCaption(L"Трубы");
    list.Initialize();
    CEditListBoxToolBar& bar = list.ToolBar();
    ASSERT_NE(bar.m_hWnd, nullptr);
    EXPECT_EQ(bar.GetDlgCtrlID(), 200);
    // The bar takes the top of the list's place, the list the rest.
    CRect barRect;
    bar.GetWindowRect(&barRect);
    // The bar is 22 + 2 = 24 high and as wide as the list was. The list loses those 24 at its top
    // and keeps its bottom edge, so the two together fill the old place.
    EXPECT_EQ(barRect, CRect(placed.left, placed.top, placed.right, placed.top + 22 + 2));
    CRect listRect;
    list.GetWindowRect(&listRect);
    EXPECT_EQ(listRect, CRect(placed.left, placed.top + 24, placed.right, placed.bottom));
    // In this list the Up button serves as the edit button, with id 101 and a tip of its own. The
    // Down button has no window and so is missing from the ids.
    EXPECT_EQ(ButtonIdsLeftToRight(bar), (std::vector<UINT>{102, 103, 101}));
    CRect edit;
    bar.GetUpButton().GetWindowRect(&edit);
    // The edit button stands flush with the right end of the bar.
    EXPECT_EQ(edit.right, barRect.right);
    EXPECT_EQ(edit.Width(), 22);
    CString tip;
    bar.GetTooltipControl().GetText(tip, &bar.GetUpButton());
    EXPECT_EQ(tip, L"Редактировать");
    bar.GetTooltipControl().GetText(tip, &bar.GetNewButton());
    EXPECT_EQ(tip, L"Создать...");

    Press(bar.GetNewButton());
    Press(bar.GetDeleteButton());
    Press(bar.GetUpButton());
    // The commands carry the list's id and not the bar's 200, so the owner sees them as coming
    // from the list: 1026 for new, 1027 for delete, 1025 for edit.
    const std::vector<std::pair<int, int>> expected{
        {kListBox, 1026}, {kListBox, 1027}, {kListBox, 1025}};
    std::vector<std::pair<int, int>> fromList;
    // The host records commands from its other children as well, so the comparison keeps those
    // with the list's id, in the order they came.
    for (const auto& command : m_host.commands)
        if (command.first == kListBox) fromList.push_back(command);
    EXPECT_EQ(fromList, expected);
}

TEST_F(EditListBoxTest, TheButtonsShowTheirImages) {
    CEditListBox list;
    list.SubclassDlgItem(kListBox, &m_host);
    list.Initialize();
    // Samples the pixel at x 6, y 5 of the button's icon, where the three glyphs differ in colour.
    // CLR_INVALID means that the button has no image, but it is also the value of a transparent
    // pixel.
    auto glyph = [](CMFCButton& button) {
        const auto* icon = static_cast<const KestIcon*>(button.GetImage());
        return icon != nullptr ? icon->pixels[static_cast<std::size_t>(5 * icon->width + 6)]
                               : CLR_INVALID;
    };
    EXPECT_EQ(glyph(list.ToolBar().GetNewButton()), RGB(0, 128, 0));
    EXPECT_EQ(glyph(list.ToolBar().GetDeleteButton()), RGB(192, 0, 0));
    EXPECT_EQ(glyph(list.ToolBar().GetUpButton()), RGB(160, 120, 0));
    const auto* icon = static_cast<const KestIcon*>(list.ToolBar().GetNewButton().GetImage());
    EXPECT_EQ(icon->pixels[0], CLR_INVALID);  // the magenta background is transparent
}

TEST_F(EditListBoxTest, ASelectListGetsNewAndDeleteOnly) {
    // Constructed with false, the list gets a bar without the edit button.
    CXTPEditListCtrl list(false);
    list.SubclassDlgItem(kListView, &m_host);
    list.Initialize();
    EXPECT_EQ(ButtonIdsLeftToRight(list.ToolBar()), (std::vector<UINT>{102, 103}));
    // SetTips takes three texts although this list has two buttons; the second belongs to delete.
    list.SetTips(L"Добавить трубу", L"Убрать трубу", L"нет");
    CString tip;
    list.ToolBar().GetTooltipControl().GetText(tip, &list.ToolBar().GetDeleteButton());
    EXPECT_EQ(tip, L"Убрать трубу");
    Press(list.ToolBar().GetNewButton());
    ASSERT_FALSE(m_host.commands.empty());
    EXPECT_EQ(m_host.commands.back(), (std::pair<int, int>{kListView, 1026}));
}

TEST_F(EditListBoxTest, ABareBarSendsItsOwnCodesAndStopsWhenEditingIsOff) {
    CEditListBoxToolBar bar;
    // No list is attached here, so the bar reports under its own id, 300, and Initialize(true)
    // gives it the full set of four buttons.
    ASSERT_TRUE(bar.CreateEx(0, L"Static", L"", WS_CHILD | WS_VISIBLE, CRect(0, 360, 200, 384),
                             &m_host, 300));
    bar.Initialize(true);
    EXPECT_EQ(ButtonIdsLeftToRight(bar), (std::vector<UINT>{102, 103, 104, 105}));
    Press(bar.GetUpButton());
    Press(bar.GetDownButton());
    // The last command comes from the Down button, which has the code 1029.
    EXPECT_EQ(m_host.commands.back(), (std::pair<int, int>{300, 1029}));
    // Commands recorded so far are skipped by starting the count here; after editing is switched
    // off, a press must add none with the bar's id.
    const std::size_t before = m_host.commands.size();
    bar.EnableEdit(false);
    Press(bar.GetNewButton());
    std::size_t fromBar = 0;
    for (std::size_t i = before; i < m_host.commands.size(); ++i)
        fromBar += m_host.commands[i].first == 300;
    EXPECT_EQ(fromBar, 0u);
}

TEST_F(EditListBoxTest, ADisabledBarGreysItsCaptionAndItsButtons) {
    CEditListBoxToolBar bar;
    ASSERT_TRUE(bar.CreateEx(0, L"Static", L"Список", WS_CHILD | WS_VISIBLE,
                             CRect(0, 360, 200, 384), &m_host, 300));
    bar.Initialize(true);
    bar.SendMessage(WM_PAINT);
    // Takes the first text of the last recorded paint as the caption, and gives CLR_INVALID when
    // no text was drawn. The bar must be painted again before each call, or the colour is that of
    // the earlier state.
    auto captionColour = [&bar] {
        for (const auto& drawn : platform::ui::LastPaint(bar.m_hWnd))
            if (drawn.kind == platform::ui::DrawnItem::Text) return drawn.textColor;
        return CLR_INVALID;
    };
    EXPECT_EQ(captionColour(), RGB(0, 0, 0));
    // The bar passes its own disabled state on to its buttons, and below its hidden state as well.
    bar.EnableWindow(FALSE);
    EXPECT_FALSE(bar.GetNewButton().IsWindowEnabled());
    EXPECT_FALSE(bar.GetDownButton().IsWindowEnabled());
    bar.SendMessage(WM_PAINT);
    EXPECT_EQ(captionColour(), RGB(192, 192, 192));
    bar.ShowWindow(SW_HIDE);
    // The button's own style bit is read because IsWindowVisible also depends on the parent
    // windows and would not show that the button itself was hidden.
    EXPECT_EQ(bar.GetNewButton().GetStyle() & WS_VISIBLE, 0u);
}

TEST_F(EditListBoxTest, ListColumnsKeepTheirMinimumAndHiddenColumnsStayHidden) {
    CXTPEditListCtrl list;
    list.SubclassDlgItem(kListView, &m_host);
    list.SetMinColumnWidth(40);
    list.InsertColumn(0, L"A", 0, 80);
    list.InsertColumn(1, L"B", 0, 0);
    HWND header = list.GetHeaderCtrl()->m_hWnd;
    platform::ui::DragHeaderDivider(header, 0, 10);
    // A drag to 10 is held at the minimum of 40. Column 1 was inserted with width 0 and counts as
    // hidden, so it stays at 0 even though 60 is above the minimum.
    EXPECT_EQ(list.GetColumnWidth(0), 40);
    platform::ui::DragHeaderDivider(header, 1, 60);
    EXPECT_EQ(list.GetColumnWidth(1), 0);
}

TEST_F(EditListBoxTest, GuardsDisableAndLockForTheirLifetime) {
    CWnd* listBox = m_host.GetDlgItem(kListBox);
    {
        // Both guards act from construction to the end of this block, where the window is enabled
        // and unlocked again.
        CWndDisabler disabler(listBox);
        CWndUpdateLocker locker(listBox);
        EXPECT_FALSE(listBox->IsWindowEnabled());
        EXPECT_EQ(platform::ui::LockedWindow(), listBox->m_hWnd);
        // Windows lets one window be locked at a time, so a second lock fails while the guard
        // holds the first.
        EXPECT_FALSE(::LockWindowUpdate(m_host.m_hWnd));
    }
    EXPECT_TRUE(listBox->IsWindowEnabled());
    EXPECT_EQ(platform::ui::LockedWindow(), nullptr);
    // A guard may be given no window; it must construct and end without touching one.
    CWndDisabler nothing(nullptr);
}

TEST_F(EditListBoxTest, SelectionHelpers) {
    CListBox list;
    list.SubclassDlgItem(kListBox, &m_host);
    for (const wchar_t* text : {L"DN 50", L"DN 80", L"dn 80"}) list.AddString(text);
    // The comparison respects case: "DN 80" at index 1 is passed over and "dn 80" at index 2 is
    // selected.
    EXPECT_EQ(SelectLBItem(list, CString(L"dn 80")), 2);
    // A text that is not found gives -1 and leaves the selection at 2.
    EXPECT_EQ(SelectLBItem(list, CString(L"DN 100")), -1);
    EXPECT_EQ(list.GetCurSel(), 2);
    int index = 10;
    // The index is passed by reference. As 10 is beyond the three items, the selection stays and
    // the variable is set to the current index, 2.
    SelectLBItem(list, index);
    EXPECT_EQ(index, 2);
    index = 0;
    SelectLBItem(list, index);
    EXPECT_EQ(list.GetCurSel(), 0);

    CListCtrl view;
    view.SubclassDlgItem(kListView, &m_host);
    view.InsertColumn(0, L"Name", 0, 80);
    view.InsertColumn(1, L"Size", 0, 80);
    for (const wchar_t* text : {L"a", L"b"})
        view.SetItemText(view.InsertItem(view.GetItemCount(), text), 1, text);
    // With no matching row nothing gets selected; with a match the row becomes both selected and
    // focused.
    SelectLVItem(view, 1, L"z");
    EXPECT_EQ(view.GetSelectedCount(), 0u);
    SelectLVItem(view, 1, L"b");
    EXPECT_EQ(view.GetNextItem(-1, LVNI_SELECTED | LVNI_FOCUSED), 1);
}

}  // namespace
}  // namespace kest::controls
