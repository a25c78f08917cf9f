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

namespace {

// The index of the keyword typed whole, else of the one whose capitals were typed: a keyword
// typed in full wins over another's capitals ("Х" beside "Хт").
std::optional<size_t> FindKeyword(const std::vector<std::wstring>& names,
                                  const std::wstring& wanted) {
    const auto whole = std::find_if(names.begin(), names.end(), [&](const std::wstring& name) {
        return KestUpper(name) == wanted;
    });
    if (whole != names.end()) return whole - names.begin();
    const auto byCapitals = std::find_if(names.begin(), names.end(), [&](const std::wstring& name) {
        const std::wstring capitals = Capitals(name);
        return !capitals.empty() && capitals == wanted;
    });
    if (byCapitals != names.end()) return byCapitals - names.begin();
    return std::nullopt;
}

}  // namespace

std::optional<std::wstring> InputControl::match(const std::wstring& answer) const {
    const std::wstring wanted = KestUpper(answer);
    const bool hasGlobals = global.size() == local.size();
    // A global name may be given by its capitals too ("_F" for "Frames").
    if (hasGlobals && wanted.size() > 1 && wanted[0] == L'_')
        if (const auto i = FindKeyword(global, wanted.substr(1))) return global[*i];
    if (const auto i = FindKeyword(local, wanted)) return hasGlobals ? global[*i] : local[*i];
    return std::nullopt;
}

InputControl takeInputControl() { return std::exchange(Pending(), InputControl{}); }

}  // namespace platform::ed
