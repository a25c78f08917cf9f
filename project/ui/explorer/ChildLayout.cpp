/*
 * Brings a tree item's children to a wanted sequence with as few changes as possible. The
 * constructor records the present children, each Place call keeps a recorded one or inserts a new
 * one, and the destructor deletes what was not asked for. Place must be called in display order,
 * and the recorded children must not be deleted elsewhere meanwhile, as their handles are used
 * later.
 */
#include "project/ui/explorer/ChildLayout.h"

namespace kest::project {

namespace {

// As long as the tree control keeps a text it gives back.
constexpr int kTextRoom = 1024;

}  // namespace

ChildLayout::ChildLayout(CTreeCtrl& tree, HTREEITEM parent) : m_tree(tree), m_parent(parent) {
    wchar_t text[kTextRoom];
    for (HTREEITEM child = tree.GetChildItem(parent); child != nullptr;
         child = tree.GetNextSiblingItem(child)) {
        TVITEMW read;
        read.mask =
            TVIF_HANDLE | TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM | TVIF_STATE;
        read.hItem = child;
        read.pszText = text;
        read.cchTextMax = kTextRoom;
        read.stateMask = kLaidOutStates;
        if (!tree.GetItem(&read)) continue;
        m_children.push_back({child, text, read.iImage, read.iSelectedImage,
                              static_cast<DWORD_PTR>(read.lParam), read.state & kLaidOutStates});
    }
    // The keys are views into the texts in m_children, so they are made only once the vector has
    // stopped growing; a reallocation would leave them dangling.
    for (const Child& child : m_children) m_unplaced.insert(KeyOf(child.text, child.data));
}

ChildLayout::~ChildLayout() { DeleteUpTo(m_children.size()); }

HTREEITEM ChildLayout::Place(const CString& text, int image, DWORD_PTR data, UINT state) {
    const Key wanted = KeyOf(text.str(), data);
    if (m_unplaced.contains(wanted)) {
        // The set holds just the keys from m_next on, so this search finds a match before the end.
        // With children A, B, C, placing C deletes A and B; placing A afterwards inserts a new
        // item.
        std::size_t at = m_next;
        while (KeyOf(m_children[at].text, m_children[at].data) != wanted) ++at;
        DeleteUpTo(at);
        // Erased by iterator, because erasing by key would remove all children with equal keys.
        m_unplaced.erase(m_unplaced.find(wanted));
        Child& kept = m_children[m_next++];
        if (kept.image != image || kept.selectedImage != image || kept.data != data ||
            kept.state != state) {
            TVITEMW change;
            change.mask = TVIF_HANDLE | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM | TVIF_STATE;
            change.hItem = kept.item;
            change.iImage = change.iSelectedImage = image;
            change.lParam = static_cast<LPARAM>(data);
            change.state = state;
            change.stateMask = kLaidOutStates;
            m_tree.SetItem(&change);
        }
        return m_previous = kept.item;
    }
    TVINSERTSTRUCTW insert;
    insert.hParent = m_parent;
    insert.hInsertAfter = m_previous;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM | TVIF_STATE;
    insert.item.pszText = const_cast<LPWSTR>(text.GetString());
    insert.item.iImage = insert.item.iSelectedImage = image;
    insert.item.lParam = static_cast<LPARAM>(data);
    insert.item.state = state;
    insert.item.stateMask = kLaidOutStates;
    const HTREEITEM added = m_tree.InsertItem(&insert);
    // After a refused insert the next child still goes behind the last one placed.
    if (added != nullptr) m_previous = added;
    return added;
}

void ChildLayout::DeleteUpTo(std::size_t end) {
    for (; m_next < end; ++m_next) {
        const Child& gone = m_children[m_next];
        m_unplaced.erase(m_unplaced.find(KeyOf(gone.text, gone.data)));
        m_tree.DeleteItem(gone.item);
    }
}

}  // namespace kest::project
