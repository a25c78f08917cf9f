/*
 * Walks the matches of a mask one entry behind the underlying search, so that each step can tell
 * whether another entry follows. FindFile reads the first match into m_next and leaves m_current
 * empty; FindNextFile moves m_next into m_current and reads ahead again. The getters look only at
 * m_current, so FindNextFile has to run once before they give anything. Close drops the search
 * handle and both entries, and runs on every new FindFile and on destruction.
 */
#include "platform/base/files/FileFind.h"

#include <filesystem>
#include <system_error>

#include "platform/base/files/PathParts.h"
#include "platform/base/strings/Utf8.h"

IMPLEMENT_DYNAMIC(CFileFind, CObject)

namespace {

CString CurrentFolder() {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    if (error) return L"";
    return CString(platform::Utf8ToWide(folder.string())) + L"/";
}

}  // namespace

CFileFind::~CFileFind() { Close(); }

BOOL CFileFind::FindFile(LPCWSTR name, DWORD) {
    Close();
    const CString pattern = name != nullptr ? CString(name) : CString(L"*.*");
    const std::wstring_view folder = platform::SplitPath(pattern.str()).folder;
    // The folder part keeps its closing separator, which is why GetFilePath can join it to the
    // name without adding one.
    m_root = !folder.empty() ? CString(folder) : CurrentFolder();
    WIN32_FIND_DATAW first{};
    m_search = ::FindFirstFileW(pattern, &first);
    if (m_search == INVALID_HANDLE_VALUE) {
        m_root.Empty();
        return FALSE;
    }
    m_next = first;
    return TRUE;
}

BOOL CFileFind::FindNextFile() {
    if (!m_next) return FALSE;
    m_current = m_next;
    WIN32_FIND_DATAW next{};
    if (::FindNextFileW(m_search, &next)) {
        m_next = next;
    } else {
        m_next.reset();
    }
    // With a single match, FindFile answers TRUE and the first FindNextFile answers FALSE although
    // that match has just become current, so a loop must handle the entry before it tests the
    // result.
    return m_next.has_value();
}

void CFileFind::Close() {
    if (m_search != INVALID_HANDLE_VALUE) ::FindClose(m_search);
    m_search = INVALID_HANDLE_VALUE;
    m_current.reset();
    m_next.reset();
    m_root.Empty();
}

ULONGLONG CFileFind::GetLength() const {
    if (!m_current) return 0;
    // The high half is widened before the shift, since a 32-bit value cannot be shifted by 32.
    // High 1 and low 5 give 4294967301.
    return static_cast<ULONGLONG>(m_current->nFileSizeHigh) << 32 | m_current->nFileSizeLow;
}

CString CFileFind::GetFileName() const {
    return m_current ? CString(m_current->cFileName) : CString();
}

CString CFileFind::GetFilePath() const { return m_current ? m_root + GetFileName() : CString(); }

CString CFileFind::GetFileTitle() const {
    const CString name = GetFileName();
    // Only the last point cuts: "a.tar.gz" gives "a.tar".
    return CString(platform::SplitExtension(name.str()).title);
}

CString CFileFind::GetRoot() const { return m_root; }

BOOL CFileFind::CopyTime(FILETIME WIN32_FIND_DATAW::*stamp, FILETIME* time) const {
    if (!m_current || time == nullptr) return FALSE;
    *time = (*m_current).*stamp;
    return TRUE;
}

BOOL CFileFind::GetCreationTime(FILETIME* time) const {
    return CopyTime(&WIN32_FIND_DATAW::ftCreationTime, time);
}

BOOL CFileFind::GetLastAccessTime(FILETIME* time) const {
    return CopyTime(&WIN32_FIND_DATAW::ftLastAccessTime, time);
}

BOOL CFileFind::GetLastWriteTime(FILETIME* time) const {
    return CopyTime(&WIN32_FIND_DATAW::ftLastWriteTime, time);
}

BOOL CFileFind::MatchesMask(DWORD mask) const {
    return m_current && (m_current->dwFileAttributes & mask) != 0;
}

BOOL CFileFind::IsDots() const {
    if (!m_current) return FALSE;
    const std::wstring name = m_current->cFileName;
    return name == L"." || name == L"..";
}
