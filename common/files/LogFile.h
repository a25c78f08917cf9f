#pragma once
// A plain text log of a program run, written in Windows-1251 with CR LF line
// ends: an opening block names the program module, the host program and
// their versions; any text and numbers follow through stream insertion; a
// closing block is written when the log goes. A file that cannot be opened
// is not reported: the insertions then write nothing.

#include <ios>
#include <memory>
#include <ostream>

#include "platform/base/strings/CString.h"
#include "platform/base/system/Types.h"

namespace cmnCommonFuncs {

class CLog {
public:
    // Creates the file, or empties it; others may read and write it meanwhile.
    explicit CLog(const CString& path);
    // Writes the closing block (a failure there is swallowed) and closes the file.
    ~CLog();
    CLog(const CLog&) = delete;
    CLog& operator=(const CLog&) = delete;

    void StartLog(HMODULE module);

    CLog& operator<<(const wchar_t* text);
    // Narrow text is UTF-8, as everywhere in the suite's sources.
    CLog& operator<<(const char* text);
    CLog& operator<<(long value);
    CLog& operator<<(double value);
    CLog& operator<<(std::wostream& (*manipulator)(std::wostream&));
    CLog& operator<<(std::ios_base& (*manipulator)(std::ios_base&));

private:
    void Line(const CString& text);

    std::unique_ptr<std::wstreambuf> m_file;
    std::wostream m_stream;
};

}  // namespace cmnCommonFuncs
