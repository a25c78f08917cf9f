/*
 * Supplies key rows that several kind tables splice in, so their shared names agree.
 */
#include "converters/start/kinds/CommonKeys.h"

namespace start {

KeyRow NodeRow() {
    return {L"№ узла",
            L"Номер узла",
            {{L"4.60", L"№узла"}, {L"4.65", L"Snode"}, {L"4.70", L"NodeNum"}}};
}

// With a node and two flags in `before`, the limits land at rows 3, 4 and 5, where
// TLimitedSupport<1> looks.
std::vector<KeyRow> WithForceLimits(std::vector<KeyRow> before, const std::vector<KeyRow>& after) {
    for (const auto& [axis, name] : {std::pair{L"X", L"FLx"}, {L"Y", L"FLy"}, {L"Z", L"FLz"}}) {
        const std::wstring prop = std::wstring(L"Ограничение на силу вдоль оси ") + axis;
        before.push_back({prop, prop + L" (кгс)", {{L"4.65", name}}});
    }
    before.insert(before.end(), after.begin(), after.end());
    return before;
}

}  // namespace start
