#pragma once
// The system's last error as text, the choice of a file to open, the library's own file,
// and command text sent to a document without undo recording.

#include "platform/base/strings/CString.h"
#include "platform/ge/ErrorStatus.h"

class AcApDocument;

namespace cmnCommonFuncs {

// The system text of the calling thread's last error.
CString LastError();
// True when the user chose a file; `path` holds the initial name in and the full path out.
bool GetFilePath(const wchar_t* title, const wchar_t* filter, CString& path, CString& name);
// The full path of the library's own module file.
CString GetAppFileName();
// Sends the text with undo recording of the working database off, then puts the recording
// back as it found it; the status of the send.
Acad::ErrorStatus sendStringToExecuteNoUndo(AcApDocument* document, const wchar_t* command,
                                            bool activate, bool wrapUpInactiveDoc, bool echo);

}  // namespace cmnCommonFuncs
