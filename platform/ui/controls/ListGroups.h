#pragma once
// The groups of a list view: an id, a header text and its alignment each, in display order.
// Ids are unique: a second group of an id is refused, as the system's list refuses it.

#include <string>
#include <vector>

#include "platform/base/system/Types.h"

inline constexpr UINT LVGF_HEADER = 0x0001;
inline constexpr UINT LVGF_ALIGN = 0x0008;
inline constexpr UINT LVGF_GROUPID = 0x0010;
inline constexpr UINT LVGA_HEADER_LEFT = 0x0001;
inline constexpr UINT LVGA_HEADER_CENTER = 0x0002;
inline constexpr UINT LVGA_HEADER_RIGHT = 0x0004;
// A row in no group.
inline constexpr int I_GROUPIDNONE = -2;

struct LVGROUP {
    UINT cbSize = sizeof(LVGROUP);
    UINT mask = 0;
    LPWSTR pszHeader = nullptr;
    int cchHeader = 0;
    LPWSTR pszFooter = nullptr;
    int cchFooter = 0;
    int iGroupId = 0;
    UINT stateMask = 0;
    UINT state = 0;
    UINT uAlign = 0;
};
using PLVGROUP = LVGROUP*;

namespace platform::ui {

class ListGroups {
public:
    // The place it took (-1 at the end); -1 without an id or for an id already there.
    int Insert(int index, const LVGROUP& group);
    // The place it had, or -1.
    int Remove(int id);
    void Clear() { m_groups.clear(); }
    bool Has(int id) const { return Find(id) >= 0; }
    int Count() const { return static_cast<int>(m_groups.size()); }
    // Fills what the mask asks; the id, or -1 for none.
    int Info(int id, LVGROUP& group) const;
    int Change(int id, const LVGROUP& group);

private:
    struct Group {
        int id = 0;
        std::wstring header;
        UINT align = LVGA_HEADER_LEFT;
    };
    int Find(int id) const;
    static void Apply(Group& target, const LVGROUP& group);

    std::vector<Group> m_groups;
};

}  // namespace platform::ui
