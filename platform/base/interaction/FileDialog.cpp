/*
 * Runs the open and save dialogs: DoModal turns m_ofn into a request, the interaction service
 * offers choices, and Accepts judges each by the dialog's flags. WriteNames puts an accepted
 * choice into the name buffer, which GetStartPosition and GetNextPathName then walk, while
 * m_chosen keeps the first path for the name getters. DoModal reads m_ofn afresh, so a caller may
 * change its flags, title or buffer between construction and that call.
 */
#include "platform/base/interaction/FileDialog.h"

#include <algorithm>
#include <string_view>

#include "platform/base/files/FileAttributes.h"
#include "platform/base/files/MaxPath.h"
#include "platform/base/files/PathParts.h"
#include "platform/base/interaction/Interaction.h"

namespace {

// A path whose attributes cannot be read counts as neither a file nor a folder.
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
    // A bare name has no folder part, so its folder is the current one.
    return folder.empty() ? L"." : std::wstring(folder);
}

bool EndsWithSeparator(std::wstring_view text) {
    return !text.empty() && (text.back() == L'/' || text.back() == L'\\');
}

// The folder as the buffer names it: without its last separator, unless that is the root.
std::wstring BufferFolder(const std::wstring& path) {
    std::wstring folder(platform::SplitPath(path).folder);
    if (folder.size() > 1 && EndsWithSeparator(folder) && folder[folder.size() - 2] != L':')
        folder.pop_back();
    return folder;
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
    // m_ofn points into this object's own strings and buffer, so these must not be reassigned or
    // resized while it does.
    m_ofn.lpstrFilter = m_filter.empty() ? nullptr : m_filter.c_str();
    m_ofn.nFilterIndex = 1;
    m_ofn.Flags = flags | OFN_EXPLORER | OFN_ENABLESIZING;
    m_ofn.lpstrDefExt = m_defaultExtension.empty() ? nullptr : m_defaultExtension.c_str();
    m_names.assign(MAX_PATH, 0);
    m_ofn.lpstrFile = m_names.data();
    m_ofn.nMaxFile = MAX_PATH;
}

// Undoes the constructor's change of bars to zeros: the texts "Text" and "*.txt" come back as
// "Text|*.txt||". A null or empty filter gives an empty text.
std::wstring CFileDialog::FilterAsGiven() const {
    std::wstring filter;
    for (const wchar_t* piece = m_ofn.lpstrFilter; piece != nullptr && *piece != 0;) {
        const std::wstring text = piece;
        filter += text + L'|';
        piece += text.size() + 1;
    }
    return filter.empty() ? filter : filter + L'|';
}

bool CFileDialog::AcceptsOne(const std::wstring& path) const {
    if (path.empty() || IsFolder(path)) return false;
    // As Windows's, a save dialog takes a new name whatever this flag says, though still
    // only in a folder that is there.
    const bool fileMustExist = (m_ofn.Flags & OFN_FILEMUSTEXIST) != 0;
    if (fileMustExist && m_open && !IsFile(path)) return false;
    if ((fileMustExist || (m_ofn.Flags & OFN_PATHMUSTEXIST) != 0) && !IsFolder(FolderOf(path)))
        return false;
    // The overwrite question comes last, so it is asked only about a name that has passed the
    // other checks.
    if (!m_open && (m_ofn.Flags & OFN_OVERWRITEPROMPT) != 0 && IsFile(path))
        return ConfirmsOverwrite(path);
    return true;
}

bool CFileDialog::ConfirmsOverwrite(const std::wstring& path) const {
    const std::wstring text = std::wstring(platform::SplitPath(path).name) +
                              L" already exists.\nDo you want to replace it?";
    const wchar_t* title = m_ofn.lpstrTitle != nullptr ? m_ofn.lpstrTitle : L"Save As";
    // This box goes through the same service, so it uses up an answer of its own while the file
    // dialog is still waiting for its result.
    return MessageBoxW(nullptr, text.c_str(), title, MB_YESNO | MB_ICONWARNING) == IDYES;
}

bool CFileDialog::Accepts(const std::vector<std::wstring>& paths) const {
    if (paths.empty()) return false;
    if (paths.size() > 1 && (m_ofn.Flags & OFN_ALLOWMULTISELECT) == 0) return false;
    // Several names are chosen in one folder.
    const std::wstring folder = BufferFolder(paths.front());
    // Folders are compared as text, so two spellings of one folder count as different.
    for (const std::wstring& path : paths)
        if (!AcceptsOne(path) || BufferFolder(path) != folder) return false;
    return true;
}

// Expects at least one path, which Accepts has made sure of when DoModal calls it.
bool CFileDialog::WriteNames(const std::vector<std::wstring>& paths) {
    std::vector<std::wstring> pieces = {paths.front()};
    if (paths.size() > 1) {
        pieces = {BufferFolder(paths.front())};
        for (const std::wstring& path : paths) pieces.emplace_back(platform::SplitPath(path).name);
    }
    std::vector<wchar_t> names;
    for (const std::wstring& piece : pieces) {
        names.insert(names.end(), piece.begin(), piece.end());
        names.push_back(0);
    }
    names.push_back(0);
    // Both closing zeros count: a single path of 10 characters needs 12, so a buffer of MAX_PATH
    // holds a path of at most MAX_PATH - 2. Nothing is written when the names do not fit.
    if (m_ofn.lpstrFile == nullptr || names.size() > m_ofn.nMaxFile) return false;
    std::copy(names.begin(), names.end(), m_ofn.lpstrFile);
    return true;
}

POSITION CFileDialog::GetStartPosition() const {
    return m_ofn.lpstrFile != nullptr && m_ofn.lpstrFile[0] != 0
               ? reinterpret_cast<POSITION>(m_ofn.lpstrFile)
               : nullptr;
}

// With the buffer holding C:\d, a.txt and b.txt, the first call skips the folder and returns
// C:\d\a.txt, leaving the position at b.txt; the second returns C:\d\b.txt and sets the position
// to null. A buffer with one text holds a full path, returned as it is.
CString CFileDialog::GetNextPathName(POSITION& position) const {
    const wchar_t* buffer = m_ofn.lpstrFile;
    auto* at = reinterpret_cast<const wchar_t*>(position);
    if (buffer == nullptr || at == nullptr) return {};
    const std::wstring first = buffer;
    const wchar_t* afterFirst = buffer + first.size() + 1;
    if (*afterFirst == 0) {
        position = nullptr;
        return CString(first);
    }
    if (at == buffer) at = afterFirst;
    const std::wstring name = at;
    const wchar_t* next = at + name.size() + 1;
    position = *next != 0 ? reinterpret_cast<POSITION>(const_cast<wchar_t*>(next)) : nullptr;
    const wchar_t separator = first.find(L'/') != std::wstring::npos ? L'/' : L'\\';
    return CString(EndsWithSeparator(first) ? first + name : first + separator + name);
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
    // The buffer is filled before m_chosen changes, so a cancelled or failed run leaves the
    // earlier choice in the getters.
    if (shown.result != IDOK || !WriteNames(shown.chosen)) return IDCANCEL;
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
