#include <gtest/gtest.h>

#include <string>

#include "platform/base/registry/UniqueHKey.h"
#include "platform/db/objects/ProductKey.h"
#include "platform/rx/AcadAppInfo.h"
#include "platform/testing/ScopedEnv.h"
#include "platform/testing/TempFolder.h"

namespace {

class AppInfo : public ::testing::Test {
protected:
    std::wstring Text(HKEY root, const std::wstring& subKey, const wchar_t* name) const {
        platform::UniqueHKey key;
        const std::wstring path = std::wstring(acrxProductKey()) + L"\\Applications\\" + subKey;
        if (RegOpenKeyExW(root, path.c_str(), 0, KEY_READ, key.Receive()) != ERROR_SUCCESS)
            return L"<no key>";
        wchar_t text[128] = {};
        DWORD size = sizeof(text);
        DWORD type = 0;
        if (RegQueryValueExW(key.Get(), name, nullptr, &type, reinterpret_cast<BYTE*>(text),
                             &size) != ERROR_SUCCESS)
            return L"<no value>";
        return text;
    }

    kest::testing::TempFolder folder;
    kest::testing::ScopedEnv registry{"KEST_REGISTRY_DIR", (folder / "registry").string()};
};

TEST_F(AppInfo, TheRecordReadsBackFromTheRootItWasWrittenTo) {
    for (const bool allUsers : {false, true}) {
        SCOPED_TRACE(allUsers ? "all users" : "current user");
        AcadAppInfo written;
        written.setAppName(allUsers ? L"Общее" : L"Своё");
        written.setAppDesc(L"Описание");
        written.setModuleName(L"C:\\Apps\\Plugin.arx");
        written.setLoadReason(AcadApp::kOnLoadRequest);
        ASSERT_EQ(written.writeToRegistry(allUsers, true), AcadApp::eOk);
        ASSERT_EQ(written.writeCommandNameToRegistry(L"GO", L"ИДИ"), AcadApp::eOk);
        ASSERT_EQ(written.writeGroupNameToRegistry(L"GROUP"), AcadApp::eOk);

        AcadAppInfo read;
        read.setAppName(written.appName());
        ASSERT_EQ(read.readFromRegistry(), AcadApp::eOk);
        EXPECT_STREQ(read.appDesc(), L"Описание");
        EXPECT_STREQ(read.moduleName(), L"C:\\Apps\\Plugin.arx");
        EXPECT_EQ(read.loadReason(), AcadApp::kOnLoadRequest);
        const HKEY root = allUsers ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
        const std::wstring name = written.appName();
        EXPECT_EQ(Text(root, name + L"\\Commands", L"GO"), L"ИДИ");
        EXPECT_EQ(Text(root, name + L"\\Groups", L"GROUP"), L"GROUP");
    }
}

TEST_F(AppInfo, WithoutTheLoaderFlagTheModuleIsLeftOut) {
    AcadAppInfo info;
    info.setAppName(L"App");
    info.setModuleName(L"App.arx");
    ASSERT_EQ(info.writeToRegistry(false, false), AcadApp::eOk);
    EXPECT_EQ(Text(HKEY_CURRENT_USER, L"App", L"LOADER"), L"<no value>");
    EXPECT_EQ(Text(HKEY_CURRENT_USER, L"App", L"DESCRIPTION"), L"");
}

TEST_F(AppInfo, ANamelessOrUnknownApplicationIsRefused) {
    AcadAppInfo info;
    EXPECT_EQ(info.writeToRegistry(), AcadApp::eInvalidName);
    EXPECT_EQ(info.writeCommandNameToRegistry(L"GO", L"GO"), AcadApp::eInvalidName);
    info.setAppName(L"Nobody");
    EXPECT_EQ(info.readFromRegistry(), AcadApp::eKeyNotFound);
}

}  // namespace
