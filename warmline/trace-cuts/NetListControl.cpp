/*
 * Prepares the net list control and refills it from the project. Each refill rebuilds the rows
 * whole, which loses the selection, so the caller passes the row to select.
 */
#include "warmline/trace-cuts/NetListControl.h"

namespace wl {

// Meant for one call per control, since a second would insert the columns again.
void SetUpNetList(CNetsListCtrl& list) {
    list.ModifyStyle(0, LVS_SHOWSELALWAYS);
    list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    list.SetMinColumnWidth(kNetListMinimumColumnWidth);
    int column = 0;
    for (const NetListColumn& shown : kNetListColumns)
        list.InsertColumn(column++, shown.title, LVCFMT_LEFT, shown.width);
}

void FillNetList(CListCtrl& list, const CTraceCutProject& project, int select) {
    list.DeleteAllItems();
    const std::vector<NetListRow> rows = NetListRows(project);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const int at = list.InsertItem(static_cast<int>(row), rows[row][0]);
        for (std::size_t column = 1; column < rows[row].size(); ++column)
            list.SetItemText(at, static_cast<int>(column), rows[row][column]);
    }
    // With no rows this gives 0 as well, and SetItemState then has no item to change.
    if (select < 0 || select >= list.GetItemCount()) select = 0;
    list.SetItemState(select, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

int SelectedNetRow(const CListCtrl& list) { return list.GetNextItem(-1, LVNI_SELECTED); }

}  // namespace wl
