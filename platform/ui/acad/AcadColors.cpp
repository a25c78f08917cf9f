#include "platform/ui/acad/AcadColors.h"

#include <array>
#include <cwchar>
#include <optional>
#include <string>

#include "platform/base/interaction/MessageBox.h"
#include "platform/ui/answers/FieldDialogAnswer.h"

namespace {

// Indices 10 to 249 run through 24 hues 15 degrees apart, ten shades each: five values,
// each in full colour and half washed out; the rest are named colours and greys.
std::array<COLORREF, 256> MakeTable() {
    std::array<COLORREF, 256> table{};
    const COLORREF named[] = {0,
                              RGB(255, 0, 0),
                              RGB(255, 255, 0),
                              RGB(0, 255, 0),
                              RGB(0, 255, 255),
                              RGB(0, 0, 255),
                              RGB(255, 0, 255),
                              RGB(255, 255, 255),
                              RGB(128, 128, 128),
                              RGB(192, 192, 192)};
    for (int i = 0; i < 10; ++i) table[static_cast<size_t>(i)] = named[i];
    const double values[] = {1.0, 0.65, 0.5, 0.3, 0.15};
    for (int index = 10; index < 250; ++index) {
        const double full = 255.0 * values[(index % 10) / 2];
        const double low = index % 2 == 1 ? full * 0.5 : 0.0;
        const double hue = ((index - 10) / 10) * 15.0;
        const int sector = static_cast<int>(hue / 60.0) % 6;
        const double fraction = (hue - 60.0 * static_cast<int>(hue / 60.0)) / 60.0;
        const double rising = low + (full - low) * fraction;
        const double falling = full - (full - low) * fraction;
        const double parts[6][3] = {{full, rising, low}, {falling, full, low},
                                    {low, full, rising}, {low, falling, full},
                                    {rising, low, full}, {full, low, falling}};
        const double* rgb = parts[sector];
        table[static_cast<size_t>(index)] =
            RGB(static_cast<BYTE>(rgb[0]), static_cast<BYTE>(rgb[1]), static_cast<BYTE>(rgb[2]));
    }
    const BYTE greys[] = {51, 91, 132, 173, 214, 255};
    for (int i = 0; i < 6; ++i)
        table[static_cast<size_t>(250 + i)] = RGB(greys[i], greys[i], greys[i]);
    return table;
}

std::optional<int> ReadIndex(const std::wstring& text) {
    if (text.empty() || text.size() > 3 ||
        text.find_first_not_of(L"0123456789") != std::wstring::npos)
        return std::nullopt;
    return std::stoi(text);
}

}  // namespace

COLORREF acedGetRGB(int colorIndex) {
    static const std::array<COLORREF, 256> table = MakeTable();
    return colorIndex >= 1 && colorIndex <= 255 ? table[static_cast<size_t>(colorIndex)] : 0;
}

bool acedSetColorDialog(int& colorIndex, bool allowMetaColor, int) {
    return platform::ui::AnswerFieldDialog(
        L"acedSetColorDialog", L"color", [&](const std::optional<std::wstring>& value) {
            const std::optional<int> chosen = value ? ReadIndex(*value) : colorIndex;
            const bool meta = chosen && (*chosen == 0 || *chosen == 256);
            if (!chosen || !(meta ? allowMetaColor : *chosen >= 1 && *chosen <= 255)) return false;
            colorIndex = *chosen;
            return true;
        });
}
