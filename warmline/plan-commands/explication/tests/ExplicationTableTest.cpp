/*
 * Checks the legend by drawing it into a new drawing and reading back the entities of model space.
 * The fixture supplies segments that differ in laying alone and lists what was drawn. One test
 * works with a loaded draft and one without, while MarkLayingDrawn is tested on a plain vector
 * with no drawing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/db/entities/MText.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "plinth/common/EntityTransforms.h"
#include "warmline/plan-commands/explication/ExplicationTable.h"
#include "warmline/session/tests/DraftTestSupport.h"

namespace {

using wl::CHeatMainSegment;
namespace laying = wl::HeatingMainType;

class ExplicationTable : public drafttest::DraftDrawing {
protected:
    static std::vector<CHeatMainSegment> Segments(const std::vector<laying::LAYING>& layings) {
        std::vector<CHeatMainSegment> segments;
        for (const laying::LAYING value : layings)
            segments.emplace_back(value, kest::geometry::CPoint2d(0, 0),
                                  kest::geometry::CPoint2d(10, 0));
        return segments;
    }

    std::vector<AcDbObjectId> Drawn() const {
        // The ids come in the order the entities were added, which lets a test take the last one
        // for the title.
        const AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
        return space->entityIds();
    }
};

// The title, drawn last, stands over the middle of everything before it.
TEST_F(ExplicationTable, TheTitleIsCentredOverTheRowsWithTheirNames) {
    OpenNew();
    LoadDraft();
    const AcGePoint3d insertion(40.0, 70.0, 0.0);
    ASSERT_TRUE(wl::plan::DrawExplication(
        insertion,
        Segments({laying::kChannelless, laying::kNonThroughChannel, laying::kNonThroughChannel})));
    const std::vector<AcDbObjectId> drawn = Drawn();
    // Two rows of a line and a name, plus the title: the repeated laying adds no row, and neither
    // laying here brings symbols.
    ASSERT_EQ(drawn.size(), 5u);
    AcDbExtents rows;
    // Stops one short of the end to keep the title out of the box it is measured against.
    for (std::size_t i = 0; i + 1 < drawn.size(); ++i) {
        AcDbExtents box;
        ASSERT_TRUE(cmnTransformFuncs::getEntityUcsExtents(drawn[i], box));
        rows.addExt(box);
    }
    const AcDbObjectPointer<AcDbMText> title(drawn.back(), AcDb::kForRead);
    ASSERT_EQ(title.openStatus(), Acad::eOk);
    // The names reach beyond the 25 long lines.
    EXPECT_GT(rows.maxPoint().x, insertion.x + 26.5);
    EXPECT_NEAR(title->location().x, insertion.x + (rows.maxPoint().x - rows.minPoint().x) / 2.0,
                1e-9);
    // The header's text height is 2.5, so the title's middle lies half of it, 1.25, above the
    // insertion point.
    EXPECT_NEAR(title->location().y, insertion.y + 2.5 / 2.0, 1e-9);
    EXPECT_EQ(title->attachment(), AcDbMText::kMiddleCenter);
}

// Without a drawing session no text can be scaled: the lines stand, the failure is told.
TEST_F(ExplicationTable, TextsThatCannotBeMadeFailTheTableButNotItsLines) {
    // LoadDraft is not called, so DrawExplicationText returns false for both the name and the
    // title, and one line is left.
    OpenNew();
    EXPECT_FALSE(wl::plan::DrawExplication(AcGePoint3d::kOrigin, Segments({laying::kChannelless})));
    const std::vector<AcDbObjectId> drawn = Drawn();
    ASSERT_EQ(drawn.size(), 1u);
    // Opening the entity as a text has to fail on its class, which shows that what was left is no
    // text.
    EXPECT_EQ(AcDbObjectPointer<AcDbMText>(drawn[0], AcDb::kForRead).openStatus(),
              Acad::eNotThatKindOfClass);
}

TEST(MarkLayingDrawn, ListsALayingTheFirstTimeOnly) {
    std::vector<laying::LAYING> drawn;
    EXPECT_FALSE(wl::plan::MarkLayingDrawn(laying::kTrestle, drawn));
    EXPECT_TRUE(wl::plan::MarkLayingDrawn(laying::kTrestle, drawn));
    EXPECT_FALSE(wl::plan::MarkLayingDrawn(laying::kChannelless, drawn));
    EXPECT_EQ(drawn, (std::vector<laying::LAYING>{laying::kTrestle, laying::kChannelless}));
}

}  // namespace
