#include <gtest/gtest.h>

#include "platform/base/interaction/Interaction.h"
#include "platform/base/interaction/MessageBox.h"
#include "startup/registry/LoaderRegistry.h"
#include "startup/tests/TestRegistry.h"

namespace {

using startup::testing::TestRegistry;

const std::wstring kAcad = L"SOFTWARE\\Autodesk\\AutoCAD";
const std::wstring kSettings = L"SOFTWARE\\Kestora\\Tessary";

class LoaderRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Interaction::instance().Reset();
        config.acadRegPath = kAcad.c_str();
        config.regKey = L"Tessary";
        config.releases = {{2009, L"R17.2", L"K2009", false, false},
                           {2015, L"R20.0", L"K2015", true, true},
                           {2020, L"R23.1", L"K2020", false, true}};
    }

    void AddProduct(const std::wstring& release, const std::wstring& key, const std::wstring& name,
                    bool uiLanguages = true) const {
        const std::wstring path = kAcad + L"\\" + release + L"\\" + key;
        registry.Set(HKEY_LOCAL_MACHINE, path, L"AcadLocation", L"C:\\Acad\\" + name);
        registry.Set(HKEY_LOCAL_MACHINE, path, L"Language", L"Русский");
        registry.Set(HKEY_LOCAL_MACHINE, path, L"LocaleId", L"419");
        registry.Set(HKEY_LOCAL_MACHINE, path, L"ProductName", name);
        registry.Set(HKEY_LOCAL_MACHINE, path, L"ProductId", L"E001");
        registry.Set(HKEY_LOCAL_MACHINE, path, L"Release", L"20.0.51.0");
        if (uiLanguages)
            registry.Set(HKEY_LOCAL_MACHINE, path + L"\\InstalledUILanguages", nullptr, L"ru-RU");
    }

    TestRegistry registry;
    CLoaderConfig config;
    CLoaderRegistry loader{&config};
};

TEST_F(LoaderRegistryTest, ListsTheProductsOfTheConfiguredReleases) {
    AddProduct(L"R20.0", L"ACAD-E001:419", L"AutoCAD 2015");
    AddProduct(L"R20.0", L"ACAD-E002:409", L"Without languages", false);
    AddProduct(L"R20.0", L"NoColon", L"Without colon");
    AddProduct(L"R17.2", L"ACAD-9001:419", L"Old without languages", false);
    AddProduct(L"R99.0", L"ACAD-X:419", L"Unconfigured");
    AddProduct(L"R23.1", L"ACAD-3001:409", L"AutoCAD 2020");
    std::vector<CAcadProduct> products;
    ASSERT_TRUE(loader.FindInstalledProducts(products));
    ASSERT_EQ(products.size(), 3u);
    EXPECT_EQ(products[0].name, L"Old without languages");
    EXPECT_EQ(products[0].year, 2009);
    EXPECT_TRUE(products[0].uiLanguage.IsEmpty());
    EXPECT_EQ(products[1].name, L"AutoCAD 2015");
    EXPECT_EQ(products[1].executable, L"C:\\Acad\\AutoCAD 2015\\acad.exe");
    EXPECT_EQ(products[1].uiLanguage, L"ru-RU");
    EXPECT_EQ(products[1].releaseKey, L"R20.0");
    EXPECT_EQ(products[1].productKey, L"ACAD-E001:419");
    EXPECT_EQ(products[1].productId, L"E001");
    EXPECT_EQ(products[1].localeId, L"419");
    EXPECT_EQ(products[1].language, L"Русский");
    EXPECT_EQ(products[1].release, L"20.0.51.0");
    EXPECT_TRUE(products[1].langParam);
    EXPECT_EQ(products[2].name, L"AutoCAD 2020");
    EXPECT_TRUE(platform::Interaction::instance().ShownMessages().empty());
}

