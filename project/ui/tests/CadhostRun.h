#pragma once
// Runs a script in the headless session with the project interface's check module loaded.

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"

namespace projectuitest {

inline std::filesystem::path Cadhost() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "cadhost";
}

// `extra` goes before the script: an --open of a drawing, for one.
inline kest::testing::ProgramResult RunScript(
    const std::filesystem::path& folder, const std::string& script,
    std::vector<std::string> extra = {}, const std::string& module = KEST_PROJECT_UI_CHECK_MODULE) {
    kest::testing::WriteBytes(folder / "run.scr", script);
    std::vector<std::string> arguments = {Cadhost().string(), "--load", module};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    arguments.push_back("--script");
    arguments.push_back((folder / "run.scr").string());
    return kest::testing::RunProgram(arguments);
}

}  // namespace projectuitest
