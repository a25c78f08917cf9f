/*
 * Runs WIPEOUT as two keyword questions: which option, then whether frames show. Both go through
 * AskKeyword, where Enter picks the default and a cancel ends the command with the drawing
 * unchanged.
 */
#include "platform/ed/WipeoutCommand.h"

#include <string>

#include "platform/db/database/Database.h"
#include "platform/db/entities/raster/WipeoutVariables.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/CommandStack.h"
#include "platform/ed/Input.h"
#include "platform/ed/InputControl.h"

namespace platform::ed {

namespace {

// Asks for one keyword of the list; Enter gives the default.
bool AskKeyword(const ACHAR* prompt, const ACHAR* keywords, const std::wstring& defaultKeyword,
                std::wstring& chosen) {
    ACHAR answer[64] = {};
    // The keyword list serves the next input call, so it must be set right before acedGetKword.
    // Flags of 0 let Enter through as RTNONE.
    acedInitGet(0, keywords);
    const int status = acedGetKword(prompt, answer);
    if (status == RTNONE) {
        chosen = defaultKeyword;
        return true;
    }
    if (status != RTNORM) return false;
    chosen = answer;
    return true;
}

void Wipeout() {
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (database == nullptr) return;
    std::wstring option;
    if (!AskKeyword(L"\nSpecify first point or [Frames/Polyline] <Polyline>: ",
                    L"Frames Polyline _ Frames Polyline", L"Polyline", option))
        return;
    // Enter at the first question means Polyline, so it ends here too.
    if (option != L"Frames") {
        acutPrintf(L"\nOnly the Frames option is offered here.");
        return;
    }
    // The present state becomes the default, so with frames shown, Enter asks for ON again.
    const std::wstring current = platform::db::WipeoutFramesShown(*database) ? L"ON" : L"OFF";
    std::wstring mode;
    if (!AskKeyword((L"\nEnter mode [ON/OFF] <" + current + L">: ").c_str(), L"ON OFF _ ON OFF",
                    current, mode))
        return;
    if (platform::db::ShowWipeoutFrames(*database, mode == L"ON") != Acad::eOk)
        acutPrintf(L"\nThe wipeout frames could not be switched.");
}

}  // namespace

void RegisterWipeoutCommand() {
    acedRegCmds->addCommand(L"ACAD", L"WIPEOUT", L"WIPEOUT", ACRX_CMD_MODAL, &Wipeout);
}

}  // namespace platform::ed