TEST_F(LoaderRegistryTest, AMissingProductKeyIsToldWithTheSystemText) {
    std::vector<CAcadProduct> products;
    EXPECT_FALSE(loader.FindInstalledProducts(products));
    const auto shown = platform::Interaction::instance().ShownMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, L"Ошибка! - 2");
    EXPECT_EQ(shown[0].type, MB_OK | MB_ICONINFORMATION);
    EXPECT_FALSE(shown[0].text.empty());
}

TEST_F(LoaderRegistryTest, SettingsRoundTrip) {
    LoaderSettings missing;
    EXPECT_FALSE(loader.ReadSettings(missing));

    config.languages.SetLanguage(L"English");
    const LoaderSettings saved{L"C:\\Acad\\acad.exe",  L" /ld \"x", L"C:\\Kest\\K2015", L"", false,
                               L"R23.1\\ACAD-3001:419"};
    ASSERT_TRUE(loader.WriteSettings(saved));
    EXPECT_EQ(TestRegistry::Get(HKEY_CURRENT_USER, kSettings, L"add_params"), L"");
    EXPECT_EQ(TestRegistry::Get(HKEY_CURRENT_USER, kSettings, L"cur_language"), L"English");

    CLoaderConfig other = config;
    other.languages.SetLanguage(L"");
    LoaderSettings read;
    read.addParams = L"kept unless saved";
    ASSERT_TRUE(CLoaderRegistry(&other).ReadSettings(read));
    EXPECT_EQ(read.cad, saved.cad);
    EXPECT_EQ(read.param, saved.param);
    EXPECT_EQ(read.workDir, saved.workDir);
    EXPECT_EQ(read.addParams, L"");
    EXPECT_FALSE(read.checkUpdates);
    EXPECT_EQ(read.product, saved.product);
    EXPECT_EQ(other.languages.GetCurrent(), L"English");
}

TEST_F(LoaderRegistryTest, OnlyFalseInLowerCaseTurnsTheCheckOff) {
    for (const auto& [text, expected] :
         {std::pair{L"false", false}, {L"FALSE", true}, {L"true", true}, {L"", true}}) {
        registry.Set(HKEY_CURRENT_USER, kSettings, L"cad", L"c");
        registry.Set(HKEY_CURRENT_USER, kSettings, L"param", L"p");
        registry.Set(HKEY_CURRENT_USER, kSettings, L"workDir", L"w");
        registry.Set(HKEY_CURRENT_USER, kSettings, L"check_updates", text);
        LoaderSettings read;
        read.checkUpdates = !expected;
        ASSERT_TRUE(loader.ReadSettings(read));
        EXPECT_EQ(read.checkUpdates, expected) << CString(text);
    }
}

TEST_F(LoaderRegistryTest, AMissingRequiredValueStopsTheReading) {
    registry.Set(HKEY_CURRENT_USER, kSettings, L"cad", L"c");
    registry.Set(HKEY_CURRENT_USER, kSettings, L"workDir", L"w");
    registry.Set(HKEY_CURRENT_USER, kSettings, L"check_updates", L"true");
    LoaderSettings read;
    EXPECT_FALSE(loader.ReadSettings(read));
    EXPECT_EQ(read.cad, L"c");
    EXPECT_TRUE(read.workDir.IsEmpty());
    registry.Set(HKEY_CURRENT_USER, kSettings, L"param", L"p", REG_DWORD);
    EXPECT_FALSE(loader.ReadSettings(read));
}

TEST_F(LoaderRegistryTest, TheMachineLanguageIsTheFirstOfItsList) {
    EXPECT_FALSE(loader.ReadUiLanguage());
    const std::wstring list(L"uk-UA\0en-US\0", 12);
    registry.Set(HKEY_CURRENT_USER, L"Control Panel\\Desktop\\MuiCached",
                 L"MachinePreferredUILanguages", list, REG_MULTI_SZ);
    EXPECT_TRUE(loader.ReadUiLanguage());
    EXPECT_EQ(config.languages.GetDefaultName(), L"Українська");
}

