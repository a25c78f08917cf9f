/*
 * Runs the list editor over the consumer connections of the current drawing. The collection, the
 * texts and the Cells function are joined in a CPointListEditor, which the dialog shows together
 * with the drawing's traces. The base model is saved after an OK only; without a drawing or
 * without connections the dialog does not open.
 */
#include "warmline/plan-nodes/consumer/ConsumerEditor.h"

#include <array>

#include "common/text/NumberText.h"
#include "platform/ed/CommandLine.h"
#include "warmline/plan-nodes/consumer/ConsumerEditorIds.h"
#include "warmline/plan-nodes/consumer/ConsumerPointCollection.h"
#include "warmline/plan-traces/editor/ListEditorDlg.h"
#include "warmline/plan-traces/editor/PointListEditor.h"
#include "warmline/plan-traces/pattern/PlanDialog.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/plan-traces/trace/TraceCollection.h"
#include "warmline/session/SessionHost.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

namespace {

// The order of the columns is the order of the values Cells returns; a column added, removed or
// moved here needs the same change there.
constexpr std::array<ListColumn, 6> kColumns = {{
    {L"Позиция по генплану", 6},
    {L"Тип профиля", 6},
    {L"Высота конструкции, м", 6},
    {L"Глубина конструкции, м", 6},
    {L"X", 6},
    {L"Y", 6},
}};

const ListEditorTexts kTexts{
    L"ВЛ-Редактор подключений",
    L"Редактор подключений потребителей",
    L"IDB_CONSUMER_BYDRAFT|По чертежу",
    L"Подключения потребителей на чертеже",
    L"Подключения потребителей на трассе",
    L"Выберите подключение потребителя для редактирования!",
    L"Выберите подключение потребителя для удаления!",
    kColumns,
    {IDD_CONSUMER_EDITOR, IDC_CONSUMER_EDITOR_GROUP, IDC_CONSUMER_EDITOR_EDIT,
     IDC_CONSUMER_EDITOR_DELETE, IDC_CONSUMER_EDITOR_ROWS, IDC_CONSUMER_EDITOR_VIEW,
     IDC_CONSUMER_EDITOR_BY_TRACE, IDC_CONSUMER_EDITOR_BY_DRAWING},
};

CString Number(double value, int decimals) {
    return cmnCommonFuncs::double2string(value, decimals, 0.0, true, false);
}

// Builds one row of the list, six texts for the six columns. A profile type other than
// kExistingSurface is shown as "Красный". Levels are given 2 decimals and coordinates 4.
std::vector<CString> Cells(const CPlnConsumerPoint& point) {
    const AbonentInfo& info = point.GetInfo();
    return {info.GetName(),
            info.GetProfileType() == ProfInfoType::kExistingSurface ? L"Черный" : L"Красный",
            Number(info.GetConstructHeight(), 2),
            Number(info.GetConstructDepth(), 2),
            Number(info.GetPos().x, 4),
            Number(info.GetPos().y, 4)};
}

}  // namespace

void ShowConsumerPointEditor() {
    CWLDraft* draft = CurrentDraft();
    if (draft == nullptr) return;
    CConsumerPointCollection& points = draft->GetConsumerPointCollection();
    // An empty collection is told on the command line and ends the command before a dialog is
    // built.
    if (points.GetObjects().empty()) {
        acutPrintf(L"\nНа чертеже не удалось найти подключения потребителей!");
        return;
    }
    // AtOk holds the edits back until the dialog is confirmed. The adapter refers to the
    // collection and is declared before the dialog that uses it, so it outlives the dialog.
    CPointListEditor<CConsumerPointCollection> kind(points, kTexts, &Cells, ListEdits::AtOk);
    CListEditorDlg editor(kind, draft->GetTraceCollection());
    // Any result but IDOK leaves before the save.
    if (ShowPlanDialog(editor) != IDOK) return;
    // What the connection scheme changed goes with the connections; its failure is told on
    // the command line.
    if (ISessionHost* host = GetSessionHost()) host->SaveBaseModel();
}

}  // namespace wl::plan
