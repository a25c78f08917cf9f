// A module for the tests: commands that run the library's jigs in a session, so that scripts
// drive them and the saved drawing shows what they placed.
//   JIGUCS       origin point, then the angle (degrees) of the X axis: the current UCS
//   JIGWORLD     the world as the current UCS
//   JIGBLOCK     block name, scale, then the block jig; the reference goes to the drawing
//   JIGREF       block name, then a reference of it with its attributes at the origin is
//                dragged; a cancelled one is erased
//   JIGPLINE     the plan polyline jig; the polyline goes to the drawing
//   JIGBULGE     the line-and-arc jig; the polyline goes to the drawing

#include <cmath>
#include <numbers>

#include "platform/db/entities/Polyline.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ed/CommandFlags.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/CommandStack.h"
#include "platform/ed/CurrentUcs.h"
#include "platform/ed/Input.h"
#include "platform/rx/DynamicLinker.h"
#include "plinth/blocks/BlockInsertion.h"
#include "plinth/blocks/Blocks.h"
#include "plinth/database/SpaceEntities.h"
#include "plinth/jigs/BlockJig.h"
#include "plinth/jigs/BlockRefJig.h"
#include "plinth/jigs/PolylineBulgedJig.h"
#include "plinth/jigs/PolylineJig.h"

namespace {

constexpr const wchar_t* kGroup = L"KEST_JIG_TEST";

AcDbDatabase* Drawing() { return acdbHostApplicationServices()->workingDatabase(); }

bool AskBlock(AcDbObjectId& id, CString& name) {
    ACHAR text[256];
    if (acedGetString(0, L"\nBlock: ", text) != RTNORM) return false;
    name = text;
    return cmnAcadDB::getBlockId(id, name, Drawing()) == Acad::eOk;
}

void SetUcs() {
    ads_point origin;
    double degrees = 0;
    if (acedGetPoint(nullptr, L"\nOrigin: ", origin) != RTNORM ||
        acedGetReal(L"\nAngle: ", &degrees) != RTNORM)
        return;
    const double angle = degrees * std::numbers::pi / 180.0;
    const AcGeVector3d x(std::cos(angle), std::sin(angle), 0);
    AcGeMatrix3d ucs;
    ucs.setCoordSystem(AcGePoint3d(origin[0], origin[1], origin[2]), x,
                       AcGeVector3d::kZAxis.crossProduct(x), AcGeVector3d::kZAxis);
    acedSetCurrentUCS(ucs);
}

void SetWorld() { acedSetCurrentUCS(AcGeMatrix3d::kIdentity); }

void PlaceBlock() {
    AcDbObjectId block;
    CString name;
    double scale = 1;
    if (!AskBlock(block, name) || acedGetReal(L"\nScale: ", &scale) != RTNORM) return;
    CBlockJig jig(block, scale);
    AcDbObjectId id;
    acutPrintf(jig.doIt(id) != nullptr ? L"\nPlaced." : L"\nNot placed.");
}

void DragReference() {
    AcDbObjectId block;
    CString name;
    AcDbObjectId id;
    if (!AskBlock(block, name) || !cmnAcadDB::createBlockRef(L"", name, AcGePoint3d::kOrigin, id))
        return;
    AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForWrite);
    CBlockRefJig jig(reference.object());
    AcGePoint3d ignored;
    if (jig.doIt(ignored) != nullptr) return;
    reference->erase();
    acutPrintf(L"\nNot placed.");
}

void DrawPolyline() {
    CPolylineJig jig;
    AcDbObjectId id;
    acutPrintf(jig.doIt(id) ? L"\nDrawn." : L"\nNot drawn.");
}

void DrawBulged() {
    CPolylineBulgedJig jig;
    AcDbPolyline* polyline = nullptr;
    AcDbObjectId id;
    if (!jig.doIt(polyline, 0)) {
        acutPrintf(L"\nNot drawn.");
        return;
    }
    if (cmnAcadDB::addToModelSpace(polyline, id) != Acad::eOk) delete polyline;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(
    AcRx::AppMsgCode msg, void* appId) {
    switch (msg) {
        case AcRx::kInitAppMsg:
            acrxDynamicLinker->unlockApplication(appId);
            acedRegCmds->addCommand(kGroup, L"JIGUCS", L"JIGUCS", ACRX_CMD_MODAL, &SetUcs);
            acedRegCmds->addCommand(kGroup, L"JIGWORLD", L"JIGWORLD", ACRX_CMD_MODAL, &SetWorld);
            acedRegCmds->addCommand(kGroup, L"JIGBLOCK", L"JIGBLOCK", ACRX_CMD_MODAL, &PlaceBlock);
            acedRegCmds->addCommand(kGroup, L"JIGREF", L"JIGREF", ACRX_CMD_MODAL, &DragReference);
            acedRegCmds->addCommand(kGroup, L"JIGPLINE", L"JIGPLINE", ACRX_CMD_MODAL,
                                    &DrawPolyline);
            acedRegCmds->addCommand(kGroup, L"JIGBULGE", L"JIGBULGE", ACRX_CMD_MODAL, &DrawBulged);
            break;
        case AcRx::kUnloadAppMsg:
            acedRegCmds->removeGroup(kGroup);
            break;
        default:
            break;
    }
    return AcRx::kRetOK;
}
