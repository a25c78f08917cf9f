#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/module/CoreApp.h"
#include "platform/base/modules/FileVersion.h"
#include "platform/base/modules/ModuleFile.h"
#include "platform/base/modules/Resources.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/ids/RxObject.h"
#include "platform/ed/CommandStack.h"
#include "platform/rx/AcUi.h"
#include "platform/rx/DynamicLinker.h"
#include "platform/rx/RxDictionary.h"

namespace {

std::wstring CoreFile() {
    wchar_t path[4096] = {};
    const DWORD length = GetModuleFileNameW(CoreInstance(), path, 4096);
    return std::wstring(path, length);
}

std::wstring VersionText(const wchar_t* name) {
    const std::wstring file = CoreFile();
    DWORD handle = 0;
    std::vector<BYTE> block(GetFileVersionInfoSizeW(file.c_str(), &handle));
    if (block.empty() || !GetFileVersionInfoW(file.c_str(), handle, block.size(), block.data()))
        return L"";
    void* value = nullptr;
    UINT length = 0;
    const std::wstring path = std::wstring(L"\\StringFileInfo\\041904b0\\") + name;
    if (!VerQueryValueW(block.data(), path.c_str(), &value, &length)) return L"";
    return std::wstring(static_cast<const wchar_t*>(value), length - 1);
}

TEST(CoreModule, TheLibraryNamesItselfInItsStringAndVersionRecord) {
    wchar_t text[32] = {};
    ASSERT_GT(LoadStringW(CoreInstance(), kCoreNameString, text, 32), 0);
    EXPECT_EQ(std::wstring(text), L"Core");
    const std::wstring* chained = platform::FindChainString(kCoreNameString);
    ASSERT_NE(chained, nullptr);
    EXPECT_TRUE(platform::rx::AcUiInitialised());
    EXPECT_EQ(VersionText(L"FileDescription"), L"Графическое ядро.");
    EXPECT_EQ(VersionText(L"InternalName"), L"Core");
}

TEST(CoreModule, LoadingAndUnloadingAsAnApplicationLeavesNoCommandsClassesOrServices) {
    const std::vector<std::wstring> groups = acedRegCmdsPtr()->groupNames();
    const Adesk::UInt32 services =
        AcRxDictionary::cast(acrxSysRegistry()->at(ACRX_SERVICE_DICTIONARY))->numEntries();
    ASSERT_TRUE(acrxLoadModule(L"Core.dll", false))
        << platform::WideToUtf8(acrxDynamicLinker->lastError());
    EXPECT_FALSE(acrxDynamicLinker->isApplicationLocked(L"Core.dll"));
    EXPECT_TRUE(acrxDynamicLinker->isAppMDIAware(L"Core.dll"));
    EXPECT_EQ(acedRegCmdsPtr()->groupNames(), groups);
    EXPECT_EQ(acrxFindClass(L"CDwgArchiver"), nullptr);
    EXPECT_TRUE(acrxUnloadModule(L"Core.dll"));
    EXPECT_EQ(acedRegCmdsPtr()->groupNames(), groups);
    EXPECT_EQ(AcRxDictionary::cast(acrxSysRegistry()->at(ACRX_SERVICE_DICTIONARY))->numEntries(),
              services);
}

TEST(CoreModule, EveryMessageIsAnsweredOk) {
    for (int code = 0; code <= 16; ++code)
        EXPECT_EQ(acrxEntryPoint(static_cast<AcRx::AppMsgCode>(code), nullptr), AcRx::kRetOK);
}

}  // namespace
