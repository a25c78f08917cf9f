#pragma once
// The tree with a check box before each item: state image 1 is a clear box, 2 a ticked one.

#include "platform/ui/controls/TreeCtrl.h"

class CXHtmlTree : public CTreeCtrl {
public:
    BOOL SetCheck(HTREEITEM item, BOOL checked = TRUE);
    BOOL GetCheck(HTREEITEM item) const;
};
