#pragma once
// MFC's toolbar button: a command id, a text and a state of style bits (disabled, pressed,
// checked); it paints its text into the rectangle the bar gives it. The visual manager
// fills its interior and frames it in the state the bar draws it in.

#include "platform/ui/windows/Gdi.h"

class CMFCToolBarImages;

inline constexpr UINT TBBS_PRESSED = 0x0001;
inline constexpr UINT TBBS_CHECKED = 0x0800;
inline constexpr UINT TBBS_DISABLED = 0x4000;

class CMFCToolBarButton : public CObject {
public:
    CMFCToolBarButton() = default;
    CMFCToolBarButton(UINT id, int image, LPCWSTR text = nullptr);

    UINT m_nID = 0;
    CString m_strText;
    // The text a user gave the button on customising it.
    CString m_strTextCustom;
    BOOL m_bText = FALSE;
    BOOL m_bImage = TRUE;

    UINT GetStyle() const { return m_nStyle; }
    virtual void SetStyle(UINT style) { m_nStyle = style; }
    BOOL IsEnabled() const { return (m_nStyle & TBBS_DISABLED) == 0; }
    // Enables or disables the button as the bar's command update does.
    void EnableWindow(BOOL enable = TRUE);

    // Draws the text when the button shows it; greyed when disabled and `grayDisabled`.
    virtual void OnDraw(CDC* dc, const CRect& rect, CMFCToolBarImages* images, BOOL horizontal,
                        BOOL customizeMode, BOOL highlight, BOOL drawBorder, BOOL grayDisabled);

protected:
    UINT m_nStyle = 0;
};
