#pragma once
// The body of a point kind's editor command: the list editor on the drawing's collection of
// the kind, or the kind's message on the command line when the drawing has none.

#include "warmline/plan-traces/editor/ListEditorDlg.h"
#include "warmline/plan-traces/editor/PointListEditor.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/plan-traces/trace/TraceCollection.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

template <class Collection>
void ShowKindEditor(Collection& (CWLDraft::*collection)(), const ListEditorTexts& texts,
                    typename CPointListEditor<Collection>::CellsOf cells, const wchar_t* none) {
    CWLDraft* draft = CurrentDraft();
    if (draft == nullptr) return;
    CPointListEditor<Collection> kind((draft->*collection)(), texts, cells);
    ShowListEditor(kind, draft->GetTraceCollection(), none);
}

}  // namespace wl::plan
