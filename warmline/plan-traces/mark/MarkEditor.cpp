#include "warmline/plan-traces/mark/MarkEditor.h"

#include "platform/ed/CommandLine.h"
#include "plinth/entities/Texts.h"
#include "warmline/plan-traces/mark/MarkEditorDlg.h"
#include "warmline/plan-traces/mark/MarkPointCollection.h"
#include "warmline/plan-traces/pattern/PlanDialog.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/plan-traces/trace/TraceCollection.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

void ShowMarkEditor() {
    CWLDraft* draft = CurrentDraft();
    if (draft == nullptr) return;
    CMarkPointCollection& marks = draft->GetMarkPointCollection();
    if (marks.GetObjects().empty()) {
        acutPrintf(L"\nНа чертеже не удалось найти отметки!");
        return;
    }
    CMarkEditorDlg editor(marks, draft->GetTraceCollection());
    if (ShowPlanDialog(editor) != IDOK) cmnAcadDB::PrintUserAbort();
}

}  // namespace wl::plan
