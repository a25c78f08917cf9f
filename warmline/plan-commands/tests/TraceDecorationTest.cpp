// The trace decoration: its leader chain against a Python nearest-neighbour chain, the angle
// notes where segments meet, a second run leaving one set, the dialog's master box, and the
// dimensions of a failed run marked, so that the next run erases them.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/db/entities/Dimension.h"
#include "platform/testing/RunProgram.h"
#include "platform/ui/controls/RadioButtons.h"
#include "plinth/xdata/AppXdata.h"
#include "warmline/plan-commands/decoration/DecorationFlags.h"
#include "warmline/plan-commands/decoration/DecorationGeometry.h"
#include "warmline/plan-commands/decoration/TraceDecorator.h"
#include "warmline/plan-commands/decoration/TraceDecoratorDlg.h"
#include "warmline/plan-commands/tests/SLSupportRouteFixture.h"
#include "warmline/plan-nodes/compensator/CompensatorCollection.h"
#include "warmline/plan-nodes/fixedsupport/FixedSupportCollection.h"
#include "warmline/plan-traces/drop/OverfallCollection.h"
#include "warmline/plan-traces/pattern/PlanDialog.h"
#include "warmline/plan-traces/tests/DialogInput.h"

namespace {

using platform::DialogAnswer;
using wl::CHeatMainSegment;

// Used for the script's arguments and for the text expected back, so both sides write a point the
// same way. Six decimals lose nothing of the coordinates in the cases below.
std::string Text(const AcGePoint2d& point) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6f,%.6f", point.x, point.y);
    return text;
}

// The third case has points given twice, where a tie between equal distances must be settled the
// same way on both sides. The last has a single point, which has nothing to be paired with.
TEST(LeaderChain, EachStepGoesToTheNearestPointLeftTheLaterOfATie) {
    const std::vector<std::vector<AcGePoint2d>> cases = {
        {{0, 0}, {10, 0}, {3, 0}, {7, 0}},
        {{5, 0}, {0, 0}, {10, 0}, {2, 0}},
        {{0, 0}, {10, 0}, {4, 0}, {4, 0}, {10, 0}},
        {{1, 1}, {-2, 5}, {4, 5}, {1, 1}, {7, -3}, {0.5, 0.25}},
        {{3, 3}},
    };
    for (const auto& points : cases) {
        // The script is found from the test data folder and gets one argument for each point, in
        // the order of the case, since that order decides ties.
        std::vector<std::string> arguments = {
            "/usr/bin/python3",
            std::string(KEST_TEST_DATA) + "/../../../plan-commands/tests/leader_chain_oracle.py"};
        for (const AcGePoint2d& point : points) arguments.push_back(Text(point));
        const kest::testing::ProgramResult oracle =
            kest::testing::RunProgram(arguments, std::chrono::seconds(60));
        // If the script fails, its error text is shown and the test stops, instead of comparing
        // the chain with an output that means nothing.
        ASSERT_EQ(oracle.exitCode, 0) << oracle.errors;
        std::string chained;
        // One line for each pair, from and to. The whole text is compared, so the order of the
        // pairs and the direction of each count as well.
        for (const wl::plan::LeaderPair& pair : wl::plan::ChainByNearest(points))
            chained += Text(pair.from) + " " + Text(pair.to) + "\n";
        EXPECT_EQ(chained, oracle.output);
    }
}

// Segment records from the vertex along the directions, ten units long.
std::vector<CHeatMainSegment> Meeting(const AcGePoint2d& vertex, std::vector<double> degrees) {
    // For the vertex (5, 5) and the direction 0 the far end is (15, 5). Every second record is
    // turned round, so that the code under test has to find out which end stands at the vertex.
    std::vector<CHeatMainSegment> segments;
    for (std::size_t i = 0; i < degrees.size(); ++i) {
        const double turn = degrees[i] * std::numbers::pi / 180.0;
        const kest::geometry::CPoint2d far(vertex.x + 10 * std::cos(turn),
                                           vertex.y + 10 * std::sin(turn));
        const kest::geometry::CPoint2d at(vertex.x, vertex.y);
        // Either end may stand at the vertex.
        segments.emplace_back(wl::HeatingMainType::kLowSupports, i % 2 == 0 ? at : far,
                              i % 2 == 0 ? far : at);
    }
    return segments;
}

