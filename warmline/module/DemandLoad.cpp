/*
 * Fills one application record with the plug-in's names, module and load reasons, writes it to the
 * registry, then adds the commands and the command group through the same record. The module name
 * comes from acedGetAppName, so this has to run while the plug-in itself is the application being
 * called.
 */
#include "warmline/module/DemandLoad.h"

#include "platform/ed/CommandLine.h"
#include "platform/rx/AcadAppInfo.h"
#include "platform/rx/AppName.h"
#include "warmline/shell/LogFile.h"

namespace wl {

namespace {

struct CommandPair {
    const wchar_t* globalName;
    const wchar_t* localName;
};

// Global name first, then the local one, the order in which writeCommandNameToRegistry takes them.
constexpr CommandPair kDemandCommands[] = {
    {L"WL", L"ВЛ"},
    {L"WL_PROJECT", L"ВЛ_ПРОЕКТ"},
    {L"WL_OPT", L"ВЛ_ОПЦ"},
    {L"WL_DEVICE", L"ВЛ_ИЗДЕЛИЕ"},
};

}  // namespace

void RegisterDemandLoad() {
    AcadAppInfo info;
    info.setAppDesc(L"Калорис 2.0 для AutoCAD 2014");
    info.setAppName(L"Калорис");
    info.setModuleName(acedGetAppName());
    // Combining the flags with | yields an integer, hence the cast back to the enumeration.
    info.setLoadReason(static_cast<AcadApp::LoadReasons>(
        AcadApp::kOnProxyDetection | AcadApp::kOnCommandInvocation | AcadApp::kOnLoadRequest));
    if (info.writeToRegistry(false, true) != AcadApp::eOk) {
        const wchar_t* failure =
            L"\nОшибка сохранения информации о программе \"Калорис 2.0\" в реестре.";
        acutPrintf(L"%s", failure);
        // The line break is the command line's; the log has entries of its own.
        WriteLog(GetLogFile(), failure + 1);
    }
    for (const CommandPair& pair : kDemandCommands)
        info.writeCommandNameToRegistry(pair.globalName, pair.localName);
    info.writeGroupNameToRegistry(L"KEST");
}

}  // namespace wl
