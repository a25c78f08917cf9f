#include "platform/ed/InputControl.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <utility>

#include "platform/base/strings/CString.h"
#include "platform/db/data/ResBuf.h"

namespace {

platform::ed::InputControl& Pending() {
    static platform::ed::InputControl control;
    return control;
}

std::wstring Capitals(const std::wstring& keyword) {
    std::wstring capitals;
    std::copy_if(keyword.begin(), keyword.end(), std::back_inserter(capitals),
                 [](wchar_t c) { return KestToLower(c) != c; });
    return capitals;
}

}  // namespace

int acedInitGet(int flags, const ACHAR* keywordList) {
    Pending() = platform::ed::MakeInputControl(flags, keywordList);
    return RTNORM;
}

namespace platform::ed {

InputControl MakeInputControl(int flags, const ACHAR* keywordList) {
    InputControl control;
    control.flags = flags;
    std::wistringstream words(keywordList != nullptr ? keywordList : L"");
    bool global = false;
    for (std::wstring word; words >> word;) {
        if (word == L"_")
            global = true;
        else
            (global ? control.global : control.local).push_back(word);
    }
    return control;
}

std::optional<std::wstring> InputControl::match(const std::wstring& answer) const {
    const std::wstring wanted = KestUpper(answer);
    const bool hasGlobals = global.size() == local.size();
    if (hasGlobals && wanted.size() > 1 && wanted[0] == L'_') {
        // A global name may be given by its capitals too ("_F" for "Frames").
        const std::wstring rest = wanted.substr(1);
        for (const std::wstring& name : global)
            if (KestUpper(name) == rest || (!Capitals(name).empty() && Capitals(name) == rest))
                return name;
    }
    for (size_t i = 0; i < local.size(); ++i) {
        const std::wstring capitals = Capitals(local[i]);
        if (KestUpper(local[i]) == wanted || (!capitals.empty() && capitals == wanted))
            return hasGlobals ? global[i] : local[i];
    }
    return std::nullopt;
}

InputControl takeInputControl() { return std::exchange(Pending(), InputControl{}); }

}  // namespace platform::ed
