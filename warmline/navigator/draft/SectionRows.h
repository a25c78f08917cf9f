#pragma once
// The read-only rows of the root and the section items.

class CMFCPropertyGridCtrl;

namespace wl {

class CWLDraft;

// The drawing's path and whether it has external references.
void DraftRows(CWLDraft& draft, CMFCPropertyGridCtrl* grid);
// The plan's scale and the step of its coordinate grid.
void PlanRows(CWLDraft& draft, CMFCPropertyGridCtrl* grid);
// An empty group "Общие".
void GeneralRows(CWLDraft& draft, CMFCPropertyGridCtrl* grid);

}  // namespace wl
