/*
 * Checks the file that freshly built, unchanged options are saved as, first byte for byte against
 * a golden file and then through two outside programs, a Python script and xmllint. The fixture
 * sets the data root before it builds the schema, and the script is given the same root to compare
 * with.
 */
#include <gtest/gtest.h>

#include "platform/testing/RunProgram.h"
#include "warmline/options/tests/OptionsTestSupport.h"

namespace {

using wloptionstest::FirstDifference;
using wloptionstest::ReadBytes;

// The options as the first start-up writes them, over the data root "D:\Data\".
class DefaultsFile : public ::testing::Test {
protected:
    void SetUp() override {
        wloptionstest::UseDataRoot(L"D:\\Data\\");
        options.BuildSchema();
        // A Load that finds no file returns false but still joins graphic records to their layers'
        // configurations, so it runs before Save.
        ASSERT_FALSE(options.Load(m_folder.Wide("none.xml").c_str(), true));
        ASSERT_TRUE(options.Save(m_folder.Wide("defaults.xml").c_str()));
    }
    void TearDown() override { wl::CDataFolder::Reset(); }

    std::filesystem::path Saved() const { return m_folder / "defaults.xml"; }

    // Stands before m_registry, whose initializer needs this folder's path.
    kest::testing::TempFolder m_folder;
    kest::testing::ScopedEnv m_registry{"KEST_REGISTRY_DIR", (m_folder / "registry").string()};
    wl::COptions options;
};

TEST_F(DefaultsFile, EqualsTheGoldenFile) {
    EXPECT_EQ(FirstDifference(ReadBytes(Saved()), ReadBytes(KEST_TEST_DATA "/defaults.xml")), "");
}

TEST_F(DefaultsFile, AnotherReaderFindsItsForm) {
    const auto checked =
        kest::testing::RunProgram({"/usr/bin/python3", KEST_TEST_SCRIPTS "/check_defaults.py",
                                   Saved().string(), "D:\\Data\\"});
    ASSERT_TRUE(checked.ran);
    EXPECT_EQ(checked.exitCode, 0) << checked.output << checked.errors;
    const auto linted = kest::testing::RunProgram({"xmllint", "--noout", Saved().string()});
    ASSERT_TRUE(linted.ran);
    EXPECT_EQ(linted.exitCode, 0) << linted.errors;
}

}  // namespace
