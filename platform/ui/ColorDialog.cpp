/*
 * Runs the colour dialog without a window, taking its answers from the Interaction service.
 */
#include "platform/ui/ColorDialog.h"

#include <cwchar>
#include <optional>

#include "platform/base/interaction/Interaction.h"
#include "platform/base/interaction/MessageBox.h"

namespace {

// The fourth conversion catches trailing text: "255,128,0" converts three and is taken,
// "255,128,0x" converts four and is refused.
std::optional<COLORREF> ReadColour(const std::wstring& text) {
    int red = -1;
    int green = -1;
    int blue = -1;
    wchar_t rest = 0;
    if (std::swscanf(text.c_str(), L"%d,%d,%d%lc", &red, &green, &blue, &rest) != 3)
        return std::nullopt;
    // Checked before the casts to BYTE, which would turn 256 into 0.
    for (const int part : {red, green, blue})
        if (part < 0 || part > 255) return std::nullopt;
    return RGB(static_cast<BYTE>(red), static_cast<BYTE>(green), static_cast<BYTE>(blue));
}

}  // namespace

CColorDialog::CColorDialog(COLORREF initial, DWORD flags, CWnd*)
    : m_color(initial), m_flags(flags | CC_RGBINIT) {}

INT_PTR CColorDialog::DoModal() {
    platform::Interaction& service = platform::Interaction::instance();
    while (const std::optional<platform::DialogAnswer> answer =
               service.TakeDialogAnswer(L"CColorDialog")) {
        if (platform::Interaction::ButtonId(answer->button) != IDOK) return IDCANCEL;
        // An OK answer that names no colour keeps the current one.
        std::optional<COLORREF> chosen = m_color;
        for (const auto& [control, value] : answer->controls)
            if (control == L"color") chosen = ReadColour(value);
        if (chosen) {
            m_color = *chosen;
            return IDOK;
        }
        // A bad colour leaves m_color alone and the loop tries the next answer; when none is left,
        // the dialog is cancelled.
        service.ReportAnswerFault(L"the colour dialog takes no such colour");
    }
    return IDCANCEL;
}
