#pragma once
// An application's record for demand loading, kept in the registry under the product key:
// <product key>\Applications\<application name> holds the description ("DESCRIPTION"), the
// load reasons ("LOADCTRLS", a DWORD) and the module file ("LOADER"); its "Commands"
// sub-key maps each global command name to its local one, its "Groups" sub-key names the
// command groups.

#include <string>

#include "platform/ge/Adesk.h"

namespace AcadApp {

enum LoadReasons {
    kOnProxyDetection = 0x01,
    kOnAutoCADStartup = 0x02,
    kOnCommandInvocation = 0x04,
    kOnLoadRequest = 0x08,
    kLoadDisabled = 0x10,
    kTransparentlyLoadable = 0x20,
};

enum ErrorStatus { eOk = 0, eKeyNotFound = 1, eRegAccessDenied = 2, eInvalidName = 3 };

}  // namespace AcadApp

class AcadAppInfo {
public:
    const ACHAR* appName() const { return m_appName.c_str(); }
    void setAppName(const ACHAR* name) { m_appName = name != nullptr ? name : L""; }
    const ACHAR* moduleName() const { return m_moduleName.c_str(); }
    void setModuleName(const ACHAR* name) { m_moduleName = name != nullptr ? name : L""; }
    const ACHAR* appDesc() const { return m_appDesc.c_str(); }
    void setAppDesc(const ACHAR* description) {
        m_appDesc = description != nullptr ? description : L"";
    }
    AcadApp::LoadReasons loadReason() const { return m_loadReason; }
    void setLoadReason(AcadApp::LoadReasons reasons) { m_loadReason = reasons; }

    // Under the current user's key, or the machine's for all users, where the command and
    // group names then go too; the module file only with `writeLoader`. eInvalidName
    // without an application name.
    AcadApp::ErrorStatus writeToRegistry(bool allUsers = false, bool writeLoader = true);
    // The record of the application named, the current user's before the machine's.
    AcadApp::ErrorStatus readFromRegistry();
    AcadApp::ErrorStatus writeCommandNameToRegistry(const ACHAR* globalName,
                                                    const ACHAR* localName) const;
    AcadApp::ErrorStatus writeGroupNameToRegistry(const ACHAR* groupName) const;

private:
    std::wstring m_appName;
    std::wstring m_moduleName;
    std::wstring m_appDesc;
    AcadApp::LoadReasons m_loadReason = AcadApp::kOnLoadRequest;
    bool m_allUsers = false;
};
