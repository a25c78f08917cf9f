#pragma once
// Runs a script in the headless session with the START interface's check module loaded, over
// a soils file made by Python, and reads back the INI file an export wrote.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"

namespace startuitest {

inline std::filesystem::path Cadhost() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "cadhost";
}

inline std::string DataScript(const char* name) { return std::string(KEST_TEST_DATA) + "/" + name; }

class ExportSession {
public:
    ExportSession() {
        const auto made = kest::testing::RunProgram(
            {"/usr/bin/python3", DataScript("make_soils.py"), Soils(), "Грунты"});
        soilList = made.output;
    }

    std::string Soils() const { return (m_folder / "soils.db").string(); }
    std::string Ini() const { return (m_folder / "out.ini").string(); }
    const std::filesystem::path& Folder() const { return m_folder.Path(); }

    // STARTEXP over `networks` and `layers`, then the answer lines.
    kest::testing::ProgramResult Run(const std::string& networks, const std::string& layers,
                                     const std::string& answers) const {
        const std::string script = "STARTEXP\n" + networks + "\n" + layers +
                                   "\nDRIVER=SQLite3;Database=" + Soils() + "\nГрунты\n" + answers;
        kest::testing::WriteBytes(m_folder / "run.scr", script);
        return kest::testing::RunProgram({Cadhost().string(), "--load", KEST_START_UI_CHECK_MODULE,
                                          "--script", (m_folder / "run.scr").string()});
    }

    // The INI file's entries, "section\tkey\tvalue" a line, as Python's configparser reads them.
    std::string IniEntries() const {
        return kest::testing::RunProgram({"/usr/bin/python3", DataScript("ini_entries.py"), Ini()})
            .output;
    }

    std::string soilList;

private:
    kest::testing::TempFolder m_folder;
};

}  // namespace startuitest
