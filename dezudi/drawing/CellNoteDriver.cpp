/*
 * Draws a note object as a KestMaskTNote with rows of text and a leader through a first, a middle
 * and a last point. Creation works out the middle and last points from the note's initial leader
 * and the object's direction, and stores them on both sides. Writing and reading then copy rows
 * and points between the two.
 */
#include <cmath>

#include "dezudi/drawing/CellObjectDrivers.h"
#include "dezudi/layout/objects/CellNote.h"
#include "notes/KestNotes/KestMaskTNote.h"
#include "platform/db/objects/ObjectPointer.h"

namespace {

// How far the middle point stands from the first along the note's own first leader segment.
constexpr double kLeaderLength = 11.59;

}  // namespace

bool CCellNoteDriver::Create() {
    auto& object = static_cast<CCellNote&>(*m_object);
    CString contents;
    for (std::size_t i = 0; i < object.GetTexts().size(); ++i) {
        if (i > 0) contents += KestMaskTNote::RowSeparator();
        contents += object.GetTexts()[i];
    }
    const AcGePoint2d first = object.GetBasePoint();
    auto* note = new KestMaskTNote(contents, first, false, false, AcDbObjectId::kNull, 2.5, 1);
    note->SetSimpleNote(true);
    note->SetAutoShelf(false);
    object.GetStyle().textOpt.ApplyOptions(note);
    const AcGeVector2d leader = note->GetMidPoint() - first;
    // The angle is brought into the range from 0 to 2 pi: a leader of (1,-1) gives -45 degrees,
    // which becomes 315.
    double angle = std::atan2(leader.y, leader.x);
    if (angle < 0.0) angle += 2.0 * std::acos(-1.0);
    AcGeVector2d along = object.GetDirX();
    along.normalize();
    // The leader turns with the object. For the direction (1,0) and 315 degrees, the middle point
    // lies about (8.2,-8.2) from the first, and the last point one unit beyond the middle along
    // (1,0).
    AcGeVector2d turned = along;
    turned.rotateBy(angle);
    const AcGePoint2d middle = first + turned * kLeaderLength;
    const AcGePoint2d last = middle + along;
    object.SetMidPoint(middle);
    object.SetLastPoint(last);
    note->SetMidPoint(middle);
    note->SetLastPoint(last);
    return AddEntity(note);
}

bool CCellNoteDriver::WriteGrafix() {
    auto& object = static_cast<CCellNote&>(*m_object);
    AcDbObjectPointer<KestMaskTNote> note(object.GetObjectId(), AcDb::kForWrite);
    if (note.openStatus() != Acad::eOk) return false;
    note->SetAutoShelf(false);
    const std::vector<CString>& rows = object.GetTexts();
    for (std::size_t i = 0; i < rows.size(); ++i)
        note->SetCellText(rows[i], static_cast<int>(i), 0, true);
    const AcGeVector2d shift = Shift();
    note->SetFirstPoint(object.GetBasePoint() + shift);
    note->SetMidPoint(object.GetMidPoint() + shift);
    note->SetLastPoint(object.GetLastPoint() + shift);
    // The points are taken back from the note, so the object holds what the entity has after the
    // shift.
    object.SetBasePoint(note->GetFirstPoint());
    object.SetMidPoint(note->GetMidPoint());
    object.SetLastPoint(note->GetLastPoint());
    return true;
}

bool CCellNoteDriver::ReadGrafix() {
    auto& object = static_cast<CCellNote&>(*m_object);
    AcDbObjectPointer<KestMaskTNote> note(object.GetObjectId(), AcDb::kForRead);
    if (note.openStatus() != Acad::eOk) return false;
    object.SetBasePoint(note->GetFirstPoint());
    object.SetMidPoint(note->GetMidPoint());
    object.SetLastPoint(note->GetLastPoint());
    // The number of rows read so far is the index of the next one, so reading stops at the first
    // row the note does not give.
    std::vector<CString> rows;
    CString row;
    while (note->GetCellText(row, static_cast<int>(rows.size()), 0)) rows.push_back(row);
    object.SetTexts(rows);
    return true;
}
