#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "notes/KestNotes/KestMaskTNote.h"
#include "profile/driver/GraphicKeys.h"
#include "profile/tests/driver/GraphicsFixture.h"

namespace {

using profiletest::ExpectNear;
using profiletest::HandleMark;
using profiletest::Vertices;

class NoteTest : public profiletest::FrameTest {
protected:
    NoteTest() : view(drawnView()) {}

    AcGePoint2d firstPoint() const {
        AcDbObjectPointer<KestMaskTNote> note(noteId, AcDb::kForRead);
        return note->GetFirstPoint();
    }

    AcGePoint2d midPoint() const {
        AcDbObjectPointer<KestMaskTNote> note(noteId, AcDb::kForRead);
        return note->GetMidPoint();
    }

    std::wstring contents() const {
        AcDbObjectPointer<KestMaskTNote> note(noteId, AcDb::kForRead);
        return note->text();
    }

    const profiletest::NoteClasses noteClasses;
    CProfView view;
    AcDbObjectId lineId;
    AcDbObjectId noteId;
    const AcGePoint2d point{1100, 2100};
};

struct AlignCase {
    int align;
    AcGePoint2d lineStart;
    AcGePoint2d lineEnd;
    AcGePoint2d first;
    AcGePoint2d mid;
};

TEST_F(NoteTest, TheAlignmentPutsTheLevelLineBeforeOrAfterThePointAndTheShelfAboveOrBelow) {
    // Level line 20 long, note offset 6.
    const AlignCase cases[] = {
        {0, {1080, 2100}, {1100, 2100}, {1100, 2100}, {1100, 2106}},
        {1, {1100, 2100}, {1120, 2100}, {1110, 2100}, {1110, 2106}},
        {2, {1080, 2100}, {1100, 2100}, {1100, 2100}, {1100, 2094}},
        {3, {1100, 2100}, {1120, 2100}, {1110, 2100}, {1110, 2094}},
        {5, {1080, 2100}, {1100, 2100}, {1100, 2100}, {1100, 2094}},
    };
    for (const AlignCase& align : cases) {
        ASSERT_TRUE(view.DrawNote(point, L"▼ 105.00", lineId, noteId,
                                  static_cast<ProfOpt::NoteAllign>(align.align)));
        const std::vector<AcGePoint2d> line = Vertices(lineId);
        ASSERT_EQ(line.size(), 2u);
        ExpectNear(line[0], align.lineStart);
        ExpectNear(line[1], align.lineEnd);
        ExpectNear(firstPoint(), align.first);
        ExpectNear(midPoint(), align.mid);
        EXPECT_EQ(HandleMark(lineId, profile_keys::kNote, true), noteId);
    }
}

TEST_F(NoteTest, ANoteAtAStationAndMarkIsDrawnAtItsProfilePoint) {
    ASSERT_TRUE(view.DrawNote(50.0, 105.0, L"▼", lineId, noteId, ProfOpt::NoteRightUp));
    ExpectNear(Vertices(lineId)[0], AcGePoint2d(1100, 2100));
}

TEST_F(NoteTest, MovingANoteToWhereItWasDrawnKeepsItThereOnEitherSide) {
    for (const ProfOpt::NoteAllign align : {ProfOpt::NoteLeftUp, ProfOpt::NoteRightDown}) {
        ASSERT_TRUE(view.DrawNote(point, L"▼ 105.00", lineId, noteId, align));
        const std::vector<AcGePoint2d> drawn = Vertices(lineId);
        const AcGePoint2d first = firstPoint();
        ASSERT_TRUE(view.MoveNote(point, L"", lineId));
        ExpectNear(Vertices(lineId)[0], drawn[0]);
        ExpectNear(Vertices(lineId)[1], drawn[1]);
        ExpectNear(firstPoint(), first);
        EXPECT_EQ(contents(), L"▼ 105.00");
    }
}

TEST_F(NoteTest, MovingATurnedNoteTurnsItBackAlongTheBaseLineAndReplacesItsText) {
    for (const ProfOpt::NoteAllign align : {ProfOpt::NoteLeftUp, ProfOpt::NoteRightUp}) {
        ASSERT_TRUE(view.DrawNote(point, L"▼ 105.00", lineId, noteId, align));
        const AcGeMatrix3d turn = AcGeMatrix3d::rotation(std::numbers::pi / 5, AcGeVector3d::kZAxis,
                                                         AcGePoint3d(1300, 2300, 0));
        {
            AcDbObjectPointer<AcDbPolyline> line(lineId, AcDb::kForWrite);
            AcDbObjectPointer<KestMaskTNote> note(noteId, AcDb::kForWrite);
            ASSERT_EQ(line.openStatus(), Acad::eOk);
            ASSERT_EQ(note.openStatus(), Acad::eOk);
            line->transformBy(turn);
            note->transformBy(turn);
        }
        const AcGePoint2d target(1200, 2150);
        ASSERT_TRUE(view.MoveNote(target, L"▼ 106.00", lineId));
        const std::vector<AcGePoint2d> line = Vertices(lineId);
        const bool right = align == ProfOpt::NoteRightUp;
        ExpectNear(line[0], right ? target : AcGePoint2d(1180, 2150));
        ExpectNear(line[1], right ? AcGePoint2d(1220, 2150) : target);
        ExpectNear(firstPoint(), right ? AcGePoint2d(1210, 2150) : target);
        EXPECT_EQ(contents(), L"▼ 106.00");
    }
}

TEST_F(NoteTest, DeletingANoteTakesItsLevelLine) {
    ASSERT_TRUE(view.DrawNote(point, L"▼", lineId, noteId, ProfOpt::NoteLeftUp));
    AcDbObjectId line = lineId;
    view.DeleteNote(line);
    EXPECT_TRUE(lineId.isErased());
    EXPECT_TRUE(noteId.isErased());
    EXPECT_FALSE(view.MoveNote(point, L"", lineId));
}

}  // namespace
