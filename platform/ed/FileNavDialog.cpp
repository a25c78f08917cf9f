#include "platform/ed/FileNavDialog.h"

#include <string>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/CString.h"

namespace {

constexpr int kSaveDialog = 1;
constexpr int kAnyExtension = 4;

bool HasExtension(const std::wstring& path, const std::wstring& extensions) {
    const std::wstring upper = KestUpper(path);
    size_t start = 0;
    while (start <= extensions.size()) {
        size_t end = extensions.find(L';', start);
        if (end == std::wstring::npos) end = extensions.size();
        const std::wstring suffix = L"." + KestUpper(extensions.substr(start, end - start));
        if (suffix.size() > 1 && upper.size() > suffix.size() && upper.ends_with(suffix))
            return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

int acedGetFileNavDialog(const ACHAR* title, const ACHAR* defaultName, const ACHAR* extension,
                         const ACHAR* /*dialogName*/, int flags, resbuf** result) {
    if (result == nullptr) return RTERROR;
    *result = nullptr;
    const std::wstring extensions = extension == nullptr ? L"" : extension;
    platform::PathDialogRequest request;
    request.kind = (flags & kSaveDialog) != 0 ? platform::PathDialogKind::Save
                                              : platform::PathDialogKind::Open;
    request.title = title == nullptr ? L"" : title;
    request.initialName = defaultName == nullptr ? L"" : defaultName;
    request.defaultExtension = extensions;
    const bool anyExtension = (flags & kAnyExtension) != 0 || extensions.empty();
    const platform::ShownPathDialog shown = platform::Interaction::instance().ShowPathDialog(
        request, [&](const std::vector<std::wstring>& chosen) {
            return chosen.size() == 1 && (anyExtension || HasExtension(chosen[0], extensions));
        });
    if (shown.chosen.empty()) return RTCAN;
    resbuf* answer = acutNewRb(RTSTR);
    acutNewString(shown.chosen[0].c_str(), answer->resval.rstring);
    *result = answer;
    return RTNORM;
}
