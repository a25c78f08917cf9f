#include "plinth/entities/Wipeouts.h"

#include <cmath>
#include <memory>

#include "platform/ed/CommandLine.h"
#include "platform/ed/DocManager.h"
#include "plinth/blocks/BlockInsertion.h"
#include "plinth/common/SystemVariables.h"
#include "plinth/database/SpaceEntities.h"

namespace cmnCommonFuncs {

namespace {

// The frame reaches this far beyond the text on every side, as a share of its size.
constexpr double kFrameMargin = 1.2;

}  // namespace

bool CreateWipeoput(AcDbText* text, const CString& blockName, const CString& templatePath,
                    AcDbBlockReference*& reference) {
    AcDbObjectId blockId;
    if (text == nullptr || reference == nullptr ||
        cmnAcadDB::getBlockId(blockId, blockName, templatePath, nullptr) != Acad::eOk)
        return false;
    reference->setBlockTableRecord(blockId);
    text->adjustAlignment(acdbHostApplicationServices()->workingDatabase());
    AcDbExtents box;
    text->getGeomExtents(box);
    const AcGePoint3d low = box.minPoint();
    const AcGePoint3d high = box.maxPoint();
    // The frame lies in the plan whatever the text's elevation.
    reference->setPosition(
        AcGePoint3d(low.x + (high.x - low.x) / 2, low.y + (high.y - low.y) / 2, 0.0));
    reference->setScaleFactors(AcGeScale3d(kFrameMargin * std::fabs(high.x - low.x),
                                           kFrameMargin * std::fabs(high.y - low.y), 1.0));
    return true;
}

bool CreateWipeoput(AcDbText* text, const CString& blockName, const CString& templatePath,
                    AcDbObjectId& id) {
    auto reference = std::make_unique<AcDbBlockReference>();
    AcDbBlockReference* made = reference.get();
    if (!CreateWipeoput(text, blockName, templatePath, made)) return false;
    AcDbObjectId added;
    if (cmnAcadDB::addToModelSpace(reference.get(), added) != Acad::eOk) return false;
    reference.release();
    id = added;
    return true;
}

bool WipeoputFrames(bool showFrames) {
    int echo = 1;  // kept when the variable cannot be read
    getSysVar(L"CMDECHO", echo);
    setSysVar(L"CMDECHO", 0);
    CString command(L"_wipeout _f ");
    command += showFrames ? L"_on " : L"_off ";
    const Acad::ErrorStatus sent =
        acDocManager->sendStringToExecute(acDocManager->curDocument(), command, true, false, false);
    setSysVar(L"CMDECHO", echo);
    if (sent != Acad::eOk) {
        acutPrintf(L"SYS:> Error: cmnCommonFuncs::WipeoputFrames() command.\n");
        return false;
    }
    return true;
}

}  // namespace cmnCommonFuncs
