/*
 * Answers questions about files and folders and changes them through Windows and shell calls,
 * turning each outcome into a bool or an enum value. The two existence checks share one attribute
 * query, and later functions build on them: hiding a folder first asks whether it is there, and
 * keeping a copy first asks whether there is a file. UnreadFile rests on that copy: Loaded records
 * the result of a load, and MayWrite then demands the ".bak" before the first write.
 */
#include "common/files/FileHelpers.h"

#include "common/system/LastErrorText.h"
#include "platform/base/files/CopyFile.h"
#include "platform/base/files/Directories.h"
#include "platform/base/files/FileAttributes.h"
#include "platform/base/files/FindFile.h"
#include "platform/base/files/PathParts.h"
#include "platform/base/files/ShellFileOperation.h"

namespace cmnCommonFuncs {

namespace {

DWORD Attributes(const CString& path) { return ::GetFileAttributesW(path); }

bool IsDots(const wchar_t* name) {
    const CString entry = name;
    return entry == L"." || entry == L"..";
}

// The shell takes lists of paths, each ended by a zero and the list by another.
std::wstring ShellList(const CString& path) { return path.str() + L'\0'; }

}  // namespace

bool IsFileExist(const CString& path) {
    const DWORD attributes = Attributes(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool IsFolderExist(const CString& path) {
    const DWORD attributes = Attributes(path);
    // INVALID_FILE_ATTRIBUTES has every bit set, the directory bit too, so without the first test
    // a missing path would pass for a folder.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool IsWritableFile(const CString& path) {
    const HANDLE file = ::CreateFileW(path, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    ::CloseHandle(file);
    return true;
}

bool FileWork_Del(const CString& path, CString& error) {
    if (::DeleteFileW(path)) return true;
    error = GetLastErrorStr();
    return false;
}

bool CreateHidenDirectory(const CString& path) {
    if (!IsFolderExist(path) && !::CreateDirectoryW(path, nullptr)) return false;
    return ::SetFileAttributesW(path, FILE_ATTRIBUTE_HIDDEN) != FALSE;
}

bool CopyFileW(const CString& source, const CString& target, const CString& name) {
    // Both lists are named locals because the operation keeps bare pointers into them until the
    // shell returns.
    const std::wstring from = ShellList(source + name);
    const std::wstring to = ShellList(target);
    SHFILEOPSTRUCTW operation{};
    operation.wFunc = FO_COPY;
    operation.pFrom = from.c_str();
    operation.pTo = to.c_str();
    operation.fFlags = FOF_NOCONFIRMATION | FOF_NOCONFIRMMKDIR | FOF_NOERRORUI;
    return ::SHFileOperationW(&operation) == 0;
}

bool GetFilesFromDirectory(const CString& pattern, std::vector<CString>& files) {
    WIN32_FIND_DATAW entry{};
    const HANDLE search = ::FindFirstFileW(pattern, &entry);
    if (search == INVALID_HANDLE_VALUE) return false;
    // The search yields bare names, so the pattern's folder goes in front: "C:\a\*.txt" finding
    // "b.txt" adds "C:\a\b.txt".
    const CString folder(platform::SplitPath(pattern.str()).folder);
    do {
        if (!IsDots(entry.cFileName)) files.push_back(folder + entry.cFileName);
    } while (::FindNextFileW(search, &entry));
    ::FindClose(search);
    return !files.empty();
}

KeptBeside KeepBeside(const CString& path, CString& kept) {
    kept = path + L".bak";
    if (!IsFileExist(path)) return KeptBeside::kNothingThere;
    // The leading colons choose the system's copy; the bare name would find this namespace's shell
    // copy. FALSE lets it replace an older ".bak".
    return ::CopyFileW(path, kept, FALSE) ? KeptBeside::kKept : KeptBeside::kNotKept;
}

bool UnreadFile::MayWrite(const CString& path) {
    CString kept;
    if (m_unread && KeepBeside(path, kept) == KeptBeside::kNotKept) return false;
    // Cleared only once the file is kept or gone, so a failed copy is tried again at the next
    // write. Left set after success, it would let the next write replace the kept original with
    // the newly written file.
    m_unread = false;
    return true;
}

}  // namespace cmnCommonFuncs
