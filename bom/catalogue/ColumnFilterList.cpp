// The column filter's side of the catalogue lists: their columns, their rows, the filter
// dialog and the widths the user gave the columns.

#include "bom/catalogue/ColumnFilter.h"
#include "bom/catalogue/ColumnFilterDlg.h"
#include "platform/ui/controls/HeaderCtrl.h"
#include "platform/ui/windows/Rect.h"

namespace {

constexpr int kMinimumColumnWidth = 20;
// Room for 127 characters and the end: longer titles come back cut.
constexpr int kTitleRoom = 128;

}  // namespace

CColumnFilter::Header ReadListHeader(const CListCtrl& list) {
    CColumnFilter::Header header;
    CHeaderCtrl* control = list.GetHeaderCtrl();
    if (control == nullptr) return header;
    for (int column = 0; column < control->GetItemCount(); ++column) {
        wchar_t title[kTitleRoom] = {};
        HDITEMW item;
        item.mask = HDI_TEXT | HDI_WIDTH;
        item.pszText = title;
        item.cchTextMax = kTitleRoom;
        // A column that cannot be read is left out, so a position in the header can lag behind the
        // list's column index; match columns by title, not by position.
        if (!control->GetItem(column, &item)) continue;
        header.emplace_back(CString(title), static_cast<double>(item.cxy));
    }
    return header;
}

bool CColumnFilter::PrepareList(List& list, const Rows& rows, const CString& kind,
                                const CString& table, std::vector<CString>& shown) {
    list.DeleteAllItems();
    // The remaining columns move down after each deletion, so column 0 is deleted until none is
    // left and the call fails.
    while (list.DeleteColumn(0)) {
    }
    list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    // Without rows the list ends up with no columns, and `shown` keeps what the caller passed in.
    if (!rows.empty()) InsertColumns(list, rows.back(), kind, table, shown);
    return true;
}

void CColumnFilter::InsertColumns(List& list, const spec::CatalogueRow& row, const CString& kind,
                                  const CString& table, std::vector<CString>& shown) const {
    shown.clear();
    list.SetMinColumnWidth(kMinimumColumnWidth);
    if (row.empty()) return;
    CRect window;
    list.GetWindowRect(&window);
    // Columns without an item of their own get an equal share of the window less one pixel: 600
    // pixels over 4 cells give 600 / 4 - 1 = 149. Hidden cells count in the divisor, and the
    // return above keeps it from being zero.
    const int defaultWidth = window.Width() / static_cast<int>(row.size()) - 1;
    int index = 0;
    for (const spec::RowData& cell : row) {
        const ColumnFilterItem* item = Lookup(kind, table, cell.key);
        // A column unknown to the filter is shown; FillList applies the same test, and the two
        // must agree or texts land under the wrong titles.
        if (item != nullptr && !item->show) continue;
        const double width = item != nullptr ? item->width : defaultWidth;
        shown.push_back(cell.key);
        list.InsertColumn(index, cell.key, LVCFMT_LEFT, static_cast<int>(width));
        list.SetColumType(index, List::dtDouble);
        ++index;
    }
}

bool CColumnFilter::FillList(List& list, const Rows& rows, const CString& kind,
                             const CString& table) {
    // Each row goes in at position 0, so the walk runs backwards: C, B, A are inserted and the
    // list reads A, B, C.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (row->empty()) continue;
        const int item = list.InsertItem(0, L"");
        // The item holds a pointer into the caller's vector, so adding rows to that vector later
        // can leave it dangling.
        list.SetItemData(item, reinterpret_cast<DWORD_PTR>(&*row));
        // Counts shown cells only, as the column index in InsertColumns does. Texts meet their
        // titles when the row has the same keys in the same order as the last row.
        int subItem = 0;
        for (const spec::RowData& cell : *row) {
            const ColumnFilterItem* column = Lookup(kind, table, cell.key);
            if (column != nullptr && !column->show) continue;
            list.SetItemText(item, subItem++, cell.value);
        }
    }
    if (list.GetItemCount() > 0 && list.EnsureVisible(0, FALSE))
        list.SetItemState(0, LVIS_FOCUSED | LVIS_SELECTED, LVIS_FOCUSED | LVIS_SELECTED);
    return true;
}

bool CColumnFilter::EditFilter(List& list, const CString& kind, const CString& table,
                               CWnd* parent) {
    const Header header = ReadListHeader(list);
    // The dialog edits this copy, so a cancelled dialog leaves the stored record as it was.
    ColumnFilterTable record = RecordOf(kind, table, header);
    CColumnFilterDlg dialog(record, parent);
    if (dialog.DoModal() != IDOK) return false;
    Store(kind, std::move(record), header);
    return true;
}

bool CColumnFilter::StoreWidths(List& list, const CString& kind, const CString& table) {
    const Header header = ReadListHeader(list);
    Store(kind, RecordOf(kind, table, header), header);
    return true;
}
