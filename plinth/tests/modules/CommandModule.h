/*
 * Gives a test module the whole body of its entry point: the module passes on the message it
 * received, its group name and a table of commands, which are registered on load and removed as
 * one group on unload.
 */
#pragma once
// The entry of a test module that only adds commands of its own group.

#include <span>

#include "platform/ed/CommandFlags.h"
#include "platform/ed/CommandStack.h"
#include "platform/rx/DynamicLinker.h"

namespace plinthtest {

struct ModuleCommand {
    const wchar_t* name;
    AcRxFunctionPtr function;
};

inline AcRx::AppRetCode CommandModuleEntry(AcRx::AppMsgCode msg, void* appId, const wchar_t* group,
                                           std::span<const ModuleCommand> commands) {
    switch (msg) {
        case AcRx::kInitAppMsg:
            // An ARX module stays locked in memory until it is unlocked, and the unload branch
            // could not be reached on request.
            acrxDynamicLinker->unlockApplication(appId);
            for (const ModuleCommand& command : commands)
                acedRegCmds->addCommand(group, command.name, command.name, ACRX_CMD_MODAL,
                                        command.function);
            break;
        case AcRx::kUnloadAppMsg:
            acedRegCmds->removeGroup(group);
            break;
        default:
            break;
    }
    return AcRx::kRetOK;
}

}  // namespace plinthtest
