#pragma once
// The entry of a test module: its commands registered under its group when it loads, and
// taken away when it unloads.

#include <span>

#include "platform/ed/CommandFlags.h"
#include "platform/ed/CommandStack.h"
#include "platform/rx/DynamicLinker.h"

namespace spec_testing {

struct CheckCommand {
    const wchar_t* name;
    AcRxFunctionPtr function;
};

inline AcRx::AppRetCode EnterCheckModule(AcRx::AppMsgCode msg, void* appId, const wchar_t* group,
                                         std::span<const CheckCommand> commands) {
    if (msg == AcRx::kInitAppMsg) {
        acrxDynamicLinker->unlockApplication(appId);
        for (const CheckCommand& command : commands) {
            acedRegCmds->addCommand(group, command.name, command.name, ACRX_CMD_MODAL,
                                    command.function);
        }
    } else if (msg == AcRx::kUnloadAppMsg) {
        acedRegCmds->removeGroup(group);
    }
    return AcRx::kRetOK;
}

}  // namespace spec_testing