// The angles lie between neighbouring directions: 0, 120 and 240 make three of 120°, while 0, 90
// and 180 make two right ones and a straight one. Two segments give one note, not one for each
// side. 90.4 is within the half degree of a right angle, 90.6 is past it.
TEST(AngleNotes, OnlyAnglesNeitherStraightNorRightNorWithinHalfADegreeOfThemGetANote) {
    const AcGePoint2d vertex(5, 5);
    const struct {
        std::vector<double> degrees;
        std::size_t notes;
    } cases[] = {
        {{0, 135}, 1}, {{0, 90}, 0},   {{0, 180}, 0},      {{0, 90.4}, 0},    {{0, 179.6}, 0},
        {{0, 0.3}, 0}, {{0, 90.6}, 1}, {{0, 120, 240}, 3}, {{0, 90, 180}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees.back());
        EXPECT_EQ(wl::plan::AngleNotesAt(vertex, Meeting(vertex, c.degrees)).size(), c.notes);
    }
    const std::vector<wl::plan::AngleNote> notes =
        wl::plan::AngleNotesAt(vertex, Meeting(vertex, {0, 135}));
    // The lines below read notes[0], so the test must stop here if there is none.
    ASSERT_EQ(notes.size(), 1U);
    EXPECT_NEAR(notes[0].angle, 3 * std::numbers::pi / 4, 1e-12);
    // The note's points lie one unit from the vertex, however long the segment is: the first is
    // (6, 5), although the segment reaches to (15, 5).
    EXPECT_TRUE(notes[0].first.isEqualTo(AcGePoint2d(6, 5)));
    // The bisector is kept as a point, so the vertex is taken off to get a direction. Half of 135°
    // is 67.5°.
    const AcGeVector2d bisector = notes[0].bisector - vertex;
    EXPECT_NEAR(bisector.length(), 1.0, 1e-12);
    EXPECT_NEAR(std::atan2(bisector.y, bisector.x), 67.5 * std::numbers::pi / 180.0, 1e-12);
}

class TraceDecoration : public slsuptest::SLSupportRoute {
protected:
    TraceDecoration() {
        draft->SetScale(500);
        // A 135° turn at (100, 0), then a right angle.
        const double s = 100 / std::sqrt(2.0);
        // The segments are made in the order of the route, and the tests rely on it when they take
        // the first dimension found for the first segment's. The right angle at the second turn
        // gets no note, so a full run draws one note, at (100, 0).
        Segment({0, 0}, {100, 0});
        Segment({100, 0}, {100 + s, s});
        Segment({100 + s, s}, {100, 2 * s});
    }

    // Each call gives a new decorator over the same collections, so nothing one run remembers
    // passes to the next except through the drawing. The 500.0 is the scale the constructor gave
    // the drawing.
    wl::plan::CTraceDecorator Decorator() {
        return wl::plan::CTraceDecorator(Traces(), draft->GetCompensatorCollection(),
                                         draft->GetFixedSupportCollection(), Supports(),
                                         draft->GetOverfallCollection(), 500.0);
    }

    struct Found {
        std::vector<AcDbObjectId> aligned;
        std::vector<AcDbObjectId> angular;
    };

    // Reads model space itself and not a decorator's list, so dimensions left over from earlier
    // runs are counted too. They come in the order in which they stand in model space.
    Found Dimensions() {
        Found found;
        AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
        for (const AcDbObjectId& id : space->entityIds()) {
            if (id.isErased()) continue;
            // Opening as a dimension fails for the segments' lines and other entities, which are
            // passed over. Whatever dimension is not an aligned one is then counted as angular.
            AcDbObjectPointer<AcDbDimension> dimension(id, AcDb::kForRead);
            if (dimension.openStatus() != Acad::eOk) continue;
            (AcDbAlignedDimension::cast(dimension.object()) != nullptr ? found.aligned
                                                                       : found.angular)
                .push_back(id);
        }
        return found;
    }

    // The offsets are fixed here because the expected positions are worked out from them: the
    // first leader's dimension line stands at y = 5 beside a segment lying on y = 0.
    const wltest::ScopedOption<double> lineOffset{L"trace-decor-opt", L"trace-decor-dimLine-offset",
                                                  5.0};
    const wltest::ScopedOption<double> noteOffset{L"trace-decor-opt", L"trace-decor-angLine-offset",
                                                  8.0};

    // An entity counts as marked if it has any extended data under this application name; what the
    // data holds is not looked at.
    static bool Marked(const AcDbObjectId& id) {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        // The list handed out by xData belongs to the caller, so it is released here, after the
        // answer has been taken from it.
        resbuf* data = entity->xData(L"WL_TRACE_DECORATION");
        const bool marked = data != nullptr;
        acutRelRb(data);
        return marked;
    }
};

