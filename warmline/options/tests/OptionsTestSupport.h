#pragma once
// A data root of the test's own, in a registry of its own, for options built over it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/testing/ScopedEnv.h"
#include "platform/testing/TempFolder.h"
#include "warmline/options/Options.h"
#include "warmline/shell/Folders.h"

namespace wloptionstest {

// Points the data folder at `root`, which ends with a backslash.
inline void UseDataRoot(const CString& root) {
    wl::CDataFolder::Reset();
    wl::CDataFolder::SetDefaultRoot(root);
    wl::CDataFolder::SetRegistryPath(wl::kRegistryDataPath);
    ASSERT_TRUE(wl::CDataFolder::ReadRoot());
}

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Empty when the texts are equal, else the first line where they differ, from each side.
inline std::string FirstDifference(const std::string& left, const std::string& right) {
    std::size_t line = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t leftEnd = left.find('\n', start);
        const std::size_t rightEnd = right.find('\n', start);
        const std::string a =
            left.substr(start, leftEnd == std::string::npos ? leftEnd : leftEnd - start);
        const std::string b =
            right.substr(start, rightEnd == std::string::npos ? rightEnd : rightEnd - start);
        if (a != b) return "line " + std::to_string(line + 1) + ":\n" + a + "\n" + b;
        if (leftEnd == std::string::npos || rightEnd == std::string::npos)
            return leftEnd == rightEnd ? std::string() : "one text is longer";
        start = leftEnd + 1;
        ++line;
    }
}

// Options as the start-up leaves them without an options file: built over a data folder in
// a temporary folder, every graphic record bound to a layer configuration.
class BuiltOptions : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(m_folder / "data");
        UseDataRoot(Root());
        options.BuildSchema();
        ASSERT_FALSE(options.Load(L"", true));
    }
    void TearDown() override { wl::CDataFolder::Reset(); }

    // The data root as the product writes it, with backslashes.
    CString Root() const { return m_folder.Wide("data/", L'\\').c_str(); }
    std::filesystem::path File(const std::string& name) const { return m_folder / name; }
    CString WidePath(const std::string& name) const { return m_folder.Wide(name).c_str(); }
    std::filesystem::path OptionsFile() const { return m_folder / "data" / "Настройки.xml"; }

    kest::testing::TempFolder m_folder;
    kest::testing::ScopedEnv m_registry{"KEST_REGISTRY_DIR", (m_folder / "registry").string()};
    wl::COptions options;
};

}  // namespace wloptionstest
