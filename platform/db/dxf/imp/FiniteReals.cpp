/*
 * Scans finished DXF text as alternating code and value lines and reports the first real group
 * whose value ParseReal refuses.
 */
#include "platform/db/dxf/imp/FiniteReals.h"

#include <algorithm>

#include "platform/db/data/GroupCodes.h"
#include "platform/db/filing/DxfPair.h"

namespace platform::db {

namespace {

bool IsRealCode(int code) {
    // The offsets catch the Y and Z of a point: 20 and 30 both lead back to 10.
    const ValueKind kind = KindOfCode(code);
    return kind == ValueKind::kReal || kind == ValueKind::kPoint || IsDxfPointCode(code - 10) ||
           IsDxfPointCode(code - 20);
}

// The line at `at` without its end; `at` moves past it.
std::string_view NextLine(std::string_view text, size_t& at) {
    const size_t end = std::min(text.find('\n', at), text.size());
    std::string_view line = text.substr(at, end - at);
    if (line.ends_with('\r')) line.remove_suffix(1);
    at = end + 1;
    return line;
}

}  // namespace

std::optional<int> FirstNonFiniteReal(std::string_view text) {
    size_t at = 0;
    while (at < text.size()) {
        long long code = 0;
        const bool coded = ParseInteger(NextLine(text, at), code);
        // A last code line without a newline leaves `at` one past the end, where substr would
        // throw, so the scan stops first.
        if (at > text.size()) break;
        const std::string_view value = NextLine(text, at);
        double real = 0;
        if (coded && IsRealCode(static_cast<int>(code)) && !ParseReal(value, real))
            return static_cast<int>(code);
    }
    return std::nullopt;
}

}  // namespace platform::db
