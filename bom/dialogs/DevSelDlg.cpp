/*
 * Leads the user from a device name to a catalogue document and on to one row, whose cells become
 * the result. FillDevices, FillCatalogs and FillRows each build on the selection made in the list
 * before, and one that finds nothing stops the chain. In rules mode, set by SetRules before the
 * dialog opens, the rules for the replaced device narrow all three. Item data of the row list is
 * read as a pointer to a catalogue row, so the rows behind it must stay alive and in place while
 * the list shows them.
 */
#include "bom/dialogs/DevSelDlg.h"

#include <algorithm>
#include <set>

#include "bom/construction/device/Armature.h"
#include "bom/dialogs/DrawingGlance.h"
#include "bom/dialogs/SelectedText.h"
#include "bom/resource.h"
#include "bom/tracing/devices/AbstructDevice.h"
#include "bom/tracing/rules/SystemRulesHolder.h"
#include "platform/base/files/PathParts.h"
#include "platform/ui/dialogs/DataExchange.h"

namespace {

using spec::dialogs::SelectedText;

// Compared with the cell keys exactly; a table whose column is spelled otherwise counts as having
// no GOST.
constexpr const wchar_t* kGostColumn = L"ГОСТ";
constexpr int kMinColumnWidth = 20;

// The GOST of a table: the "ГОСТ" cell of its first row; empty without one.
CString TableGost(const spec::StrTablePair& table) {
    // front() needs at least one row.
    if (table.rows.empty()) return {};
    for (const spec::RowData& cell : table.rows.front())
        if (cell.key == kGostColumn) return cell.value;
    return {};
}

// Null means that the row lacks the column, which is not the same as an empty cell. The pointer
// leads into the row and lasts only as long as its cell does.
const CString* CellOf(const spec::CatalogueRow& row, const CString& column) {
    for (const spec::RowData& cell : row)
        if (cell.key == column) return &cell.value;
    return nullptr;
}

// The shown name of a catalogue document: its path after the last separator.
CString ShownName(const CString& document) {
    const std::wstring_view name = platform::SplitPath(document.GetString()).name;
    // A string view need not end in a terminator, so its length is passed along.
    return CString(name.data(), static_cast<int>(name.size()));
}

}  // namespace

BEGIN_MESSAGE_MAP(CDevSelDlg, CAcUiDialog)
ON_CONTROL(LBN_SELCHANGE, IDC_SEL_DEVICES, OnDeviceChanged)
ON_CONTROL(LBN_SELCHANGE, IDC_SEL_CATALOGS, OnCatalogChanged)
ON_NOTIFY(NM_DBLCLK, IDC_SEL_ROWS, OnRowsDoubleClick)
ON_CONTROL(CBN_SETFOCUS, IDC_SEL_VALUE, OnValueFocus)
ON_CONTROL(CBN_SELCHANGE, IDC_SEL_VALUE, OnValueChanged)
ON_BN_CLICKED(IDC_SEL_NO_RULES, OnLeaveRules)
ON_BN_CLICKED(IDC_SEL_FILTER, OnColumnFilter)
ON_BN_CLICKED(IDC_SEL_DRAWING, OnLookAtDrawing)
END_MESSAGE_MAP()

CDevSelDlg::CDevSelDlg(CCatalogue& catalogue, CWnd* parent)
    : CAcUiDialog(IDD_DEV_SEL, parent), m_catalogue(catalogue) {}

// Copies the replaced device's name and parameters, so that device may go away, while the rules
// are kept by pointer and must outlive the dialog. Null rules still switch the mode on, and the
// lists then stay empty until the user leaves it.
void CDevSelDlg::SetRules(const tracing::CSystemRulesHolder* rules, const CArmature& replaced) {
    m_rules = rules;
    m_rulesMode = true;
    m_replacedParams.clear();
    replaced.CollectParams(m_replacedParams);
    m_replacedName = replaced.GetName();
}

// An OK without a selected row gives the device name with an empty row.
void CDevSelDlg::GetResult(CString& deviceName, ParamMap& row) const {
    row.clear();
    deviceName = m_deviceName;
    row = m_result;
}

void CDevSelDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_SEL_DEVICES, m_devices);
    DDX_Control(exchange, IDC_SEL_CATALOGS, m_catalogs);
    DDX_Control(exchange, IDC_SEL_FIELD, m_fields);
    DDX_Control(exchange, IDC_SEL_VALUE, m_values);
    DDX_Control(exchange, IDC_SEL_ROWS, m_rowList);
    DDX_Control(exchange, IDC_SEL_DRAWING, m_drawingButton);
    DDX_Control(exchange, IDC_SEL_FILTER, m_filterButton);
    DDX_Control(exchange, IDC_SEL_NO_RULES, m_leaveRulesButton);
}

BOOL CDevSelDlg::OnInitDialog() {
    CAcUiDialog::OnInitDialog();
    // The cast gives the braced list a single element type, which the loop needs to deduce it.
    for (CAdUiBitmapButton* button :
         {static_cast<CAdUiBitmapButton*>(&m_drawingButton), &m_filterButton, &m_leaveRulesButton})
        button->AutoLoad();
    m_rowList.SetExtendedStyle(m_rowList.GetExtendedStyle() | LVS_EX_FULLROWSELECT |
                               LVS_EX_GRIDLINES);
    m_rowList.SetMinColumnWidth(kMinColumnWidth);
    if (FillDevices() && FillCatalogs()) FillRows();
    m_rowList.SetFocus();
    if (!m_rulesMode) m_leaveRulesButton.ShowWindow(SW_HIDE);
    // The figures are percentages of the change in size. The upper lists take half of the added
    // height; the rows move down by that half and grow by the other. If the dialog becomes 40
    // units taller, the lists gain 20 each and the rows start 20 lower and gain 20, while the
    // buttons at 100 move the full 40 with the bottom edge.
    for (const UINT id : {IDC_SEL_DRAWING, IDC_SEL_FILTER, IDC_SEL_NO_RULES}) MoveControlY(id, 100);
    StretchControlY(IDC_SEL_DEVICES, 50);
    StretchControlXY(IDC_SEL_CATALOGS, 100, 50);
    MoveControlY(IDC_SEL_ROWS, 50);
    StretchControlXY(IDC_SEL_ROWS, 100, 50);
    StretchControlXY(IDC_SEL_CHOICE_GROUP, 100, 50);
    MoveControlY(IDC_SEL_ROWS_GROUP, 50);
    StretchControlXY(IDC_SEL_ROWS_GROUP, 100, 50);
    MoveControlY(IDC_SEL_SEARCH_GROUP, 50);
    StretchControlX(IDC_SEL_SEARCH_GROUP, 100);
    for (const UINT id : {IDC_SEL_FIELD_LABEL, IDC_SEL_FIELD, IDC_SEL_VALUE_LABEL, IDC_SEL_VALUE})
        MoveControlY(id, 50);
    for (const UINT id : {IDOK, IDCANCEL}) MoveControlXY(id, 100, 100);
    // FALSE tells the framework that the focus is already set, here to the rows; TRUE would move
    // it to the first control.
    return FALSE;
}

bool CDevSelDlg::FillDevices() {
    m_devices.ResetContent();
    if (m_rulesMode) {
        if (m_rules == nullptr) return false;
        // Serves only to work out the replaced device's GOST from its stored parameters.
        tracing::CAbstructDevice replaced;
        replaced.SetInfoMap(m_replacedParams);
        std::vector<CString> names;
        m_rules->PickUpDevicesNames(m_replacedName, replaced.GetGOST(), names);
        for (const CString& name : names) m_devices.AddString(name);
    } else {
        for (const auto& [name, documents] : m_catalogue.Get())
            if (!documents.empty()) m_devices.AddString(name);
    }
    // Selecting from code sends no change notification, so the callers fill the dependent lists
    // themselves.
    if (m_devices.GetCount() > 0) m_devices.SetCurSel(0);
    return m_devices.GetCount() > 0;
}

