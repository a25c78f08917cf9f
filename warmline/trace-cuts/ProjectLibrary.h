#pragma once
// What the cross-section editor does to the library of stored projects besides filling it:
// naming a new project, renaming one, and the scale items it offers.

#include "warmline/trace-cuts/TraceCutHolders.h"

namespace wl {

inline constexpr const wchar_t* kNewProjectFormat = L"Новый_%d";

// "Новый_n" with the least n from 1 on that no project of the template ends in "_n".
CString NewProjectName(const CTraceCutProjectList& projects, const CString& templateName);

// The stored project of the edited copy takes the new name, and so does the copy. Refused,
// nothing changed, when the copy is not stored or another project of its template has the
// name already (two projects of one identity, the next save overwriting the other); an
// empty name is let stand.
bool RenameStoredProject(CTraceCutProjectList& projects, CTraceCutProject& edited,
                         const CString& newName);

// The scale factor as the editor offers it: 0.05 as "20".
CString ScaleItemText(double scale);
// The factor of a scale item: "20" as 0.05; a text of no positive number as 1.
double ScaleOfItemText(const CString& text);

}  // namespace wl
