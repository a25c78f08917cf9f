// A module for the tests: a command that loads the terrain model of the drawing and runs the
// mark preview jig on it, so that scripts drive the jig in a session.
//   DTMJIG   a layer name for both surfaces, then R (design) or anything else (existing),
//            then the jig
#include "platform/ed/CommandFlags.h"
#include "platform/ed/CommandStack.h"
#include "platform/ed/Input.h"
#include "platform/rx/DynamicLinker.h"
#include "terrain/jig/DtmJig.h"
#include "terrain/model/Dtm.h"

namespace {

constexpr const wchar_t* kGroup = L"KEST_DTM_TEST";

void RunJig() {
    ACHAR layer[256];
    ACHAR surface[16];
    if (acedGetString(0, L"\nLayer: ", layer) != RTNORM ||
        acedGetString(0, L"\nSurface: ", surface) != RTNORM)
        return;
    dtm::CDtm model;
    if (!model.Load({layer}, {layer})) return;
    dtm::CDtmJig jig(model, CString(surface) == L"R");
    jig.doIt();
}

}  // namespace

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(
    AcRx::AppMsgCode msg, void* appId) {
    switch (msg) {
        case AcRx::kInitAppMsg:
            acrxDynamicLinker->unlockApplication(appId);
            acedRegCmds->addCommand(kGroup, L"DTMJIG", L"DTMJIG", ACRX_CMD_MODAL, &RunJig);
            break;
        case AcRx::kUnloadAppMsg:
            acedRegCmds->removeGroup(kGroup);
            break;
        default:
            break;
    }
    return AcRx::kRetOK;
}
