/*
 * Turns variable names into commands, going through acedGetVar and acedSetVar so that typed values
 * meet the same checks as values set by code. Each name is a template argument, which makes every
 * instance a plain parameterless function that can be registered as a command.
 */
#include "platform/ed/VariableCommands.h"

#include <string>

#include "platform/ed/CommandLine.h"
#include "platform/ed/CommandStack.h"
#include "platform/ed/Input.h"
#include "platform/ed/SystemVariables.h"

namespace platform::ed {

namespace {

// Fits only variables read as RTSHORT, because the prompt takes resval.rint without looking at the
// type.
template <const wchar_t* Name>
void AskValue() {
    resbuf current{};
    if (acedGetVar(Name, &current) != RTNORM) return;
    const std::wstring prompt = std::wstring(L"\nEnter new value for ") + Name + L" <" +
                                std::to_wstring(current.resval.rint) + L">: ";
    int value = 0;
    // Enter and cancel both end here, leaving the variable untouched.
    if (acedGetInt(prompt.c_str(), &value) != RTNORM) return;
    resbuf wanted{};
    wanted.restype = RTSHORT;
    wanted.resval.rint = static_cast<short>(value);
    if (acedSetVar(Name, &wanted) != RTNORM) acutPrintf(L"\n%s does not take %d.", Name, value);
}

// A read-only variable typed by name shows its value and asks nothing.
template <const wchar_t* Name>
void ShowValue() {
    resbuf current{};
    if (acedGetVar(Name, &current) != RTNORM) return;
    // VIEWCTR arrives as a 3D point and VIEWSIZE as a real; another type would print nothing.
    if (current.restype == RT3DPOINT)
        acutPrintf(L"\n%s = %.4f,%.4f,%.4f (read only)", Name, current.resval.rpoint[0],
                   current.resval.rpoint[1], current.resval.rpoint[2]);
    else if (current.restype == RTREAL)
        acutPrintf(L"\n%s = %.4f (read only)", Name, current.resval.rreal);
}

// Named arrays with static storage, because a string literal cannot be a template argument.
constexpr wchar_t kOsmode[] = L"OSMODE";
constexpr wchar_t kOrthomode[] = L"ORTHOMODE";
constexpr wchar_t kViewCenter[] = L"VIEWCTR";
constexpr wchar_t kViewSize[] = L"VIEWSIZE";

}  // namespace

void RegisterVariableCommands() {
    acedRegCmds->addCommand(L"ACAD", kOsmode, kOsmode, ACRX_CMD_TRANSPARENT, &AskValue<kOsmode>);
    acedRegCmds->addCommand(L"ACAD", kOrthomode, kOrthomode, ACRX_CMD_TRANSPARENT,
                            &AskValue<kOrthomode>);
    acedRegCmds->addCommand(L"ACAD", kViewCenter, kViewCenter, ACRX_CMD_TRANSPARENT,
                            &ShowValue<kViewCenter>);
    acedRegCmds->addCommand(L"ACAD", kViewSize, kViewSize, ACRX_CMD_TRANSPARENT,
                            &ShowValue<kViewSize>);
}

}  // namespace platform::ed
