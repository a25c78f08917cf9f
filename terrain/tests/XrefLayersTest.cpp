#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/db/testing/DbTestSupport.h"
#include "platform/ed/CommandLine.h"
#include "terrain/language/DtmLanguage.h"
#include "terrain/surface/LayerSearch.h"

namespace {

class XrefLayers : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string script =
            (std::filesystem::path(KEST_TEST_DATA).parent_path() / "xref_drawings.py").string();
        const auto made = kest::testing::RunProgram(
            {"/usr/bin/python3", script, folder.Path().string()}, std::chrono::seconds(120));
        ASSERT_EQ(made.exitCode, 0) << made.output << made.errors;
        ASSERT_EQ(host.dxfIn(dbtest::Wide(folder / "host.dxf").c_str()), Acad::eOk);
        acdbHostApplicationServices()->setWorkingDatabase(&host);
        platform::ed::clearCommandLine();
    }
    void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

    dbtest::TempFolder folder;
    AcDbDatabase host{false, true};
};

TEST_F(XrefLayers, WithoutReferencesOnlyTheHostsLayersCount) {
    std::vector<CString> layers;
    ASSERT_TRUE(dtm::FindCmrLayers(layers, false));
    EXPECT_EQ(layers, std::vector<CString>{L"host"});
    EXPECT_TRUE(platform::ed::commandLineText().empty());
}

TEST_F(XrefLayers, NestedLayersFollowAndABrokenReferenceIsPrinted) {
    std::vector<CString> layers;
    EXPECT_FALSE(dtm::FindCmrLayers(layers, true));
    EXPECT_EQ(layers, (std::vector<CString>{L"host", L"child", L"grand"}));
    CString gone;
    gone.Format(languagePack::txtBadXref.GetString(), L"Gone");
    CString ghost;
    ghost.Format(languagePack::txtBadXref.GetString(), L"Ghost");
    const std::wstring printed = platform::ed::commandLineText();
    EXPECT_NE(printed.find(gone.GetString()), std::wstring::npos) << platform::WideToUtf8(printed);
    EXPECT_NE(printed.find(ghost.GetString()), std::wstring::npos);
}

}  // namespace
