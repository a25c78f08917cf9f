#pragma once
// A push button with a colour swatch; a click opens the colour palette popup below it and
// the dialog hears what happens there through the UCN_ messages, with the button's id.

#include "plinth/controls/ColourPopup.h"

class CUtlColorButton : public CButton {
    DECLARE_DYNAMIC(CUtlColorButton)

public:
    CUtlColorButton() = default;
    static CObject* CreateObject() { return new CUtlColorButton; }

    // Repaints at once when the window exists.
    void SetColor(COLORREF color);
    // The default colour while the colour is CLR_DEFAULT.
    COLORREF GetColor() const { return m_Color == CLR_DEFAULT ? m_DefaultColor : m_Color; }
    void SetDefaultColor(COLORREF color) { m_DefaultColor = color; }
    COLORREF GetDefaultColor() const { return m_DefaultColor; }
    // Null or empty removes that box from the popup.
    void SetDefaultText(LPCWSTR text) { m_strDefaultText = text != nullptr ? text : L""; }
    void SetCustomText(LPCWSTR text) { m_strCustomText = text != nullptr ? text : L""; }
    void SetTrackSelection(BOOL track) { m_bTrackSelection = track; }
    BOOL GetTrackSelection() const { return m_bTrackSelection; }
    BOOL IsPopupActive() const { return m_bPopupActive; }

    void DrawItem(LPDRAWITEMSTRUCT item) override;

protected:
    void PreSubclassWindow() override;
    afx_msg int OnCreate(LPCREATESTRUCT create);
    afx_msg BOOL OnClicked();
    afx_msg LRESULT OnSelEndOK(WPARAM colour, LPARAM);
    afx_msg LRESULT OnSelEndCancel(WPARAM colour, LPARAM);
    afx_msg LRESULT OnSelChange(WPARAM colour, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    void Tell(UINT message, COLORREF colour);

    COLORREF m_Color = CLR_DEFAULT;
    COLORREF m_DefaultColor = GetSysColor(COLOR_APPWORKSPACE);
    CString m_strDefaultText = L"Авто";
    CString m_strCustomText = L"Другие цвета...";
    BOOL m_bPopupActive = FALSE;
    BOOL m_bTrackSelection = FALSE;
};

void DDX_ColorButton(CDataExchange* exchange, int id, COLORREF& colour);
