// A module for the tests: commands that show the calculation dialog on a file and run the
// runner on one, so that scripts answer them and the output shows what came back.
//   HYDROCALC  exchange-file path, kind lock (0 or 1); prints the dialog's result
//   HYDRORUN   exchange-file path; prints whether the runner ran, and the error text

#include <string>

#include "converters/hydroui/dialog/HydroUiEntry.h"
#include "platform/ed/CommandFlags.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/CommandStack.h"
#include "platform/ed/Input.h"
#include "platform/rx/DynamicLinker.h"

namespace {

constexpr const wchar_t* kGroup = L"KEST_HYDRO_UI_TEST";

bool AskText(const wchar_t* prompt, std::wstring& text) {
    ACHAR answer[2048];
    if (acedGetString(1, prompt, answer) != RTNORM) return false;
    text = answer;
    return true;
}

void ShowCalculation() {
    std::wstring path, lock;
    if (!AskText(L"\nFile: ", path) || !AskText(L"\nLock: ", lock)) return;
    const CString file(path.c_str());
    const auto result = wl::zulu::ShowCalcModelDlg(file, lock == L"1", nullptr);
    acutPrintf(L"\nResult: %d", static_cast<int>(result));
}

void RunCalculation() {
    std::wstring path;
    if (!AskText(L"\nFile: ", path)) return;
    CString error;
    const bool ran = wl::zulu::RunZuluRunnerTask(CString(path.c_str()), error);
    acutPrintf(L"\nRan: %d [%s]", ran ? 1 : 0, static_cast<const wchar_t*>(error));
}

}  // namespace

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(
    AcRx::AppMsgCode msg, void* appId) {
    switch (msg) {
        case AcRx::kInitAppMsg:
            acrxDynamicLinker->unlockApplication(appId);
            acedRegCmds->addCommand(kGroup, L"HYDROCALC", L"HYDROCALC", ACRX_CMD_MODAL,
                                    &ShowCalculation);
            acedRegCmds->addCommand(kGroup, L"HYDRORUN", L"HYDRORUN", ACRX_CMD_MODAL,
                                    &RunCalculation);
            break;
        case AcRx::kUnloadAppMsg:
            acedRegCmds->removeGroup(kGroup);
            break;
        default:
            break;
    }
    return AcRx::kRetOK;
}
