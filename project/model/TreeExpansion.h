#pragma once
// The saved tree states of a solution, read once: a rebuild asks of every filter whether it
// was expanded, and reading the solution for each one made large trees slow. Names match
// without regard to case; of two same-named projects or siblings the first one counts.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/strings/CString.h"

class CMarkup;

namespace kest::project {

class TreeExpansion {
public:
    // A project of the solution with its saved state (the "item" elements), or none.
    void AddProject(const CString& name, const CString* state);
    // True when the project's state holds the project's item and, inside it, each item in turn.
    bool IsExpanded(const CString& project, const std::vector<CString>& itemNames) const;

private:
    struct Item {
        std::map<std::wstring, Item> children;
    };

    static std::wstring Folded(const CString& name);
    static void ReadItems(CMarkup& xml, Item& item);

    // No state, or one that is not XML, is an empty optional.
    std::map<std::wstring, std::optional<Item>> m_projects;
};

}  // namespace kest::project
