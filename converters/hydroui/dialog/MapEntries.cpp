/*
 * Looks a key up in an exchange map and converts the text found to an integer, keeping a missing
 * key apart from whatever the conversion yields.
 */
#include "converters/hydroui/dialog/MapEntries.h"

#include <string>

#include "converters/zulu/TextNumbers.h"

namespace wl::zulu {

std::optional<int> IntEntry(const CStringRecord& map, const CString& key) {
    const auto found = map.find(key);
    if (found == map.end()) return std::nullopt;
    return zuluRunner::TextToInt(std::wstring(static_cast<const wchar_t*>(found->second)));
}

}  // namespace wl::zulu
