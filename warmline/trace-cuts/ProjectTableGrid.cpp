/*
 * Shows a table's fields as rows and writes an edit back into the borrowed table. Starting an edit
 * remembers the row; ending it applies that row through ApplyPropertyChange, which then recomputes
 * the read-only fields and refreshes their rows.
 */
#include "warmline/trace-cuts/ProjectTableGrid.h"

#include "bom/construction/Expression.h"
#include "warmline/trace-cuts/TraceCutNumbers.h"

namespace wl {

void CProjectTableGrid::Init() {
    if (m_hWnd == nullptr) return;
    CProjectGrid::Init();
    FillTable();
}

void CProjectTableGrid::FillTable() {
    RemoveEveryRow();
    if (m_table == nullptr) return;
    auto* group = new CMFCPropertyGridProperty(m_table->name);
    for (const CTraceCutTableField& field : m_table->fields) {
        auto* row = new CMFCPropertyGridProperty(field.name, COleVariant(field.value));
        row->AllowEdit(field.readOnly ? FALSE : TRUE);
        group->AddSubItem(row);
    }
    AddProperty(group);
    ExpandAll();
}

BOOL CProjectTableGrid::EditItem(CMFCPropertyGridProperty* row, LPPOINT click) {
    const BOOL started = CProjectGrid::EditItem(row, click);
    // EndEditItem is given no row, so the one being edited is kept from here until then.
    if (started) m_edited = row;
    return started;
}

BOOL CProjectTableGrid::EndEditItem(BOOL update) {
    const BOOL ended = CProjectGrid::EndEditItem(update);
    if (ended && m_edited != nullptr) ApplyPropertyChange(m_edited);
    if (m_hWnd != nullptr) Invalidate();
    m_edited = nullptr;
    return ended;
}

bool CProjectTableGrid::ApplyPropertyChange(CMFCPropertyGridProperty* row) {
    if (row == nullptr || m_table == nullptr) return false;
    // A read-only row counts as handled: nothing is stored and nothing recomputed.
    if (!row->IsAllowEdit()) return true;
    if (!m_table->SetFieldValue(row->GetName(), row->FormatProperty())) return false;
    for (const CTraceCutTableField& field : m_table->fields) {
        if (!field.readOnly) continue;
        // Starts from the template's expression, not from the last result, so the formula survives
        // each recalculation.
        CString value = field.templateValue;
        ParseExpression(m_table->variables, value);
        // Only a numeric result is shortened; other text is shown as evaluated.
        if (IsNumberText(value)) value = ShortNumber(ReadReal(value));
        const CString name = field.name;
        m_table->SetFieldValue(name, value);
        if (CMFCPropertyGridProperty* shown = FindSubRow(name, row->GetParent()))
            shown->SetValue(COleVariant(value));
    }
    return true;
}

}  // namespace wl
