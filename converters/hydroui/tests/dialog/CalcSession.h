#pragma once
// Runs a script in the headless session with the calculation dialog's check module loaded,
// over an exchange file in a folder with a blank and Cyrillic in its name, with the Zulu
// component's test double registered in a registry of the test's own.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "converters/hydroui/runner/RunnerStart.h"
#include "converters/zulu/HydroObjHolder.h"
#include "converters/zulu/ZuluObject.h"
#include "platform/base/registry/UniqueHKey.h"
#include "platform/base/strings/Utf8.h"
#include "platform/com/ZuluComTasks.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/ScopedEnv.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/ZuluNetRegistration.h"

namespace hydrouitest {

inline std::filesystem::path Cadhost() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "cadhost";
}

// The map of `object` under the id, as the plug-in writes it.
inline CStringRecord MapOf(const zuluRunner::CZuluObject& object, long id) {
    CStringRecord map;
    object.Data2Info(map);
    map[zuluRunner::CZuluObject::IDkey].Format(L"%ld", id);
    return map;
}

class CalcSession {
public:
    CalcSession()
        : m_registration(ZuluComNetOcx::CLSID_ZCNNetwork),
          m_script("KEST_ZULU_DOUBLE_SCRIPT", (m_folder.Path() / "script.txt").string()) {
        const std::wstring library =
            platform::Utf8ToWide(kest::testing::ComServerRegistry::BuiltFile("ZuluNetDouble.so"));
        m_registration.Register(ZuluComNetOcx::CLSID_ZCNHydroTask, library);
        m_registration.Register(ZuluComNetOcx::CLSID_ZCNTermoTask, library);
        std::filesystem::create_directory(m_folder.Path() / "Гидро расчет");
    }

    std::filesystem::path File() const {
        return m_folder.Path() / "Гидро расчет" / "ГидроРасчет.xml";
    }

    bool Write(const std::vector<CStringRecord>& objects, const CStringRecord& system) const {
        return Holder().Save(objects, system);
    }
    bool Read(std::vector<CStringRecord>& objects, CStringRecord& system) const {
        return Holder().Load(objects, system);
    }

    // What the double's next calculations report.
    void Script(const std::string& lines) const {
        std::ofstream(m_folder.Path() / "script.txt") << lines;
    }

    // The seconds the dialog lets the runner take, in the session's registry.
    void SetTimeLimit(DWORD seconds) const {
        platform::UniqueHKey key;
        RegCreateKeyExW(HKEY_CURRENT_USER, wl::zulu::kHydroUiSettingsKey, 0, nullptr, 0,
                        KEY_SET_VALUE, nullptr, key.Receive(), nullptr);
        RegSetValueExW(key.Get(), wl::zulu::kRunnerTimeLimitValue, 0, REG_DWORD,
                       reinterpret_cast<const BYTE*>(&seconds), sizeof seconds);
    }

    // HYDROMARKS: as Run, and the dialog prints each tree item's error mark as it closes.
    kest::testing::ProgramResult RunShowingMarks(const std::string& answers) const {
        return RunOn(File().string(), false, answers, "HYDROMARKS");
    }

    // HYDROCALC on the file with the lock, then the answer lines; every box echoed.
    kest::testing::ProgramResult Run(bool lock, const std::string& answers) const {
        return RunOn(File().string(), lock, answers);
    }
    kest::testing::ProgramResult RunOn(const std::string& file, bool lock,
                                       const std::string& answers,
                                       const std::string& command = "HYDROCALC") const {
        const std::string script =
            command + "\n" + file + "\n" + (lock ? "1" : "0") + "\n" + answers;
        kest::testing::WriteBytes(m_folder.Path() / "run.scr", script);
        return kest::testing::RunProgram({Cadhost().string(), "--echo", "--load",
                                          KEST_HYDRO_UI_CHECK_MODULE, "--script",
                                          (m_folder.Path() / "run.scr").string()});
    }

private:
    zuluRunner::CHydroObjHolder Holder() const {
        return zuluRunner::CHydroObjHolder(platform::Utf8ToWide(File().string()));
    }

    kest::testing::TempFolder m_folder;
    kest::testing::ZuluNetRegistration m_registration;
    kest::testing::ScopedEnv m_script;
};

inline bool Holds(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

}  // namespace hydrouitest
