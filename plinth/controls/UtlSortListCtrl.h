#pragma once
// The sortable report list as the CAD library hands it to the plug-ins: rows sorted by a
// click on a column header keep their item data.

#include "controls/SortListCtrl.h"

class CUtlSortListCtrl : public kest::controls::CSortListCtrl {
public:
    CUtlSortListCtrl() = default;
    ~CUtlSortListCtrl() override = default;
    CUtlSortListCtrl(const CUtlSortListCtrl&) = delete;
    CUtlSortListCtrl& operator=(const CUtlSortListCtrl&) = delete;
};