TEST_F(TraceDecoration, EverySegmentGetsItsLeaderAndTheTurnItsNoteAtTheOffsetOnTheBisector) {
    wl::plan::CTraceDecorator decorator = Decorator();
    decorator.SetFlags(wl::plan::decoration::kEverything);
    ASSERT_TRUE(decorator.Decorate());
    const Found found = Dimensions();
    // There are no supports in this drawing, so each segment has a single leader from end to end.
    ASSERT_EQ(found.aligned.size(), 3U);
    ASSERT_EQ(found.angular.size(), 1U);
    {
        AcDbObjectPointer<AcDbAlignedDimension> first(found.aligned[0], AcDb::kForRead);
        EXPECT_TRUE(first->xLine1Point().isEqualTo(AcGePoint3d(0, 0, 0)));
        EXPECT_TRUE(first->xLine2Point().isEqualTo(AcGePoint3d(100, 0, 0)));
        // The dimension line 5 units beside the segment, scaled for 1:500.
        EXPECT_TRUE(first->dimLinePoint().isEqualTo(AcGePoint3d(50, 5, 0)));
        EXPECT_DOUBLE_EQ(first->dimscale(), 2.0);
        // The value 1 puts the text above the dimension line.
        EXPECT_EQ(first->dimtad(), 1);
    }
    AcDbObjectPointer<AcDb3PointAngularDimension> note(found.angular[0], AcDb::kForRead);
    // The measurement is in radians: 3π/4 is the 135° between the two segments at (100, 0).
    EXPECT_NEAR(note->measurement(), 3 * std::numbers::pi / 4, 1e-9);
    EXPECT_TRUE(note->centerPoint().isEqualTo(AcGePoint3d(100, 0, 0)));
    // Between the way back to (0, 0) and the way on at 45°.
    const double bisector = 112.5 * std::numbers::pi / 180.0;
    // From the vertex the way back points to 180° and the way on to 45°, so the bisector is (180 +
    // 45) / 2 = 112.5°. The text stands 10.5 from the vertex, 2.5 beyond the offset of 8.
    EXPECT_NEAR(note->textPosition().distanceTo(
                    AcGePoint3d(100 + 10.5 * std::cos(bisector), 10.5 * std::sin(bisector), 0)),
                0.0, 1e-9);
    for (const AcDbObjectId& id : found.aligned) EXPECT_TRUE(Marked(id));
    EXPECT_TRUE(Marked(found.angular[0]));
}

// Each segment's leaders run between its ends and the supports standing on it, in the order
// they were laid: one at the shared vertex stands on both segments, one beside the route on none.
TEST_F(TraceDecoration, EachSegmentsLeadersTakeTheSupportsStandingOnIt) {
    // The second segment is also 100 long, so the support at a quarter of it stands 25 from the
    // vertex. The one at (60, 3) is 3 units off the first segment.
    const double s = 100 / std::sqrt(2.0);
    const AcGePoint2d start(0, 0), vertex(100, 0), turn(100 + s, s), end(100, 2 * s);
    const AcGePoint2d onSecond = vertex + (turn - vertex) * 0.25;
    const AcGePoint2d onFirst(40, 0), beside(60, 3);
    // Laid on purpose in another order than that of the route, so that the chain has to sort out
    // the way along the segment by distance.
    for (const AcGePoint2d& at : {onSecond, onFirst, vertex, beside})
        ASSERT_NE(Create(slsuptest::Record(at.x, at.y)), nullptr);
    wl::plan::CTraceDecorator decorator = Decorator();
    decorator.SetFlags(wl::plan::decoration::kSegmentEnds | wl::plan::decoration::kSlidingSupports);
    ASSERT_TRUE(decorator.Decorate());
    std::vector<wl::plan::LeaderPair> expected;
    // The ends come first, then the supports as laid. The one at the vertex doubles an end and
    // gives a pair of no length, for which no dimension is drawn. The first segment keeps 0 to 40
    // and 40 to 100, the second 25 and 75, the third its whole length: five leaders.
    for (const std::vector<AcGePoint2d>& points : std::vector<std::vector<AcGePoint2d>>{
             {start, vertex, onFirst, vertex}, {vertex, turn, onSecond, vertex}, {turn, end}})
        for (const wl::plan::LeaderPair& pair : wl::plan::ChainByNearest(points))
            if (pair.from.distanceTo(pair.to) >= 1e-6) expected.push_back(pair);
    const Found found = Dimensions();
    // The loop takes both lists by one index, so their sizes must agree before it starts.
    ASSERT_EQ(found.aligned.size(), expected.size());
    for (std::size_t at = 0; at < expected.size(); ++at) {
        AcDbObjectPointer<AcDbAlignedDimension> dimension(found.aligned[at], AcDb::kForRead);
        SCOPED_TRACE(at);
        EXPECT_TRUE(dimension->xLine1Point().isEqualTo(
            AcGePoint3d(expected[at].from.x, expected[at].from.y, 0)));
        EXPECT_TRUE(dimension->xLine2Point().isEqualTo(
            AcGePoint3d(expected[at].to.x, expected[at].to.y, 0)));
    }
}

