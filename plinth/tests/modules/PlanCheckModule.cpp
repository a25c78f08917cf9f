// A module for the tests: the command PLANCHECK runs the plan polyline's self-test in a
// session.

#include "plinth/geometry2d/SegmentTests.h"
#include "plinth/tests/modules/CommandModule.h"

namespace {

constexpr const wchar_t* kGroup = L"KEST_PLAN_CHECK";

void PlanCheck() { geometry::polyline2d_test(); }

constexpr plinthtest::ModuleCommand kCommands[] = {{L"PLANCHECK", &PlanCheck}};

}  // namespace

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(
    AcRx::AppMsgCode msg, void* appId) {
    return plinthtest::CommandModuleEntry(msg, appId, kGroup, kCommands);
}
