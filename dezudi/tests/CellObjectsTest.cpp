/*
 * Checks cell objects on their own, without drivers: the stack of pending actions, copying, the
 * state before an entity is read, transformation and the test against a boundary. Actions are
 * pushed and popped last first, and a copy has a stack of its own. Transformation moves the points
 * of each kind, while angle and scale follow rules that differ from a plain matrix product.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "dezudi/layout/objects/CellBlockRef.h"
#include "dezudi/layout/objects/CellLine.h"
#include "dezudi/layout/objects/CellNote.h"
#include "dezudi/layout/objects/CellText.h"
#include "dezudi/tests/LayoutTestSupport.h"

namespace {

using dezuditest::ExpectPoint;

constexpr double kHalfPi = 1.5707963267948966;

// The corners run counterclockwise from the origin, and the first is not repeated at the end.
AcGePoint2dArray Square(double size) {
    AcGePoint2dArray points;
    for (const AcGePoint2d& p :
         {AcGePoint2d(0, 0), AcGePoint2d(size, 0), AcGePoint2d(size, size), AcGePoint2d(0, size)})
        points.append(p);
    return points;
}

// Brings an angle into 0 to 360 so that equal directions compare equal. fmod keeps the sign of its
// argument, hence the added turn and the second fmod: -90 gives 270, and 450 gives 90.
double Turn360(double degrees) { return std::fmod(std::fmod(degrees, 360.0) + 360.0, 360.0); }

TEST(CellObjects, AnEmptyStackShowsAndPopsNothing) {
    CCellText text(AcDbObjectId{});
    EXPECT_FALSE(text.HasAction());
    // An empty stack answers None, so a caller may show or pop without asking HasAction first.
    EXPECT_EQ(text.ShowAction(), dezudi::None);
    EXPECT_EQ(text.PopAction(), dezudi::None);
    EXPECT_FALSE(text.HasAction());
}

TEST(CellObjects, ActionsComeOffTheStackLastFirst) {
    CCellLine line(AcGePoint2dArray{});
    line.PushAction(dezudi::Create);
    line.PushAction(dezudi::Update);
    EXPECT_EQ(line.ShowAction(), dezudi::Update);
    EXPECT_EQ(line.PopAction(), dezudi::Update);
    EXPECT_EQ(line.PopAction(), dezudi::Create);
    EXPECT_FALSE(line.HasAction());
}

TEST(CellObjects, ACopyKeepsThePendingActionsAndTheEntity) {
    AcDbDatabase database;
    CCellNote note({L"1"}, AcGePoint2d(1, 2));
    // The model space id serves just as an id that is not null; no note is drawn.
    note.SetObjectId(database.modelSpaceId());
    note.PushAction(dezudi::Erase);
    const CCellNote copy = note;
    EXPECT_EQ(copy.GetObjectId(), database.modelSpaceId());
    EXPECT_EQ(copy.ShowAction(), dezudi::Erase);
    // Popping from the original must leave the copy's action in place, which a shared stack would
    // not.
    note.PopAction();
    EXPECT_TRUE(copy.HasAction());
}

TEST(CellObjects, ObjectsReadBackFromEntitiesStartEmpty) {
    const CCellText text(AcDbObjectId{});
    EXPECT_TRUE(text.GetText().IsEmpty());
    EXPECT_FALSE(text.GetRotate());
    EXPECT_DOUBLE_EQ(text.GetAngle(), 0.0);
    const CCellBlockRef block(AcDbObjectId{});
    // An object made from an id has not read its entity yet. Its scale starts at 1, not 0, which
    // would shrink the block to nothing.
    EXPECT_DOUBLE_EQ(block.GetScale().sx, 1.0);
    EXPECT_DOUBLE_EQ(block.GetScale().sy, 1.0);
    EXPECT_EQ(block.GetType(), dezudi::BlockRef);
    EXPECT_EQ(CCellNote(AcDbObjectId{}).GetType(), dezudi::Note);
    EXPECT_TRUE(CCellLine(AcDbObjectId{}).GetPoints().isEmpty());
}

TEST(CellObjects, ATextTurnsWithARotationAndOnlyMovesWithATranslation) {
    CCellText text(L"Отметка", 30.0, AcGePoint2d(10, 0), false);
    text.TransformBy(AcGeMatrix3d::rotation(kHalfPi, AcGeVector3d::kZAxis));
    // The matrix turns by radians and the object holds degrees: 30 + 90 = 120, and the point (10,
    // 0) goes round to (0, 10).
    EXPECT_NEAR(Turn360(text.GetAngle()), 120.0, 1e-9);
    ExpectPoint(text.GetPosition(), 0.0, 10.0);

    CCellText moved(L"Отметка", 30.0, AcGePoint2d(10, 0), false);
    moved.TransformBy(AcGeMatrix3d::translation(AcGeVector3d(5, -2, 0)));
    EXPECT_NEAR(Turn360(moved.GetAngle()), 30.0, 1e-9);
    ExpectPoint(moved.GetPosition(), 15.0, -2.0);
}

TEST(CellObjects, ABlockReferenceTurnsButKeepsItsScale) {
    CCellBlockRef block(L"Опора", L"blocks.dwg", AcGePoint2d(1, 1), 0.0, AcGeScale2d(2.0, 3.0));
    // The right-hand matrix acts first: (1, 1) is scaled to (2, 2) and then turned to (-2, 2). The
    // scaling reaches the position but not the block's own scale factors.
    block.TransformBy(AcGeMatrix3d::rotation(kHalfPi, AcGeVector3d::kZAxis) *
                      AcGeMatrix3d::scaling(2.0));
    EXPECT_NEAR(Turn360(block.GetAngle()), 90.0, 1e-9);
    ExpectPoint(block.GetPosition(), -2.0, 2.0);
    EXPECT_DOUBLE_EQ(block.GetScale().sx, 2.0);
    EXPECT_DOUBLE_EQ(block.GetScale().sy, 3.0);
}

TEST(CellObjects, LinesAndNotesFollowEveryPoint) {
    AcGePoint2dArray points;
    points.append(AcGePoint2d(0, 0));
    points.append(AcGePoint2d(4, 0));
    CCellLine line(points);
    CCellNote note({L"a", L"b"}, AcGePoint2d(1, 0));
    // The constructor takes the base point alone, so the other two are set here to show that they
    // move too.
    note.SetMidPoint(AcGePoint2d(2, 0));
    note.SetLastPoint(AcGePoint2d(3, 0));
    const AcGeMatrix3d shift = AcGeMatrix3d::translation(AcGeVector3d(0, 7, 0));
    line.TransformBy(shift);
    note.TransformBy(shift);
    ExpectPoint(line.GetPoints()[0], 0.0, 7.0);
    ExpectPoint(line.GetPoints()[1], 4.0, 7.0);
    ExpectPoint(note.GetBasePoint(), 1.0, 7.0);
    ExpectPoint(note.GetMidPoint(), 2.0, 7.0);
    ExpectPoint(note.GetLastPoint(), 3.0, 7.0);
}

TEST(CellObjects, ALineIsInsideOnlyWithEveryVertex) {
    AcGePoint2dArray inside;
    inside.append(AcGePoint2d(1, 1));
    inside.append(AcGePoint2d(10, 5));
    EXPECT_TRUE(CCellLine(inside).IsInBoundary(Square(10)));
    AcGePoint2dArray half = inside;
    // One vertex just past the right side, x = 11 against 10, is enough to put the whole line
    // outside.
    half.append(AcGePoint2d(11, 5));
    EXPECT_FALSE(CCellLine(half).IsInBoundary(Square(10)));
}

TEST(CellObjects, TextsAndBlocksAreInsideByTheirPointAndNotesNever) {
    EXPECT_TRUE(CCellText(L"a", 0.0, AcGePoint2d(5, 5), false).IsInBoundary(Square(10)));
    EXPECT_FALSE(CCellText(L"a", 0.0, AcGePoint2d(15, 5), false).IsInBoundary(Square(10)));
    // The point is the square's corner, so a point on the boundary counts as inside.
    EXPECT_TRUE(CCellBlockRef(L"b", L"", AcGePoint2d(10, 10), 0.0, AcGeScale2d(1.0))
                    .IsInBoundary(Square(10)));
    // The base point is in the middle of the square, and the answer is still no.
    EXPECT_FALSE(CCellNote({L"a"}, AcGePoint2d(5, 5)).IsInBoundary(Square(10)));
}

}  // namespace
