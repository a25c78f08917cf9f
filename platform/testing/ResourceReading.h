#pragma once
// The test program's own embedded resources, and their independent reading by a script that
// walks the documented layouts of the resource format.

#include <fstream>
#include <string>

#include "platform/base/modules/ModuleFile.h"
#include "platform/base/modules/ModuleResources.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"

namespace kest::testing {

// Empty when the program carries none.
inline std::string ProgramResources() {
    wchar_t file[4096] = {};
    GetModuleFileNameW(nullptr, file, 4096);
    const auto bytes = platform::ReadEmbeddedResources(file);
    return bytes ? *bytes : std::string();
}

// What the script prints for the bytes, written to a file of their own.
inline ProgramResult ReadResourcesWithScript(const std::string& bytes, const std::string& script) {
    TempFolder folder;
    const auto file = folder.Path() / "program.res";
    std::ofstream(file, std::ios::binary) << bytes;
    return RunProgram({"/usr/bin/python3", script, file.string()});
}

}  // namespace kest::testing
