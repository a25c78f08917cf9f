// The preview icon drawn from a block's shapes: its bitmap layout, and where the strokes
// fall for shapes of either proportion.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/ui/windows/Dib.h"
#include "warmline/data-folder/PreviewIcon.h"

namespace {

using wl::datafolder::CircleShape;
using wl::datafolder::kPreviewSize;
using wl::datafolder::LineShape;
using wl::datafolder::PreviewIcon;
using wl::datafolder::Shape;

// The pixels follow a 40-byte header and 256 palette entries of 4 bytes, so they start at byte
// 1064.
constexpr std::size_t kPixelsStart = sizeof(BITMAPINFOHEADER) + 4 * 256;

// Columns from the left and rows from the bottom of the stroked pixels.
struct Strokes {
    // The bounds start inside out, so the first stroked pixel sets all four; an icon without
    // strokes keeps right and top at -1.
    int left = kPreviewSize, right = -1, bottom = kPreviewSize, top = -1, count = 0;

    bool operator==(const Strokes&) const = default;
};

// Rows count from the bottom because a positive biHeight means a bottom-up bitmap. A row of 32
// one-byte pixels is already a multiple of four, so no padding enters the index: row 16, column 2
// is byte 1064 + 16 * 32 + 2 = 1578.
Strokes StrokesOf(const std::vector<std::uint8_t>& icon) {
    Strokes strokes;
    for (int row = 0; row < kPreviewSize; ++row)
        for (int column = 0; column < kPreviewSize; ++column) {
            // Index 0 is the background entry of the palette; any other value has to be the
            // stroke's index.
            if (icon[kPixelsStart + row * kPreviewSize + column] == 0) continue;
            EXPECT_EQ(icon[kPixelsStart + row * kPreviewSize + column],
                      wl::datafolder::kPreviewStroke);
            strokes.left = std::min(strokes.left, column);
            strokes.right = std::max(strokes.right, column);
            strokes.bottom = std::min(strokes.bottom, row);
            strokes.top = std::max(strokes.top, row);
            ++strokes.count;
        }
    return strokes;
}

TEST(PreviewIcon, IsAPackedBitmapOfEightBitsWithBlackStrokesOnWhite) {
    const std::vector<std::uint8_t> icon = PreviewIcon({CircleShape{{0, 0}, 1}});
    // Fatal, since the copies below read from fixed offsets: 1064 + 32 * 32 = 2088 bytes.
    ASSERT_EQ(icon.size(), kPixelsStart + kPreviewSize * kPreviewSize);
    BITMAPINFOHEADER header;
    std::memcpy(&header, icon.data(), sizeof header);
    EXPECT_EQ(header.biSize, 40U);
    EXPECT_EQ(header.biWidth, 32);
    EXPECT_EQ(header.biHeight, 32);
    EXPECT_EQ(header.biPlanes, 1);
    EXPECT_EQ(header.biBitCount, 8);
    EXPECT_EQ(header.biCompression, BI_RGB);
    RGBQUAD background;
    RGBQUAD stroke;
    // The palette begins right after the header: entry 0 at byte 40, entry 1 at byte 44.
    std::memcpy(&background, icon.data() + 40, 4);
    std::memcpy(&stroke, icon.data() + 44, 4);
    EXPECT_EQ(std::vector<int>({background.rgbRed, background.rgbGreen, background.rgbBlue}),
              std::vector<int>({255, 255, 255}));
    EXPECT_EQ(std::vector<int>({stroke.rgbRed, stroke.rgbGreen, stroke.rgbBlue}),
              std::vector<int>({0, 0, 0}));
}

// AddBlock passes this empty result on as the icon of a block without shapes.
TEST(PreviewIcon, NoShapesGiveNoIcon) { EXPECT_TRUE(PreviewIcon({}).empty()); }

struct FitCase {
    std::string name;
    std::vector<Shape> shapes;
    // count -1: not checked
    Strokes strokes;
};

// The margin is two pixels, leaving columns and rows 2 to 29, 28 in all. The 10 by 5 rectangle
// takes the full 28 columns and half as many rows, 9 to 22. The single lines have no extent in one
// direction and must still land on the middle, 16.
TEST(PreviewIcon, TheShapesFillTheIconWithinTheMarginTheirProportionsKept) {
    const std::vector<FitCase> cases = {
        {"a horizontal line on the middle row", {LineShape{{0, 0}, {10, 0}}}, {2, 29, 16, 16, 28}},
        {"a vertical line on the middle column", {LineShape{{3, -5}, {3, 5}}}, {16, 16, 2, 29, 28}},
        {"a rectangle twice as wide as high",
         {LineShape{{0, 0}, {10, 0}}, LineShape{{10, 0}, {10, 5}}, LineShape{{10, 5}, {0, 5}},
          LineShape{{0, 5}, {0, 0}}},
         {2, 29, 9, 22, -1}},
        {"a circle away from the origin", {CircleShape{{5, 5}, 2}}, {2, 29, 2, 29, -1}},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        Strokes found = StrokesOf(PreviewIcon(c.shapes));
        // Equality compares the count as well, so an unchecked one is levelled to -1 on both
        // sides.
        if (c.strokes.count < 0) found.count = -1;
        EXPECT_EQ(found, c.strokes) << found.left << " " << found.right << " " << found.bottom
                                    << " " << found.top << " " << found.count;
    }
}

}  // namespace