TEST_F(TraceDecoration, EzdxfReadsTheMarkedDimensionsWithTheirPointsAndPictures) {
    wl::plan::CTraceDecorator decorator = Decorator();
    decorator.SetFlags(wl::plan::decoration::kEverything);
    ASSERT_TRUE(decorator.Decorate());
    const std::string saved = (folder.Path() / "decorated.dxf").string();
    ASSERT_EQ(db->saveAs(platform::Utf8ToWide(saved).c_str()), Acad::eOk);
    // The drawing is read back by a separate DXF library. The script prints the dimension's type
    // without its flag bits, whether the mark is there, the two measured points, and the kinds of
    // entity in its picture, sorted so that their order does not matter.
    const kest::testing::ProgramResult read = kest::testing::RunProgram(
        {"/usr/bin/python3", "-c",
         "import sys, ezdxf\n"
         "doc = ezdxf.readfile(sys.argv[1])\n"
         "for d in doc.modelspace().query('DIMENSION'):\n"
         "    parts = sorted(e.dxftype() for e in d.get_geometry_block())\n"
         "    print(d.dimtype & 7, d.has_xdata('WL_TRACE_DECORATION'),\n"
         "          '%.3f,%.3f' % tuple(d.dxf.defpoint2)[:2], '%.3f,%.3f' % "
         "tuple(d.dxf.defpoint3)[:2],\n"
         "          ' '.join(parts))",
         saved},
        std::chrono::seconds(60));
    ASSERT_EQ(read.exitCode, 0) << read.errors;
    // Type 1 is an aligned dimension, 5 an angular one by three points. The note's points lie one
    // unit from the vertex (100, 0): back at (99, 0) and on at 45°, which is 0.707 in x and in y.
    EXPECT_EQ(read.output,
              "1 True 0.000,0.000 100.000,0.000 LINE LINE LINE TEXT\n"
              "1 True 100.000,0.000 170.711,70.711 LINE LINE LINE TEXT\n"
              "1 True 170.711,70.711 100.000,141.421 LINE LINE LINE TEXT\n"
              "5 True 99.000,0.000 100.707,0.707 ARC TEXT\n");
}

TEST_F(TraceDecoration, ASecondRunLeavesOneSetAndWithoutBitOneNoNote) {
    for (const int flags : {wl::plan::decoration::kEverything, wl::plan::decoration::kEverything,
                            wl::plan::decoration::kSegmentEnds}) {
        // A new decorator each time: it can know the earlier run's dimensions only by their mark
        // in the drawing, not from a list of its own.
        wl::plan::CTraceDecorator decorator = Decorator();
        decorator.SetFlags(flags);
        ASSERT_TRUE(decorator.Decorate());
    }
    const Found found = Dimensions();
    // Had the runs piled up, there would be nine leaders and two notes. The last run asked for the
    // segment ends alone, so the earlier notes are gone as well.
    EXPECT_EQ(found.aligned.size(), 3U);
    EXPECT_EQ(found.angular.size(), 0U);
    // The other way round: a run without leaders still erases those of the run before.
    wl::plan::CTraceDecorator notesOnly = Decorator();
    notesOnly.SetFlags(wl::plan::decoration::kAngleNotes);
    ASSERT_TRUE(notesOnly.Decorate());
    EXPECT_EQ(Dimensions().aligned.size(), 0U);
    EXPECT_EQ(Dimensions().angular.size(), 1U);
}