// Needs m_rules to be set, which FillCatalogs checks before it calls. One table with an allowed
// GOST is enough to admit the document.
bool CDevSelDlg::DocumentHasAllowedGost(const CString& device, const CString& document) const {
    tracing::CAbstructDevice replaced;
    replaced.SetInfoMap(m_replacedParams);
    std::vector<CString> gosts;
    m_rules->PickUpDeviceGosts(m_replacedName, replaced.GetGOST(), device, gosts);
    const auto& tables = m_catalogue.GetDevTables(device, document);
    return std::any_of(tables.begin(), tables.end(), [&](const spec::StrTablePair& table) {
        const CString gost = TableGost(table);
        // A table without a GOST is refused even if the list of allowed ones held an empty string.
        return !gost.IsEmpty() && std::find(gosts.begin(), gosts.end(), gost) != gosts.end();
    });
}

bool CDevSelDlg::FillCatalogs() {
    m_catalogs.ResetContent();
    m_catalogNames.clear();
    if (m_devices.GetCurSel() == LB_ERR || (m_rulesMode && m_rules == nullptr)) return false;
    const CString device = SelectedText(m_devices);
    for (const auto& [document, tables] : m_catalogue.GetDocs(device)) {
        if (m_rulesMode && !DocumentHasAllowedGost(device, document)) continue;
        const CString shown = ShownName(document);
        // The list shows short names, and the map leads from them back to the documents. Where two
        // documents share a short name, the first one met is listed and the second is left out, so
        // each entry has exactly one document.
        if (m_catalogNames.emplace(shown, document).second) m_catalogs.AddString(shown);
    }
    if (m_catalogs.GetCount() > 0) m_catalogs.SetCurSel(0);
    return m_catalogs.GetCount() > 0;
}

// False unless device, document and tables are all there, so after true the callers may use
// tables->front() without a check.
bool CDevSelDlg::ReadSelection(Selection& selection) {
    if (m_devices.GetCurSel() == LB_ERR || m_catalogs.GetCurSel() == LB_ERR) return false;
    selection.device = SelectedText(m_devices);
    const auto document = m_catalogNames.find(SelectedText(m_catalogs));
    if (document == m_catalogNames.end()) return false;
    selection.document = document->second;
    // Points at the catalogue's own tables, not at a copy, so a Selection is meant for use within
    // one call and not for keeping.
    selection.tables = &m_catalogue.GetDevTables(selection.device, selection.document);
    return !selection.tables->empty();
}

bool CDevSelDlg::FillRows() {
    // Cleared before anything can return early, so that a selection without tables does not go on
    // showing the previous rows.
    m_rowList.DeleteAllItems();
    // The remaining columns move up after each deletion, so column 0 is deleted until the call
    // fails for want of one.
    while (m_rowList.DeleteColumn(0)) {
    }
    Selection selection;
    if (!ReadSelection(selection)) return false;
    // The first table's GOST stands for the whole selection, even when the rows come from several
    // tables.
    const CString gost = TableGost(selection.tables->front());
    if (gost.IsEmpty()) return false;
    m_rows.clear();
    // The rules pick the rows themselves; without them the rows of all the document's tables are
    // joined in table order.
    if (m_rulesMode && m_rules != nullptr) {
        tracing::CAbstructDevice replaced;
        replaced.SetInfoMap(m_replacedParams);
        m_rules->PickUpDevicesProps(m_replacedName, replaced.GetGOST(), m_catalogue,
                                    m_replacedParams, selection.device, gost, selection.document,
                                    m_rows);
    } else {
        for (const spec::StrTablePair& table : *selection.tables)
            m_rows.insert(m_rows.end(), table.rows.begin(), table.rows.end());
    }
    ShowRows(selection.device, gost);
    return true;
}

void CDevSelDlg::ShowRows(const CString& device, const CString& table) {
    CColumnFilter* filter = m_catalogue.GetColumnFilter();
    // The filter does the filling, so without one the list stays empty.
    if (filter == nullptr) return;
    std::vector<CString> shown;
    filter->PrepareList(m_rowList, m_rows, device, table, shown);
    filter->FillList(m_rowList, m_rows, device, table);
    // Reads the list's header, so it has to come after the filter's calls on the list.
    FillFields();
}

