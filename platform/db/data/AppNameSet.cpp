/*
 * Maps each listed name to a bit mask, then walks an object's xData once and combines the masks of
 * the names it finds.
 */
#include "platform/db/data/AppNameSet.h"

#include <stdexcept>

#include "platform/db/objects/XDataApps.h"

namespace platform::db {

AppNameSet::AppNameSet(std::span<const ACHAR* const> names) {
    if (names.size() > kMaxNames) throw std::length_error("AppNameSet: too many names");
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == nullptr) throw std::invalid_argument("AppNameSet: null name");
        // Or-ing lets a repeated name keep all its places: at positions 0 and 2 its mask is 5.
        m_bits[std::wstring(names[i])] |= std::uint64_t{1} << i;
        m_signatures.set(Signature(names[i]));
    }
}

std::size_t AppNameSet::Signature(std::wstring_view name) {
    if (name.empty()) return 0;
    // The result stays within 0 to 4095, the size of the bitset.
    return (name.size() % 64) * 64 + FoldedChar(name.back()) % 64;
}

std::uint64_t AppNameSet::Held(const AcDbObject& object) const {
    std::uint64_t held = 0;
    for (const XDataApp& app : XDataApps(object)) {
        // A matching signature proves nothing by itself; the map lookup decides.
        if (!m_signatures.test(Signature(app.name))) continue;
        if (const auto found = m_bits.find(std::wstring_view(app.name)); found != m_bits.end())
            held |= found->second;
    }
    return held;
}

}  // namespace platform::db
