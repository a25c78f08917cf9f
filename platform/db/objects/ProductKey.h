#pragma once
// The CAD program's product registry key; its last part after ":" is the locale code of the
// program's user-interface language (409 English, 419 Russian, ...).

#include <string>

#include "platform/ge/Adesk.h"

const ACHAR* acrxProductKey();

namespace platform::db {

// The key the session reports from now on; the default is an English session.
void SetProductKey(std::wstring key);

}  // namespace platform::db
