#pragma once
// The CAD program's list control: a report list that shows a tip with a cell's text when
// the mouse rests on a cell the text does not fit. Derived lists may measure the text and
// draw the tip themselves.

#include <memory>

#include "platform/ui/controls/ListCtrl.h"

// What a tip is drawn with: the tip's device context, its rectangle and its text.
class CAdUiDrawTipText {
public:
    CAdUiDrawTipText(CDC& dc, CRect& rect, CString& text) : m_dc(dc), m_rect(rect), m_text(text) {}

    CDC& m_dc;
    CRect& m_rect;
    CString& m_text;
};

class CAdUiListCtrl : public CListCtrl {
public:
    CAdUiListCtrl();
    ~CAdUiListCtrl() override;

    // The size a cell's text needs in the list's font; a tip shows when it is wider than the
    // cell.
    virtual void GetContentExtent(int item, int subItem, const wchar_t* text, int& width,
                                  int& height);
    // Draws the tip; FALSE leaves the drawing to the list.
    virtual BOOL OnDrawTipText(CAdUiDrawTipText& tip);

    // The window of the tip, shown while a tip is up; null before the first tip.
    CWnd* GetTipWindow() const;
    bool IsTipShown() const;

protected:
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg LRESULT OnMouseHover(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    class CTipWindow;
    void ShowTip(int item, int subItem);
    void HideTip();
    void PaintTip(CDC& dc, CRect area);

    std::unique_ptr<CTipWindow> m_tip;
    int m_tipItem = -1;
    int m_tipSubItem = -1;
    CString m_tipText;
};
