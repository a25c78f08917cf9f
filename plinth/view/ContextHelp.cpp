/*
 * Walks a command table and attaches to each usable entry the help page found on disk, under both
 * names a user may type.
 */
#include "plinth/view/ContextHelp.h"

#include <array>

#include "common/files/FileHelpers.h"
#include "platform/base/modules/Resources.h"
#include "platform/ed/FunctionHelp.h"

namespace cmnAcadDB {

namespace {

CString LocalName(const _ARXCOMMAND_ENTRY& entry) {
    // Without a direct local name, the name is a string resource of at most 255 characters. A
    // failed load leaves the zeroed buffer, hence an empty name.
    if (entry.pszCmdLocalName != nullptr) return entry.pszCmdLocalName;
    std::array<wchar_t, 256> name{};
    LoadStringW(AfxGetResourceHandle(), entry.localNameID, name.data(),
                static_cast<int>(name.size()));
    return name.data();
}

}  // namespace

void RegisterContextHelp(const CString& prefix, _ARXCOMMAND_ENTRY** first,
                         _ARXCOMMAND_ENTRY** end) {
    if (first == nullptr || end == nullptr) return;
    // The end pointer is exclusive: it lies one past the last entry.
    for (_ARXCOMMAND_ENTRY** entry = first; entry < end; ++entry) {
        if (*entry == nullptr || (*entry)->pszCmdGlobalName == nullptr) continue;
        // The prefix "help/" and the global name "DRAW" give "help/DRAW.html".
        const CString page = prefix + (*entry)->pszCmdGlobalName + L".html";
        if (!cmnCommonFuncs::IsFileExist(page)) continue;
        acedSetFunHelp((*entry)->pszCmdGlobalName, page, L"", 0);
        acedSetFunHelp(LocalName(**entry), page, L"", 0);
    }
}

}  // namespace cmnAcadDB
