#pragma once
// The system's colour dialog, answered through the interaction service: the dialog
// "CColorDialog" takes a field "color" of "red,green,blue" (answers/FieldDialogAnswer.h).

#include "platform/ui/windows/Wnd.h"

inline constexpr DWORD CC_RGBINIT = 0x0001;
inline constexpr DWORD CC_FULLOPEN = 0x0002;
inline constexpr DWORD CC_ANYCOLOR = 0x0100;

class CColorDialog {
public:
    explicit CColorDialog(COLORREF initial = 0, DWORD flags = 0, CWnd* parent = nullptr);
    // IDOK with the chosen colour, IDCANCEL when cancelled or not answered.
    INT_PTR DoModal();
    COLORREF GetColor() const { return m_color; }
    DWORD Flags() const { return m_flags; }

private:
    COLORREF m_color;
    DWORD m_flags;
};
