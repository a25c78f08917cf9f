#pragma once
// The net list control of the cross-section editor: its look and its rows.

#include "bom/specification/dialogs/NetsListCtrl.h"
#include "warmline/trace-cuts/NetListOperations.h"

namespace wl {

// A report list whose columns stay at least at their minimum width.
using CNetsListCtrl = spec::CNetsListCtrl;

// Selection always shown, full rows selected, grid lines, the five columns.
void SetUpNetList(CNetsListCtrl& list);

// The list shows the project's nets; the row `select` (the first row when it is out of range)
// is selected and focused.
void FillNetList(CListCtrl& list, const CTraceCutProject& project, int select);

// The first selected row, or -1.
int SelectedNetRow(const CListCtrl& list);

}  // namespace wl
