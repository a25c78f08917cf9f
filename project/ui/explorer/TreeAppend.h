#pragma once
// Adding an item at the end of a tree item's children.

#include "platform/ui/controls/TreeCtrl.h"

namespace kest::project {

// An item at the end of the parent's children.
inline HTREEITEM AppendItem(CTreeCtrl& tree, HTREEITEM parent, const CString& text, int image,
                            DWORD_PTR data) {
    TVINSERTSTRUCTW insert;
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    insert.item.pszText = const_cast<LPWSTR>(text.GetString());
    insert.item.iImage = insert.item.iSelectedImage = image;
    insert.item.lParam = static_cast<LPARAM>(data);
    return tree.InsertItem(&insert);
}

}  // namespace kest::project
