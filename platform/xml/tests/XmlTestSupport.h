#pragma once
// Temporary folders, raw file access and a time-limited program runner for the XML tests.

#include <filesystem>
#include <string>

#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/WideText.h"

namespace xmltest {

using kest::testing::DataFile;
using kest::testing::ProgramResult;
using kest::testing::ReadBytes;
using kest::testing::RunProgram;
using kest::testing::TempFolder;
using kest::testing::WriteBytes;

using kest::testing::Narrow;
inline std::wstring Wide(const std::filesystem::path& path) {
    return kest::testing::WidePath(path);
}

}  // namespace xmltest
