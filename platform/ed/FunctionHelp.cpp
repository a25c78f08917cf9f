#include "platform/ed/FunctionHelp.h"

#include <map>

#include "platform/base/strings/CString.h"

namespace {

std::map<std::wstring, platform::ed::FunctionHelp>& Attached() {
    static std::map<std::wstring, platform::ed::FunctionHelp> attached;
    return attached;
}

}  // namespace

int acedSetFunHelp(const ACHAR* functionName, const ACHAR* helpFile, const ACHAR* helpTopic,
                   int command) {
    if (functionName == nullptr || *functionName == L'\0' || helpFile == nullptr) return RTERROR;
    Attached()[KestUpper(functionName)] = {helpFile, helpTopic != nullptr ? helpTopic : L"",
                                           command};
    return RTNORM;
}

namespace platform::ed {

std::optional<FunctionHelp> functionHelp(const std::wstring& name) {
    const auto found = Attached().find(KestUpper(name));
    if (found == Attached().end()) return std::nullopt;
    return found->second;
}

void clearFunctionHelp() { Attached().clear(); }

}  // namespace platform::ed
