#pragma once
// A push button showing a colour of the CAD program's colour index; a click opens the
// program's colour dialog on it.

#include "platform/ui/controls/Edit.h"
#include "platform/ui/dialogs/DataExchange.h"

// The automatic colour.
inline constexpr COLORREF CLR_DEFAULT = 0xFF000000;

class CUtlAcadColorButton : public CButton {
    DECLARE_DYNAMIC(CUtlAcadColorButton)

public:
    CUtlAcadColorButton() = default;
    static CObject* CreateObject() { return new CUtlAcadColorButton; }

    // Keeps the index, shows its colour and repaints.
    void SetColorIndex(unsigned long colorIndex);
    unsigned long GetColorIndex() const { return m_colorIndex; }
    // Keeps the colour without repainting.
    void SetColor(COLORREF color) { m_color = color; }
    // The default colour while the colour is CLR_DEFAULT.
    COLORREF GetColor() const { return m_color == CLR_DEFAULT ? m_defaultColor : m_color; }
    void SetCustomText(LPCWSTR text) { m_customText = text != nullptr ? text : L""; }

    // A filled triangle: 0 points down, 1 up, 2 left, 3 right.
    static void DrawArrow(CDC* dc, const CRect& rect, int direction, COLORREF color);
    void DrawItem(LPDRAWITEMSTRUCT item) override;

protected:
    void PreSubclassWindow() override;
    afx_msg int OnCreate(LPCREATESTRUCT create);
    // False when the dialog was cancelled, so that the parent sees the click too.
    afx_msg BOOL OnClicked();
    DECLARE_MESSAGE_MAP()

private:
    COLORREF m_color = CLR_DEFAULT;
    unsigned long m_colorIndex = 7;
    CString m_customText = L"Другие цвета...";
    COLORREF m_defaultColor = GetSysColor(COLOR_APPWORKSPACE);
};

void DDX_AcadColorButton(CDataExchange* exchange, int id, int& colorIndex);

// The face of the colour buttons: a push frame, a swatch of the colour, an etched separator
// and a small arrow. While a button's popup is open (active) it is drawn pressed and focused.
void DrawColourButtonFace(LPDRAWITEMSTRUCT item, COLORREF shown, bool active);
