/*
 * Draws angle marks between meeting nets and notes listing pipe lines, then checks their number,
 * geometry and layer in the drawing. Nets are put into the drawing's collection first; a decorator
 * built over that collection reads them and adds its entities to model space, where the tests look
 * them up by type. Drawing adds to what is already there, so the matching erase call goes before
 * each draw, and repeated runs show that the marks and notes are replaced, not doubled.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "notes/KestNotes/PipesPropertiesNote.h"
#include "platform/db/entities/Dimension.h"
#include "plinth/view/EntitySearch.h"
#include "warmline/scheme/decoration/SchNetDecorator.h"
#include "warmline/scheme/tests/SchemeDrawing.h"

namespace {

using kest::geometry::CPoint2d;
using schemetest::TwoLineNet;
using wl::scheme::CSchNetDecorator;

class SchNetDecoratorTest : public schemetest::SchemeDrawing {
protected:
    // A net from the origin 100 long, at the angle in degrees.
    void NetAt(double degrees) {
        const double turn = degrees * std::numbers::pi / 180.0;
        MakeNet(TwoLineNet(CPoint2d(0, 0), CPoint2d(100 * std::cos(turn), 100 * std::sin(turn))));
    }

    // Returns every angular dimension in model space, not just those of this run, so marks left
    // over from an earlier call would show in the count.
    std::vector<AcDbObjectId> Decorate() {
        const CSchNetDecorator decorator(Nets());
        decorator.EraseAngleMarks();
        EXPECT_TRUE(decorator.DrawAngleMarks());
        return InModelSpace<AcDb3PointAngularDimension>();
    }
};

class SchNetDecoratorAngles : public SchNetDecoratorTest,
                              public testing::WithParamInterface<double> {};

// The first net lies at 0 degrees, so the parameter is the angle between the two. At 270 the nets
// meet at a right angle on the other side.
TEST_P(SchNetDecoratorAngles, StraightAndRightAnglesGetNoMark) {
    NetAt(0.0);
    NetAt(GetParam());
    EXPECT_TRUE(Decorate().empty());
}

// 90.3 lies within the half degree of slack.
INSTANTIATE_TEST_SUITE_P(Angles, SchNetDecoratorAngles, testing::Values(90.0, 180.0, 270.0, 90.3));

// The angle opens upwards from 0 to 135 degrees, so the line at +1.5 is the inner one and its
// start is the centre. The second arm ends at x = 6 * cos(135°), about -4.24.
TEST_F(SchNetDecoratorTest, ObliqueMeetingIsMarkedAtTheInnerPipeLine) {
    NetAt(0.0);
    NetAt(135.0);
    const auto marks = Decorate();
    ASSERT_EQ(marks.size(), 1u);
    AcDbObjectPointer<AcDb3PointAngularDimension> mark(marks[0], AcDb::kForRead);
    ASSERT_EQ(mark.openStatus(), Acad::eOk);
    // The first net's line at +1.5 lies inside the angle; the arms run 6 along either net.
    EXPECT_NEAR(mark->centerPoint().x, 0.0, 1e-9);
    EXPECT_NEAR(mark->centerPoint().y, 1.5, 1e-9);
    EXPECT_NEAR(mark->xLine1Point().x, 6.0, 1e-9);
    EXPECT_NEAR(mark->xLine2Point().x, -6.0 * std::sqrt(0.5), 1e-9);
    // Measured from the mark's centre, hence the 1.5 taken off; the arc point lies on the
    // bisector, 135 / 2 = 67.5 degrees.
    const double arc = std::atan2(mark->arcPoint().y - 1.5, mark->arcPoint().x);
    EXPECT_NEAR(arc, 67.5 * std::numbers::pi / 180.0, 1e-9);
    EXPECT_EQ(LayerOf(marks[0]), "ВЛ_СХЕМА_УГЛОВАЯ_ВЫНОСКА");
    AcDbObjectIdArray marked;
    ASSERT_TRUE(cmnAcadDB::getEntities({}, CString(L"WL_SCH_NET_ANG_DIM"), CString(), marked));
    ASSERT_EQ(marked.length(), 1);
    EXPECT_EQ(marked[0], marks[0]);
}

// Nets at 0 and 225 degrees are 135 apart measured the short way, so that pair is oblique too.
TEST_F(SchNetDecoratorTest, ThreeNetsGiveAMarkPerObliquePairAndARunAgainReplacesThem) {
    NetAt(0.0);
    NetAt(135.0);
    NetAt(225.0);
    // 0/135 and 0/225 are oblique; 135/225 is right.
    EXPECT_EQ(Decorate().size(), 2u);
    EXPECT_EQ(Decorate().size(), 2u);
}

}  // namespace

namespace {

using wl::scheme::NetInfo;
using wl::scheme::SchNetData;

// The pointer starts on the lowest line, 10 along the axis, and goes down 12 to -16.5; the base is
// another 12 lower, at -28.5.
TEST_F(SchNetDecoratorTest, NoteListsThePipeLinesBesideTheLastOne) {
    SchNetData net;
    net.sectNum = L"1";
    net.endPt = CPoint2d(100, 0);
    net.sectDir = false;
    for (const double y : {4.5, 1.5, -1.5, -4.5})
        net.netInfoVec.push_back({L"Т", CString(std::to_wstring(static_cast<int>(y * 2)).c_str()),
                                  CPoint2d(0, y), CPoint2d(100, y)});
    MakeNet(net);
    // A net without pipe lines gets no note and does not make the drawing fail.
    MakeNet(SchNetData{});
    const CSchNetDecorator decorator(Nets());
    for (int run = 0; run < 2; ++run) {
        decorator.EraseNotes();
        EXPECT_TRUE(decorator.DrawNotes());
    }
    const auto notes = InModelSpace<CPipesPropertiesNote>();
    ASSERT_EQ(notes.size(), 1u);
    AcDbObjectPointer<CPipesPropertiesNote> note(notes[0], AcDb::kForRead);
    ASSERT_EQ(note.openStatus(), Acad::eOk);
    EXPECT_NEAR(note->GetPointerStart().x, 10.0, 1e-9);
    EXPECT_NEAR(note->GetPointerStart().y, -4.5, 1e-9);
    EXPECT_NEAR(note->GetPointerEnd().x, 10.0, 1e-9);
    EXPECT_NEAR(note->GetPointerEnd().y, -16.5, 1e-9);
    EXPECT_NEAR(note->GetNoteBase().x, 10.0, 1e-9);
    EXPECT_NEAR(note->GetNoteBase().y, -28.5, 1e-9);
    // Each label stands at its line's distance from the first one: 4.5 - 1.5 = 3, 4.5 + 1.5 = 6,
    // 4.5 + 4.5 = 9. The texts are twice the y of each line.
    const std::vector<std::pair<double, CString>> labels{
        {0.0, L"9"}, {3.0, L"3"}, {6.0, L"-3"}, {9.0, L"-9"}};
    EXPECT_EQ(note->GetLabels(), labels);
    EXPECT_EQ(LayerOf(notes[0]), "ВЛ_СХЕМА_СЕТЬ_ВЫНОСКА");
    EXPECT_FALSE(note->GetTextStyle().isNull());
}

}  // namespace
