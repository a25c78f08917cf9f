#pragma once
// Runs of the headless session with the module that shows the terrain dialogs and runs the
// terrain command, on a drawing, for the tests that answer them by script.

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"

namespace dtmtest {

inline std::filesystem::path Cadhost() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "cadhost";
}

// The script is written beside the drawing; `options` go after the script (--save ...).
inline kest::testing::ProgramResult RunDialogScript(const std::filesystem::path& drawing,
                                                    const std::string& script,
                                                    const std::vector<std::string>& options = {}) {
    const std::filesystem::path file = drawing.parent_path() / "run.scr";
    kest::testing::WriteBytes(file, script);
    std::vector<std::string> arguments{
        Cadhost().string(), "--echo",         "--load",   KEST_DTM_DIALOG_MODULE,
        "--open",           drawing.string(), "--script", file.string()};
    arguments.insert(arguments.end(), options.begin(), options.end());
    return kest::testing::RunProgram(arguments);
}

inline bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

}  // namespace dtmtest
