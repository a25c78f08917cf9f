// The cross-section folder the build writes into the data folder.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/base/strings/Utf8.h"
#include "warmline/trace-cuts/TraceCutFiles.h"

using namespace wl;

namespace {

const std::filesystem::path kFolder = std::filesystem::path(KEST_PLAN_DATA) / "Разрезы трасс";

TEST(TraceCutDataFolder, HoldsOneChannelTemplateWithItsPreview) {
    CTraceCutProjectHolder holder;
    ASSERT_TRUE(holder.Load(
        platform::Utf8ToWide((kFolder / platform::WideToUtf8(kTraceCutTemplatesFile)).string())));
    ASSERT_EQ(holder.GetTemplates().size(), 1u);
    const CTraceCutTemplate& channel = holder.GetTemplates().begin()->second;
    EXPECT_EQ(channel.name, L"Непроходной канал");
    ASSERT_NE(channel.GetMainTable(), nullptr);
    EXPECT_NE(channel.GetMainTable()->FindField(L"Ширина опоры"), nullptr);
    EXPECT_EQ(channel.netDevices.size(), 3u);
    EXPECT_FALSE(channel.buildingDevices.empty());
    EXPECT_FALSE(channel.dimensions.empty());
    // The preview lies in the preview folder under the name the template gives.
    const std::wstring path = channel.previewPath.str();
    const std::wstring folder = kTraceCutPreviewFolder;
    const auto at = path.find(folder);
    ASSERT_NE(at, std::wstring::npos);
    const std::filesystem::path preview = kFolder / "Предварительный просмотр" /
                                          platform::WideToUtf8(path.substr(at + folder.size()));
    EXPECT_TRUE(std::filesystem::is_regular_file(preview)) << preview;
    // The data folder ships no projects: saving makes the file.
    EXPECT_FALSE(std::filesystem::exists(kFolder / platform::WideToUtf8(kTraceCutProjectsFile)));
}

}  // namespace
