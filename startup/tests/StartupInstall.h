/*
 * Builds a whole installation in its constructor: configuration, language file, module and CAD
 * host in a program folder, and the product and profile keys in a private registry. The two halves
 * refer to each other: AcadLocation holds the path of the folder's Acad directory, and R23.1
 * stands in both the configuration and the product key. SaveSettings adds the values a quick start
 * needs; a caller that leaves it out gets a first run.
 */
#pragma once
// An installed loader for the start-up tests: the program's files in a folder, a CAD
// product in a registry of its own whose "acad.exe" is the CAD host, its user profile.

#include <filesystem>
#include <string>

#include "platform/base/strings/Utf8.h"
#include "startup/tests/ProgramBeside.h"
#include "startup/tests/TestRegistry.h"

namespace startup::testing {

inline const std::wstring kAcadPath = L"SOFTWARE\\Autodesk\\AutoCAD";
inline const std::wstring kProductKey = L"SOFTWARE\\Autodesk\\AutoCAD\\R23.1\\ACAD-3001:419";
// Built from kProductKey, so it has to stand after it: these strings are initialised in the order
// of their definitions.
inline const std::wstring kProfile = kProductKey + L"\\Profiles\\Kest";
inline const std::wstring kSettingsKey = L"SOFTWARE\\Kestora\\Tessary";

class StartupInstall {
public:
    StartupInstall() : program("Startup") {
        // arx_files begins with a backslash and ends with a quote because it is the tail of a
        // switch such as /ld "...Kest2020\LaunchedModule.arx".
        program.Write("Startup.dat", std::string(R"(<?xml version="1.0" encoding="utf-8"?>
<config>
  <cad_params><cad year="2020" year_code="R23.1" write_location="true" lang_param="true" kest_dir="Kest2020"/></cad_params>
  <arx_files>\LaunchedModule.arx"</arx_files>
  <support_url lang="Русский">https://example.org/ru</support_url>
  <support_url lang="English">https://example.org/en</support_url>
  <lp_operation>open</lp_operation>
  <psz_caption>Tessary2015</psz_caption>
  <acad_reg_path>SOFTWARE\Autodesk\AutoCAD</acad_reg_path>
  <dll_name>Kest.dll</dll_name>
  <reg_key>Tessary</reg_key>
</config>
)"));
        program.Write("Startup.lng", R"(<languages>
  <language name="English">
    <string id="100" text="Start"/><string id="102" text="Support"/><string id="200" text="Start"/>
    <string id="202" text="Program"/><string id="400" text="Update"/><string id="500" text="Settings"/>
    <string id="501" text="Localisation"/><string id="600" text="About "/>
  </language>
  <language name="Русский"><string id="1" text="x"/></language>
</languages>
)");
        std::filesystem::create_directories(program.folder / "Kest2020");
        // copy_file creates no directories and throws on failure, so Kest2020, the kest_dir of the
        // configuration, must exist first.
        std::filesystem::copy_file(KEST_LaunchedModule,
                                   program.folder / "Kest2020/LaunchedModule.arx");
        std::filesystem::create_directories(program.folder / "Acad");
        std::filesystem::create_symlink(KEST_CADHOST, program.folder / "Acad/acad.exe");
        const std::wstring acad = program.Wide("Acad");
        registry.Set(HKEY_LOCAL_MACHINE, kProductKey, L"AcadLocation", acad);
        registry.Set(HKEY_LOCAL_MACHINE, kProductKey, L"ProductName", L"AutoCAD 2020");
        registry.Set(HKEY_LOCAL_MACHINE, kProductKey, L"ProductId", L"3001");
        registry.Set(HKEY_LOCAL_MACHINE, kProductKey, L"Language", L"Русский");
        registry.Set(HKEY_LOCAL_MACHINE, kProductKey, L"Release", L"23.1.47.0");
        // A null name writes the default value of the key, here and for Profiles below.
        registry.Set(HKEY_LOCAL_MACHINE, kProductKey + L"\\InstalledUILanguages", nullptr,
                     L"ru-RU");
        registry.Set(HKEY_CURRENT_USER, kProductKey + L"\\Profiles", nullptr, L"Kest");
        registry.Set(HKEY_CURRENT_USER, kProfile + L"\\General", L"ACAD", L"C:\\Support;");
        registry.Set(HKEY_CURRENT_USER, kProfile + L"\\Variables", L"TRUSTEDPATHS", L"");
    }
    std::wstring Executable() const { return program.Wide("Acad") + L"\\acad.exe"; }
    // The settings a quick start reads.
    void SaveSettings(const std::wstring& cad, const std::wstring& param,
                      const wchar_t* checkUpdates,
                      const std::wstring& addParams = L"/product ACAD") const {
        registry.Set(HKEY_CURRENT_USER, kSettingsKey, L"cad", cad);
        registry.Set(HKEY_CURRENT_USER, kSettingsKey, L"param", param);
        // The working folder is fixed to the 2020 modules, so these settings suit only that
        // release.
        registry.Set(HKEY_CURRENT_USER, kSettingsKey, L"workDir", program.Folder() + L"Kest2020");
        registry.Set(HKEY_CURRENT_USER, kSettingsKey, L"check_updates", checkUpdates);
        registry.Set(HKEY_CURRENT_USER, kSettingsKey, L"add_params", addParams);
    }

    // Constructed before program and destroyed after it, so the private store is in place for the
    // whole life of the program folder.
    TestRegistry registry;
    ProgramBeside program;
};

}  // namespace startup::testing
