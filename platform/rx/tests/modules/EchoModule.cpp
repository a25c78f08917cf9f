// A module for the tests: it writes every message it is sent to the file named by
// $KEST_ECHO_LOG, offers the service "KestEcho" while initialised, and behaves as
// $KEST_ECHO_MODE asks: "locked" keeps it locked, "refuse" refuses initialisation.

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "platform/rx/DynamicLinker.h"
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
        case AcRx::kUnloadAppMsg:
            std::unique_ptr<AcRxObject>(acrxServiceDictionary->remove(L"KestEcho"));
            break;
        default:
            break;
    }
    return AcRx::kRetOK;
}
