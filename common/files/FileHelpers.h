#pragma once
// Everyday questions and operations on files and folders. None throws: each
// reports through its result.

#include <vector>

#include "platform/base/strings/CString.h"

namespace cmnCommonFuncs {

bool IsFileExist(const CString& path);
bool IsFolderExist(const CString& path);
// True when the existing file can be opened for writing, shared with nobody.
bool IsWritableFile(const CString& path);

// On failure `error` gets the system's text for the failure.
bool FileWork_Del(const CString& path, CString& error);
// Creates the folder when it is missing (one level) and makes it hidden.
bool CreateHidenDirectory(const CString& path);
// Copies through the shell, asking nothing and showing no error window: the
// source is `source` followed by `name` (a folder ending in a separator and a
// file name, or a path and an empty text), the target `target`.
bool CopyFileW(const CString& source, const CString& target, const CString& name);
// Appends the full path of every entry that matches the pattern (folders too,
// "." and ".." never) in the order of the platform's search. True when the
// pattern matched and `files` is not empty afterwards.
bool GetFilesFromDirectory(const CString& pattern, std::vector<CString>& files);

// A file that is there but could not be read may be the user's work: before anything is
// written over it, it is copied beside as the same path with ".bak" after it (`kept`), an
// older copy replaced.
enum class KeptBeside { kNothingThere, kKept, kNotKept };
KeptBeside KeepBeside(const CString& path, CString& kept);

// The same for a holder that loads a file and writes it back later: a file its load could not
// read is kept beside once, before the first write over it.
class UnreadFile {
public:
    // After each load of the path.
    void Loaded(const CString& path, bool read) { m_unread = !read && IsFileExist(path); }
    // Before a write over the path: false when the unread file could not be kept, and the
    // write is to be left out.
    bool MayWrite(const CString& path);

private:
    bool m_unread = false;
};

}  // namespace cmnCommonFuncs
