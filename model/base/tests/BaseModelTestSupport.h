#pragma once
// Files for the base-model tests: temporary folders, fixtures, the golden
// files and the independent XML check.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/WideText.h"

namespace basetest {

using kest::testing::DataFile;
using kest::testing::Narrow;
using kest::testing::ReadBytes;
using kest::testing::TempFolder;
using kest::testing::WriteBytes;
inline std::wstring Wide(const std::filesystem::path& path) {
    return kest::testing::WidePath(path);
}

inline const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n";

inline std::filesystem::path ExampleFile(const std::string& name) {
    return std::filesystem::path(KEST_EXAMPLE_DATA) / std::filesystem::u8path(name);
}

// Whether xmllint, an XML reader of its own, takes the file as well-formed.
inline ::testing::AssertionResult XmllintAccepts(const std::filesystem::path& file) {
    const kest::testing::ProgramResult run =
        kest::testing::RunProgram({"xmllint", "--noout", file.string()}, std::chrono::seconds(30));
    if (run.exitCode == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "xmllint exit code " << run.exitCode << " for " << file.string();
}

// A file of the temporary folder holding the text: the declaration line, then
// the markup.
inline std::wstring WriteDocument(const TempFolder& folder, const std::string& name,
                                  const std::string& markup) {
    const std::filesystem::path path = folder / name;
    WriteBytes(path, kDeclaration + markup);
    return Wide(path);
}

}  // namespace basetest
