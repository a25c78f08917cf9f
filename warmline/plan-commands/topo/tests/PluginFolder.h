#pragma once
// The plug-in's folder as the topographic import tests lay it out.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/base/modules/ModuleFile.h"
#include "platform/base/strings/Utf8.h"

namespace topotest {

namespace fs = std::filesystem;

// What lies in the plug-in's folder, named in Cyrillic so that only a wide path finds it: the
// test importer's copies with their scripts, or a module without the export.
class PluginFolder {
public:
    explicit PluginFolder(const fs::path& root) : folder(root / "Плагин ВЛ") {
        fs::create_directories(folder);
        platform::SetProgramFile(platform::Utf8ToWide((folder / "Warmline.arx").string()));
    }
    ~PluginFolder() { platform::SetProgramFile(L""); }
    PluginFolder(const PluginFolder&) = delete;
    PluginFolder& operator=(const PluginFolder&) = delete;

    void Importer(const char* name, const char* outcome,
                  const std::vector<std::string>& records = {}) const {
        fs::copy_file(KEST_TOPO_TEST_IMPORTER, folder / name);
        std::ofstream script(folder / (std::string(name) + ".txt"), std::ios::binary);
        script << outcome << "\n";
        for (const std::string& record : records) script << record << "\n";
    }
    void Enabler() const { Importer("TopoplanObj.dbx", "ok"); }
    void WithoutExport(const char* name) const {
        fs::copy_file(KEST_NO_EXPORT_MODULE, folder / name);
    }
    std::vector<std::string> Runs() const {
        std::ifstream log(folder / "runs.txt");
        std::vector<std::string> runs;
        for (std::string line; std::getline(log, line);) runs.push_back(line);
        return runs;
    }

    fs::path folder;
};

}  // namespace topotest
