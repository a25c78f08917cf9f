#pragma once
// Where an entity's groups stand among the nested sections a multileader keeps them in: the
// same codes mean points, directions, lengths or angles by the section they stand in.

#include <string_view>
#include <vector>

#include "platform/db/filing/DxfPair.h"

namespace platform::db {

inline constexpr std::string_view kMultileaderContext = "CONTEXT_DATA{";
inline constexpr std::string_view kMultileaderLeader = "LEADER{";
inline constexpr std::string_view kMultileaderLeaderLine = "LEADER_LINE{";

// The section the groups have reached, followed group by group; "" outside them all.
class GroupSectionPath {
public:
    void step(const DxfPair& pair);
    std::string_view current() const { return m_open.empty() ? "" : m_open.back(); }

private:
    std::vector<std::string_view> m_open;
};

}  // namespace platform::db
