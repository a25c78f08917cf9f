#pragma once
// The product list: columns cannot be made narrower than a minimum width.

#include "platform/ui/controls/ListCtrl.h"

class CNewListCtrl : public CListCtrl {
public:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    int m_minColumnWidth = 0;
};
