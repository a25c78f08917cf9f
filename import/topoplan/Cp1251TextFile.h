#pragma once
// A text file written as the Windows Cyrillic code page writes it: one byte per character,
// CR LF at each end of line. A character the code page lacks puts the stream into its failed
// state, as a stream under that locale does; nothing is substituted.

#include <fstream>
#include <string>

#include "platform/base/strings/CString.h"

namespace topoplan {

class Cp1251TextFile {
public:
    // Created or truncated; failed() tells whether it opened.
    explicit Cp1251TextFile(const CString& path);

    void Write(const CString& text);
    void EndLine();
    void Close();
    bool failed() const { return m_file.fail(); }

private:
    std::ofstream m_file;
};

}  // namespace topoplan
