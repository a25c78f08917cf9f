#pragma once
// Which catalogue columns a list shows, and how wide, per device kind and table; kept in an
// XML file of the settings. Tables never filtered show every column of their first row.

#include <map>
#include <utility>
#include <vector>

#include "bom/catalogue/CatalogueRows.h"
#include "common/files/FileHelpers.h"
#include "controls/SortListCtrl.h"

class CWnd;

struct ColumnFilterItem {
    CString name;
    bool show = true;
    double width = 10.0;
};

struct ColumnFilterTable {
    CString name;
    std::vector<ColumnFilterItem> items;
};

class CColumnFilter {
public:
    using List = kest::controls::CSortListCtrl;
    using Rows = std::vector<spec::CatalogueRow>;
    // A list header: each column's title and width in pixels.
    using Header = std::vector<std::pair<CString, double>>;

    // Keeps the path also when the file cannot be read.
    bool Load(const CString& path);
    // Writes nothing after a load that failed until a record changes, so that a file this
    // build cannot read is not replaced by an empty one; then such a file is kept beside first
    // (and nothing written when it cannot be).
    bool Save();
    void SetDevicesMap(const spec::DevicesMap* devices) { m_devices = devices; }

    // Empties the list and puts in the columns of the last row that the filter shows.
    bool PrepareList(List& list, const Rows& rows, const CString& kind, const CString& table,
                     std::vector<CString>& shown);
    // One item per row in row order, each carrying its row; the rows outlive the items.
    bool FillList(List& list, const Rows& rows, const CString& kind, const CString& table);
    // True when the user confirmed the filter dialog and the record was stored.
    bool EditFilter(List& list, const CString& kind, const CString& table, CWnd* parent);
    bool StoreWidths(List& list, const CString& kind, const CString& table);
    // False, with `columns` empty, when the table has no record.
    bool GetColumnsToShow(const CString& kind, const CString& table,
                          std::vector<CString>& columns) const;

    const std::map<CString, std::vector<ColumnFilterTable>>& Filters() const { return m_filters; }

private:
    // The record itself, or null; it stays valid until a record is stored.
    const ColumnFilterTable* FindTable(const CString& kind, const CString& table) const;
    ColumnFilterTable MakeDefault(const CString& kind, const CString& table,
                                  const Header& header) const;
    ColumnFilterTable RecordOf(const CString& kind, const CString& table,
                               const Header& header) const;
    const ColumnFilterItem* Lookup(const CString& kind, const CString& table,
                                   const CString& column) const;
    void Store(const CString& kind, ColumnFilterTable record, const Header& header);
    void InsertColumns(List& list, const spec::CatalogueRow& row, const CString& kind,
                       const CString& table, std::vector<CString>& shown) const;

    CString m_path;
    std::map<CString, std::vector<ColumnFilterTable>> m_filters;
    const spec::DevicesMap* m_devices = nullptr;
    bool m_worthWriting = false;
    cmnCommonFuncs::UnreadFile m_unread;
};

// Gives each item the width of the first list column of its name; the others keep theirs.
void ApplyWidths(ColumnFilterTable& record, const CColumnFilter::Header& header);
// The list's column titles, each read with room for 127 characters, and their widths.
CColumnFilter::Header ReadListHeader(const CListCtrl& list);
