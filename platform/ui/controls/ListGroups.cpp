#include "platform/ui/controls/ListGroups.h"

#include <algorithm>
#include <cwchar>

namespace platform::ui {

int ListGroups::Find(int id) const {
    const auto found = std::find_if(m_groups.begin(), m_groups.end(),
                                    [id](const Group& group) { return group.id == id; });
    return found != m_groups.end() ? static_cast<int>(found - m_groups.begin()) : -1;
}

void ListGroups::Apply(Group& target, const LVGROUP& group) {
    if ((group.mask & LVGF_HEADER) != 0)
        target.header = group.pszHeader != nullptr ? group.pszHeader : L"";
    if ((group.mask & LVGF_ALIGN) != 0) target.align = group.uAlign;
}

int ListGroups::Insert(int index, const LVGROUP& group) {
    if ((group.mask & LVGF_GROUPID) == 0 || group.iGroupId < 0 || Has(group.iGroupId)) return -1;
    Group added;
    added.id = group.iGroupId;
    Apply(added, group);
    const int count = Count();
    const int at = index < 0 || index > count ? count : index;
    m_groups.insert(m_groups.begin() + at, std::move(added));
    return at;
}

int ListGroups::Remove(int id) {
    const int at = Find(id);
    if (at >= 0) m_groups.erase(m_groups.begin() + at);
    return at;
}

int ListGroups::Info(int id, LVGROUP& group) const {
    const int at = Find(id);
    if (at < 0) return -1;
    const Group& source = m_groups[static_cast<std::size_t>(at)];
    if ((group.mask & LVGF_GROUPID) != 0) group.iGroupId = source.id;
    if ((group.mask & LVGF_ALIGN) != 0) group.uAlign = source.align;
    if ((group.mask & LVGF_HEADER) != 0 && group.pszHeader != nullptr && group.cchHeader > 0) {
        const std::size_t count =
            std::min(source.header.size(), static_cast<std::size_t>(group.cchHeader - 1));
        std::wmemcpy(group.pszHeader, source.header.c_str(), count);
        group.pszHeader[count] = 0;
    }
    return id;
}

int ListGroups::Change(int id, const LVGROUP& group) {
    const int at = Find(id);
    if (at < 0) return -1;
    Apply(m_groups[static_cast<std::size_t>(at)], group);
    return id;
}

}  // namespace platform::ui
