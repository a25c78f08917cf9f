// A module for the tests: it writes every message it is sent to the file named by
// $KEST_ECHO_LOG, offers the service "KestEcho" while initialised, defines the AutoLISP
// function "ECHO_CODE" (number 7, answering a list of its number and the application's
// name) for each drawing, and behaves as $KEST_ECHO_MODE asks: "locked" keeps it locked,
// "refuse" refuses initialisation.

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "platform/rx/AppName.h"
#include "platform/rx/DynamicLinker.h"
#include "platform/rx/LispFunctions.h"
#include "platform/rx/Services.h"

namespace {

std::string Mode() {
    const char* mode = std::getenv("KEST_ECHO_MODE");
    return mode != nullptr ? mode : "";
}

void Log(AcRx::AppMsgCode msg) {
    if (const char* file = std::getenv("KEST_ECHO_LOG"))
        std::ofstream(file, std::ios::app) << msg << '\n';
}

}  // namespace

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(
    AcRx::AppMsgCode msg, void* appId) {
    Log(msg);
    switch (msg) {
        case AcRx::kInitAppMsg:
            if (Mode() == "refuse") return AcRx::kRetError;
            if (Mode() != "locked") acrxDynamicLinker->unlockApplication(appId);
            acrxRegisterService(L"KestEcho");
            break;
        case AcRx::kLoadDwgMsg:
            acedDefun(L"ECHO_CODE", 7);
            break;
        case AcRx::kInvkSubrMsg: {
            const ResBufChain list(
                acutBuildList(RTSHORT, acedGetFunCode(), RTSTR, acedGetAppName(), 0));
            acedRetList(list.get());
            break;
        }
        case AcRx::kUnloadAppMsg:
            std::unique_ptr<AcRxObject>(acrxServiceDictionary->remove(L"KestEcho"));
            break;
        default:
            break;
    }
    return AcRx::kRetOK;
}