void CDevSelDlg::FillFields() {
    m_fields.ResetContent();
    if (CHeaderCtrl* header = m_rowList.GetHeaderCtrl()) {
        for (int column = 0; column < header->GetItemCount(); ++column) {
            wchar_t text[256] = {};
            HDITEMW item{};
            item.mask = HDI_TEXT;
            item.pszText = text;
            // One less than the buffer, whose last zero then always ends the text.
            item.cchTextMax = 255;
            if (header->GetItem(column, &item)) m_fields.AddString(text);
        }
    }
    // The values belonged to a field of the old header; OnValueFocus gathers new ones when they
    // are needed.
    m_values.ResetContent();
}

void CDevSelDlg::FillValues() {
    m_values.ResetContent();
    const CString field = SelectedText(m_fields);
    // The set drops duplicates and sorts as text: cells 20, 100 and 20 are offered as 100, 20.
    // Rows without the field add nothing.
    std::set<CString> values;
    for (const spec::CatalogueRow& row : m_rows)
        if (const CString* value = CellOf(row, field)) values.insert(*value);
    for (const CString& value : values) m_values.AddString(value);
}

void CDevSelDlg::SelectRowsByValue() {
    const CString field = SelectedText(m_fields);
    const CString value = SelectedText(m_values);
    int last = -1;
    for (int item = 0; item < m_rowList.GetItemCount(); ++item) {
        const auto* row = reinterpret_cast<const spec::CatalogueRow*>(m_rowList.GetItemData(item));
        const CString* cell = row != nullptr ? CellOf(*row, field) : nullptr;
        const bool matches = cell != nullptr && *cell == value;
        // The mask limits the change to the selection, and passing 0 deselects rows left over from
        // an earlier search.
        m_rowList.SetItemState(item, matches ? LVIS_SELECTED : 0, LVIS_SELECTED);
        if (matches) last = item;
    }
    // With matches at items 2 and 7 the list scrolls to 7; with none, `last` is still -1 and is
    // raised to 0, the top of the list.
    m_rowList.EnsureVisible(std::max(last, 0), FALSE);
    m_rowList.SetFocus();
}

void CDevSelDlg::OnDeviceChanged() {
    if (FillCatalogs() && FillRows()) m_devices.SetFocus();
}

void CDevSelDlg::OnCatalogChanged() { FillRows(); }

void CDevSelDlg::OnRowsDoubleClick(NMHDR*, LRESULT* result) {
    *result = 0;
    // Confirms the dialog with whatever row is selected, just as the OK button does.
    OnOK();
}

// Gathered on entering the box and not when the field changes, so the values fit the field and
// rows of that moment.
void CDevSelDlg::OnValueFocus() { FillValues(); }

void CDevSelDlg::OnValueChanged() { SelectRowsByValue(); }

// There is no way back within the dialog, since only SetRules turns the mode on. The rules pointer
// stays but is no longer consulted, and the lists are filled again from the whole catalogue.
void CDevSelDlg::OnLeaveRules() {
    m_rulesMode = false;
    if (FillDevices() && FillCatalogs()) FillRows();
}

void CDevSelDlg::OnColumnFilter() {
    Selection selection;
    CColumnFilter* filter = m_catalogue.GetColumnFilter();
    if (filter == nullptr || !ReadSelection(selection)) return;
    const CString table = selection.tables->front().name;
    // A filter edit that returns false leaves the list as it is.
    if (!filter->EditFilter(m_rowList, selection.device, table, this)) return;
    // The rows on offer stay the same; only their display is built anew.
    ShowRows(selection.device, table);
}

void CDevSelDlg::OnOK() {
    // Emptied first, so that an OK without a selected row does not hand back an earlier one.
    m_result.clear();
    if (m_devices.GetCurSel() != LB_ERR) {
        m_deviceName = SelectedText(m_devices);
        // If several rows are selected, as after a search by value, the first of them is taken.
        if (const int item = m_rowList.GetNextItem(-1, LVNI_SELECTED); item >= 0) {
            if (const auto* row =
                    reinterpret_cast<const spec::CatalogueRow*>(m_rowList.GetItemData(item))) {
                // Copied cell by cell, so the result no longer depends on the list or the rows
                // once the dialog is closed.
                for (const spec::RowData& cell : *row) m_result[cell.key] = cell.value;
            }
        }
    }
    CAcUiDialog::OnOK();
}

void CDevSelDlg::OnLookAtDrawing() { spec::dialogs::GlanceAtDrawing(*this); }
