#pragma once
// Temporary folders, raw file access and an independent XML check for the
// tests of the data files and text readers.

#include <filesystem>
#include <string>

#include "platform/base/CString.h"
#include "platform/base/Utf8.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/ScopedEnv.h"
#include "platform/testing/TempFolder.h"

namespace datatest {

using kest::testing::DataFile;
using kest::testing::ReadBytes;
using kest::testing::ScopedEnv;
using kest::testing::TempFolder;
using kest::testing::WriteBytes;
using kest::testing::XmllintComplaint;

inline CString Wide(const std::filesystem::path& path) {
    return CString(platform::Utf8ToWide(path.string()));
}

inline std::string Narrow(const CString& text) { return platform::WideToUtf8(text.str()); }

}  // namespace datatest
