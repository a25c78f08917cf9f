#pragma once
// Runs a script in the headless session with the cellar dialogs' check module loaded; the
// session lies beside the test program.

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"

namespace dezuditest {

inline kest::testing::ProgramResult RunDialogScript(const std::string& script) {
    const kest::testing::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "dialogs.scr";
    kest::testing::WriteBytes(file, script);
    std::error_code error;
    const std::filesystem::path session =
        std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "cadhost";
    return kest::testing::RunProgram(
        {session.string(), "--load", DEZUDI_CHECK_MODULE, "--script", file.string()});
}

inline bool Shows(const kest::testing::ProgramResult& result, const std::string& text) {
    return result.output.find(text) != std::string::npos;
}

}  // namespace dezuditest
