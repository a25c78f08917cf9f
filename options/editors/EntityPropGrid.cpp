/*
 * Shows an option record as grid rows and writes the rows back. FillProp has the record visit a
 * builder that makes one row per field, and GetPropW has the same record visit a reader that takes
 * those rows in the same order. Only a pointer to the record is held, so it must outlive the
 * grid's use of it.
 */
#include "options/editors/EntityPropGrid.h"

#include "options/editors/FieldRows.h"
#include "options/editors/OptLanguage.h"

namespace {

// A row that, clicked, asks the grid's parent to take the options from an object.
class CTakeFromObjectRow : public CMFCPropertyGridProperty {
public:
    CTakeFromObjectRow()
        : CMFCPropertyGridProperty(options::OptText(L"Взять с объекта"), COleVariant(L"...")) {
        AllowEdit(FALSE);
    }

    BOOL OnClickValue(UINT, CPoint) override { return Notify(); }
    BOOL OnDblClk(CPoint) override { return Notify(); }
    BOOL OnEdit(LPPOINT) override {
        Notify();
        return FALSE;
    }

private:
    // The parent gets the control id in the low word and the code in the high word, as for an
    // ordinary control notification. Without a parent nothing is sent and the click counts as
    // unhandled.
    BOOL Notify() {
        if (m_pWndList == nullptr || m_pWndList->GetParent() == nullptr) return FALSE;
        const int id = m_pWndList->GetDlgCtrlID();
        m_pWndList->GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(id, kTakeFromObjectCode),
                                             reinterpret_cast<LPARAM>(m_pWndList->GetSafeHwnd()));
        return TRUE;
    }
};

}  // namespace

CEntityPropGrid::CEntityPropGrid(CEntOptItem& record, CLayerOptMap& layers)
    : m_record(&record), m_layers(layers) {}

void CEntityPropGrid::FillProp(CEntOptItem& record) {
    // The old rows go first; m_rows still points at them until it is replaced below.
    RemoveAll();
    m_record = &record;
    options::FieldRowsBuilder builder(*this, nullptr, m_layers);
    record.VisitFields(builder);
    m_rows = builder.Rows();
    // This row is added to the grid but not to m_rows, so the reader never takes it for a field.
    AddProperty(new CTakeFromObjectRow);
}

void CEntityPropGrid::GetPropW() {
    // Commits a value still being typed, which the reader would otherwise miss.
    EndEditItem(TRUE);
    options::FieldRowsReader reader(m_rows);
    m_record->VisitFields(reader);
}
