// A module for the tests: the command PLANCHECK runs the plan polyline's self-test in a
// session.

#include "platform/ed/CommandFlags.h"
#include "platform/ed/CommandStack.h"
#include "platform/rx/DynamicLinker.h"
#include "plinth/geometry2d/SegmentTests.h"

namespace {

constexpr const wchar_t* kGroup = L"KEST_PLAN_CHECK";

void PlanCheck() { geometry::polyline2d_test(); }

}  // namespace

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(
    AcRx::AppMsgCode msg, void* appId) {
    switch (msg) {
        case AcRx::kInitAppMsg:
            acrxDynamicLinker->unlockApplication(appId);
            acedRegCmds->addCommand(kGroup, L"PLANCHECK", L"PLANCHECK", ACRX_CMD_MODAL, &PlanCheck);
            break;
        case AcRx::kUnloadAppMsg:
            acedRegCmds->removeGroup(kGroup);
            break;
        default:
            break;
    }
    return AcRx::kRetOK;
}
