#pragma once
// A command of a node's context menu. Hosts derive their commands from it; a node hands
// out pointers to them and keeps them alive while its menu is open.

#include <cstdint>

#include "platform/base/strings/CString.h"

namespace kest::project {

class CDataPalette;

class CMenuCommand {
public:
    // `flags` as AppendMenu takes them.
    CMenuCommand(UINT menuId, UINT flags) : m_menuId(menuId), m_flags(flags) {}
    CMenuCommand(const CMenuCommand& other) = default;
    CMenuCommand& operator=(const CMenuCommand& other) = default;
    virtual ~CMenuCommand() = default;

    // Runs on the node whose menu it was chosen from.
    virtual void Execute(CDataPalette* palette, std::uint64_t itemId) = 0;
    virtual CString GetText() const = 0;

    UINT GetMenuId() const { return m_menuId; }
    UINT GetFlags() const { return m_flags; }
    void SetFlags(UINT flags) { m_flags = flags; }

private:
    UINT m_menuId;
    UINT m_flags;
};

}  // namespace kest::project
