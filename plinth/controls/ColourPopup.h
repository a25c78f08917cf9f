#pragma once
// The colour palette popup of the colour controls: 40 named colours, 8 a row, with an
// optional default box above ("Авто") and a custom box below ("Другие цвета...", which opens
// the system's colour dialog). It tells the control that opened it through the UCN_
// messages and deletes itself when the selection ends.

#include "platform/ui/controls/MfcButton.h"
#include "platform/ui/windows/Wnd.h"
#include "plinth/controls/AcadColorButton.h"

inline constexpr UINT UCN_SELCHANGE = WM_USER + 1001;
inline constexpr UINT UCN_DROPDOWN = WM_USER + 1002;
inline constexpr UINT UCN_CLOSEUP = WM_USER + 1003;
inline constexpr UINT UCN_SELENDOK = WM_USER + 1004;
inline constexpr UINT UCN_SELENDCANCEL = WM_USER + 1005;

class CUtlColourPopup : public CWnd {
public:
    struct ColourTableEntry {
        COLORREF crColour;
        const wchar_t* szName;
    };
    static const ColourTableEntry m_crColours[40];

    // Cells: 0 to 39 the colours, -1 none, -2 the custom box, -3 the default box.
    static constexpr int kNoCell = -1;
    static constexpr int kCustomBox = -2;
    static constexpr int kDefaultBox = -3;

    CUtlColourPopup();
    CUtlColourPopup(CPoint topLeft, COLORREF colour, CWnd* parent, LPCWSTR defaultText = nullptr,
                    LPCWSTR customText = nullptr);
    BOOL Create(CPoint topLeft, COLORREF colour, CWnd* parent, LPCWSTR defaultText = nullptr,
                LPCWSTR customText = nullptr);
    BOOL PreTranslateMessage(MSG* message) override;

    static COLORREF GetColour(INT_PTR cell) { return m_crColours[cell].crColour; }
    static const wchar_t* GetColourName(INT_PTR cell) { return m_crColours[cell].szName; }

    int CurrentCell() const { return m_nCurrentSel; }
    int ChosenCell() const { return m_nChosenColourSel; }
    COLORREF Colour() const { return m_crColour; }
    const CToolTipCtrl& ToolTip() const { return m_ToolTip; }
    BOOL GetCellRect(int cell, CRect& rect) const;
    int GetIndex(int row, int column) const;
    int GetRow(int cell) const;
    int GetColumn(int cell) const;

    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnPaint();
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
    afx_msg void OnKillFocus(CWnd* newWindow);
    afx_msg LRESULT OnActivateApp(WPARAM active, LPARAM thread);

protected:
    void PostNcDestroy() override;
    void Initialise();
    void FindCellFromColour(COLORREF colour);
    void SetWindowSize();
    void CreateToolTips();
    void ChangeSelection(int cell);
    void EndSelection(int message);
    void DrawCell(CDC* dc, int cell);
    DECLARE_MESSAGE_MAP()

private:
    int LastCell() const { return m_nNumColours - 1; }
    bool HasDefault() const { return !m_strDefaultText.IsEmpty(); }
    bool HasCustom() const { return !m_strCustomText.IsEmpty(); }
    int Step(UINT key) const;

    int m_nNumColours = 40;
    int m_nNumColumns = 0;
    int m_nNumRows = 0;
    int m_nBoxSize = 18;
    int m_nMargin = 0;
    int m_nCurrentSel = kNoCell;
    int m_nChosenColourSel = kNoCell;
    CString m_strDefaultText;
    CString m_strCustomText;
    CRect m_CustomTextRect;
    CRect m_DefaultTextRect;
    CRect m_WindowRect;
    CFont m_Font;
    COLORREF m_crInitialColour = 0;
    COLORREF m_crColour = 0;
    CToolTipCtrl m_ToolTip;
    CWnd* m_pParent = nullptr;
    BOOL m_bChildWindowVisible = FALSE;
};
