#include "platform/rx/LispFunctions.h"

#include <algorithm>
#include <cwchar>
#include <optional>
#include <utility>
#include <vector>

#include "platform/base/modules/RunningApplication.h"
#include "platform/base/strings/CString.h"
#include "platform/rx/DynamicLinker.h"

namespace platform::rx {

namespace {

struct LispFunction {
    std::wstring name;
    int code = 0;
    std::wstring module;
};

std::vector<LispFunction>& Functions() {
    static std::vector<LispFunction> functions;
    return functions;
}

// The call running now: its function's number and the result set so far.
struct LispCall {
    int code = 0;
    std::wstring result = L"nil";
};

std::optional<LispCall>& CurrentCall() {
    static std::optional<LispCall> call;
    return call;
}

std::wstring Upper(std::wstring text) {
    std::transform(text.begin(), text.end(), text.begin(), KestToUpper);
    return text;
}

std::vector<LispFunction>::iterator Find(const std::wstring& name) {
    const std::wstring key = Upper(name);
    return std::find_if(Functions().begin(), Functions().end(),
                        [&key](const LispFunction& function) { return function.name == key; });
}

std::wstring RealText(double value) {
    wchar_t text[64];
    std::swprintf(text, std::size(text), L"%g", value);
    return text;
}

// One value as AutoLISP prints it; list brackets open and close a nested list.
std::wstring ValueText(const resbuf& value) {
    switch (value.restype) {
        case RTSHORT:
            return std::to_wstring(value.resval.rint);
        case RTLONG:
            return std::to_wstring(value.resval.rlong);
        case RTREAL:
            return RealText(value.resval.rreal);
        case RTSTR:
            return L"\"" + std::wstring(value.resval.rstring ? value.resval.rstring : L"") + L"\"";
        case RTT:
            return L"T";
        case RTLB:
            return L"(";
        case RTLE:
            return L")";
        default:
            return L"nil";
    }
}

std::wstring ListText(const resbuf* list) {
    std::wstring text = L"(";
    bool spaced = false;
    for (const resbuf* value = list; value != nullptr; value = value->rbnext) {
        const bool closing = value->restype == RTLE;
        if (spaced && !closing) text += L' ';
        text += ValueText(*value);
        spaced = value->restype != RTLB;
    }
    return text + L")";
}

}  // namespace

bool IsLispCall(const std::wstring& entry) {
    return entry.size() > 2 && entry.front() == L'(' && entry.back() == L')' &&
           std::none_of(entry.begin() + 1, entry.end() - 1,
                        [](wchar_t c) { return c == L'(' || c == L')' || c == L' '; });
}

std::wstring CallLisp(const std::wstring& entry) {
    const std::wstring name = entry.substr(1, entry.size() - 2);
    const auto function = Find(name);
    if (function == Functions().end()) return L"; error: no function definition: " + Upper(name);
    const std::wstring module = function->module;
    std::optional<LispCall> outer = std::exchange(CurrentCall(), LispCall{function->code});
    const AcRx::AppRetCode answer =
        acrxDynamicLinker->sendTo(module.c_str(), AcRx::kInvkSubrMsg, nullptr);
    const LispCall call = *std::exchange(CurrentCall(), std::move(outer));
    if (answer != AcRx::kRetOK) return L"; error: " + Upper(name) + L" failed";
    return call.result;
}

void UndefineFunctionsOf(const std::wstring& moduleFile) {
    std::erase_if(Functions(), [&moduleFile](const LispFunction& function) {
        return function.module == moduleFile;
    });
}

}  // namespace platform::rx

using platform::rx::CurrentCall;
using platform::rx::Find;
using platform::rx::Functions;

int acedDefun(const ACHAR* name, int funcNumber) {
    const std::wstring& module = platform::RunningApplication();
    if (name == nullptr || *name == L'\0' || module.empty()) return RTERROR;
    if (const auto known = Find(name); known != Functions().end()) Functions().erase(known);
    Functions().push_back({platform::rx::Upper(name), funcNumber, module});
    return RTNORM;
}

int acedGetFunCode() { return CurrentCall() ? CurrentCall()->code : RTERROR; }

int acedRetList(const resbuf* list) {
    if (!CurrentCall()) return RTERROR;
    CurrentCall()->result = platform::rx::ListText(list);
    return RTNORM;
}

int acedRetNil() {
    if (!CurrentCall()) return RTERROR;
    CurrentCall()->result = L"nil";
    return RTNORM;
}
