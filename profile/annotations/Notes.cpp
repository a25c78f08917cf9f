// Level notes: a short level line along the base line and a masked note pointing at it,
// tied to the line by a mark that holds the note's handle.

#include <memory>

#include "notes/KestNotes/KestMaskTNote.h"
#include "platform/db/objects/ObjectPointer.h"
#include "plinth/database/SpaceEntities.h"
#include "plinth/xdata/EntityMarks.h"
#include "profile/annotations/EraseEntity.h"
#include "profile/driver/GraphicKeys.h"
#include "profile/driver/ProfDriver.h"

namespace {

bool IsRight(ProfOpt::NoteAllign align) {
    return align == ProfOpt::NoteRightUp || align == ProfOpt::NoteRightDown;
}

bool IsUp(ProfOpt::NoteAllign align) {
    return align == ProfOpt::NoteLeftUp || align == ProfOpt::NoteRightUp;
}

AcGePoint3d At(const AcGePoint2d& point) { return AcGePoint3d(point.x, point.y, 0.0); }

}  // namespace

// Adds the level line first and the note second, then marks the line with the note's handle.
// MoveNote and DeleteNote start from the line and find the note by it.
bool CProfDriver::DrawNote(const CProfView& view, const AcGePoint2d& point, const CString& text,
                           AcDbObjectId& lineId, AcDbObjectId& noteId, ProfOpt::NoteAllign align) {
    const ProfOpt& opt = view.GetProfOpt();
    const AcGeVector2d b = view.GetProfInfo().GetBaseLineVec();
    const AcGeVector2d o = view.GetProfInfo().GetOrdinateVec();
    const bool right = IsRight(align);
    // The line runs in the base-line direction for both sides, and only the end that meets the
    // point differs. With b = (1, 0), noteLine 10 and the point (100, 50), a right line runs from
    // x 100 to 110 and a left one from 90 to 100.
    const AcGePoint2d start = right ? point : point - b * opt.noteLine;
    const AcGePoint2d end = right ? point + b * opt.noteLine : point;
    auto line = std::make_unique<AcDbPolyline>();
    line->addVertexAt(0, start, 0.0, -1.0, -1.0);
    line->addVertexAt(1, end, 0.0, -1.0, -1.0);
    opt.noteLineOpt.ApplyOptions(line.get());
    if (cmnAcadDB::addToModelSpace(line.get(), lineId) != Acad::eOk) return false;
    line.release();
    // For a left note the end is the point itself, so the base stays there; for a right note it is
    // the middle of the line, (105, 50) in the example above.
    const AcGePoint2d base = point + (end - point) / 2.0;
    const AcGePoint2d mid = IsUp(align) ? base + o * opt.noteOffset : base - o * opt.noteOffset;
    // One base-line vector away from the middle point, outward on the note's side, so the last leg
    // runs parallel to the base line.
    const AcGePoint2d last = right ? mid + b : mid - b;
    auto note =
        std::make_unique<KestMaskTNote>(text, base, false, false, AcDbObjectId::kNull, 2.5, 1);
    note->SetDrawBorder(false);
    note->SetDrawArrow(true);
    note->SetArrowLength(opt.noteArrow);
    note->SetMidPoint(mid);
    opt.noteTextOpt.ApplyOptions(note.get());
    note->setTextHeight(opt.noteTextOpt.height);
    note->SetLastPoint(last);
    note->SetSimpleNote(true);
    if (cmnAcadDB::addToModelSpace(note.get(), noteId) != Acad::eOk) return false;
    note.release();
    // The handle exists only once the note is in the database, so the mark comes last.
    utlXData::markEntityEx(lineId, profile_keys::kNote, noteId.handle());
    return true;
}

// Turns the line and the note to the present base line, then shifts them to the new point. Both
// entities are opened and both vertices read before the first change, so the early returns leave
// the drawing as it was.
bool CProfDriver::MoveNote(const CProfView& view, const AcGePoint2d& point, const CString& text,
                           const AcDbObjectId& lineId) {
    AcDbObjectId noteId;
    LoadNoteByLine(lineId, noteId);
    if (noteId.isNull()) return false;
    AcDbObjectPointer<AcDbPolyline> line(lineId, AcDb::kForWrite);
    if (line.openStatus() != Acad::eOk) return false;
    AcDbObjectPointer<KestMaskTNote> note(noteId, AcDb::kForWrite);
    if (note.openStatus() != Acad::eOk) return false;
    AcGePoint3d start;
    AcGePoint3d end;
    if (line->getPointAt(0, start) != Acad::eOk || line->getPointAt(1, end) != Acad::eOk)
        return false;
    const AcGeVector2d b = view.GetProfInfo().GetBaseLineVec();
    // The angle is measured about the z axis from the line's direction to the base line. Line and
    // note take the same rotation about the line's start, which keeps their positions relative to
    // each other.
    const double turn = (end - start).angleTo(AcGeVector3d(b.x, b.y, 0.0), AcGeVector3d::kZAxis);
    const AcGeMatrix3d rotation = AcGeMatrix3d::rotation(turn, AcGeVector3d::kZAxis, start);
    line->transformBy(rotation);
    note->transformBy(rotation);
    // The rotation moved the end, so it is read again; the start was the pivot and still holds.
    line->getPointAt(1, end);
    // A left note points at the end of its level line, a right one at its middle: the end
    // the note points nearer to is the one the note was drawn at.
    const AcGePoint2d first = note->GetFirstPoint();
    const AcGePoint2d lineEnd(end.x, end.y);
    const AcGePoint2d lineStart(start.x, start.y);
    const bool left =
        first.distanceTo(lineEnd) < first.distanceTo(lineStart + (lineEnd - lineStart) / 2.0);
    // Puts back the fixed end from DrawNote: the end of a left line or the start of a right one
    // lands on the point.
    const AcGeMatrix3d shift =
        AcGeMatrix3d::translation(At(point) - (left ? AcGePoint3d(end.x, end.y, 0.0) : start));
    line->transformBy(shift);
    note->transformBy(shift);
    // Empty text keeps the note's present contents.
    if (!text.IsEmpty()) note->setContents(text.GetString());
    return true;
}

// The note is looked up before the line is erased, because the mark that leads to it sits on the
// line. If none is found, its id stays null and EraseAs skips it.
void CProfDriver::DeleteNote(const AcDbObjectId& lineId) {
    AcDbObjectId noteId;
    LoadNoteByLine(lineId, noteId);
    profile_annotations::EraseAs<AcDbPolyline>(lineId);
    profile_annotations::EraseAs<KestMaskTNote>(noteId);
}
