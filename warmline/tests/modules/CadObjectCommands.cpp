// A module for the tests in place of the CAD program's own object commands that the plug-in
// falls back to: BEDIT, PEDIT and PROPERTIES each print their name and the class of every
// entity of the pickfirst selection.

#include "platform/db/entities/Entity.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ed/CommandFlags.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/CommandStack.h"
#include "platform/ed/selection/SelectionSets.h"
#include "platform/rx/AcRx.h"

namespace {

constexpr const wchar_t* kGroup = L"KEST_CAD_OBJECT_COMMANDS";

template <const wchar_t* Name>
void PrintPickFirst() {
    acutPrintf(L"\n%s", Name);
    for (const AcDbObjectId& id : platform::ed::pickFirstSelection().entities) {
        const AcDbEntityPointer entity(id, AcDb::kForRead);
        if (entity.openStatus() == Acad::eOk) acutPrintf(L" %s", entity->isA()->name());
    }
}

constexpr wchar_t kBedit[] = L"BEDIT";
constexpr wchar_t kPedit[] = L"PEDIT";
constexpr wchar_t kProperties[] = L"PROPERTIES";

}  // namespace

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(
    AcRx::AppMsgCode message, void*) {
    if (message == AcRx::kInitAppMsg) {
        acedRegCmds->addCommand(kGroup, kBedit, kBedit, ACRX_CMD_USEPICKSET,
                                &PrintPickFirst<kBedit>);
        acedRegCmds->addCommand(kGroup, kPedit, kPedit, ACRX_CMD_USEPICKSET,
                                &PrintPickFirst<kPedit>);
        acedRegCmds->addCommand(kGroup, kProperties, kProperties, ACRX_CMD_USEPICKSET,
                                &PrintPickFirst<kProperties>);
    } else if (message == AcRx::kUnloadAppMsg) {
        acedRegCmds->removeGroup(kGroup);
    }
    return AcRx::kRetOK;
}
