#pragma once
// The guard around most command bodies: the command's name goes to the log, and a failure
// that escapes the body is logged and shown. After an MFC or standard exception the
// plug-in's state is not to be trusted, so the plug-in unloads itself once the command has
// ended; any other exception leaves it loaded.

#include "platform/base/strings/CString.h"

namespace wl {

// A failure no caller can mend: logged and shown in an error box.
void ReportFailure(const CString& message);

// Never lets an exception out.
void RunCommand(void (*body)());

}  // namespace wl
