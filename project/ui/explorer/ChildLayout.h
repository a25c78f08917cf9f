#pragma once
// Laying a tree item's children out again over the ones it has, in order: an item of the
// wanted text and kind is kept, with its image, data and states set as wanted, so its handle
// and the rows shown stay; the others are deleted and the missing ones inserted in their
// places. Laying out an unchanged tree changes nothing.

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ui/controls/TreeCtrl.h"

namespace kest::project {

// The states a layout sets: what a new item would have, the rest cleared.
inline constexpr UINT kLaidOutStates = TVIS_BOLD | TVIS_EXPANDED | TVIS_EXPANDEDONCE;

class ChildLayout {
public:
    ChildLayout(CTreeCtrl& tree, HTREEITEM parent);
    ChildLayout(const ChildLayout&) = delete;
    ChildLayout& operator=(const ChildLayout&) = delete;
    // The children not placed are deleted.
    ~ChildLayout();

    // The next child, kept or inserted; its kind is the data's low byte. Null when the
    // tree refused the insert.
    HTREEITEM Place(const CString& text, int image, DWORD_PTR data, UINT state = 0);

private:
    struct Child {
        HTREEITEM item;
        std::wstring text;
        int image;
        int selectedImage;
        DWORD_PTR data;
        UINT state;
    };
    using Key = std::pair<std::wstring_view, DWORD_PTR>;
    static Key KeyOf(std::wstring_view text, DWORD_PTR data) { return {text, data & 0xFF}; }
    // Deletes the children from the next one up to `end`.
    void DeleteUpTo(std::size_t end);

    CTreeCtrl& m_tree;
    HTREEITEM m_parent;
    std::vector<Child> m_children;
    std::size_t m_next = 0;
    // Of the children from the next one on, to tell at once whether one is wanted again.
    std::multiset<Key> m_unplaced;
    HTREEITEM m_previous = TVI_FIRST;
};

}  // namespace kest::project
