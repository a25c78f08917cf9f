#pragma once
// Saving sections for a target version and checking the files with the independent checker.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "converters/start/IniFile.h"
#include "converters/start/KindElement.h"
#include "converters/start/STARTModel.h"
#include "converters/start/StartBaseObject.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"

namespace starttest {

// The bytes the sections give for `target`, in the given order.
inline std::string SaveBytes(const std::wstring& target,
                             std::initializer_list<const start::CStartBaseObject*> sections) {
    CIniFile file;
    const start::CStartVersion version(target);
    for (const start::CStartBaseObject* section : sections)
        EXPECT_TRUE(section->Save(version, file));
    return file.GetBytes();
}

// The bytes the model saves.
inline std::string SavedModel(const start::CSTARTModel& model) {
    kest::testing::TempFolder folder;
    EXPECT_TRUE(model.Save(folder.Wide("model.ini")));
    return kest::testing::ReadBytes(folder / "model.ini");
}

// The elements' keys as a save and a listing find them, their types and ownership compared
// before any text is asked for (asking makes a number's text, which the key keeps), then their
// texts.
inline void ExpectSameKeys(const start::CKindElement& ours, const start::CKindElement& expected) {
    std::vector<const start::CStartTag*> ourKeys;
    std::vector<const start::CStartTag*> expectedKeys;
    ours.GetItems(ourKeys);
    expected.GetItems(expectedKeys);
    ASSERT_EQ(ourKeys.size(), expectedKeys.size());
    for (std::size_t at = 0; at < ourKeys.size(); ++at) {
        EXPECT_EQ(ourKeys[at]->GetType(), expectedKeys[at]->GetType()) << at;
        EXPECT_EQ(ourKeys[at]->OwnsMemory(), expectedKeys[at]->OwnsMemory()) << at;
    }
    for (std::size_t at = 0; at < ourKeys.size(); ++at)
        EXPECT_EQ(ourKeys[at]->GetStr(), expectedKeys[at]->GetStr()) << at;
}

// Compares with a golden file of tests/data; on a difference names the first differing line
// and leaves the bytes under the temporary folder as start-golden/<name> for review.
void ExpectGolden(const std::string& bytes, const std::string& name);

// The file's lines, Windows-1251 bytes shown as UTF-8, without their CR LF.
std::vector<std::string> Lines(const std::string& bytes);

// Collects files with what they should hold and runs the checker on all of them at once.
class IniChecks {
public:
    struct Object {
        std::string name;
        int elements;
    };

    // Writes `bytes` to a new file of the folder and asks for it to hold `objects`.
    void Add(const std::string& bytes, const std::wstring& target, std::vector<Object> objects) {
        const std::filesystem::path path =
            m_folder / ("check-" + std::to_string(m_entries.size()) + ".ini");
        kest::testing::WriteBytes(path, bytes);
        std::string entry = "{\"file\": \"" + path.string() + "\", \"target\": \"" +
                            std::string(target.begin(), target.end()) + "\", \"objects\": [";
        for (std::size_t i = 0; i < objects.size(); ++i)
            entry += (i ? ", [\"" : "[\"") + objects[i].name + "\", " +
                     std::to_string(objects[i].elements) + "]";
        m_entries.push_back(entry + "]}");
    }

    // A whole model with `elements` elements of every kind.
    void AddModel(const std::string& bytes, const std::wstring& target, int elements) {
        const std::filesystem::path path =
            m_folder / ("check-" + std::to_string(m_entries.size()) + ".ini");
        kest::testing::WriteBytes(path, bytes);
        m_entries.push_back("{\"file\": \"" + path.string() + "\", \"target\": \"" +
                            std::string(target.begin(), target.end()) +
                            "\", \"model\": " + std::to_string(elements) + "}");
    }

    void ExpectAllPass() const {
        const kest::testing::ProgramResult result = Run();
        ASSERT_TRUE(result.ran) << result.errors;
        EXPECT_EQ(result.exitCode, 0) << result.output << result.errors;
    }

    // The checker ran and found a fault in some file.
    bool FindsAFault() const {
        const kest::testing::ProgramResult result = Run();
        return result.ran && result.exitCode == 1;
    }

private:
    kest::testing::ProgramResult Run() const {
        std::string json = "[";
        for (std::size_t i = 0; i < m_entries.size(); ++i) json += (i ? ",\n" : "") + m_entries[i];
        const std::filesystem::path checks = m_folder / "checks.json";
        std::ofstream(checks, std::ios::binary) << json << "]";
        return kest::testing::RunProgram(
            {"/usr/bin/python3",
             (std::filesystem::path(KEST_TEST_DATA).parent_path() / "start_ini_check.py").string(),
             checks.string()},
            std::chrono::seconds(120));
    }

    kest::testing::TempFolder m_folder;
    std::vector<std::string> m_entries;
};

}  // namespace starttest
