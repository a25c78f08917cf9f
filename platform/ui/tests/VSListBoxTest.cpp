/*
 * Tests an editable list with its row of buttons: entries are added, renamed, moved, deleted and
 * browsed through button clicks, the mouse, keys and a script answer. A subclass writes its hooks
 * into a log as a word and an index, and the tests compare that log with the texts and data left
 * in the list, which fixes the order of the hooks as well as their effect. Tests clear the log
 * before the step they measure. The last test lets the same list take over a list box from a
 * dialog template.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/ui/answers/ControlAnswer.h"
#include "platform/ui/controls/EditBrowse.h"
#include "platform/ui/controls/VSListBox.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/tests/dialogs/bases.h"
#include "platform/ui/windows/Keyboard.h"

namespace {

// A list that logs its hooks and may refuse removals.
class LoggingList : public CVSListBox {
public:
    // One line per hook, such as "remove 4", in the order the hooks were called.
    std::vector<std::wstring> log;
    bool refuseRemoval = false;

    // The return value is the veto: FALSE keeps the entry, and RemoveItem is then not called.
    BOOL OnBeforeRemoveItem(int index) override {
        Log(L"before remove", index);
        return !refuseRemoval;
    }
    // Logs before calling the base, so "remove" stands ahead of the selection change that the
    // removal brings about. Without the base call the entry would stay.
    BOOL RemoveItem(int index) override {
        Log(L"remove", index);
        return CVSListBox::RemoveItem(index);
    }
    void OnAfterAddItem(int index) override { Log(L"added", index); }
    void OnAfterRenameItem(int index) override { Log(L"renamed", index); }
    void OnAfterMoveItemUp(int index) override { Log(L"up", index); }
    void OnAfterMoveItemDown(int index) override { Log(L"down", index); }
    // The index is read at the moment of the call, so the log shows the selection as it is after
    // the change.
    void OnSelectionChanged() override { Log(L"selection", GetSelItem()); }
    void OnBrowse() override { Log(L"browse", GetEditedItem()); }

    std::vector<std::wstring> Texts() const {
        std::vector<std::wstring> texts;
        for (int i = 0; i < GetCount(); ++i) texts.push_back(GetItemText(i).str());
        return texts;
    }

private:
    void Log(const wchar_t* what, int index) {
        log.push_back(std::wstring(what) + L" " + std::to_wstring(index));
    }
};

// Gives each test a visible list with the four standard buttons and three entries. The data 11, 22
// and 33 differ from the indexes, so data that fails to travel with its entry shows up.
class VSListBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE,
                                    CRect(0, 0, 300, 300), nullptr, 0));
        ASSERT_TRUE(list.Create(L"Грунты", WS_CHILD | WS_VISIBLE, CRect(10, 10, 210, 210), &parent,
                                IDC_GROUNDS_LIST));
        ASSERT_TRUE(list.SetStandardButtons());
        list.AddItem(L"Clay", 11);
        list.AddItem(L"Sand", 22);
        list.AddItem(L"Peat", 33);
        // Drops whatever the set-up logged, so that each test starts with an empty log.
        list.log.clear();
    }
    void TearDown() override { parent.DestroyWindow(); }

    void Press(UINT button) {
        ::SendMessageW(::GetDlgItem(list.m_hWnd, static_cast<int>(button)), BM_CLICK, 0, 0);
    }
    // A point inside the entry, in the inner list's coordinates.
    POINT EntryPoint(int index) const {
        // The label rectangle is used, because it is the text that a click or double click has to
        // hit.
        RECT rect;
        dynamic_cast<CListCtrl&>(*CWnd::FromHandle(list.GetListHwnd()))
            .GetItemRect(index, &rect, LVIR_LABEL);
        return POINT{rect.left + 2, rect.top + 2};
    }
    // The editor is the child with id 1 of the inner list, not of the box. The result is
    // dereferenced at once, so that child must exist; after an edit it is only hidden.
    CWnd& Editor() const { return *CWnd::FromHandle(::GetDlgItem(list.GetListHwnd(), 1)); }
    std::vector<DWORD_PTR> Data() const {
        std::vector<DWORD_PTR> data;
        for (int i = 0; i < list.GetCount(); ++i) data.push_back(list.GetItemData(i));
        return data;
    }

    CWnd parent;
    LoggingList list;
};

TEST_F(VSListBoxTest, TheMaskChoosesTheButtonsInTheirFixedOrder) {
    // The mask 15 holds all four button bits. The third case names DOWN before NEW, yet NEW comes
    // first, since the order is fixed and does not follow the mask.
    const std::vector<std::tuple<UINT, std::vector<UINT>>> cases{
        {AFX_VSLISTBOX_BTN_NEW | AFX_VSLISTBOX_BTN_DELETE,
         {AFX_VSLISTBOX_BTN_NEW_ID, AFX_VSLISTBOX_BTN_DELETE_ID}},
        {15,
         {AFX_VSLISTBOX_BTN_NEW_ID, AFX_VSLISTBOX_BTN_DELETE_ID, AFX_VSLISTBOX_BTN_UP_ID,
          AFX_VSLISTBOX_BTN_DOWN_ID}},
        {AFX_VSLISTBOX_BTN_DOWN | AFX_VSLISTBOX_BTN_NEW,
         {AFX_VSLISTBOX_BTN_NEW_ID, AFX_VSLISTBOX_BTN_DOWN_ID}},
        {0, {}},
    };
    for (const auto& [mask, expected] : cases) {
        // Each call replaces the buttons of the one before, down to none for the mask 0.
        ASSERT_TRUE(list.SetStandardButtons(mask));
        std::vector<UINT> ids;
        for (int i = 0; i < list.GetButtonCount(); ++i) ids.push_back(list.GetButtonID(i));
        EXPECT_EQ(ids, expected) << "mask " << mask;
        EXPECT_EQ(::GetDlgItem(list.m_hWnd, AFX_VSLISTBOX_BTN_UP_ID) != nullptr,
                  (mask & AFX_VSLISTBOX_BTN_UP) != 0)
            << "a button left out of the mask is no window";
    }
    // The buttons are child windows, so a list that has no window of its own yet cannot get them.
    CVSListBox unmade;
    EXPECT_FALSE(unmade.SetStandardButtons());
}

TEST_F(VSListBoxTest, TheNewButtonAddsAnEntryOnlyWhenItGetsAText) {
    // The new entry exists at once, at index 3 after the three old ones, selected and open for
    // editing.
    Press(AFX_VSLISTBOX_BTN_NEW_ID);
    EXPECT_EQ(list.GetEditedItem(), 3);
    EXPECT_EQ(::GetFocus(), Editor().m_hWnd);
    platform::ui::TypeText(L"Loam");
    platform::ui::PressKey(VK_RETURN);
    EXPECT_EQ(list.Texts(), (std::vector<std::wstring>{L"Clay", L"Sand", L"Peat", L"Loam"}));
    // The selection moves when the button is pressed, but "added" is told only after Enter has
    // given the entry a text.
    EXPECT_EQ(list.log, (std::vector<std::wstring>{L"selection 3", L"added 3"}));
    EXPECT_FALSE(Editor().IsWindowVisible());

    // Covers both ways to drop an entry: Esc after typing, and Enter with nothing typed. The fifth
    // entry, index 4, goes through RemoveItem without OnBeforeRemoveItem being asked, and the
    // selection returns to 3.
    for (const UINT ending : {VK_ESCAPE, VK_RETURN}) {
        list.log.clear();
        Press(AFX_VSLISTBOX_BTN_NEW_ID);
        if (ending == VK_ESCAPE) platform::ui::TypeText(L"Rock");
        platform::ui::PressKey(ending);
        EXPECT_EQ(list.GetCount(), 4) << "an empty or cancelled new entry is dropped";
        EXPECT_EQ(list.log,
                  (std::vector<std::wstring>{L"selection 4", L"remove 4", L"selection 3"}));
    }
}

TEST_F(VSListBoxTest, AnEntryEditedInPlaceIsRenamedOnlyWhenItsTextChanged) {
    // The double click also selects the entry, hence "selection 1" ahead of the rename in the log.
    platform::ui::DoubleClick(list.GetListHwnd(), EntryPoint(1));
    ASSERT_EQ(list.GetEditedItem(), 1);
    CString shown;
    Editor().GetWindowText(shown);
    EXPECT_EQ(shown.str(), L"Sand");
    // Typing replaces the old text instead of adding to it: the result is "Gravel", not
    // "SandGravel".
    platform::ui::TypeText(L"Gravel");
    platform::ui::PressKey(VK_RETURN);
    EXPECT_EQ(list.GetItemText(1).str(), L"Gravel");
    EXPECT_EQ(list.GetItemData(1), 22u) << "a rename keeps the entry's data";
    EXPECT_EQ(list.log, (std::vector<std::wstring>{L"selection 1", L"renamed 1"}));

    list.log.clear();
    // Enter on an untouched text ends the edit without a rename, and so does Esc after typing.
    list.EditItem(1);
    platform::ui::PressKey(VK_RETURN);
    list.EditItem(1);
    platform::ui::TypeText(L"Silt");
    platform::ui::PressKey(VK_ESCAPE);
    EXPECT_EQ(list.GetItemText(1).str(), L"Gravel");
    EXPECT_TRUE(list.log.empty()) << "an unchanged or cancelled edit is no rename";

    list.EditItem(0);
    platform::ui::TypeText(L"Chalk");
    // Taking the focus away ends the edit like Enter does, not like Esc.
    parent.SetFocus();
    EXPECT_EQ(list.GetItemText(0).str(), L"Chalk") << "leaving the editor keeps its text";
    EXPECT_EQ(list.GetEditedItem(), -1);
}

TEST_F(VSListBoxTest, DeleteAsksFirstAndPassesTheSelectionOn) {
    list.refuseRemoval = true;
    Press(AFX_VSLISTBOX_BTN_DELETE_ID);
    EXPECT_TRUE(list.log.empty()) << "nothing selected, nothing asked";
    // Selecting from code is logged too, so the log is cleared before the button is pressed.
    list.SelectItem(1);
    list.log.clear();
    Press(AFX_VSLISTBOX_BTN_DELETE_ID);
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.log, (std::vector<std::wstring>{L"before remove 1"}));

    list.refuseRemoval = false;
    list.log.clear();
    Press(AFX_VSLISTBOX_BTN_DELETE_ID);
    EXPECT_EQ(list.Texts(), (std::vector<std::wstring>{L"Clay", L"Peat"}));
    EXPECT_EQ(Data(), (std::vector<DWORD_PTR>{11, 33}));
    // The selection stays at index 1, which now holds Peat, moved up from index 2. It is told as a
    // change although the number is the same.
    EXPECT_EQ(list.GetSelItem(), 1);
    EXPECT_EQ(list.log,
              (std::vector<std::wstring>{L"before remove 1", L"remove 1", L"selection 1"}));
}

TEST_F(VSListBoxTest, MoveButtonsCarryTextAndDataAndStopAtTheEnds) {
    list.SelectItem(0);
    list.log.clear();
    // The first entry cannot go up, and the press must not call any hook either.
    Press(AFX_VSLISTBOX_BTN_UP_ID);
    EXPECT_TRUE(list.log.empty());
    // Three presses but two moves: Clay goes from 0 to 1 to 2, and the last press finds it at the
    // end.
    Press(AFX_VSLISTBOX_BTN_DOWN_ID);
    Press(AFX_VSLISTBOX_BTN_DOWN_ID);
    Press(AFX_VSLISTBOX_BTN_DOWN_ID);
    EXPECT_EQ(list.Texts(), (std::vector<std::wstring>{L"Sand", L"Peat", L"Clay"}));
    EXPECT_EQ(Data(), (std::vector<DWORD_PTR>{22, 33, 11}));
    Press(AFX_VSLISTBOX_BTN_UP_ID);
    EXPECT_EQ(list.Texts(), (std::vector<std::wstring>{L"Sand", L"Clay", L"Peat"}));
    // Each move tells the new selection first and then the move, both with the index the entry has
    // arrived at.
    EXPECT_EQ(list.log, (std::vector<std::wstring>{L"selection 1", L"down 1", L"selection 2",
                                                   L"down 2", L"selection 1", L"up 1"}));
}

TEST_F(VSListBoxTest, ClicksAndKeysOnTheListSelectEditAddAndDelete) {
    platform::ui::Click(list.GetListHwnd(), EntryPoint(2));
    // Clicking the entry already selected is no change and is not told again.
    platform::ui::Click(list.GetListHwnd(), EntryPoint(2));
    EXPECT_EQ(list.log, (std::vector<std::wstring>{L"selection 2"}));

    platform::ui::PressKey(VK_F2);
    EXPECT_EQ(list.GetEditedItem(), 2);
    // Esc must hand the focus back to the list, because the Delete pressed next goes to the window
    // with the focus.
    platform::ui::PressKey(VK_ESCAPE);
    platform::ui::PressKey(VK_DELETE);
    EXPECT_EQ(list.Texts(), (std::vector<std::wstring>{L"Clay", L"Sand"}));
    // Insert acts like the New button: two entries are left, so the one being edited has index 2.
    platform::ui::PressKey(VK_INSERT);
    EXPECT_EQ(list.GetEditedItem(), 2);

    // The buttons are changed while the new entry is still being edited. Esc must still drop that
    // entry, leaving two.
    ASSERT_TRUE(list.SetStandardButtons(AFX_VSLISTBOX_BTN_NEW));
    platform::ui::PressKey(VK_ESCAPE);
    list.SelectItem(0);
    platform::ui::PressKey(VK_DELETE);
    EXPECT_EQ(list.GetCount(), 2) << "without its button, the key deletes nothing";
}

TEST_F(VSListBoxTest, ARowChosenByAScriptAnswerIsASelectionChangeTold) {
    // The row is chosen in the inner list, behind the box's back, so the box has to learn of it
    // from the inner list and tell it once.
    EXPECT_EQ(platform::ui::SetControlAnswer(list.GetListHwnd(), L"Peat"), L"");
    EXPECT_EQ(list.GetSelItem(), 2);
    EXPECT_EQ(list.log, (std::vector<std::wstring>{L"selection 2"}));
    list.log.clear();
    list.SelectItem(0);
    EXPECT_EQ(list.log, (std::vector<std::wstring>{L"selection 0"}))
        << "the box's own change is told once";
}

TEST_F(VSListBoxTest, TheEditorsBrowseButtonCallsTheListsBrowse) {
    list.EnableBrowseButton();
    list.EditItem(1);
    auto* editor = dynamic_cast<CMFCEditBrowseCtrl*>(&Editor());
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->IsBrowseButtonEnabled());
    // The click reaches the list's OnBrowse while the edit is still running, so the edited index
    // is logged as 1.
    platform::ui::ClickBrowseButton(*editor);
    EXPECT_EQ(list.log, (std::vector<std::wstring>{L"browse 1"}));
}

// A dialog whose template holds a plain list box that the editable list takes over.
class GroundsDialog : public CDialog {
public:
    GroundsDialog() : CDialog(IDD_GROUNDS) {}
    LoggingList grounds;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        // Attaches the member to the control made from the template; until this has run, grounds
        // has no window.
        DDX_Control(pDX, IDC_GROUNDS_LIST, grounds);
    }
    BOOL OnInitDialog() override {
        // The base call comes first because it runs the data exchange that gives grounds its
        // window. SetStandardButtons fails on a list without one.
        CDialog::OnInitDialog();
        grounds.SetStandardButtons(AFX_VSLISTBOX_BTN_NEW | AFX_VSLISTBOX_BTN_DELETE);
        grounds.SetWindowText(L"Грунты");
        return TRUE;
    }
};

TEST(VSListBoxInDialogTest, ATemplatesListBoxBecomesTheEditableListAndEnterEndsOnlyTheEdit) {
    GroundsDialog dialog;
    // Created modeless, so control comes back to the test while the dialog is open.
    ASSERT_TRUE(dialog.Create(IDD_GROUNDS));
    ASSERT_NE(dialog.grounds.GetListHwnd(), nullptr);
    EXPECT_TRUE(::IsChild(dialog.grounds.m_hWnd, dialog.grounds.GetListHwnd()));
    ::SendMessageW(::GetDlgItem(dialog.grounds.m_hWnd, AFX_VSLISTBOX_BTN_NEW_ID), BM_CLICK, 0, 0);
    platform::ui::TypeText(L"Sand");
    platform::ui::PressKey(VK_RETURN);
    // The dialog would take Enter as its default button and close, so the editor has to use the
    // key up before that.
    EXPECT_TRUE(dialog.IsWindowVisible()) << "Enter in the editor is not the dialog's OK";
    ASSERT_EQ(dialog.grounds.GetCount(), 1);
    EXPECT_EQ(dialog.grounds.GetItemText(0).str(), L"Sand");
    dialog.DestroyWindow();
}

}  // namespace