class ProfileTest : public LoaderRegistryTest {
protected:
    void SetUp() override {
        LoaderRegistryTest::SetUp();
        product.releaseKey = L"R20.0";
        product.productKey = L"ACAD-E001:419";
        registry.Set(HKEY_CURRENT_USER, profiles, nullptr, L"Kest");
        registry.CreateKey(HKEY_CURRENT_USER, profiles + L"\\<<Unnamed>>");
    }
    std::wstring Profile() const { return profiles + L"\\Kest"; }

    CAcadProduct product;
    const std::wstring profiles = kAcad + L"\\R20.0\\ACAD-E001:419\\Profiles";
};

TEST_F(ProfileTest, TheStartedProductGetsTheFolderAsSupportAndTrustedPath) {
    EXPECT_TRUE(loader.IsProductStarted(product));
    registry.Set(HKEY_CURRENT_USER, Profile() + L"\\General", L"ACAD", L"D:\\Support;");
    registry.Set(HKEY_CURRENT_USER, Profile() + L"\\Variables", L"TRUSTEDPATHS",
                 L"C:\\KEST\\K2015");
    ASSERT_TRUE(loader.PrepareProfile(product, L"C:\\Kest\\K2015"));
    DWORD type = 0;
    EXPECT_EQ(TestRegistry::Get(HKEY_CURRENT_USER, Profile() + L"\\General", L"ACAD", &type),
              L"c:\\kest\\k2015\\...;D:\\Support;");
    EXPECT_EQ(type, REG_EXPAND_SZ);
    EXPECT_EQ(
        TestRegistry::Get(HKEY_CURRENT_USER, Profile() + L"\\Variables", L"TRUSTEDPATHS", &type),
        L"c:\\kest\\k2015\\...;");
    EXPECT_EQ(type, REG_SZ);
    ASSERT_TRUE(loader.PrepareProfile(product, L"C:\\Kest\\K2015"));
    EXPECT_EQ(TestRegistry::Get(HKEY_CURRENT_USER, Profile() + L"\\General", L"ACAD"),
              L"c:\\kest\\k2015\\...;D:\\Support;");
}

TEST_F(ProfileTest, AReleaseWithoutTheLocationFlagLeavesTheTrustedPaths) {
    product.releaseKey = L"R23.1";
    const std::wstring other = kAcad + L"\\R23.1\\ACAD-E001:419\\Profiles";
    registry.Set(HKEY_CURRENT_USER, other, nullptr, L"Kest");
    registry.CreateKey(HKEY_CURRENT_USER, other + L"\\Kest");
    registry.Set(HKEY_CURRENT_USER, other + L"\\Kest\\General", L"ACAD", L"");
    EXPECT_TRUE(loader.PrepareProfile(product, L"C:\\K"));
    EXPECT_EQ(TestRegistry::Get(HKEY_CURRENT_USER, other + L"\\Kest\\General", L"ACAD"),
              L"c:\\k\\...;");
    EXPECT_FALSE(
        TestRegistry::Get(HKEY_CURRENT_USER, other + L"\\Kest\\Variables", L"TRUSTEDPATHS"));
}

TEST_F(ProfileTest, WithoutTheProfileOrItsValuesNothingIsAdded) {
    EXPECT_FALSE(loader.PrepareProfile(product, L"C:\\K"));  // no General
    CAcadProduct never;
    never.releaseKey = L"R20.0";
    never.productKey = L"ACAD-E009:409";
    EXPECT_FALSE(loader.IsProductStarted(never));
    EXPECT_FALSE(loader.PrepareProfile(never, L"C:\\K"));
    registry.Set(HKEY_CURRENT_USER, Profile() + L"\\General", L"ACAD", L"x");
    EXPECT_FALSE(loader.PrepareProfile(product, L"C:\\K"));  // no Variables
    EXPECT_EQ(TestRegistry::Get(HKEY_CURRENT_USER, Profile() + L"\\General", L"ACAD"),
              L"c:\\k\\...;x;");
}

}  // namespace
