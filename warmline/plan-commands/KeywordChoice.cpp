/*
 * Prints an opening line, asks for one keyword and turns the prompt's status into a chosen string
 * or a refusal, which leaves the string untouched.
 */
#include "warmline/plan-commands/KeywordChoice.h"

#include <array>

#include "platform/ed/CommandLine.h"
#include "platform/ed/Input.h"
#include "platform/ed/InputControl.h"
#include "plinth/entities/Texts.h"

namespace wl::plan {

bool ChooseKeyword(const wchar_t* opening, const wchar_t* keywords, const wchar_t* prompt,
                   const wchar_t* defaultKeyword, CString& chosen) {
    acutPrintf(L"%s", opening);
    // The list governs only the next input call, so it is set right before the prompt.
    acedInitGet(0, keywords);
    std::array<wchar_t, 512> answer{};
    switch (acedGetKword(prompt, answer.data(), answer.size())) {
        case RTCAN:
            cmnAcadDB::PrintUserAbort();
            return false;
        case RTNONE:
            chosen = defaultKeyword;
            return true;
        case RTNORM:
            chosen = answer.data();
            return true;
        default:
            return false;
    }
}

}  // namespace wl::plan
