#pragma once
// One entry of an application's command map: what its command registration is made from.

#include <cstdint>

#include "platform/base/system/Types.h"
#include "platform/ed/CommandStack.h"

struct _ARXCOMMAND_ENTRY {
    const ACHAR* pszCmdGroupName;
    const ACHAR* pszCmdGlobalName;
    const ACHAR* pszCmdLocalName;
    std::int32_t commandFlags;
    AcRxFunctionPtr pfnCmd;
    AcEdUIContext* pUIContext;
    // The string resource of the local name, used when the entry carries no local name.
    UINT localNameID;
};
