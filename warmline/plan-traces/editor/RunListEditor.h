#pragma once
// The body of a point kind's editor command: the list editor on the kind's collection of the
// current drawing, with the plug-in's resources current.

#include "platform/ed/CommandLine.h"
#include "plinth/entities/Texts.h"
#include "warmline/plan-traces/editor/ListEditorDlg.h"
#include "warmline/plan-traces/editor/PointListEditor.h"
#include "warmline/plan-traces/pattern/PlanDialog.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

// Nothing without a drawing session; `none` on the command line when the drawing has no
// object of the kind; the user-abort message when the editor is not left with OK.
template <class Collection>
void RunPointListEditor(Collection& (CWLDraft::*collectionOf)(), const ListEditorTexts& texts,
                        typename CPointListEditor<Collection>::CellsOf cells, const wchar_t* none) {
    CWLDraft* draft = CurrentDraft();
    if (draft == nullptr) return;
    Collection& points = (draft->*collectionOf)();
    if (points.GetObjects().empty()) {
        acutPrintf(none);
        return;
    }
    CPointListEditor<Collection> kind(points, texts, cells);
    CListEditorDlg editor(kind, draft->GetTraceCollection());
    if (ShowPlanDialog(editor) != IDOK) cmnAcadDB::PrintUserAbort();
}

}  // namespace wl::plan
