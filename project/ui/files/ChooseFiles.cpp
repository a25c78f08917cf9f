#include "project/ui/files/ChooseFiles.h"

#include "platform/base/interaction/FileDialog.h"
#include "project/model/ProjectTexts.h"

namespace kest::project {

namespace {

// Room for a few hundred names of one folder.
constexpr DWORD kNameBufferSize = 26101;

}  // namespace

bool ChooseFilesToAdd(const CString& title, std::vector<CString>& paths) {
    CFileDialog dialog(TRUE, nullptr, nullptr,
                       OFN_ALLOWMULTISELECT | OFN_EXPLORER | OFN_HIDEREADONLY,
                       ui::FilterAttachFiles);
    std::vector<wchar_t> names(kNameBufferSize, 0);
    dialog.m_ofn.lpstrFile = names.data();
    dialog.m_ofn.nMaxFile = kNameBufferSize;
    dialog.m_ofn.lpstrTitle = title;
    if (dialog.DoModal() != IDOK) return false;
    const std::size_t before = paths.size();
    for (POSITION at = dialog.GetStartPosition(); at != nullptr;)
        paths.push_back(dialog.GetNextPathName(at));
    return paths.size() > before;
}

}  // namespace kest::project
