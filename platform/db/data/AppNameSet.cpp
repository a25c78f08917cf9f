#include "platform/db/data/AppNameSet.h"

#include <stdexcept>
#include <string_view>

#include "platform/db/objects/XDataApps.h"

namespace platform::db {

AppNameSet::AppNameSet(std::span<const ACHAR* const> names) {
    if (names.size() > kMaxNames) throw std::length_error("AppNameSet: too many names");
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == nullptr) throw std::invalid_argument("AppNameSet: null name");
        m_bits[std::wstring(names[i])] |= std::uint64_t{1} << i;
    }
}

std::uint64_t AppNameSet::Held(const AcDbObject& object) const {
    std::uint64_t held = 0;
    for (const XDataApp& app : XDataApps(object))
        if (const auto found = m_bits.find(std::wstring_view(app.name)); found != m_bits.end())
            held |= found->second;
    return held;
}

}  // namespace platform::db
