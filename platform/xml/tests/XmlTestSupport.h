#pragma once
// Temporary folders, raw file access and a time-limited program runner for the XML tests.

#include <filesystem>
#include <string>

#include "platform/base/CString.h"
#include "platform/base/Utf8.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"

namespace xmltest {

using kest::testing::DataFile;
using kest::testing::ProgramResult;
using kest::testing::ReadBytes;
using kest::testing::RunProgram;
using kest::testing::TempFolder;
using kest::testing::WriteBytes;

// For test messages, which take narrow text.
inline std::string Narrow(const CString& text) { return platform::WideToUtf8(text.str()); }

inline std::wstring Wide(const std::filesystem::path& path) {
    return platform::Utf8ToWide(path.string());
}

}  // namespace xmltest
