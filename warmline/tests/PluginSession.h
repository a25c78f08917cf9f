#pragma once
// The plug-in run in cadhost on a data folder made for the test (the shipped menus and the
// built templates of "Шаблоны\", that folder on $KEST_SUPPORT_PATH), named to it through a
// registry of the test's own.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/ScopedEnv.h"
#include "platform/testing/TempFolder.h"
#include "warmline/tests/DataFolder.h"
#include "warmline/tests/LogEntries.h"
#include "warmline/tests/PlanTemplates.h"
#include "warmline/tests/TestRegistryValue.h"

namespace warmlinetest {

class PluginSession : public ::testing::Test {
protected:
    void SetUp() override {
        MakeDataFolder(data());
        supportPath.emplace("KEST_SUPPORT_PATH", SupportPathWithTemplates(data()));
        registry.SetString(platform::Utf8ToWide(data().string()));
        Script("");
    }

    std::filesystem::path data() const { return folder / "Данные"; }
    std::string DataText() const { return data().string() + "\\"; }

    void Script(const std::string& lines) const {
        kest::testing::WriteBytes(folder / "run.scr", lines + "\n");
    }

    // More cadhost arguments after the module and the script. The session works in the test's
    // folder, where what it writes beside an unnamed drawing or a relative path lands.
    kest::testing::ProgramResult Run(const std::string& module = KEST_WARMLINE,
                                     const std::vector<std::string>& more = {}) const {
        std::vector<std::string> arguments = {"/usr/bin/env", "-C", folder.Path().string()};
        arguments.insert(arguments.end(), {KEST_CADHOST, "--load", module, "--script",
                                           (folder / "run.scr").string()});
        arguments.insert(arguments.end(), more.begin(), more.end());
        return kest::testing::RunProgram(arguments, std::chrono::seconds(120));
    }

    // The test scripts' sample data over the data folder's own files.
    void CopyTestData() const {
        std::filesystem::copy(std::string(KEST_TEST_SCRIPTS) + "/data", data(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
    }

    // Options set in an options file by another XML writer ("group/key=value").
    static void SetOptionsIn(const std::filesystem::path& file,
                             const std::vector<std::string>& assignments) {
        std::vector<std::string> arguments = {
            "/usr/bin/python3", std::string(KEST_TEST_SCRIPTS) + "/set_options.py", file.string()};
        arguments.insert(arguments.end(), assignments.begin(), assignments.end());
        const auto set = kest::testing::RunProgram(arguments);
        ASSERT_EQ(set.exitCode, 0) << set.errors;
    }
    // The same in the options file a run wrote.
    void SetOptions(const std::vector<std::string>& assignments) const {
        SetOptionsIn(data() / "Настройки.xml", assignments);
    }

    std::vector<std::string> Log() const {
        return LogEntries(kest::testing::ReadBytes(data() / "Warmline.log"));
    }

    kest::testing::TempFolder folder;
    TestRegistry registry;
    std::optional<kest::testing::ScopedEnv> supportPath;
};

inline std::string Joined(const std::vector<std::string>& entries) {
    std::string text;
    for (const std::string& entry : entries) text += entry + "\n";
    return text;
}

}  // namespace warmlinetest
