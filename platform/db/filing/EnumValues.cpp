/*
 * Turns the integers an enum holds into the short text that a warning shows.
 */
#include "platform/db/filing/EnumValues.h"

namespace platform::db {

std::wstring ValuesText(std::span<const int> values) {
    if (values.empty()) return L"none";
    // Ascending values without repeats are assumed: 0, 1, 2, 3 give 3 - 0 + 1 == 4, a run.
    const bool run = values.back() - values.front() + 1 == static_cast<int>(values.size());
    if (run) return std::to_wstring(values.front()) + L" to " + std::to_wstring(values.back());
    std::wstring text;
    for (const int value : values) {
        if (!text.empty()) text += L", ";
        text += std::to_wstring(value);
    }
    return text;
}

}  // namespace platform::db
