/*
 * Converts colour indices to Windows colour values and settles the colour dialog's answer, writing
 * the caller's index only when the choice is accepted.
 */
#include "platform/ui/acad/AcadColors.h"

#include <cwchar>
#include <optional>
#include <string>

#include "platform/base/interaction/MessageBox.h"
#include "platform/db/data/ColorPalette.h"
#include "platform/ui/answers/FieldDialogAnswer.h"

namespace {

std::optional<int> ReadIndex(const std::wstring& text) {
    // Three digits at most keep stoi from overflowing; "999" passes here and is refused by the
    // caller's range check.
    if (text.empty() || text.size() > 3 ||
        text.find_first_not_of(L"0123456789") != std::wstring::npos)
        return std::nullopt;
    return std::stoi(text);
}

}  // namespace

COLORREF acedGetRGB(int colorIndex) {
    // The palette value 0xFF8000 becomes RGB(255, 128, 0), which a COLORREF stores with red in the
    // lowest byte, as 0x000080FF.
    const Adesk::UInt32 rgb = platform::db::PaletteRgb(colorIndex);
    return RGB(static_cast<BYTE>(rgb >> 16), static_cast<BYTE>(rgb >> 8), static_cast<BYTE>(rgb));
}

bool acedSetColorDialog(int& colorIndex, bool allowMetaColor, int) {
    return platform::ui::AnswerFieldDialog(
        L"acedSetColorDialog", L"color", [&](const std::optional<std::wstring>& value) {
            // An answer without a value keeps the index passed in, which must still pass the check
            // below.
            const std::optional<int> chosen = value ? ReadIndex(*value) : colorIndex;
            const bool meta = chosen && (*chosen == 0 || *chosen == 256);
            if (!chosen || !(meta ? allowMetaColor : *chosen >= 1 && *chosen <= 255)) return false;
            colorIndex = *chosen;
            return true;
        });
}
