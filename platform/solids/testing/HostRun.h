#pragma once
// The host program opening a drawing, running a script's lines and saving it, as a user's session
// would: what the modeler's kinds become there.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/testing/RunProgram.h"

namespace solidtest {

// The script is written beside the saved drawing; `extra` goes after the save (a version).
inline kest::testing::ProgramResult RunHost(const std::filesystem::path& drawing,
                                            const std::string& lines,
                                            const std::filesystem::path& saved,
                                            const std::vector<std::string>& extra = {}) {
    const std::filesystem::path script = saved.parent_path() / (saved.stem().string() + ".scr");
    std::ofstream(script) << lines;
    std::vector<std::string> command{KEST_CADHOST,    "--open", drawing.string(), "--script",
                                     script.string(), "--save", saved.string()};
    command.insert(command.end(), extra.begin(), extra.end());
    return kest::testing::RunProgram(command, std::chrono::seconds(120));
}

}  // namespace solidtest
