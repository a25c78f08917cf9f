#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/ed/GrDraw.h"
#include "plinth/view/ExtentsMarks.h"

namespace {

using Segment = std::array<double, 4>;

std::vector<Segment> Drawn(int color) {
    std::vector<Segment> segments;
    for (const platform::ed::DrawnVector& vector : platform::ed::drawnVectors()) {
        EXPECT_EQ(vector.color, color);
        EXPECT_NE(vector.highlight, 0);
        EXPECT_EQ(vector.from[2], 0.0);
        EXPECT_EQ(vector.to[2], 0.0);
        segments.push_back({vector.from[0], vector.from[1], vector.to[0], vector.to[1]});
    }
    platform::ed::regenerateView();
    return segments;
}

TEST(ExtentsMarks, FrameIsTheFourSidesWidenedByTwo) {
    platform::ed::regenerateView();
    cmnAcadDB::RectAndPen(AcGePoint3d(10, 20, 5), AcGePoint3d(30, 25, 7), -1);
    EXPECT_EQ(Drawn(-1), (std::vector<Segment>{
                             {8, 18, 8, 27}, {8, 27, 32, 27}, {32, 27, 32, 18}, {32, 18, 8, 18}}));
}

TEST(ExtentsMarks, CrossIsBothDiagonalsInsetByOne) {
    platform::ed::regenerateView();
    cmnAcadDB::CrossByExtents(AcGePoint3d(10, 20, 5), AcGePoint3d(30, 25, 7), 1);
    EXPECT_EQ(Drawn(1), (std::vector<Segment>{{11, 21, 29, 24}, {11, 24, 29, 21}}));
    EXPECT_TRUE(platform::ed::drawnVectors().empty());
}

}  // namespace
