#include "warmline/plan-commands/KeywordChoice.h"

#include <array>

#include "platform/ed/Input.h"
#include "platform/ed/InputControl.h"
#include "plinth/entities/Texts.h"

namespace wl::plan {

bool ChooseKeyword(const wchar_t* keywords, const wchar_t* prompt, const wchar_t* defaultKeyword,
                   CString& chosen) {
    acedInitGet(0, keywords);
    std::array<wchar_t, 512> answer{};
    switch (acedGetKword(prompt, answer.data(), answer.size())) {
        case RTNORM:
            chosen = answer.data();
            return true;
        case RTNONE:
            chosen = defaultKeyword;
            return true;
        case RTCAN:
            cmnAcadDB::PrintUserAbort();
            return false;
        default:
            return false;
    }
}

}  // namespace wl::plan
