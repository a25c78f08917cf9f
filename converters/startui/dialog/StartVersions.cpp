/*
 * Builds the version list once, on the first call, and hands every caller the same constant
 * vector.
 */
#include "converters/startui/dialog/StartVersions.h"

namespace start {

const std::vector<const wchar_t*>& RegisteredStartVersions() {
    static const std::vector<const wchar_t*> versions = {
        L"4.60", L"4.62", L"4.63", L"4.65", L"4.66", L"4.67", L"4.70",
        L"4.71", L"4.73", L"4.75", L"4.77", L"4.78", L"4.82",
    };
    return versions;
}

}  // namespace start
