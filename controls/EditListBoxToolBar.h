#pragma once
// The bar above a list: a caption and up to four icon buttons (New, Delete, Up, Down) laid
// out from its right edge, with tooltips. A button click goes to the bar's owner as a
// WM_COMMAND with a code of its own: 1026 new, 1027 delete, 1028 up, 1029 down (1025 edit
// in the bar with an Edit button).

#include <memory>

#include "platform/ui/controls/MfcButton.h"

namespace kest::controls {

inline constexpr UINT kBarEdit = 1025;
inline constexpr UINT kBarNew = 1026;
inline constexpr UINT kBarDelete = 1027;
inline constexpr UINT kBarUp = 1028;
inline constexpr UINT kBarDown = 1029;

class CEditListBoxToolBar : public CStatic {
    DECLARE_DYNAMIC(CEditListBoxToolBar)

public:
    CEditListBoxToolBar();
    ~CEditListBoxToolBar() override;

    CMFCButton& GetNewButton() { return m_buttons[0]; }
    CMFCButton& GetDeleteButton() { return m_buttons[1]; }
    CMFCButton& GetUpButton() { return m_buttons[2]; }
    CMFCButton& GetDownButton() { return m_buttons[3]; }
    CToolTipCtrl& GetTooltipControl() { return m_toolTip; }
    // Without it, clicks on the buttons reach nobody.
    void EnableEdit(bool enable) { m_bEditEnabled = enable; }
    BOOL PreTranslateMessage(MSG* message) override;

    virtual void Initialize(bool unused);
    virtual void DrawTextW(CDC* dc, CRect& rect);
    virtual void SendCommand(UINT code);
    virtual void MoveButtons();

protected:
    afx_msg void OnButtonNew() { SendCommand(kBarNew); }
    afx_msg void OnButtonDelete() { SendCommand(kBarDelete); }
    afx_msg void OnButtonUp() { SendCommand(kBarUp); }
    afx_msg void OnButtonDown() { SendCommand(kBarDown); }
    afx_msg void OnWindowPosChanged(WINDOWPOS* position);
    afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    afx_msg void OnPaint();
    afx_msg void OnEnable(BOOL enable);
    afx_msg void OnShowWindow(BOOL show, UINT status);
    DECLARE_MESSAGE_MAP()

    // The tooltip control and the images of bitmap 103 (New, Delete, Up, Down).
    void StartInitialize(CImageList& images);
    void CreateButton(int slot, UINT id, CImageList& images, int image, const CString& tip);
    // The font of the bar, then the layout.
    void FinishInitialize();

    bool m_bShowUpDown = true;
    bool m_bShowNewDelete = true;
    bool m_bEditEnabled = true;
    CRect m_rcButtons[4];
    CMFCButton m_buttons[4];
    CToolTipCtrl m_toolTip;
    std::unique_ptr<CFont> m_pFont;
};

// New, Delete and Edit.
class CListEditToolBar : public CEditListBoxToolBar {
public:
    void Initialize(bool unused) override;

protected:
    afx_msg void OnButtonEdit() { SendCommand(kBarEdit); }
    DECLARE_MESSAGE_MAP()
};

// New and Delete.
class CListSelectToolBar : public CEditListBoxToolBar {
public:
    void Initialize(bool unused) override;
};

}  // namespace kest::controls
