// The view's entry points to the driver's annotation helpers, with itself as the profile.

#include "plinth/common/PointTransforms.h"
#include "profile/driver/ProfDriver.h"

// The view is const and stays as it is: results come back through the id references. Both ids are
// non-const because drawing makes two graphics, the ordinate line and its text.
bool CProfView::DrawOrdinate(const AcGePoint2d& pt, const CString& text,
                             const CPolyOptItem& lineOpt, const CMTextOptItem& textOpt,
                             AcDbObjectId& ordinateId, AcDbObjectId& textId) const {
    return CProfDriver::DrawOrdinate(*this, pt, text, lineOpt, textOpt, ordinateId, textId);
}

// The point is turned from user into world coordinates once, here, and then goes to the
// world-point overload. A caller that already holds a world point must use that overload directly,
// or the point would be transformed twice.
bool CProfView::DrawOrdinateUcs(const AcGePoint2d& pt, const CString& text,
                                const CPolyOptItem& lineOpt, const CMTextOptItem& textOpt,
                                AcDbObjectId& ordinateId, AcDbObjectId& textId) const {
    return DrawOrdinate(cmnCommonFuncs::ucsToWcs(pt), text, lineOpt, textOpt, ordinateId, textId);
}

// Takes the block reference as it is. No point is worked out or converted here, so there is no
// user-coordinate twin.
bool CProfView::DrawOrdinate(const AcDbBlockReference* ref, const CString& text,
                             const CPolyOptItem& lineOpt, const CMTextOptItem& textOpt,
                             AcDbObjectId& ordinateId, AcDbObjectId& textId) const {
    return CProfDriver::DrawOrdinate(*this, ref, text, lineOpt, textOpt, ordinateId, textId);
}

// Here the ordinate id is const: the ordinate is addressed by the id that drawing it gave, and the
// caller's id cannot change.
bool CProfView::MoveOrdinate(const AcGePoint2d& pt, const CString& text,
                             const AcDbObjectId& ordinateId) const {
    return CProfDriver::MoveOrdinate(*this, pt, text, ordinateId);
}

bool CProfView::MoveOrdinateUcs(const AcGePoint2d& pt, const CString& text,
                                const AcDbObjectId& ordinateId) const {
    return MoveOrdinate(cmnCommonFuncs::ucsToWcs(pt), text, ordinateId);
}

// No view is handed on, so the answer rests on the ordinate's id alone, whichever view asks.
bool CProfView::GetOrdinateText(const AcDbObjectId& ordinateId, CString& text) const {
    return CProfDriver::GetOrdinateText(ordinateId, text);
}

void CProfView::DeleteOrdinate(AcDbObjectId& ordinateId) const {
    CProfDriver::DeleteOrdinate(ordinateId);
}

bool CProfView::DrawNote(const AcGePoint2d& pt, const CString& text, AcDbObjectId& lineId,
                         AcDbObjectId& noteId, ProfOpt::NoteAllign align) const {
    return CProfDriver::DrawNote(*this, pt, text, lineId, noteId, align);
}

bool CProfView::DrawNoteUcs(const AcGePoint2d& pt, const CString& text, AcDbObjectId& lineId,
                            AcDbObjectId& noteId, ProfOpt::NoteAllign align) const {
    return DrawNote(cmnCommonFuncs::ucsToWcs(pt), text, lineId, noteId, align);
}

// Distance and mark are profile values. profInfo turns them into a drawing point, so it must
// already describe this frame when the call is made; the result then takes the same path as a
// world point.
bool CProfView::DrawNote(const double& dist, const double& mark, const CString& text,
                         AcDbObjectId& lineId, AcDbObjectId& noteId,
                         ProfOpt::NoteAllign align) const {
    return DrawNote(profInfo.GetProfilePoint(dist, mark), text, lineId, noteId, align);
}

bool CProfView::MoveNote(const AcGePoint2d& pt, const CString& text, AcDbObjectId& lineId) const {
    return CProfDriver::MoveNote(*this, pt, text, lineId);
}

void CProfView::DeleteNote(AcDbObjectId& lineId) const { CProfDriver::DeleteNote(lineId); }

// Stations are passed on in the order given, with no sorting or range check at this level.
bool CProfView::DrawDimLine(const double& station1, const double& station2,
                            AcDbObjectId& dimId) const {
    return CProfDriver::DrawDimLine(*this, station1, station2, dimId);
}

// Unlike the note drawn by distance and mark, station and level are not converted here but reach
// the driver as profile values.
bool CProfView::CreateBlockRef(const CString& templatePath, const CString& blockName,
                               const double& station, const double& level,
                               AcDbObjectId& blockId) const {
    return CProfDriver::CreateBlockRef(*this, templatePath, blockName, station, level, blockId);
}
