/*
 * Checks the depth numbers, depth leaders, mark notes and ordinates drawn on a profile frame.
 * Depths come from pipe traces handed out by a registered source, so a test sets the traces, draws
 * through CProfBuilder and then reads the entities back. What is drawn is tied together by links
 * kept on an owner line or on the leader. Drawing again with the same ids updates the existing
 * entities, or replaces a leader when a part of it has been erased.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/entities/Polyline.h"
#include "platform/db/entities/Text.h"
#include "platform/db/objects/ObjectPointer.h"
#include "plinth/xdata/EntityMarks.h"
#include "warmline/profile-objects/frame/ProfileLinks.h"
#include "warmline/profile-objects/notes/PipeDepths.h"
#include "warmline/profile-objects/notes/ProfBuilder.h"
#include "warmline/profile-objects/notes/ProfileTraces.h"
#include "warmline/profile-objects/tests/ProfileDrawing.h"
#include "warmline/session/tests/ScopedOption.h"

namespace {

using wl::CHeatMainSegment;
using wl::profile::CProfBuilder;
using wl::profile::kNoPipe;

// A trace from station a at mark ya to station b at mark yb; the two ends may come in either
// order.
CHeatMainSegment Trace(double a, double ya, double b, double yb) {
    CHeatMainSegment segment;
    segment.GetProfStart4M() = kest::geometry::CPoint2d(a, ya);
    segment.GetProfEnd4M() = kest::geometry::CPoint2d(b, yb);
    return segment;
}

// A depth is the ground mark less the pipe's mark at the station, taken apart for the left and
// right sides. With traces at 108 and 106 under ground at 110 the depths are 2 and 4, and 4 is
// kept. A trace that starts at the station covers only the side it runs to, a vertical one covers
// neither, and a pipe above the ground gives a negative depth.
TEST(PipeDepths, EachSideTakesTheDeepestPipeCoveringIt) {
    struct Case {
        const char* name;
        std::vector<CHeatMainSegment> traces;
        double left;
        double right;
    };
    // The ground stands at 110 at station 50.
    const std::vector<Case> cases = {
        {"right only", {Trace(50, 108, 150, 107)}, kNoPipe, 2.0},
        {"through", {Trace(0, 108, 100, 108)}, 2.0, 2.0},
        {"overlapping", {Trace(0, 108, 100, 108), Trace(40, 106, 60, 106)}, 4.0, 4.0},
        {"vertical only", {Trace(50, 108, 50, 100)}, kNoPipe, kNoPipe},
        {"reversed", {Trace(100, 109, 0, 109)}, 1.0, 1.0},
        {"above ground", {Trace(0, 111, 100, 111)}, -1.0, -1.0},
        {"none", {}, kNoPipe, kNoPipe},
    };
    for (const Case& test : cases) {
        // Both sides start as having no pipe in each case, so no result carries over from the case
        // before.
        double left = kNoPipe, right = kNoPipe;
        wl::profile::PipeDepthsAt(test.traces, 50.0, 110.0, left, right);
        EXPECT_NEAR(left, test.left, 1e-9) << test.name;
        EXPECT_NEAR(right, test.right, 1e-9) << test.name;
    }
}

// Hands out whatever traces the test has put in, whichever object is asked about. An empty list is
// reported as false, so a test can tell "no traces at all" from "traces, but none at this
// station".
class FixedTraces : public wl::profile::IProfileTraceSource {
public:
    bool GetProfileTraces(CKestObject*, std::vector<CHeatMainSegment>& segments) override {
        segments = traces;
        return !segments.empty();
    }
    std::vector<CHeatMainSegment> traces;
};

// A drawn frame with its ground mark at station 50, a trace source the test controls, and a line
// to carry links. Tests check the frame for null first, because Info() goes through it.
class NotesOnProfile : public proftest::ProfileDrawing {
protected:
    // The base class has opened the drawing by the time Draw() runs. The source is registered in
    // the body, when the members are already built.
    NotesOnProfile() : frame(Draw()) {
        wl::profile::SetProfileTraceSource(&source);
        if (frame != nullptr) {
            // The ground mark is read from the profile itself, so tests place pipes relative to it
            // and expect exact depths. It stays 0 when no frame was drawn.
            AcGePoint2d ground;
            Info().GetProfEarthPoint(50.0, ground);
            groundMark = Info().GetProfMark(ground);
        }
    }
    // The registered source is a member of this fixture, so it's unregistered before the members
    // are destroyed.
    ~NotesOnProfile() override { wl::profile::SetProfileTraceSource(nullptr); }

    const CProfInfo& Info() const { return frame->GetProfView()->GetProfInfo(); }

    // An id that can't be opened as a text gives an empty string, which lets a case expect L"" for
    // a number that isn't drawn.
    static CString TextOf(const AcDbObjectId& id) {
        AcDbObjectPointer<AcDbText> text(id, AcDb::kForRead);
        return text.openStatus() == Acad::eOk ? CString(text->textStringConst()) : CString();
    }
    // Needs the id of an existing text. It gives the alignment point, which the expected positions
    // are compared with.
    static AcGePoint2d PointOf(const AcDbObjectId& id) {
        AcDbObjectPointer<AcDbText> text(id, AcDb::kForRead);
        return AcGePoint2d(text->alignmentPoint().x, text->alignmentPoint().y);
    }

    // The options stand before the frame because members are built in declaration order: they are
    // set before Draw() runs. Two decimals give texts such as "1,50", and 0.6 is the upward offset
    // used in the expected positions.
    wltest::ScopedOption<int> depthPrecision{L"profile_opt", L"depth-precision", 2};
    wltest::ScopedOption<int> markPrecision{L"profile_opt", L"mark-precision", 2};
    wltest::ScopedOption<double> offset{L"profile_opt", L"well-pipe-depth-offset", 0.6};
    FixedTraces source;
    wl::profile::CProfObject* frame;
    double groundMark = 0.0;
    AcDbObjectId owner = AddLine(0, 0, 1, 1);
};

TEST_F(NotesOnProfile, DepthNumbersStandBesideTheCentreOrOnIt) {
    ASSERT_NE(frame, nullptr);
    // The sideways shift of a number that stands beside the centre: 2.5 * 0.5 + 0.5 = 1.75 drawing
    // units along the base line.
    const double h = 2.5 * 0.5 + 0.5;
    const AcGePoint2d centre = Info().GetProfilePoint(50.0, 100.0);
    const AcGeVector2d up = Info().GetOrdinateVec() * 0.6;
    const AcGeVector2d side = Info().GetBaseLineVec() * h;
    // A pipe 1.5 below the ground at station 50, shown as "1,50".
    const double mark = groundMark - 1.5;
    struct Case {
        const char* name;
        std::vector<CHeatMainSegment> traces;
        CString left;
        CString right;
        AcGePoint2d rightAt;
    };
    // With a pipe only on the right, the number is shifted by 1.75 to the side and 0.6 up. With
    // equal depths on both sides it stands on the centre, moved only up. A pipe 0.25 above the
    // ground is written as "0,25", without a minus sign.
    const std::vector<Case> cases = {
        {"right only", {Trace(50, mark, 150, mark)}, L"", L"1,50", centre + side + up},
        {"equal", {Trace(0, mark, 100, mark)}, L"1,50", L"1,50", centre + up},
        {"above ground",
         {Trace(0, groundMark + 0.25, 100, groundMark + 0.25)},
         L"0,25",
         L"0,25",
         centre + up},
    };
    for (const Case& test : cases) {
        source.traces = test.traces;
        // New ids for each case, while the owner is shared and still carries the links of the case
        // before.
        AcDbObjectId left, right;
        ASSERT_TRUE(CProfBuilder(frame).DrawDepthTexts({50.0, 100.0}, owner, left, right))
            << test.name;
        EXPECT_EQ(TextOf(left), test.left) << test.name;
        EXPECT_EQ(left.isNull(), test.left.IsEmpty()) << test.name;
        EXPECT_EQ(TextOf(right), test.right) << test.name;
        EXPECT_NEAR(PointOf(right).x, test.rightAt.x, 1e-9) << test.name;
        EXPECT_NEAR(PointOf(right).y, test.rightAt.y, 1e-9) << test.name;
        AcDbObjectId linkedLeft, linkedRight;
        wl::profile::GetLinkedDepthIds(owner, linkedLeft, linkedRight);
        // The link on the owner has to follow the latest drawing, not an earlier case's text.
        EXPECT_EQ(linkedRight, right) << test.name;
    }
}

TEST_F(NotesOnProfile, WithoutPipesTheDepthNumbersGoAndTheirIdsAreCleared) {
    ASSERT_NE(frame, nullptr);
    source.traces = {Trace(0, groundMark - 1.0, 100, groundMark - 1.0)};
    AcDbObjectId left, right;
    ASSERT_TRUE(CProfBuilder(frame).DrawDepthTexts({50.0, 100.0}, owner, left, right));
    // Copies are kept because the second call clears the ids passed to it, and the erased texts
    // still have to be looked at.
    const AcDbObjectId shownLeft = left, shownRight = right;
    // A trace far away: none covers the station.
    source.traces = {Trace(200, groundMark - 1.0, 250, groundMark - 1.0)};
    // Having nothing to show still counts as success here, unlike DrawDepthNote, which returns
    // false without a pipe.
    ASSERT_TRUE(CProfBuilder(frame).DrawDepthTexts({50.0, 100.0}, owner, left, right));
    EXPECT_TRUE(left.isNull());
    EXPECT_TRUE(right.isNull());
    EXPECT_TRUE(shownLeft.isErased());
    EXPECT_TRUE(shownRight.isErased());
}

// Covers both ways of having no pipe: a trace that misses station 50, and a source that has no
// traces. The entity count shows that nothing is left behind in model space.
TEST_F(NotesOnProfile, WithoutPipesNoDepthLeaderIsDrawn) {
    ASSERT_NE(frame, nullptr);
    source.traces = {Trace(200, groundMark - 1.0, 250, groundMark - 1.0)};
    const int before = EntitiesInModelSpace();
    AcDbObjectId leader;
    EXPECT_FALSE(CProfBuilder(frame).DrawDepthNote(Info().GetProfilePoint(50.0, 100.0), leader));
    EXPECT_TRUE(leader.isNull());
    EXPECT_EQ(EntitiesInModelSpace(), before);
    source.traces.clear();
    EXPECT_FALSE(CProfBuilder(frame).DrawDepthNote(Info().GetProfilePoint(50.0, 100.0), leader));
    EXPECT_EQ(EntitiesInModelSpace(), before);
}

// Only the station of the given point matters for the leader: the point is at mark 100, yet the
// line starts at the pipe's mark, 1.2 below the ground.
TEST_F(NotesOnProfile, ADepthLeaderRunsFromThePipeToTheGroundWithItsStation) {
    ASSERT_NE(frame, nullptr);
    source.traces = {Trace(0, groundMark - 1.2, 100, groundMark - 1.2)};
    AcDbObjectId leader;
    ASSERT_TRUE(CProfBuilder(frame).DrawDepthNote(Info().GetProfilePoint(50.0, 100.0), leader));
    AcGePoint2d pipe, ground;
    {
        // The block closes the polyline before the leader is drawn again. Vertex 0 is at the pipe
        // and vertex 1 at the ground.
        AcDbObjectPointer<AcDbPolyline> line(leader, AcDb::kForRead);
        ASSERT_EQ(line->numVerts(), 2u);
        line->getPointAt(0, pipe);
        line->getPointAt(1, ground);
    }
    const AcGePoint2d expectedPipe = Info().GetProfilePoint(50.0, groundMark - 1.2);
    EXPECT_NEAR(pipe.distanceTo(expectedPipe), 0.0, 1e-6);
    EXPECT_NEAR(ground.distanceTo(Info().GetProfilePoint(50.0, groundMark)), 0.0, 1e-6);
    AcDbObjectId text;
    ASSERT_EQ(wl::profile::GetXDataLinkedId(leader, L"DEPTH_TEXT", text), Acad::eOk);
    EXPECT_EQ(TextOf(text), L"1,20");
    // The leader also keeps its station, as text with six decimals and a comma.
    CString station;
    EXPECT_TRUE(utlXData::checkEntity(leader, L"ORDINATE", station));
    EXPECT_EQ(station, L"50,000000");
    // Drawn again with the pipe deeper: the same leader moves.
    source.traces = {Trace(0, groundMark - 2.0, 100, groundMark - 2.0)};
    const AcDbObjectId first = leader;
    ASSERT_TRUE(CProfBuilder(frame).DrawDepthNote(Info().GetProfilePoint(50.0, 100.0), leader));
    EXPECT_EQ(leader, first);
    // The text id was read before the second drawing, so the same text entity now shows the new
    // depth.
    EXPECT_EQ(TextOf(text), L"2,00");
}

// A leader without its text isn't repaired: the next drawing erases it and returns a new one under
// another id.
TEST_F(NotesOnProfile, ALeaderWhoseTextIsGoneIsErasedBeforeTheNextIsDrawn) {
    ASSERT_NE(frame, nullptr);
    source.traces = {Trace(0, groundMark - 1.2, 100, groundMark - 1.2)};
    AcDbObjectId leader;
    ASSERT_TRUE(CProfBuilder(frame).DrawDepthNote(Info().GetProfilePoint(50.0, 100.0), leader));
    AcDbObjectId text;
    wl::profile::GetXDataLinkedId(leader, L"DEPTH_TEXT", text);
    {
        // Opened for write inside a block, so that the text is closed before the leader is drawn
        // again.
        AcDbObjectPointer<AcDbText> label(text, AcDb::kForWrite);
        ASSERT_EQ(label->erase(), Acad::eOk);
    }
    const AcDbObjectId old = leader;
    ASSERT_TRUE(CProfBuilder(frame).DrawDepthNote(Info().GetProfilePoint(50.0, 100.0), leader));
    EXPECT_NE(leader, old);
    EXPECT_TRUE(old.isErased());
    EXPECT_FALSE(leader.isErased());
}

// The text id given back is the one a read of the leader's link finds, however it was drawn.
TEST_F(NotesOnProfile, ADrawnDepthNoteGivesTheTextItsLeaderLinks) {
    ASSERT_NE(frame, nullptr);
    const AcGePoint2d point = Info().GetProfilePoint(50.0, 100.0);
    // Reads the link afresh on each call, giving a null id or the linked text to compare with the
    // one handed back.
    const auto linkedText = [](const AcDbObjectId& leader) {
        AcDbObjectId text;
        wl::profile::GetXDataLinkedId(leader, L"DEPTH_TEXT", text);
        return text;
    };
    source.traces = {Trace(0, groundMark - 1.2, 100, groundMark - 1.2)};
    AcDbObjectId leader, given;
    ASSERT_TRUE(CProfBuilder(frame).DrawDepthNote(point, leader, given));
    EXPECT_FALSE(given.isNull());
    EXPECT_EQ(given, linkedText(leader));
    // Moved: the same text.
    source.traces = {Trace(0, groundMark - 2.0, 100, groundMark - 2.0)};
    const AcDbObjectId first = given;
    // Cleared first, so that finding the old id again proves the call filled it in for a moved
    // leader too.
    given = AcDbObjectId::kNull;
    ASSERT_TRUE(CProfBuilder(frame).DrawDepthNote(point, leader, given));
    EXPECT_EQ(given, first);
    EXPECT_EQ(TextOf(given), L"2,00");
    // Its text erased: a new leader and text, the new one given.
    {
        AcDbObjectPointer<AcDbText> label(given, AcDb::kForWrite);
        ASSERT_EQ(label->erase(), Acad::eOk);
    }
    ASSERT_TRUE(CProfBuilder(frame).DrawDepthNote(point, leader, given));
    // The leader now passed in has lost its text, so the new text must differ from the erased one
    // and be the one linked from the new leader.
    EXPECT_NE(given, first);
    EXPECT_FALSE(given.isErased());
    EXPECT_EQ(given, linkedText(leader));
    // No pipe: false, and the caller reads the link itself.
    source.traces.clear();
    EXPECT_FALSE(CProfBuilder(frame).DrawDepthNote(point, leader, given));
}

// The owner keeps the id of the note's line under NOTE_LINE. When that line has been erased,
// drawing again makes a new one and the link must point to it, not to the erased line.
TEST_F(NotesOnProfile, AMarkNoteIsLinkedAndDrawnAgainWhenItsLeaderIsGone) {
    ASSERT_NE(frame, nullptr);
    const AcGePoint2d point = Info().GetProfilePoint(120.0, 106.0);
    AcDbObjectId line, note;
    ASSERT_TRUE(CProfBuilder(frame).DrawMarkNote(point, owner, line, note));
    AcDbObjectId linked;
    ASSERT_EQ(wl::profile::GetXDataLinkedId(owner, L"NOTE_LINE", linked), Acad::eOk);
    EXPECT_EQ(linked, line);
    {
        AcDbObjectPointer<AcDbEntity> leader(line, AcDb::kForWrite);
        ASSERT_EQ(leader->erase(), Acad::eOk);
    }
    // Kept because the next call overwrites the line's id.
    const AcDbObjectId old = line;
    ASSERT_TRUE(CProfBuilder(frame).DrawMarkNote(point, owner, line, note));
    EXPECT_NE(line, old);
    ASSERT_EQ(wl::profile::GetXDataLinkedId(owner, L"NOTE_LINE", linked), Acad::eOk);
    EXPECT_EQ(linked, line);
}

// The first call makes the ordinate and links it to the owner. The second, given the same owner
// and ids, moves it from station 80 to 90 under the same id.
TEST_F(NotesOnProfile, AnOrdinateIsLinkedToItsOwnerAndMovedAfterwards) {
    ASSERT_NE(frame, nullptr);
    AcDbObjectId ordinate, text;
    ASSERT_TRUE(CProfBuilder(frame).DrawOrdinate({80.0, 105.0}, L"ПК0+80", CPolyOptItem(),
                                                 CMTextOptItem(), owner, ordinate, text));
    AcDbObjectId linked;
    ASSERT_EQ(wl::profile::GetLinkedOrdinateId(owner, linked), Acad::eOk);
    EXPECT_EQ(linked, ordinate);
    const AcDbObjectId first = ordinate;
    ASSERT_TRUE(CProfBuilder(frame).DrawOrdinate({90.0, 105.0}, L"ПК0+90", CPolyOptItem(),
                                                 CMTextOptItem(), owner, ordinate, text));
    EXPECT_EQ(ordinate, first);
    // A builder without a frame reports failure, even when the ids passed in are those of an
    // ordinate already drawn.
    EXPECT_FALSE(CProfBuilder(nullptr).DrawOrdinate({90.0, 105.0}, L"", CPolyOptItem(),
                                                    CMTextOptItem(), owner, ordinate, text));
}

}  // namespace
