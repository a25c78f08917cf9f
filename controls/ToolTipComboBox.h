#pragma once
// An owner-drawn combo box that shows a tip for the item under the mouse in its drop-down
// list, for its face and for its edit field when the text does not fit or the owner gave
// the item a tip of its own. Disabled items are not highlighted, cannot be picked and are
// stepped over by the wheel. The drop-down list aligns left, right or centred. The list and
// edit field are watched through window procedures of our own; one tip window serves all.

#include <map>
#include <vector>

#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/ListBox.h"

namespace kest::controls {

class CToolTipComboBox : public CComboBox {
    DECLARE_DYNAMIC(CToolTipComboBox)

public:
    enum { alignLeft = 0, alignRight = 1, alignMiddle = 2 };

    CToolTipComboBox();
    ~CToolTipComboBox() override;

    void SetToolTip(int on) { m_bToolTip = on; }
    // Only once the drop-down list is watched; a null text removes the item's tip.
    void SetTipText(int item, const wchar_t* text);
    int SetDisabledItem(int item, int disabled);
    bool IsDisabledItem(int item) const;
    void SetAlignStyle(int style) { m_nAlignStyle = style; }
    static void SetTooltipDelay(UINT delay);
    static UINT GetTooltipDelay();
    CEdit* GetEditBox();
    CListBox* GetListBox();
    // The shared tip window.
    static CWnd& TipWindow();

    void PreSubclassWindow() override;
    void DrawItem(LPDRAWITEMSTRUCT item) override;
    void MeasureItem(LPMEASUREITEMSTRUCT item) override;

protected:
    void InstallHookForListboxAndEditbox();
    static void CreateTooltipWnd();
    static void DestroyTooltipWnd();
    void AlignListBoxWithCombo();
    static LRESULT HookListboxWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT HookEditboxWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT HookTipWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static void HandleListboxMouseMove(HWND list, UINT flags, CPoint point);
    static void HandleEditboxMouseOver(CWnd* edit);
    static void HandleOnPaint();
    static void HandleOnTimer(UINT id);
    static BOOL OnTrackMouseEvent(HWND window, DWORD flags);

    afx_msg int OnCreate(LPCREATESTRUCT create);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnDropdown();
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnMouseOver(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    int m_nAlignStyle = alignLeft;
    RECT m_rcButton{0, 0, 0, 0};
    int m_bToolTip = 1;
    COMBOBOXINFO m_cbi;
    std::vector<UINT> m_arrDisabled;
    std::map<int, CString> m_mapTipText;
    // The list and edit field as MFC objects, attached while they are watched.
    CListBox m_listBox;
    CEdit m_editBox;

private:
    // Shows the tip over `area` of `under` unless the text fits and no tip of its own applies.
    static void ShowTip(CWnd* under, const CRect& area, const CString& text, bool ownTip,
                        bool keepBottom, bool captureOnce);
    static void HideTip();
    // Starts hover and leave tracking once for all combo boxes.
    static void TrackOnce(HWND window);
};

}  // namespace kest::controls
