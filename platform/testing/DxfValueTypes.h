#pragma once
// Every group of DXF files against the type its code has, as an independent reader tells
// it (ezdxf's table of group codes): integers where the code holds integers, reals, handles.

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/RunProgram.h"

namespace kest::testing {

// Empty when every group of the files holds a value of its code's type; else each file's
// count and the groups that do not, one a line with its file line.
inline std::string DxfGroupsOfWrongType(const std::vector<std::filesystem::path>& files) {
    // The reader stands beside this header.
    const std::filesystem::path reader =
        std::filesystem::path(__FILE__).parent_path() / "dxf_value_types.py";
    std::vector<std::string> command = {"/usr/bin/python3", reader.string()};
    for (const std::filesystem::path& file : files) command.push_back(file.string());
    const ProgramResult result = RunProgram(command, std::chrono::seconds(120));
    return result.exitCode == 0 ? std::string() : result.output + result.errors;
}

inline std::string DxfGroupsOfWrongType(const std::filesystem::path& file) {
    return DxfGroupsOfWrongType(std::vector<std::filesystem::path>{file});
}

}  // namespace kest::testing
