/*
 * Gathers the coordinate systems of the referenced drawings by path, then reduces them to a table
 * of file titles and "1:N" texts for the dialogs.
 */
#include "warmline/plan-grid/ExternalRecords.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/files/PathParts.h"
#include "platform/ed/CommandLine.h"
#include "warmline/module/App.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

namespace {

// The path less its last four characters (the extension) and its folders, whichever
// separator the reference list keeps.
CString FileTitle(const CString& path) {
    // Four characters fit a dot and three letters: "a/site.dxf" becomes "a/site", then "site". A
    // shorter path gives an empty title.
    const CString title = path.Left(std::max(path.GetLength() - 4, 0));
    return CString(std::wstring(platform::SplitPath(title.GetString()).name).c_str());
}

}  // namespace

bool GetExternalCoordSystems(CWLDraft* draft, ExternalCoordSystems& systems) {
    if (draft == nullptr) return false;
    std::vector<XRefInfo> refs;
    if (!draft->GetExternalRefs(refs)) return false;
    systems.clear();
    for (const XRefInfo& ref : refs)
        if (CWLDraft* referenced = GetDraftByPath(ref.fileName))
            systems.insert_or_assign(ref.fileName, referenced->GetCoordSystem());
    return true;
}

void GetExternalScales(ExternalScales& scales) {
    scales.clear();
    CWLDraft* draft = GetApp() != nullptr ? GetApp()->GetCurrentDraft() : nullptr;
    if (draft == nullptr) {
        acutPrintf(L"\nНе удалось получить доступ к текущему чертежу!");
        return;
    }
    ExternalCoordSystems systems;
    // A failure leaves the fresh map empty, so the scales come out empty as well.
    GetExternalCoordSystems(draft, systems);
    for (const auto& [path, system] : systems) {
        CString scale;
        scale.Format(L"1:%d", system.GetScale());
        // Paths are walked in order and titles may collide: with a/site.dxf at 1:2000 and
        // b/site.dxf at 1:5000, "site" ends as 1:5000.
        scales.insert_or_assign(FileTitle(path), scale);
    }
}

}  // namespace wl::plan
