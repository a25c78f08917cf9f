/*
 * Shows one object as a property group whose rows come from the kind's filler, which the caller
 * then owns.
 */
#include "converters/startui/pane/PropertyPane.h"

#include "converters/startui/grid/RowsFiller.h"
#include "converters/startui/pane/GridFillerFactory.h"
#include "platform/ui/controls/PropertyGrid.h"

namespace start {

std::unique_ptr<CBaseGridFiller> CPropertyPane::ShowObject(int kind, CBaseData* object) {
    auto* group = new CMFCPropertyGridProperty(CString(L"Свойства"), 0, FALSE);
    m_grid->AddProperty(group, TRUE, TRUE);
    std::unique_ptr<CBaseGridFiller> filler = CreateGridFiller(kind);
    // The group stays in the grid, without rows.
    if (filler == nullptr) return nullptr;
    filler->Fill(group, object);
    m_grid->ExpandAll();
    return filler;
}

bool CPropertyPane::IsModified() const {
    // Looks at the first group alone; an empty grid counts as unmodified.
    const CMFCPropertyGridProperty* shown = m_grid->GetProperty(0);
    return shown != nullptr && AnyRowModified(*shown);
}

}  // namespace start
