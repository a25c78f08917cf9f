#pragma once
// The CAD program's coupled group control: two panes stacked one over the other with a
// splitter bar between them that the user drags. When the control is resized the upper pane
// keeps its height and the lower one takes the change, or, with the flag the system's palettes
// switch on, each pane keeps its share of the height.

#include "platform/ui/acad/AdUiTheme.h"
#include "platform/ui/windows/Wnd.h"

class CAdUiCoupledGroupCtrl : public CWnd {
    DECLARE_DYNAMIC(CAdUiCoupledGroupCtrl)

public:
    static constexpr int kSplitterHeight = 4;

    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // The control colours itself from the theme; it takes no reference of its own.
    void SetTheme(CAdUiTheme* theme) { m_theme = theme; }
    CAdUiTheme* GetTheme() const { return m_theme; }
    // Couples two child windows of the control, the upper one taking `upperShare` (0 to 1)
    // of the height; false for a pane that is not a child of the control.
    BOOL SetPanes(CWnd* upper, CWnd* lower, double upperShare = 0.5);
    CWnd* GetUpperPane() const { return m_upper; }
    CWnd* GetLowerPane() const { return m_lower; }
    double GetUpperShare() const { return m_share; }
    void SetKeepShareOnResize(bool keep) { m_keepShare = keep; }
    bool GetKeepShareOnResize() const { return m_keepShare; }

protected:
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    void Layout();
    int UpperHeight() const;
    int PaneRoom() const;

    CAdUiTheme* m_theme = nullptr;
    CWnd* m_upper = nullptr;
    CWnd* m_lower = nullptr;
    double m_share = 0.5;
    bool m_keepShare = false;
    // The upper pane's height as last laid out; none before the panes are coupled.
    int m_laidUpper = -1;
    bool m_dragging = false;
};
