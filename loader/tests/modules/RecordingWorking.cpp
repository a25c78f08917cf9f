// A working module that records its attach, its detach and every message it is sent,
// unlocks the application it runs as, and refuses initialisation when $KEST_WORKING_MODE is
// "refuse".

#include <cstdlib>
#include <string>

#include "loader/tests/modules/WorkingLog.h"
#include "platform/rx/AcRx.h"
#include "platform/rx/DynamicLinker.h"

namespace {

void* g_initPacket = nullptr;

const platform::rx::ProcessAttachment g_attachment("RecordingWorking",
                                                   &loader::testing::LogAttachment);

}  // namespace

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(
    AcRx::AppMsgCode msg, void* appId) {
    if (msg == AcRx::kInitAppMsg) {
        g_initPacket = appId;
        acrxDynamicLinker->unlockApplication(appId);
    }
    loader::testing::LogWorking(std::to_string(msg) + (appId == g_initPacket ? " same" : " other"));
    const char* mode = std::getenv("KEST_WORKING_MODE");
    if (msg == AcRx::kInitAppMsg && mode != nullptr && std::string(mode) == "refuse")
        return AcRx::kRetError;
    return AcRx::kRetOK;
}
