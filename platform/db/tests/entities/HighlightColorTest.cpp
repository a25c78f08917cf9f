#include <gtest/gtest.h>

#include <memory>

#include "platform/db/entities/HighlightColor.h"
#include "platform/db/entities/Line.h"
#include "platform/db/testing/DbTestSupport.h"

namespace {

class HighlightColors : public dbtest::DrawingTest {
protected:
    ~HighlightColors() override { platform::db::SetHighlightColor(0); }

    // Highlights the entity in the colour and leaves it closed.
    static void Highlight(const AcDbObjectId& id, std::uint16_t color) {
        platform::db::SetHighlightColor(color);
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        ASSERT_EQ(entity.openStatus(), Acad::eOk);
        EXPECT_EQ(entity->highlight(), Acad::eOk);
    }

    AcDbObjectId AddLine(AcDbDatabase* into = nullptr) {
        return add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)), into);
    }
};

// Two drawings may hold entities of one handle: each keeps its own colour.
TEST_F(HighlightColors, EachDrawingKeepsTheColoursOfItsOwnEntities) {
    AcDbDatabase other;
    const AcDbObjectId here = AddLine();
    const AcDbObjectId there = AddLine(&other);
    ASSERT_EQ(here.handle(), there.handle());
    Highlight(here, 190);
    Highlight(there, 30);
    EXPECT_EQ(platform::db::HighlightedColor(here), 190);
    EXPECT_EQ(platform::db::HighlightedColor(there), 30);
}

// A closed drawing's ids name freed objects: highlighting in the next drawing must not look
// at them (the sanitizers see it when it does).
TEST_F(HighlightColors, AClosedDrawingsColoursGoWithIt) {
    auto closed = std::make_unique<AcDbDatabase>();
    Highlight(AddLine(closed.get()), 190);
    closed.reset();
    const AcDbObjectId id = AddLine();
    EXPECT_EQ(platform::db::HighlightedColor(id), 0);
    Highlight(id, 30);
    EXPECT_EQ(platform::db::HighlightedColor(id), 30);
}

}  // namespace
