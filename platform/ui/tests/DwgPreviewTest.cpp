/*
 * Writes small DXF texts with a thumbnail section and checks which of them are shown as a preview
 * in a dialog window. Helper functions assemble the text, the fixture writes it to a temporary
 * folder, and the preview call reads it back from there. What the window shows is then queried by
 * its handle.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/base/strings/Utf8.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/TempFolder.h"
#include "platform/ui/acad/DwgPreview.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/tests/resource.h"

namespace {

using platform::ui::PreviewShownIn;

std::string Drawing(const std::string& thumbnail) {
    return "  0\r\nSECTION\r\n  2\r\nHEADER\r\n  9\r\n$ACADVER\r\n  1\r\nAC1018\r\n  "
           "0\r\nENDSEC\r\n" +
           thumbnail + "  0\r\nEOF\r\n";
}

// The count is written as given and not worked out from the hex lines, so a test can make the two
// disagree.
std::string Thumbnail(int count, const std::string& hexLines) {
    return "  0\r\nSECTION\r\n  2\r\nTHUMBNAILIMAGE\r\n 90\r\n" + std::to_string(count) + "\r\n" +
           hexLines + "  0\r\nENDSEC\r\n";
}

class DwgPreview : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(frame.Create(IDD_SECOND_PAGE)); }
    void TearDown() override { frame.DestroyWindow(); }

    std::wstring Write(const char* name, const std::string& text) {
        kest::testing::WriteBytes(folder / name, text);
        return folder.Wide(name);
    }

    kest::testing::TempFolder folder;
    CDialog frame;
};

TEST_F(DwgPreview, TheImageOfTheSectionIsPaintedIntoTheWindow) {
    // The bytes are spread over two 310 lines, three and two, which together make the declared 5.
    // Upper and lower case digits are both read.
    const std::wstring path =
        Write("a.dxf", Drawing(Thumbnail(5, "310\r\n424D0A\r\n310\r\nff00\r\n")));
    ASSERT_TRUE(acdbDisplayPreviewFromDwg(path.c_str(), frame.GetSafeHwnd()));
    const auto* shown = PreviewShownIn(frame.GetSafeHwnd());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->path, path);
    EXPECT_EQ(shown->image, (std::vector<unsigned char>{0x42, 0x4D, 0x0A, 0xFF, 0x00}));
}

TEST_F(DwgPreview, NoFileOrNoSoundPreviewLeavesTheWindowAsItWas) {
    // In turn: no section at all, 4 bytes declared but 3 given, an odd number of digits, a digit
    // that is not hexadecimal, and an empty image.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"none.dxf", Drawing("")},
        {"short.dxf", Drawing(Thumbnail(4, "310\r\n424D0A\r\n"))},
        {"odd.dxf", Drawing(Thumbnail(2, "310\r\n424\r\n"))},
        {"bad.dxf", Drawing(Thumbnail(2, "310\r\n4G4D\r\n"))},
        {"empty.dxf", Drawing(Thumbnail(0, ""))},
    };
    // A good preview is shown first, so a failing call that cleared or replaced it would be
    // noticed at the end.
    const std::wstring shown = Write("shown.dxf", Drawing(Thumbnail(1, "310\r\n42\r\n")));
    ASSERT_TRUE(acdbDisplayPreviewFromDwg(shown.c_str(), frame.GetSafeHwnd()));
    for (const auto& drawing : cases) {
        const std::wstring path = Write(drawing.name, drawing.text);
        EXPECT_FALSE(acdbDisplayPreviewFromDwg(path.c_str(), frame.GetSafeHwnd())) << drawing.name;
    }
    EXPECT_FALSE(
        acdbDisplayPreviewFromDwg(folder.Wide("missing.dxf").c_str(), frame.GetSafeHwnd()));
    const auto* kept = PreviewShownIn(frame.GetSafeHwnd());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->path, shown) << "the window keeps what it showed";
    EXPECT_FALSE(acdbDisplayPreviewFromDwg(nullptr, frame.GetSafeHwnd()));
}

}  // namespace
