// Records in the current registry what an installer leaves for the plug-in's session: the
// data folder, the spreadsheet program's server, and the Zulu component's double (beside this
// program) as the network and heat task servers the hydraulic calculation creates.
//
// usage: kest-demo-registry DATA_FOLDER

#include <iostream>
#include <string>

#include "platform/base/files/PathParts.h"
#include "platform/base/modules/ModuleFile.h"
#include "platform/base/registry/InprocServer.h"
#include "platform/base/registry/Registry.h"
#include "platform/base/registry/UniqueHKey.h"
#include "platform/base/strings/Utf8.h"
#include "platform/com/ZuluComNetOcx.h"
#include "platform/com/ZuluComTasks.h"
#include "platform/excel/ExcelServer.h"

namespace {

bool SetDataFolder(const std::wstring& folder) {
    platform::UniqueHKey key;
    return RegCreateKeyExW(HKEY_CURRENT_USER, L"SOFTWARE\\Kestora\\WL", 0, nullptr, 0,
                           KEY_ALL_ACCESS, nullptr, key.Receive(), nullptr) == ERROR_SUCCESS &&
           RegSetValueExW(key.Get(), L"DataFolderPath", 0, REG_SZ,
                          reinterpret_cast<const BYTE*>(folder.c_str()),
                          static_cast<DWORD>((folder.size() + 1) * sizeof(wchar_t))) ==
               ERROR_SUCCESS;
}

std::wstring BesideThisProgram(const wchar_t* file) {
    wchar_t program[4096] = {};
    const DWORD length = GetModuleFileNameW(nullptr, program, 4096);
    return std::wstring(platform::SplitPath(std::wstring_view(program, length)).folder) + file;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: kest-demo-registry DATA_FOLDER\n";
        return 2;
    }
    const std::wstring zulu = BesideThisProgram(L"ZuluNetDouble.so");
    if (!SetDataFolder(platform::Utf8ToWide(argv[1])) || !platform::excel::EnsureExcelServer() ||
        !platform::RegisterInprocServer(ZuluComNetOcx::CLSID_ZCNNetwork, zulu) ||
        !platform::RegisterInprocServer(ZuluComNetOcx::CLSID_ZCNTermoTask, zulu)) {
        std::cerr << "kest-demo-registry: the registry refused a value\n";
        return 1;
    }
    return 0;
}
