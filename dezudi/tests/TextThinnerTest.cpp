/*
 * Checks how crowded value texts in a section's working cell are pushed apart along the cell while
 * their lines still lead to the true values. Groups of one text and two lines are placed by hand
 * and thinned directly; the last test goes through AddValues(), which thins by itself. With texts
 * 2.5 high the expected spacing is 2.75.
 */
#include <gtest/gtest.h>

#include "dezudi/layout/content/PointRecords.h"
#include "dezudi/layout/objects/CellLine.h"
#include "dezudi/layout/objects/CellText.h"
#include "dezudi/layout/parts/Part.h"
#include "dezudi/layout/parts/TextThinner.h"
#include "dezudi/tests/LayoutTestSupport.h"

namespace {

using dezuditest::ExpectPoint;
using dezuditest::TextOf;

// Half of the section's height of 15, down from the top edge; thinning must leave this coordinate
// alone.
constexpr double kAcross = -7.5;

AcGePoint2dArray Points(const AcGePoint2d& first, const AcGePoint2d& second) {
    AcGePoint2dArray points;
    points.append(first);
    points.append(second);
    return points;
}

CPartStyle SectionStyle() {
    CPartStyle style;
    style.SetHeadWidth(60.0);
    style.SetHeadWorkDistance(9.0);
    style.SetHeight(15.0);
    style.info.workObject.textOpt.height = 2.5;
    return style;
}

class TextThinner : public dbtest::DrawingTest {
protected:
    CPart section{AcGePoint2d(0, 0), 100.0, L"2A3F", SectionStyle(), AcGeVector2d(1, 0)};

    // A text at the value's distance with its two lines leading out to the cell's edges.
    void Place(double at) {
        auto text = std::make_shared<CCellText>(L"1", 0.0, AcGePoint2d(at, kAcross), false);
        // The first point is the end at the text, the second the end at the cell's edge. The order
        // matters, since thinning moves only the first.
        auto up = std::make_shared<CCellLine>(Points({at, -5.0}, {at, 0.0}));
        auto down = std::make_shared<CCellLine>(Points({at, -10.0}, {at, -15.0}));
        section.GetWorkingCellM().GetPositionedTextsM().push_back(
            {at, CellObjectList{text, up, down}});
    }

    const std::vector<CellContentGroup>& Texts() const {
        return section.GetWorkingCell().GetPositionedTexts();
    }
};

struct Spread {
    std::vector<double> positions;
    std::vector<double> targets;
};

TEST_F(TextThinner, TextsTooCloseForTheirHeightAreSpreadByGroups) {
    // Texts closer than 2.75 form a group, centred between its outer texts. In the last case 0 and
    // 1 go to -0.875 and 1.875, which is too near 4, so all three regroup around (-0.875 + 4) / 2
    // = 1.5625. The result comes out sorted by value.
    const std::vector<Spread> cases{
        {{5.0}, {5.0}},
        {{0.0, 2.75}, {0.0, 2.75}},
        {{0.0, 2.7}, {-0.025, 2.725}},
        {{10.0, 11.0, 12.0}, {8.25, 11.0, 13.75}},
        {{4.0, 0.0, 1.0}, {-1.1875, 1.5625, 4.3125}},
    };
    for (const Spread& spread : cases) {
        section.ClearValues();
        // One section serves all cases, so leftovers would be spread along with the next case's
        // texts.
        section.GetWorkingCellM().GetPositionedTextsM().clear();
        for (double at : spread.positions) Place(at);
        ASSERT_TRUE(CTextThinner(&section).ThinningText());
        ASSERT_EQ(Texts().size(), spread.targets.size());
        for (std::size_t i = 0; i < spread.targets.size(); ++i) {
            const CellContentGroup& entry = Texts()[i];
            SCOPED_TRACE(testing::Message() << "text at " << entry.first);
            ExpectPoint(TextOf(entry.second[0]).GetPosition(), spread.targets[i], kAcross);
            dezuditest::ExpectLine(entry.second[1], spread.targets[i], -5.0, entry.first, 0.0);
            dezuditest::ExpectLine(entry.second[2], spread.targets[i], -10.0, entry.first, -15.0);
        }
    }
}

TEST_F(TextThinner, AnEntryWithoutObjectsFailsBeforeAnythingMoves) {
    Place(0.0);
    Place(1.0);
    // Added last, 0.5 ends up at index 1: the list is already sorted when the call fails, yet the
    // texts at 0 and 1, too close together, have not moved.
    section.GetWorkingCellM().GetPositionedTextsM().push_back({0.5, CellObjectList{}});
    EXPECT_FALSE(CTextThinner(&section).ThinningText());
    ExpectPoint(TextOf(Texts()[0].second[0]).GetPosition(), 0.0, kAcross);
    ExpectPoint(TextOf(Texts()[2].second[0]).GetPosition(), 1.0, kAcross);
}

TEST_F(TextThinner, AnEmptyListIsDone) { EXPECT_TRUE(CTextThinner(&section).ThinningText()); }

TEST_F(TextThinner, EveryBatchOfValuesIsThinnedWithTheTextsBeforeIt) {
    ASSERT_TRUE(section.AddValues({std::make_shared<CellTextWithLinesInfo>(L"1", 10.0),
                                   std::make_shared<CellTextWithLinesInfo>(L"2", 13.0)}));
    ASSERT_EQ(Texts().size(), 2u);
    const double across = TextOf(Texts()[0].second[0]).GetPosition().y;
    ExpectPoint(TextOf(Texts()[0].second[0]).GetPosition(), 10.0, across);
    ExpectPoint(TextOf(Texts()[1].second[0]).GetPosition(), 13.0, across);
    ASSERT_TRUE(section.AddValues({std::make_shared<CellTextWithLinesInfo>(L"3", 11.5)}));
    ASSERT_EQ(Texts().size(), 3u);
    // 11.5 is only 1.5 from either neighbour, so the two texts already placed move as well, to
    // 11.5 - 2.75 and 11.5 + 2.75.
    const double targets[] = {8.75, 11.5, 14.25};
    for (std::size_t i = 0; i < 3; ++i) {
        const CellContentGroup& entry = Texts()[i];
        ExpectPoint(TextOf(entry.second[0]).GetPosition(), targets[i], across);
        ASSERT_EQ(entry.second.size(), 3u);
        for (std::size_t line = 1; line < 3; ++line) {
            const AcGePoint2dArray& points =
                static_cast<const CCellLine&>(*entry.second[line]).GetPoints();
            EXPECT_NEAR(points[0].x, targets[i], 1e-9);
            EXPECT_NEAR(points[1].x, entry.first, 1e-9);
        }
    }
}

}  // namespace
