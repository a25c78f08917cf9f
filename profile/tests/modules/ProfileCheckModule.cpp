// A module for the tests: commands that draw the sample profile in the session's drawing and
// read a stored one back, printing what they found.
//   PRDRAW  adds the frame block and draws the sample profile with ground lines and levels on
//           a frame turned by 30°, stores it twice, adds an ordinate, a note, a dimension and
//           a block, and prints the frame's handle
//   PRLOAD  a frame's handle: loads that profile by searching the drawing and prints its
//           name, ground lines (station and mark), levels and the count of its line entities

#include <cmath>
#include <numbers>

#include "platform/db/entities/BlockReference.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ed/CommandFlags.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/CommandStack.h"
#include "platform/ed/Input.h"
#include "platform/rx/DynamicLinker.h"
#include "plinth/xdata/HandleText.h"
#include "profile/driver/ProfDriver.h"
#include "profile/tests/SampleProfile.h"

namespace {

constexpr const wchar_t* kGroup = L"KEST_PROFILE_TEST";

bool AskText(const wchar_t* prompt, CString& text) {
    ACHAR answer[1024];
    if (acedGetString(0, prompt, answer) != RTNORM) return false;
    text = answer;
    return true;
}

// Without the sign of a value that rounds to zero.
double Printed(double value) { return std::abs(value) < 5e-7 ? 0.0 : value; }

void PrintLines(const wchar_t* colour, const ProfLineMap& lines) {
    for (const auto& [name, line] : lines) {
        acutPrintf(L"\n%s %s", colour, name.GetString());
        for (const auto& [vertex, bulge] : line.GetVertexes())
            acutPrintf(L" %.6f %.6f", Printed(vertex.x), Printed(vertex.y));
    }
}

void DrawProfile() {
    if (profiletest::AddFrameBlock(*acdbHostApplicationServices()->workingDatabase()) != Acad::eOk)
        return;
    ProfOpt opt = profiletest::FrameOptions();
    CProfView view;
    if (!view.Set(profiletest::GroundProfile(), opt)) return;
    view.SetDezudi(nullptr);
    const CProfDriver::ObjectCache cache;
    CProfDriver driver(2, cache);
    driver.SetObject(&view);
    if (!driver.Draw()) return;
    {
        AcDbObjectPointer<AcDbBlockReference> frame(view.getObjectId(), AcDb::kForWrite);
        frame->setRotation(std::numbers::pi / 6);
    }
    // Nothing is stored yet: the load takes the turned axes, and the frame's empty name.
    driver.Load();
    view.GetProfInfo4M().SetName(profiletest::GroundProfile().GetName());
    const bool stored = driver.Update() && driver.Update();
    AcDbObjectId ordinateId, textId, lineId, noteId, dimId, blockId;
    const bool ordinate = view.DrawOrdinate(view.GetProfInfo().GetProfilePoint(50, 106), L"ПК0+50",
                                            CPolyOptItem(), CMTextOptItem(), ordinateId, textId);
    const bool note = view.DrawNote(150, 107, L"▼ 107.00", lineId, noteId, ProfOpt::NoteRightUp);
    const bool dimension = view.DrawDimLine(20, 120, dimId);
    const bool block = view.CreateBlockRef(L"", profiletest::kFrameBlock, 200, 104, blockId);
    acutPrintf(L"\nDrawn: stored=%d ordinate=%d note=%d dimension=%d block=%d", stored, ordinate,
               note, dimension, block);
    acutPrintf(L"\nProfile: %s", utlXData::handleToStr(view.getHandle()).GetString());
}

void LoadProfile() {
    CString handleText;
    if (!AskText(L"\nFrame handle: ", handleText)) return;
    AcDbObjectId frame;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (db->getAcDbObjectId(frame, false, utlXData::strToHandle(handleText)) != Acad::eOk) return;
    CProfView view(frame);
    view.GetProfOptRef() = profiletest::FrameOptions();
    view.SetDezudi(nullptr);
    const CProfDriver::ObjectCache cache;
    CProfDriver driver(1, cache);
    driver.SetObject(&view);
    acutPrintf(L"\nLoaded: %d", driver.Load());
    const CProfInfo& info = view.GetProfInfo();
    acutPrintf(L"\nName: %s", info.GetName().GetString());
    PrintLines(L"red", info.GetRedLineMap());
    PrintLines(L"black", info.GetBlackLineMap());
    acutPrintf(L"\nLevels: %.6f %.6f", info.GetWaterLevel(), info.GetFrozenDepth());
    acutPrintf(L"\nEntities: red=%d black=%d", view.GetRedLineArray().length(),
               view.GetBlackLineArray().length());
}

struct Command {
    const wchar_t* name;
    void (*run)();
};

constexpr Command kCommands[] = {{L"PRDRAW", &DrawProfile}, {L"PRLOAD", &LoadProfile}};

}  // namespace

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(
    AcRx::AppMsgCode msg, void* appId) {
    switch (msg) {
        case AcRx::kInitAppMsg:
            acrxDynamicLinker->unlockApplication(appId);
            // The level notes' class, as the main plug-in loads it.
            acrxLoadModule(L"KestNotes.dbx", false);
            for (const Command& command : kCommands)
                acedRegCmds->addCommand(kGroup, command.name, command.name, ACRX_CMD_MODAL,
                                        command.run);
            break;
        case AcRx::kUnloadAppMsg:
            acedRegCmds->removeGroup(kGroup);
            acrxUnloadModule(L"KestNotes.dbx");
            break;
        default:
            break;
    }
    return AcRx::kRetOK;
}
