#pragma once
// The importer's own texts and the system's texts for error codes.

#include "platform/base/strings/CString.h"
#include "platform/base/system/Types.h"

namespace Support {

// The module whose string table and resources are the importer's own; defined by each
// importer that carries this module.
HINSTANCE MessageModule();

// The text of `messageId`; a missing one throws CError with an English text naming the id
// and the system's last error.
CString LoadMessage(UINT messageId);
// The system's message for the code as it gives it, its line break included; empty when
// the system has none.
CString FormatSystemMessage(DWORD code);

}  // namespace Support
