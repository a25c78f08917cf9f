#include "platform/base/interaction/FileDialog.h"

#include "platform/base/files/FileAttributes.h"
#include "platform/base/files/PathParts.h"
#include "platform/base/interaction/Interaction.h"

namespace {

bool IsFile(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool IsFolder(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::wstring FolderOf(const std::wstring& path) {
    const std::wstring_view folder = platform::SplitPath(path).folder;
    return folder.empty() ? L"." : std::wstring(folder);
}

}  // namespace

CFileDialog::CFileDialog(BOOL openFileDialog, LPCWSTR defaultExtension, LPCWSTR fileName,
                         DWORD flags, LPCWSTR filter, CWnd*, DWORD, BOOL)
    : m_ofn{},
      m_open(openFileDialog != FALSE),
      m_defaultExtension(defaultExtension != nullptr ? defaultExtension : L""),
      m_fileName(fileName != nullptr ? fileName : L""),
      m_filter(filter != nullptr ? filter : L"") {
    // MFC hands the dialog its filter with zeros in place of the bars.
    for (wchar_t& ch : m_filter) {
        if (ch == L'|') ch = 0;
    }
    m_ofn.lStructSize = sizeof(OPENFILENAMEW);
    m_ofn.lpstrFilter = m_filter.empty() ? nullptr : m_filter.c_str();
    m_ofn.nFilterIndex = 1;
    m_ofn.Flags = flags | OFN_EXPLORER | OFN_ENABLESIZING;
    m_ofn.lpstrDefExt = m_defaultExtension.empty() ? nullptr : m_defaultExtension.c_str();
}

std::wstring CFileDialog::FilterAsGiven() const {
    std::wstring filter;
    for (const wchar_t* piece = m_ofn.lpstrFilter; piece != nullptr && *piece != 0;) {
        const std::wstring text = piece;
        filter += text + L'|';
        piece += text.size() + 1;
    }
    return filter.empty() ? filter : filter + L'|';
}

bool CFileDialog::Accepts(const std::vector<std::wstring>& paths) const {
    if (paths.size() != 1 || paths.front().empty() || IsFolder(paths.front())) return false;
    const std::wstring& path = paths.front();
    if ((m_ofn.Flags & OFN_FILEMUSTEXIST) != 0 && !IsFile(path)) return false;
    if ((m_ofn.Flags & OFN_PATHMUSTEXIST) != 0 && !IsFolder(FolderOf(path))) return false;
    if (!m_open && (m_ofn.Flags & OFN_OVERWRITEPROMPT) != 0 && IsFile(path))
        return ConfirmsOverwrite(path);
    return true;
}

bool CFileDialog::ConfirmsOverwrite(const std::wstring& path) const {
    const std::wstring text = std::wstring(platform::SplitPath(path).name) +
                              L" already exists.\nDo you want to replace it?";
    const wchar_t* title = m_ofn.lpstrTitle != nullptr ? m_ofn.lpstrTitle : L"Save As";
    return MessageBoxW(nullptr, text.c_str(), title, MB_YESNO | MB_ICONWARNING) == IDYES;
}

INT_PTR CFileDialog::DoModal() {
    platform::PathDialogRequest request;
    request.kind = m_open ? platform::PathDialogKind::Open : platform::PathDialogKind::Save;
    request.title =
        m_ofn.lpstrTitle != nullptr ? m_ofn.lpstrTitle : (m_open ? L"Open" : L"Save As");
    request.filter = FilterAsGiven();
    request.defaultExtension = m_ofn.lpstrDefExt != nullptr ? m_ofn.lpstrDefExt : L"";
    request.initialName = m_fileName;
    const auto shown = platform::Interaction::instance().ShowPathDialog(
        request, [this](const std::vector<std::wstring>& paths) { return Accepts(paths); });
    if (shown.result != IDOK) return IDCANCEL;
    m_chosen = shown.chosen.front();
    return IDOK;
}

CString CFileDialog::GetFileName() const {
    return CString(platform::SplitPath(m_chosen.str()).name);
}

CString CFileDialog::GetFileExt() const {
    return CString(platform::SplitExtension(platform::SplitPath(m_chosen.str()).name).extension);
}

CString CFileDialog::GetFileTitle() const {
    return CString(platform::SplitExtension(platform::SplitPath(m_chosen.str()).name).title);
}
