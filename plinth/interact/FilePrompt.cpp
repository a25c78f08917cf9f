#include "plinth/interact/FilePrompt.h"

#include <cwchar>

namespace cmnAcadDB {

namespace {

constexpr int kAnyExtension = 4;

}  // namespace

int getFile(const ACHAR* title, const ACHAR* defaultName, const ACHAR* extension,
            const ACHAR* dialogName, ACHAR* path) {
    resbuf* raw = nullptr;
    const int code =
        acedGetFileNavDialog(title, defaultName, extension, dialogName, kAnyExtension, &raw);
    const ResBufChain result(raw);
    if (code != RTNORM || result == nullptr || result->restype != RTSTR ||
        result->resval.rstring == nullptr)
        return code;
    const size_t length = std::wcslen(result->resval.rstring);
    if (path == nullptr || length + 1 > static_cast<size_t>(kMaxFilePath)) return RTERROR;
    std::wmemcpy(path, result->resval.rstring, length + 1);
    return RTNORM;
}

}  // namespace cmnAcadDB
