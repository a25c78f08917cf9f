#pragma once
// For the runner's tests: a registry of their own in which the Zulu component's network
// and task classes name the test double, the double's script of what a calculation
// reports, and exchange maps made by the kinds themselves.

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "converters/zulu/ZuluObject.h"
#include "platform/com/ZuluComTasks.h"
#include "platform/testing/ScopedEnv.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/ZuluNetRegistration.h"

namespace zuluRunner::testing {

class ZuluDouble {
public:
    explicit ZuluDouble(bool registered = true)
        : m_registration(ZuluComNetOcx::CLSID_ZCNNetwork, registered),
          m_script("KEST_ZULU_DOUBLE_SCRIPT", (m_folder.Path() / "script.txt").string()) {
        if (!registered) return;
        const std::wstring library =
            platform::Utf8ToWide(kest::testing::ComServerRegistry::BuiltFile("ZuluNetDouble.so"));
        m_registration.Register(ZuluComNetOcx::CLSID_ZCNHydroTask, library);
        m_registration.Register(ZuluComNetOcx::CLSID_ZCNTermoTask, library);
    }

    // What the next calculations do (see the double's task classes).
    void Script(const std::string& lines) const {
        std::ofstream(m_folder.Path() / "script.txt") << lines;
    }
    std::wstring Log() const { return m_registration.Log(); }
    void ResetLog() const { m_registration.ResetLog(); }
    long References() const { return m_registration.References(); }

private:
    kest::testing::ZuluNetRegistration m_registration;
    kest::testing::TempFolder m_folder;
    kest::testing::ScopedEnv m_script;
};

// The map of `object` under the id, as the plug-in writes it.
inline CStringRecord MapOf(const CZuluObject& object, long id) {
    CStringRecord map;
    object.Data2Info(map);
    CString text;
    text.Format(L"%ld", id);
    map[CZuluObject::IDkey] = text;
    return map;
}

}  // namespace zuluRunner::testing
