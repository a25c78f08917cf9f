/*
 * Keeps, for each kind and table, which columns are shown and how wide they are. Load reads the
 * records from an XML file, Store replaces or adds one in memory, and Save writes them all back.
 * Readers look a record up by kind and table name; RecordOf alone falls back on a default built
 * from the loaded devices, which is not stored by being asked for.
 */
#include "bom/catalogue/ColumnFilter.h"

#include <cwchar>

#include "bom/catalogue/CatalogueXml.h"
#include "common/files/FileHelpers.h"

namespace {

// Holds until a stored width or one from the list header replaces it.
constexpr double kNewColumnWidth = 10.0;

ColumnFilterItem ReadColumn(CMarkup& xml) {
    // A column without a show flag is shown, and one without a width gets the default.
    ColumnFilterItem item{xml.GetAttrib(L"name"), true, kNewColumnWidth};
    xml.IntoElem();
    // Searched forward in this order: a width before the show flag is not seen.
    if (xml.FindElem(L"show")) item.show = xml.GetData() == L"true";
    if (xml.FindElem(L"width")) item.width = std::wcstod(xml.GetData().GetString(), nullptr);
    xml.OutOfElem();
    return item;
}

std::vector<ColumnFilterTable> ReadTables(CMarkup& xml) {
    std::vector<ColumnFilterTable> tables;
    xml.IntoElem();
    while (xml.FindElem(L"table")) {
        ColumnFilterTable& table = tables.emplace_back();
        table.name = xml.GetAttrib(L"name");
        xml.IntoElem();
        while (xml.FindElem(L"column")) table.items.push_back(ReadColumn(xml));
        xml.OutOfElem();
    }
    xml.OutOfElem();
    return tables;
}

// Two decimals are kept: 12.5 is written as "12.50" and 7.126 as "7.13".
CString WidthText(double width) {
    CString text;
    text.Format(L"%.2f", width);
    return text;
}

}  // namespace

// Columns are matched by title, and of equal titles the first wins. A column absent from the
// header, such as a hidden one, keeps the width it had.
void ApplyWidths(ColumnFilterTable& record, const CColumnFilter::Header& header) {
    for (ColumnFilterItem& item : record.items) {
        for (const auto& [title, width] : header) {
            if (title != item.name) continue;
            item.width = width;
            break;
        }
    }
}

bool CColumnFilter::Load(const CString& path) {
    m_path = path;
    CMarkup xml;
    const bool read = xml.Load(path) && xml.FindElem(L"devices");
    // Told of success and failure alike, because Save later asks m_unread whether this path may be
    // written.
    m_unread.Loaded(path, read);
    if (!read) return false;
    xml.IntoElem();
    while (xml.FindElem(L"device")) {
        const CString kind = xml.GetAttrib(L"name");
        // Replaces all tables of a kind named in the file; kinds the file does not name stay as
        // they were.
        m_filters[kind] = ReadTables(xml);
    }
    m_worthWriting = true;
    return true;
}

bool CColumnFilter::Save() {
    // Nothing is written before a Load has given a path, or while there is nothing worth keeping.
    if (m_path.IsEmpty() || !m_worthWriting) return false;
    if (!m_unread.MayWrite(m_path)) return false;
    CMarkup xml = spec::NewCatalogueDocument(L"devices");
    for (const auto& [kind, tables] : m_filters) {
        spec::AddNamedElem(xml, L"device", kind);
        xml.IntoElem();
        for (const ColumnFilterTable& table : tables) {
            spec::AddNamedElem(xml, L"table", table.name);
            xml.IntoElem();
            for (const ColumnFilterItem& item : table.items) {
                spec::AddNamedElem(xml, L"column", item.name);
                xml.IntoElem();
                xml.AddElem(L"show", item.show ? L"true" : L"false");
                xml.AddElem(L"width", WidthText(item.width));
                xml.OutOfElem();
            }
            xml.OutOfElem();
        }
        xml.OutOfElem();
    }
    return xml.Save(m_path);
}

// The key is kind and table name without the document, so sheets of the same name in two workbooks
// of one kind share a record. The pointer leads into m_filters and can be invalidated by a later
// Store or Load.
const ColumnFilterTable* CColumnFilter::FindTable(const CString& kind, const CString& table) const {
    const auto tables = m_filters.find(kind);
    if (tables == m_filters.end()) return nullptr;
    for (const ColumnFilterTable& record : tables->second)
        if (record.name == table) return &record;
    return nullptr;
}

// Takes the columns from the first row of the first table with this name. With columns Name and
// Mass and a header holding only Name at 25, Name gets 25 and Mass stays at 10. An unknown table
// gives a record without a name.
ColumnFilterTable CColumnFilter::MakeDefault(const CString& kind, const CString& table,
                                             const Header& header) const {
    ColumnFilterTable record;
    if (m_devices == nullptr) return record;
    const auto documents = m_devices->find(kind);
    if (documents == m_devices->end()) return record;
    for (const auto& [key, document] : documents->second) {
        for (const spec::StrTablePair& tablePair : document.tables) {
            if (tablePair.name != table) continue;
            record.name = table;
            // Without a row there are no column names to take, so the record has only its name.
            if (tablePair.rows.empty()) return record;
            for (const spec::RowData& cell : tablePair.rows.front())
                record.items.push_back({cell.key, true, kNewColumnWidth});
            ApplyWidths(record, header);
            return record;
        }
    }
    return record;
}

// Returns a copy that the caller can change freely; it takes effect only through Store. The
// header's widths matter for a default record alone.
ColumnFilterTable CColumnFilter::RecordOf(const CString& kind, const CString& table,
                                          const Header& header) const {
    const ColumnFilterTable* record = FindTable(kind, table);
    return record != nullptr ? *record : MakeDefault(kind, table, header);
}

const ColumnFilterItem* CColumnFilter::Lookup(const CString& kind, const CString& table,
                                              const CString& column) const {
    const ColumnFilterTable* record = FindTable(kind, table);
    if (record == nullptr) return nullptr;
    for (const ColumnFilterItem& item : record->items)
        if (item.name == column) return &item;
    return nullptr;
}

void CColumnFilter::Store(const CString& kind, ColumnFilterTable record, const Header& header) {
    // The widths in the header override those the record came with, so columns the user has
    // resized are kept.
    ApplyWidths(record, header);
    m_worthWriting = true;
    std::vector<ColumnFilterTable>& tables = m_filters[kind];
    for (ColumnFilterTable& stored : tables) {
        if (stored.name != record.name) continue;
        // Replaced in place, which keeps one record per table name and the order of the tables in
        // the file.
        stored = std::move(record);
        return;
    }
    tables.push_back(std::move(record));
}

// False means that there is no record for the table, and no default is made up. True with no
// columns means that a record exists and hides them all, so callers must tell the two apart.
bool CColumnFilter::GetColumnsToShow(const CString& kind, const CString& table,
                                     std::vector<CString>& columns) const {
    columns.clear();
    const ColumnFilterTable* record = FindTable(kind, table);
    if (record == nullptr) return false;
    for (const ColumnFilterItem& item : record->items)
        if (item.show) columns.push_back(item.name);
    return true;
}
