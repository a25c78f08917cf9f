#pragma once
// A drop-down list whose items carry check boxes: any number of items are ticked in the
// open list, and the closed box shows the ticked items joined by the locale's list
// separator. An item's check state is its item data.

#include "platform/ui/controls/ComboBox.h"

namespace kest::controls {

class CCheckCombo : public CComboBox {
public:
    ~CCheckCombo() override;

    // Always an owner-drawn drop-down list with strings.
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) override;
    void DrawItem(LPDRAWITEMSTRUCT item) override;
    void MeasureItem(LPMEASUREITEMSTRUCT item) override;

    int SetCheck(int index, BOOL check);
    BOOL GetCheck(int index) const;
    void SelectAll(BOOL check = TRUE);

protected:
    void RecalcText();

    afx_msg LRESULT OnCtlColorListBox(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetTextLength(WPARAM wParam, LPARAM lParam);
    afx_msg void OnDropDown();
    DECLARE_MESSAGE_MAP()

    HWND m_hListBox = nullptr;
    CString m_strText;
    BOOL m_bTextUpdated = FALSE;
    BOOL m_bItemHeightSet = FALSE;

private:
    friend LRESULT CheckComboListProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // Reverses an item's box from the open list and tells the parent.
    void ToggleFromList(HWND list, int index);
};

}  // namespace kest::controls
