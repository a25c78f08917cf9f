/*
 * Tests an edit box and a drop-down list that serve as editors over a list's cells, here placed in
 * a small dialog. A test creates one editor hidden, opens it with a text, sends keys or clicks,
 * then checks the text, the visibility, the focus and what the parent was told. Both editors use
 * the same id, so the dialog tells their kill-focus notices apart by notification code.
 */
#include "controls/ItemEditors.h"
#include "controls/tests/HostWindow.h"

namespace kest::controls {
namespace {

using testing::HostWindowTest;
using testing::kFirstEdit;

// Counts the kill-focus notices of the editor (id 1) that reach its parent.
class EditorHost : public CDialog {
public:
    int editEnds = 0;
    int comboEnds = 0;

protected:
    afx_msg void OnEditEnd() { ++editEnds; }
    afx_msg void OnComboEnd() { ++comboEnds; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(EditorHost, CDialog)
ON_CONTROL(EN_KILLFOCUS, kEditorId, OnEditEnd)
ON_CONTROL(CBN_KILLFOCUS, kEditorId, OnComboEnd)
END_MESSAGE_MAP()

class ItemEditorsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Interaction::instance().Reset();
        platform::ui::ClearMessageQueue();
        ASSERT_TRUE(m_host.Create(IDD_EDITOR_HOST));
    }
    void TearDown() override {
        // The editors go before their parent. A test makes only one of them, so the other call
        // finds no window to destroy.
        m_edit.DestroyWindow();
        m_combo.DestroyWindow();
        m_host.DestroyWindow();
        platform::ui::ClearMessageQueue();
    }
    void MakeEdit() {
        ASSERT_TRUE(m_edit.Create(WS_CHILD | WS_BORDER | ES_AUTOHSCROLL, CRect(0, 0, 80, 20),
                                  &m_host, kEditorId));
    }
    void MakeCombo() {
        ASSERT_TRUE(
            m_combo.Create(WS_CHILD | CBS_DROPDOWNLIST, CRect(0, 0, 80, 20), &m_host, kEditorId));
        // The Down key follows this insertion order: Steel leads to Copper, and Copper to Plastic.
        for (const wchar_t* text : {L"Steel", L"Copper", L"Plastic"}) m_combo.AddString(text);
    }
    // As the list opens an editor over a cell.
    static void Open(CBaseItemEditor& editor, const wchar_t* text) {
        // A disabled window can't take the focus, so SetFocus comes last, when the text is already
        // in place.
        CWnd* window = editor.GetWnd();
        window->ShowWindow(SW_SHOW);
        window->EnableWindow(TRUE);
        editor.SetString(text);
        window->SetFocus();
    }
    HWND Other() const { return ::GetDlgItem(m_host.m_hWnd, static_cast<int>(kFirstEdit)); }

    EditorHost m_host;
    CEditItem m_edit;
    CComboItem m_combo;
};

TEST_F(ItemEditorsTest, EscapeInTheEditBoxPutsTheGivenTextBack) {
    MakeEdit();
    Open(m_edit, L"DN 100");
    // The x replaces the whole given text instead of being added to it.
    platform::ui::TypeText(L"x");
    EXPECT_EQ(m_edit.GetString(), L"x");
    platform::ui::PressKey(VK_ESCAPE);
    EXPECT_EQ(m_edit.GetString(), L"DN 100");
    EXPECT_FALSE(m_edit.IsWindowVisible());
    EXPECT_EQ(m_edit.SendMessage(WM_GETDLGCODE), DLGC_WANTALLKEYS);
}

TEST_F(ItemEditorsTest, EnterKeepsTheTypedTextAndALossOfFocusTellsTheParent) {
    MakeEdit();
    Open(m_edit, L"a");
    platform::ui::TypeText(L"b");
    platform::ui::PressKey(VK_RETURN);
    EXPECT_FALSE(m_edit.IsWindowVisible());
    EXPECT_EQ(m_edit.GetString(), L"b");
    platform::ui::Click(Other(), POINT{2, 2});
    EXPECT_EQ(m_host.editEnds, 1);
    // The focus ends on the dialog, not on the edit that was clicked.
    EXPECT_EQ(::GetFocus(), m_host.m_hWnd);
}

TEST_F(ItemEditorsTest, TabInTheEditBoxHidesItAndGoesToTheParent) {
    MakeEdit();
    Open(m_edit, L"a");
    m_edit.SendMessage(WM_CHAR, 9, 0);
    EXPECT_FALSE(m_edit.IsWindowVisible());
    MSG posted;
    // The editor hands the tab on as a posted key-down message, and 9 is also the key code of Tab.
    ASSERT_TRUE(PeekMessageW(&posted, m_host.m_hWnd, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE));
    EXPECT_EQ(posted.wParam, 9u);
    EXPECT_EQ(posted.lParam, 0);
}

TEST_F(ItemEditorsTest, ARefusedLossOfFocusKeepsTheEditorOnce) {
    MakeEdit();
    Open(m_edit, L"a");
    // One attempt uses up the refusal: the first click returns the focus without a notice, the
    // second hides the editor and sends one.
    m_edit.SetCanKillfocus(false);
    platform::ui::Click(Other(), POINT{2, 2});
    EXPECT_TRUE(m_edit.IsWindowVisible());
    EXPECT_EQ(::GetFocus(), m_edit.m_hWnd);
    EXPECT_EQ(m_host.editEnds, 0);
    platform::ui::Click(Other(), POINT{2, 2});
    EXPECT_FALSE(m_edit.IsWindowVisible());
    EXPECT_EQ(m_host.editEnds, 1);
}

TEST_F(ItemEditorsTest, ComboSelectsTheExactItemAndCommitsOnEnter) {
    MakeCombo();
    // The lookup ignores case, and GetString gives the list's spelling, not the one passed in.
    Open(m_combo, L"copper");
    EXPECT_EQ(m_combo.GetString(), L"Copper");
    platform::ui::PressKey(VK_DOWN);
    EXPECT_EQ(m_combo.GetString(), L"Plastic");
    platform::ui::PressKey(VK_RETURN);
    EXPECT_FALSE(m_combo.IsWindowVisible());
    EXPECT_EQ(::GetFocus(), m_host.m_hWnd);
    EXPECT_EQ(m_host.comboEnds, 1);
    EXPECT_EQ(m_combo.GetString(), L"Plastic");
}

TEST_F(ItemEditorsTest, EscapeInTheComboRestoresTheSelection) {
    MakeCombo();
    Open(m_combo, L"Steel");
    platform::ui::PressKey(VK_DOWN);
    platform::ui::PressKey(VK_ESCAPE);
    EXPECT_EQ(m_combo.GetString(), L"Steel");
    EXPECT_FALSE(m_combo.IsWindowVisible());
}

TEST_F(ItemEditorsTest, TabInTheComboStaysAndUnknownTextsSelectNothing) {
    MakeCombo();
    Open(m_combo, L"Lead");
    EXPECT_EQ(m_combo.GetString(), L"");
    EXPECT_EQ(m_combo.GetCurSel(), CB_ERR);
    // Unlike the edit box, the combo swallows the tab: it stays open and posts nothing to the
    // dialog.
    m_combo.SendMessage(WM_CHAR, 9, 0);
    EXPECT_TRUE(m_combo.IsWindowVisible());
    MSG posted;
    EXPECT_FALSE(PeekMessageW(&posted, m_host.m_hWnd, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE));
}

}  // namespace
}  // namespace kest::controls
