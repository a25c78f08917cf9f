#pragma once
// The entry of a test module: its commands registered under its group when it loads, and
// taken away when it unloads; and the prompts and printing its commands share.

#include <span>

#include "bom/shared/ParamMap.h"
#include "platform/ed/CommandFlags.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/CommandStack.h"
#include "platform/ed/Input.h"
#include "platform/rx/DynamicLinker.h"

namespace spec_testing {

inline CString AskText(const wchar_t* prompt) {
    wchar_t text[512] = {};
    acedGetString(1, prompt, text);
    return CString(text);
}

// One line "=> cell [name]=[value]" per entry.
inline void PrintCells(const ParamMap& params) {
    for (const auto& [name, value] : params)
        acutPrintf(L"\n=> cell [%s]=[%s]", name.GetString(), value.GetString());
}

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
