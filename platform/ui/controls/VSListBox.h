#pragma once
// MFC's editable list box: a caption with a row of buttons (new, delete, move up, move down)
// over a one-column list whose entries are edited in place. The buttons are child buttons
// of the box; the hooks tell derived lists what the user did.

#include <memory>
#include <vector>

#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/ListCtrl.h"

inline constexpr UINT AFX_VSLISTBOX_BTN_NEW = 0x0001;
inline constexpr UINT AFX_VSLISTBOX_BTN_DELETE = 0x0002;
inline constexpr UINT AFX_VSLISTBOX_BTN_UP = 0x0004;
inline constexpr UINT AFX_VSLISTBOX_BTN_DOWN = 0x0008;

// The child ids of the standard buttons inside the box.
inline constexpr UINT AFX_VSLISTBOX_BTN_NEW_ID = 0xE401;
inline constexpr UINT AFX_VSLISTBOX_BTN_DELETE_ID = 0xE402;
inline constexpr UINT AFX_VSLISTBOX_BTN_UP_ID = 0xE403;
inline constexpr UINT AFX_VSLISTBOX_BTN_DOWN_ID = 0xE404;

namespace platform::ui {
class VSListBoxList;
class VSListBoxEditor;
}  // namespace platform::ui

class CVSListBoxBase : public CStatic {
    DECLARE_DYNAMIC(CVSListBoxBase)

public:
    // The caption row's height, where the caption and the buttons stand over the list.
    static constexpr int kButtonRowHeight = 20;

    CVSListBoxBase();
    ~CVSListBoxBase() override;

    // The buttons of the mask in the order new, delete, up, down; false before the window.
    BOOL SetStandardButtons(UINT buttons = AFX_VSLISTBOX_BTN_NEW | AFX_VSLISTBOX_BTN_DELETE |
                                           AFX_VSLISTBOX_BTN_UP | AFX_VSLISTBOX_BTN_DOWN);
    int GetButtonCount() const { return static_cast<int>(m_buttons.size()); }
    // The child id of the button at the index, 0 outside the row.
    UINT GetButtonID(int button) const;
    // The in-place editor then shows a browse button that calls OnBrowse.
    void EnableBrowseButton(BOOL enable = TRUE);
    BOOL HasBrowseButton() const { return m_browse; }

    virtual int AddItem(const CString& text, DWORD_PTR data = 0, int index = -1) = 0;
    virtual BOOL RemoveItem(int index) = 0;
    virtual int GetCount() const = 0;
    virtual CString GetItemText(int index) const = 0;
    virtual void SetItemText(int index, const CString& text) = 0;
    virtual DWORD_PTR GetItemData(int index) const = 0;
    virtual void SetItemData(int index, DWORD_PTR data) = 0;
    virtual int GetSelItem() const = 0;
    virtual BOOL SelectItem(int index) = 0;
    virtual BOOL EditItem(int index) = 0;

    // The new button: an empty entry at the end, edited in place.
    virtual void CreateNewItem();
    // Whether the delete button may remove the entry.
    virtual BOOL OnBeforeRemoveItem(int index);
    // A new entry got its first text.
    virtual void OnAfterAddItem(int index);
    virtual void OnAfterRenameItem(int index);
    // The entry moved to `index`.
    virtual void OnAfterMoveItemUp(int index);
    virtual void OnAfterMoveItemDown(int index);
    virtual void OnSelectionChanged();
    virtual void OnBrowse();
    // A press on the button at the index of the row.
    virtual void OnClickButton(int button);

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

protected:
    void PreSubclassWindow() override;
    afx_msg int OnCreate(LPCREATESTRUCT create);
    DECLARE_MESSAGE_MAP()

    // Makes the box's inner windows once it has its own.
    virtual void Init();
    // Puts the inner list below the button row.
    virtual void Layout();
    CRect ListArea() const;
    // Runs the button of that id as a press would; false when the row lacks it.
    bool PressButton(UINT id);
    afx_msg void OnSize(UINT type, int cx, int cy);

    // The entry being edited was made by the new button.
    BOOL m_bNewItem = FALSE;

private:
    void MoveSelected(int step);

    std::vector<std::unique_ptr<CButton>> m_buttons;
    // The buttons' images, which buttons do not own.
    std::vector<std::unique_ptr<CBitmap>> m_images;
    BOOL m_browse = FALSE;
};

class CVSListBox : public CVSListBoxBase {
    DECLARE_DYNAMIC(CVSListBox)

public:
    CVSListBox();
    ~CVSListBox() override;

    int AddItem(const CString& text, DWORD_PTR data = 0, int index = -1) override;
    BOOL RemoveItem(int index) override;
    int GetCount() const override;
    CString GetItemText(int index) const override;
    void SetItemText(int index, const CString& text) override;
    DWORD_PTR GetItemData(int index) const override;
    void SetItemData(int index, DWORD_PTR data) override;
    int GetSelItem() const override;
    BOOL SelectItem(int index) override;
    // Lays an edit box over the entry; Enter or leaving it keeps the text, Escape drops it.
    BOOL EditItem(int index) override;
    HWND GetListHwnd() const;
    // The entry under in-place edit, -1 when none.
    int GetEditedItem() const { return m_edited; }

    // A row the user selected by other means than the box's own (an answer) is a
    // selection change too.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

protected:
    void Init() override;
    void Layout() override;

    CListCtrl* m_pWndList = nullptr;

private:
    friend class platform::ui::VSListBoxList;
    friend class platform::ui::VSListBoxEditor;
    void EndEditItem(bool keep);

    std::unique_ptr<platform::ui::VSListBoxList> m_list;
    std::unique_ptr<platform::ui::VSListBoxEditor> m_editor;
    int m_edited = -1;
    // Set while the box changes its list's selection itself and tells of it on its own.
    bool m_ownChange = false;
    // The row an answer's notice last told of, so that a repeated notice is told once.
    int m_toldRow = -1;
};
