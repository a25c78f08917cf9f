#pragma once
// Temporary folders, raw file access and an independent XML check for the
// tests of the data files and text readers.

#include <filesystem>
#include <string>

#include "platform/base/strings/CString.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/ScopedEnv.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/WideText.h"

namespace datatest {

using kest::testing::DataFile;
using kest::testing::ReadBytes;
using kest::testing::ScopedEnv;
using kest::testing::TempFolder;
using kest::testing::WriteBytes;
using kest::testing::XmllintComplaint;

using kest::testing::Narrow;
inline CString Wide(const std::filesystem::path& path) {
    return CString(kest::testing::WidePath(path));
}

}  // namespace datatest
