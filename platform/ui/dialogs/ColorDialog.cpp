#include "platform/ui/dialogs/ColorDialog.h"

#include <cwchar>
#include <optional>

#include "platform/base/interaction/MessageBox.h"
#include "platform/ui/answers/FieldDialogAnswer.h"

namespace {

std::optional<COLORREF> ReadColour(const std::wstring& text) {
    int red = -1;
    int green = -1;
    int blue = -1;
    wchar_t rest = 0;
    if (std::swscanf(text.c_str(), L"%d,%d,%d%lc", &red, &green, &blue, &rest) != 3)
        return std::nullopt;
    for (const int part : {red, green, blue})
        if (part < 0 || part > 255) return std::nullopt;
    return RGB(static_cast<BYTE>(red), static_cast<BYTE>(green), static_cast<BYTE>(blue));
}

}  // namespace

CColorDialog::CColorDialog(COLORREF initial, DWORD flags, CWnd*)
    : m_color(initial), m_flags(flags | CC_RGBINIT) {}

INT_PTR CColorDialog::DoModal() {
    return platform::ui::AnswerFieldDialog(L"CColorDialog", L"color",
                                           [this](const std::optional<std::wstring>& value) {
                                               const std::optional<COLORREF> chosen =
                                                   value ? ReadColour(*value) : m_color;
                                               if (chosen) m_color = *chosen;
                                               return chosen.has_value();
                                           })
               ? IDOK
               : IDCANCEL;
}