TEST_F(TraceDecoration, WhatAFailedRunDrewIsMarkedAndTheNextRunErasesIt) {
    wl::plan::CTraceDecorator failing = Decorator();
    failing.SetFlags(wl::plan::decoration::kEverything);
    // The steps of a run are called one by one, so that it can be made to fail between the leader
    // and the note.
    ASSERT_TRUE(failing.DrawLinearLeaders({{{0, 0}, {100, 0}}}));
    std::vector<wl::plan::AngleNote> notes;
    AcGePoint2dArray vertices;
    failing.CollectVertices(vertices);
    ASSERT_TRUE(failing.CollectAngleNotes(vertices, notes));
    {
        // Model space held open: the note cannot be added.
        AcDbObjectPointer<AcDbBlockTableRecord> held(db->modelSpaceId(), AcDb::kForWrite);
        // Adding the note needs model space open for write, which is refused while another pointer
        // holds it.
        EXPECT_FALSE(failing.DrawAngleNotes(notes));
    }
    // The leader drawn before the failure is the one thing created. It carries its mark already,
    // so the mark does not wait for the run to succeed.
    ASSERT_EQ(failing.GetCreated().length(), 1);
    EXPECT_TRUE(Marked(failing.GetCreated()[0]));
    wl::plan::CTraceDecorator next = Decorator();
    next.SetFlags(wl::plan::decoration::kSegmentEnds);
    ASSERT_TRUE(next.Decorate());
    EXPECT_TRUE(failing.GetCreated()[0].isErased());
    // These three are the next run's own; the leader left by the failed run would have made a
    // fourth.
    EXPECT_EQ(Dimensions().aligned.size(), 3U);
}

// Box 190 is the master and has no bit of its own. Clearing it leaves 0x01, the bit of box 189,
// which it does not govern. The boxes are set in the order given: clearing 192 takes 0x04 out of
// 63, and checking the master afterwards brings it back.
TEST_F(TraceDecoration, TheMasterBoxShowsTheKindsStateAndTheFlagsAreTheCheckedBoxes) {
    const struct {
        std::vector<std::pair<std::wstring, std::wstring>> boxes;
        int flags;
    } cases[] = {
        {{}, 63},
        {{{L"192", L"0"}}, 63 & ~0x04},
        {{{L"192", L"0"}, {L"190", L"1"}}, 63},
        {{{L"190", L"0"}}, 0x01},
        {{{L"190", L"0"}, {L"191", L"1"}}, 0x03},
        {{{L"189", L"0"}, {L"194", L"0"}, {L"195", L"0"}}, 0x02 | 0x04 | 0x10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        // The answer has to be queued before the dialog is shown, since the dialog takes it while
        // it is open.
        dialogtest::Queue({DialogAnswer(L"Оформить", c.boxes)});
        int flags = -1;
        ASSERT_TRUE(wl::plan::ShowTraceDecoratorDlg(flags));
        EXPECT_EQ(flags, c.flags);
    }
    // After a cancel the caller's value must be left alone. The -1 is no possible choice of boxes,
    // so any writing to it would show.
    dialogtest::Queue({DialogAnswer(L"Отмена", {})});
    int flags = -1;
    EXPECT_FALSE(wl::plan::ShowTraceDecoratorDlg(flags));
    EXPECT_EQ(flags, -1);
}

// The master box as the user sees it after a mixed choice and after each of its clicks.
class ShownMaster : public wl::plan::CTraceDecoratorDlg {
public:
    std::vector<UINT> seen;

protected:
    void OnOK() override {
        // Read before the base class handles OK, while the dialog's window and its boxes are still
        // there to be asked.
        seen.push_back(IsDlgButtonChecked(GetSafeHwnd(), 190));
        CTraceDecoratorDlg::OnOK();
    }
};

// Clearing 193 alone makes the master indeterminate, and setting the master to that state by hand
// keeps it so. Clearing the master from there leaves it unchecked, and putting 193 back makes it
// checked again.
TEST_F(TraceDecoration, AMixedChoiceLeavesTheMasterIndeterminateAndItsClickClearsThemAll) {
    const struct {
        std::vector<std::pair<std::wstring, std::wstring>> boxes;
        UINT master;
    } cases[] = {
        {{{L"193", L"0"}}, BST_INDETERMINATE},
        {{{L"193", L"0"}, {L"190", L"2"}}, BST_INDETERMINATE},
        {{{L"193", L"0"}, {L"190", L"0"}}, BST_UNCHECKED},
        {{{L"193", L"0"}, {L"193", L"1"}}, BST_CHECKED},
    };
    for (const auto& c : cases) {
        ShownMaster dialog;
        dialogtest::Queue({DialogAnswer(L"Оформить", c.boxes)});
        ASSERT_EQ(wl::plan::ShowPlanDialog(dialog), IDOK);
        // One entry shows that OK was handled exactly once; without it seen[0] would not exist.
        ASSERT_EQ(dialog.seen.size(), 1U);
        EXPECT_EQ(dialog.seen[0], c.master);
    }
    EXPECT_EQ(platform::Interaction::instance().ShownDialogs().back(), L"160");
}

}  // namespace
