#pragma once
// The MFC directory search over FindFirstFileW. FindFile starts the search;
// each FindNextFile makes the next entry current and answers FALSE when that
// entry is the last one (it is still current then).

#include <optional>

#include "platform/base/files/FindFile.h"
#include "platform/base/strings/CString.h"
#include "platform/base/system/RuntimeClass.h"

class CFileFind : public CObject {
    DECLARE_DYNAMIC(CFileFind)

public:
    CFileFind() = default;
    ~CFileFind() override;
    CFileFind(const CFileFind&) = delete;
    CFileFind& operator=(const CFileFind&) = delete;

    // "*.*" in the current folder when no name is given. FALSE when nothing
    // matches (the last error tells why).
    virtual BOOL FindFile(LPCWSTR name = nullptr, DWORD unused = 0);
    virtual BOOL FindNextFile();
    void Close();

    // The current entry; empty texts, 0 and FALSE before the first FindNextFile.
    ULONGLONG GetLength() const;
    virtual CString GetFileName() const;
    // The folder of the search followed by the entry's name.
    virtual CString GetFilePath() const;
    // The name without its extension.
    virtual CString GetFileTitle() const;
    // The folder of the search as given, ending in its separator.
    virtual CString GetRoot() const;
    virtual BOOL GetCreationTime(FILETIME* time) const;
    virtual BOOL GetLastAccessTime(FILETIME* time) const;
    virtual BOOL GetLastWriteTime(FILETIME* time) const;

    // True when the entry has any attribute of `mask`.
    virtual BOOL MatchesMask(DWORD mask) const;
    virtual BOOL IsDots() const;
    BOOL IsReadOnly() const { return MatchesMask(FILE_ATTRIBUTE_READONLY); }
    BOOL IsDirectory() const { return MatchesMask(FILE_ATTRIBUTE_DIRECTORY); }
    BOOL IsSystem() const { return MatchesMask(FILE_ATTRIBUTE_SYSTEM); }
    BOOL IsHidden() const { return MatchesMask(FILE_ATTRIBUTE_HIDDEN); }
    BOOL IsNormal() const { return MatchesMask(FILE_ATTRIBUTE_NORMAL); }
    BOOL IsArchived() const { return MatchesMask(FILE_ATTRIBUTE_ARCHIVE); }

private:
    BOOL CopyTime(FILETIME WIN32_FIND_DATAW::*stamp, FILETIME* time) const;

    HANDLE m_search = INVALID_HANDLE_VALUE;
    std::optional<WIN32_FIND_DATAW> m_current;
    std::optional<WIN32_FIND_DATAW> m_next;
    CString m_root;
};
