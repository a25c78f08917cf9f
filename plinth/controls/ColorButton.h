#pragma once
// The controls that open the colour palette popup below them: the colour button (a push
// button with a swatch) and the colour picker (a sunken colour field with a drop-down
// arrow). The dialog hears what happens in the popup through the UCN_ messages, with the
// control's id.

#include "plinth/controls/ColourPopup.h"

// What both controls do with the popup.
class CUtlColourPopupOwner : public CButton {
public:
    // Null or empty removes that box from the popup.
    void SetDefaultText(LPCWSTR text) { m_strDefaultText = text != nullptr ? text : L""; }
    void SetCustomText(LPCWSTR text) { m_strCustomText = text != nullptr ? text : L""; }
    void SetTrackSelection(BOOL track) { m_bTrackSelection = track; }
    BOOL GetTrackSelection() const { return m_bTrackSelection; }
    BOOL IsPopupActive() const { return m_bPopupActive; }

protected:
    // The colour the popup opens with, and the colour the control takes from it.
    virtual COLORREF PopupColour() const = 0;
    virtual void ApplyColour(COLORREF colour) = 0;
    // The colour shown, which a confirmed pick is compared with.
    virtual COLORREF ShownColour() const = 0;

    void PreSubclassWindow() override;
    afx_msg int OnCreate(LPCREATESTRUCT create);
    afx_msg BOOL OnClicked();
    afx_msg LRESULT OnSelEndOK(WPARAM colour, LPARAM);
    afx_msg LRESULT OnSelEndCancel(WPARAM colour, LPARAM);
    afx_msg LRESULT OnSelChange(WPARAM colour, LPARAM);
    DECLARE_MESSAGE_MAP()

    CString m_strDefaultText = L"Авто";
    CString m_strCustomText = L"Другие цвета...";
    BOOL m_bPopupActive = FALSE;
    BOOL m_bTrackSelection = FALSE;

private:
    void Tell(UINT message, COLORREF colour);
};

class CUtlColorButton : public CUtlColourPopupOwner {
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

    void DrawItem(LPDRAWITEMSTRUCT item) override;

protected:
    // The raw colour, which may be CLR_DEFAULT and then opens on the default box.
    COLORREF PopupColour() const override { return m_Color; }
    void ApplyColour(COLORREF colour) override { SetColor(colour); }
    COLORREF ShownColour() const override { return m_Color; }

private:
    COLORREF m_Color = CLR_DEFAULT;
    COLORREF m_DefaultColor = GetSysColor(COLOR_APPWORKSPACE);
};

class CUtlColourPicker : public CUtlColourPopupOwner {
    DECLARE_DYNAMIC(CUtlColourPicker)

public:
    // Selection modes: the picked colour becomes the text colour or the background.
    static constexpr UINT kTextColour = 1;
    static constexpr UINT kBackgroundColour = 2;

    CUtlColourPicker() = default;
    static CObject* CreateObject() { return new CUtlColourPicker; }

    void SetColour(COLORREF colour);
    COLORREF GetColour() const {
        return m_nSelectionMode == kTextColour ? m_crColourText : m_crColourBk;
    }
    void SetBkColour(COLORREF colour);
    COLORREF GetBkColour() const { return m_crColourBk; }
    void SetTextColour(COLORREF colour);
    COLORREF GetTextColour() const { return m_crColourText; }
    void SetSelectionMode(UINT mode) { m_nSelectionMode = mode; }
    UINT GetSelectionMode() const { return m_nSelectionMode; }
    const CRect& ArrowRect() const { return m_ArrowRect; }

    void DrawItem(LPDRAWITEMSTRUCT item) override;

protected:
    COLORREF PopupColour() const override { return GetColour(); }
    void ApplyColour(COLORREF colour) override { SetColour(colour); }
    COLORREF ShownColour() const override { return GetColour(); }
    void PreSubclassWindow() override;
    // Keeps left and top; as high as the arrow and at least two arrows wide.
    void SetWindowSize();

private:
    void Redraw();

    COLORREF m_crColourBk = GetSysColor(COLOR_BTNFACE);
    COLORREF m_crColourText = GetSysColor(COLOR_BTNTEXT);
    UINT m_nSelectionMode = kBackgroundColour;
    CRect m_ArrowRect;
};

void DDX_ColorButton(CDataExchange* exchange, int id, COLORREF& colour);
void DDX_ColourPicker(CDataExchange* exchange, int id, COLORREF& colour);
