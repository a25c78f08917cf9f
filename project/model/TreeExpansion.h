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
    // An expanded item of a saved state, with its expanded children.
    struct Item {
        std::map<std::wstring, Item> children;
    };

    // A project of the solution with its saved state (the "item" elements), or none.
    void AddProject(const CString& name, const CString* state);
    // True when the project's state holds the project's item and, inside it, each item in turn.
    bool IsExpanded(const CString& project, const std::vector<CString>& itemNames) const;
    // The same a level at a time, for a walk down a tree: the project's own item, then the
    // expanded child of an expanded item; null for an item that was not expanded.
    const Item* Expanded(const CString& project) const;
    static const Item* Expanded(const Item* parent, const CString& name);

private:
    static std::wstring Folded(const CString& name);
    static void ReadItems(CMarkup& xml, Item& item);

    // No state, or one that is not XML, is an empty optional.
    std::map<std::wstring, std::optional<Item>> m_projects;
};

}  // namespace kest::project
