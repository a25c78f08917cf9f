#pragma once
// Drawings in the editor found or opened by path; paths compare without regard to letter
// case and without any other normalisation.

#include "platform/base/strings/CString.h"
#include "platform/ed/Document.h"

namespace cmnAcadDB {

// Brings an open drawing to the front or opens it. eFileSystemErr for a file that is not
// there, eFileNotFound without a document manager or when no document is current after
// opening, eUserBreak when the user declines to open a file that cannot be written.
Acad::ErrorStatus OpenDocument(const CString& path);
bool FindDocument(const CString& path, AcApDocument*& document);
// Asks whether to open read-only a drawing that is in use or cannot be written.
bool UserAcceptsReadOnly(const CString& path);
// True while the current document runs a command.
bool IsCommandActive();

}  // namespace cmnAcadDB
