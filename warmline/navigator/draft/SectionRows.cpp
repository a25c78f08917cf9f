/*
 * Writes the grid rows of the root and section items by chained calls on a row builder, where each
 * row falls into the group opened last before it.
 */
#include "warmline/navigator/draft/SectionRows.h"

#include "warmline/coords/CoordSystem.h"
#include "warmline/plan-traces/pattern/PropertyRows.h"
#include "warmline/session/WLDraft.h"

namespace wl {

void DraftRows(CWLDraft& draft, CMFCPropertyGridCtrl* grid) {
    plan::CPropertyRows(grid)
        .Group(L"Общие")
        .Text(L"Путь", draft.GetPath(), L"Путь")
        .Text(L"Внешние ссылки", draft.HasExternalRefs() ? L"Да" : L"Нет", L"Внешние ссылки");
}

void PlanRows(CWLDraft& draft, CMFCPropertyGridCtrl* grid) {
    CString scale;
    // The scale is shown as text: 1000 becomes "1:1000".
    scale.Format(L"1:%d", draft.GetScale());
    plan::CPropertyRows(grid)
        .Group(L"Общие")
        .Text(L"Масштаб плана", scale,
              L"Для изменения используйте команду \"Задать масштаб плана\"")
        .Group(L"Координатная сетка")
        .Integer(L"Шаг сетки", draft.GetCoordSystem().GetStep(),
                 L"Для нанесения или изменения параметров координатной сетки используйте "
                 L"команду \"Координатная сетка\"");
}

// Takes the drawing only to share the signature of the other row functions, so that a section
// binder can be constructed with it.
void GeneralRows(CWLDraft&, CMFCPropertyGridCtrl* grid) {
    plan::CPropertyRows(grid).Group(L"Общие");
}

}  // namespace wl
