/*
 * The tests check where the plug-in finds its install and data folders: from the module file's
 * place when a marker file lies beside it, otherwise from the registry or a default root. The data
 * root is static state shared by the whole test program, so the fixture resets it before and after
 * each test. Module paths come from a temporary folder and registry values from a test registry. A
 * data root has to be detected or read first, and only then do CDataFolder objects give paths
 * under it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/base/modules/ModuleFile.h"
#include "platform/base/strings/Utf8.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/TempFolder.h"
#include "warmline/shell/Folders.h"
#include "warmline/tests/TestRegistryValue.h"

namespace {

// The module file the roots are found from is the test program, made to lie in A/B/C.
class Folders : public ::testing::Test {
protected:
    void SetUp() override {
        wl::CDataFolder::Reset();
        // With no module instance set, the program file given below is the one the roots are found
        // from.
        wl::SetModuleInstance(nullptr);
        // Only the folders are made. No Warmline.arx is written, so detection has to work from the
        // path alone.
        std::filesystem::create_directories(folder / "A" / "B" / "C");
        platform::SetProgramFile(Wide("A/B/C/Warmline.arx"));
    }
    // The program file and the data root outlive the fixture, so both are cleared for whatever
    // test runs next.
    void TearDown() override {
        platform::SetProgramFile(L"");
        wl::CDataFolder::Reset();
    }

    std::wstring Wide(const std::string& name) const { return folder.Wide(name, L'\\'); }
    // The marker is an empty file: its presence beside the module is what counts.
    void MakeMarker() { kest::testing::WriteBytes(folder / "A/B/C/Bundle.Mode", ""); }
    // The data folder hangs under A, the install root, and not under C, where the module lies.
    void MakeBundleData() { std::filesystem::create_directories(folder / "A/Resource/ru/Data"); }

    static std::wstring Text(const CString& text) { return text.GetString(); }

    kest::testing::TempFolder folder;
};

TEST_F(Folders, BundleModeFindsTheInstallRootTwoLevelsUpAndItsDataFolder) {
    MakeMarker();
    MakeBundleData();
    wl::CInstallFolder root(L"C:\\Default\\", L"");
    ASSERT_TRUE(root.DetectRoot());
    EXPECT_TRUE(root.IsBundleMode());
    EXPECT_EQ(Text(root.GetPath()), Wide("A") + L"\\");
    // The copy keeps the detected root, so setting a sub-folder is enough and no second detection
    // is needed.
    wl::CInstallFolder help = root;
    help.SetSubFolder(L"Resource\\ru\\");
    EXPECT_EQ(Text(help.GetPath()), Wide("A") + L"\\Resource\\ru\\");
    ASSERT_TRUE(wl::CDataFolder::DetectBundleRoot());
    EXPECT_EQ(Text(wl::CDataFolder(L"", L"Меню\\").GetPath()),
              Wide("A") + L"\\Resource\\ru\\Data\\Меню\\");
}

// The two roots are judged apart: the marker alone settles bundle mode, while the data root also
// needs its folder on the disk.
TEST_F(Folders, BundleModeWithoutItsDataFolderLeavesTheDataRootEmpty) {
    MakeMarker();
    wl::CInstallFolder root(L"C:\\Default\\", L"");
    ASSERT_TRUE(root.DetectRoot());
    EXPECT_TRUE(root.IsBundleMode());
    EXPECT_FALSE(wl::CDataFolder::DetectBundleRoot());
    EXPECT_EQ(Text(wl::g_dataRoot.GetPath()), L"");
}

// The data folder exists but the marker doesn't, so it goes unused. DetectRoot still succeeds,
// because a default root is a valid answer.
TEST_F(Folders, WithoutTheMarkerTheDefaultRootsHold) {
    MakeBundleData();
    wl::CInstallFolder help(L"C:\\Default\\", L"Help\\");
    ASSERT_TRUE(help.DetectRoot());
    EXPECT_FALSE(help.IsBundleMode());
    EXPECT_EQ(Text(help.GetPath()), L"C:\\Default\\Help\\");
    EXPECT_FALSE(wl::CDataFolder::DetectBundleRoot());
}

// `write` fills a fresh registry for the case, and `root` is the data root expected afterwards,
// with its closing backslash.
struct RegistryCase {
    const char* name;
    std::function<void(warmlinetest::TestRegistry&)> write;
    std::wstring root;  // empty: the default root
};

TEST_F(Folders, TheRegistryGivesTheDataRootOrTheDefault) {
    // These two lengths lie on either side of the limit: 258 characters and the added backslash
    // make 259 and are taken, while 259 would make 260 and fall back to the default.
    const std::wstring long258(258, L'x');
    const std::wstring long259(259, L'x');
    const RegistryCase cases[] = {
        {"with its backslash", [](auto& r) { r.SetString(L"E:\\Data\\"); }, L"E:\\Data\\"},
        {"without its backslash", [](auto& r) { r.SetString(L"E:\\Data"); }, L"E:\\Data\\"},
        {"a number", [](auto& r) { r.SetDword(7); }, L""},
        {"empty", [](auto& r) { r.SetString(L""); }, L""},
        {"258 characters", [&](auto& r) { r.SetString(long258); }, long258 + L"\\"},
        {"259 characters", [&](auto& r) { r.SetString(long259); }, L""},
        {"the key without the value", [](auto& r) { r.SetKeyOnly(); }, L""},
        {"no key", [](auto&) {}, L""},
    };
    for (const RegistryCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A registry for each case, so that no value is carried over from the one before.
        warmlinetest::TestRegistry registry;
        c.write(registry);
        // Drops the root read in the previous case, which could otherwise pass for this one's
        // result.
        wl::CDataFolder::Reset();
        wl::CDataFolder::SetDefaultRoot(L"C:\\Common\\Kestora\\");
        wl::CDataFolder::SetRegistryPath(wl::kRegistryDataPath);
        // True in every case, also when the registry has nothing usable, because the default then
        // serves.
        ASSERT_TRUE(wl::CDataFolder::ReadRoot());
        const std::wstring root = c.root.empty() ? L"C:\\Common\\Kestora\\" : c.root;
        EXPECT_EQ(Text(wl::g_dataRoot.GetPath()), root);
        EXPECT_EQ(Text(wl::CDataFolder(L"", L"Настройки.xml").GetPath()), root + L"Настройки.xml");
    }
}

// Each half lacks one thing. First a good registry value is not enough without a default root;
// then a default is not enough when the registry path is a bare value name with no key before it.
TEST_F(Folders, WithoutADefaultOrARegistryPathThereIsNoRoot) {
    warmlinetest::TestRegistry registry;
    registry.SetString(L"E:\\Data\\");
    wl::CDataFolder::SetRegistryPath(wl::kRegistryDataPath);
    EXPECT_FALSE(wl::CDataFolder::ReadRoot());
    wl::CDataFolder::SetDefaultRoot(L"C:\\Common\\");
    wl::CDataFolder::SetRegistryPath(L"DataFolderPath");
    EXPECT_FALSE(wl::CDataFolder::ReadRoot());
    EXPECT_EQ(Text(wl::g_dataRoot.GetPath()), L"");
}

// Only the end is compared, as the part before it depends on the machine.
TEST(CommonApplicationFolder, EndsInTheProductsFolder) {
    const std::wstring folder = wl::CommonApplicationFolder().GetString();
    EXPECT_TRUE(folder.ends_with(L"\\Kestora\\Калорис 2.0\\")) << platform::WideToUtf8(folder);
}

}  // namespace
