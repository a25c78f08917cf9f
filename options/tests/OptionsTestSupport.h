#pragma once
// What the tests of the settings library share: golden files, xmllint and a drawing.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/base/strings/CString.h"
#include "platform/base/strings/Utf8.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"

namespace opttest {

inline std::filesystem::path DataFile(const std::string& name) {
    return std::filesystem::path(KEST_TEST_DATA) / name;
}

// The golden file's text without its final line break.
inline CString Golden(const std::string& name) {
    if (!std::filesystem::exists(DataFile(name))) ADD_FAILURE() << "no golden file " << name;
    std::string bytes = kest::testing::ReadBytes(DataFile(name));
    while (!bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r')) bytes.pop_back();
    return platform::Utf8ToWide(bytes).c_str();
}

// xmllint's verdict on a document; empty when it is well formed.
inline std::string XmlLintErrors(const std::string& document) {
    kest::testing::TempFolder folder;
    const std::filesystem::path file = folder / "doc.xml";
    kest::testing::WriteBytes(file, document);
    const kest::testing::ProgramResult result = kest::testing::RunProgram(
        {"/usr/bin/xmllint", "--noout", file.string()}, std::chrono::seconds(60));
    return result.exitCode == 0 ? std::string() : result.errors + result.output + "(failed)";
}

}  // namespace opttest
