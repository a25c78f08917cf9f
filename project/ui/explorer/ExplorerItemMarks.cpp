// How the notebook's tree shows a file's state: the colour of a file outside the project
// folder or missing, and a mark left of a file that is the current drawing, open somewhere
// or read-only.

#include <string>
#include <vector>

#include "common/files/FileHelpers.h"
#include "platform/base/files/UserNames.h"
#include "platform/base/modules/BinaryResources.h"
#include "platform/ed/DocManager.h"
#include "platform/ed/Document.h"
#include "platform/ed/WhoHasInfo.h"
#include "platform/ui/windows/IconDrawing.h"
#include "platform/ui/windows/IconResource.h"
#include "project/ui/explorer/ExplorerPalette.h"
#include "project/ui/explorer/ExplorerPaletteData.h"
#include "project/ui/module/ModuleResources.h"
#include "project/ui/resource.h"

namespace kest::project {

namespace {

constexpr DWORD_PTR kFlagsMask = 0xFF00;
constexpr COLORREF kRedPart = 0xFF;
constexpr COLORREF kMissingColor = 0x0000FF;
constexpr DWORD kUserNameSize = 32767;
constexpr int kMarkSide = 16;
constexpr int kMarkLeftOfText = 18;

bool IsOwnUser(const CString& user) {
    std::wstring own(kUserNameSize, L'\0');
    DWORD size = kUserNameSize;
    return GetUserNameW(own.data(), &size) && user.CompareNoCase(own.c_str()) == 0;
}

}  // namespace

LRESULT CExplorerPalette::OnTreeCustomDraw(WPARAM /*wParam*/, LPARAM lParam) {
    auto& draw = *reinterpret_cast<NMTVCUSTOMDRAW*>(lParam);
    switch (draw.nmcd.dwDrawStage) {
        case CDDS_PREPAINT:
            return CDRF_NOTIFYITEMDRAW;
        case CDDS_ITEMPREPAINT:
            if (draw.nmcd.uItemState == 0) {
                // A file both outside and missing keeps its colour.
                const DWORD_PTR flags = static_cast<DWORD_PTR>(draw.nmcd.lItemlParam) & kFlagsMask;
                if (flags == OutsideFolderFlag) draw.clrText ^= kRedPart;
                if (flags == LostProjectFlag) draw.clrText = kMissingColor;
            }
            return CDRF_NOTIFYPOSTPAINT;
        case CDDS_ITEMPOSTPAINT:
            return DrawItemMark(draw);
        default:
            return CDRF_DODEFAULT;
    }
}

LRESULT CExplorerPalette::DrawItemMark(const NMTVCUSTOMDRAW& draw) {
    if (CRect(draw.nmcd.rc).IsRectEmpty()) return CDRF_DODEFAULT;
    const auto item = reinterpret_cast<HTREEITEM>(draw.nmcd.dwItemSpec);
    const int icon = ItemMarkIcon(item);
    CRect text;
    if (icon == 0 || !m_data->tree.GetItemRect(item, &text, TRUE)) return CDRF_DODEFAULT;
    const HICON image =
        LoadIconImage(ModuleInstance(), MAKEINTRESOURCEW(icon), kMarkSide, kMarkSide);
    if (image == nullptr) return CDRF_DODEFAULT;
    DrawIconEx(draw.nmcd.hdc, text.left - kMarkLeftOfText, text.top + 1, image, kMarkSide,
               kMarkSide, 0, nullptr, DI_NORMAL);
    DestroyIcon(image);
    return CDRF_DODEFAULT;
}

int CExplorerPalette::ItemMarkIcon(HTREEITEM item) {
    CExplorerTree& tree = m_data->tree;
    const ProjectItem::Type kind = tree.GetItemType(item);
    if (kind != ProjectItem::File && kind != ProjectItem::DiskFile) return 0;
    std::vector<CString> path;
    CString projectName;
    tree.GetItemPath(item, path, projectName);
    CString projectPath;
    m_data->solution.GetProjectPath(projectPath, projectName);
    CProjectHolder* project = projectPath.IsEmpty() ? nullptr : GetProject(projectPath);
    ProjFile file;
    file.name = tree.GetItemText(item);
    if (project == nullptr || !project->GetFile(path, file)) return 0;
    const auto open = m_data->projectDocuments.find(projectPath);
    if (open != m_data->projectDocuments.end())
        for (const AcApDocument* document : open->second)
            if (file.path.CompareNoCase(document->fileName()) == 0 &&
                document == acDocManager->curDocument())
                return IDI_CURRENT_DRAWING;
    std::wstring user(platform::ed::kWhoHasTextSize, L'\0');
    std::wstring computer(platform::ed::kWhoHasTextSize, L'\0');
    std::wstring when(platform::ed::kWhoHasTextSize, L'\0');
    if (acedGetWhoHasInfo(file.path, user.data(), computer.data(), when.data()))
        return IsOwnUser(user.c_str()) ? IDI_USED_BY_ME : IDI_USED_BY_OTHER;
    return cmnCommonFuncs::IsWritableFile(file.path) ? 0 : IDI_READ_ONLY;
}

}  // namespace kest::project
