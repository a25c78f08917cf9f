#pragma once
// The flags of a net.

#include <string>

namespace wl::BaseModel {

struct NetFlags {
    bool m_Force = true;
    bool m_FromSource = true;  // carries the medium away from the source: a supply net
    bool m_Pair = true;        // has a partner net
    std::wstring m_PairName;   // the marking of the partner net

    bool operator==(const NetFlags&) const = default;
};

}  // namespace wl::BaseModel
