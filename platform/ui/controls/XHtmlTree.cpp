#include "platform/ui/controls/XHtmlTree.h"

BOOL CXHtmlTree::SetCheck(HTREEITEM item, BOOL checked) {
    return SetItemState(item, INDEXTOSTATEIMAGEMASK(checked ? 2 : 1), TVIS_STATEIMAGEMASK);
}

BOOL CXHtmlTree::GetCheck(HTREEITEM item) const {
    return (GetItemState(item, TVIS_STATEIMAGEMASK) >> 12) == 2 ? TRUE : FALSE;
}
