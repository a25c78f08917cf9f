#pragma once
// A program path in a temporary folder, with the files a test puts beside it.

#include <fstream>
#include <string>

#include "platform/base/modules/ModuleFile.h"
#include "platform/base/strings/Utf8.h"
#include "platform/testing/TempFolder.h"

namespace startup::testing {

class ProgramBeside {
public:
    explicit ProgramBeside(const std::string& programName = "Startup.exe") {
        platform::SetProgramFile(folder.Wide(programName, L'\\'));
    }
    ~ProgramBeside() { platform::SetProgramFile(L""); }
    ProgramBeside(const ProgramBeside&) = delete;
    ProgramBeside& operator=(const ProgramBeside&) = delete;

    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }
    // The folder as the program sees it, with its trailing backslash.
    std::wstring Folder() const { return folder.Wide("", L'\\'); }
    std::wstring Wide(const std::string& name) const { return folder.Wide(name, L'\\'); }

    kest::testing::TempFolder folder;
};

}  // namespace startup::testing
