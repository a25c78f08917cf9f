// Ordinates: a thin line from the profile's base line up to a point, an optional fat foot
// and a text along the line, tied to the line by marks that hold their handles.

#include <memory>

#include "platform/db/entities/MText.h"
#include "platform/db/objects/ObjectPointer.h"
#include "plinth/database/SpaceEntities.h"
#include "plinth/entities/MovedOnly.h"
#include "plinth/xdata/EntityMarks.h"
#include "profile/annotations/EraseEntity.h"
#include "profile/driver/GraphicKeys.h"
#include "profile/driver/ProfDriver.h"

namespace {

AcGePoint3d At(const AcGePoint2d& point) { return AcGePoint3d(point.x, point.y, 0.0); }

// The text runs in this direction, so its width is a length up the ordinate.
AcGeVector3d Along(const CProfView& view) {
    const AcGeVector2d o = view.GetProfInfo().GetOrdinateVec();
    return AcGeVector3d(o.x, o.y, 0.0);
}

// The default text point: one ordinate vector above the foot and one base-line vector back.
AcGePoint2d TextPoint(const CProfView& view, const AcGePoint2d& foot) {
    const CProfInfo& info = view.GetProfInfo();
    return foot + info.GetOrdinateVec() - info.GetBaseLineVec();
}

// Where the text, running up the ordinate from its foot, stands: at its point, unless its
// attachment would leave part of a long text under the base line, in the cellar; then lifted
// so that it starts on the base line.
Acad::ErrorStatus PlaceOrdinateText(const CProfView& view, AcDbMText& label,
                                    const AcGePoint2d& textPoint, const AcGePoint2d& foot) {
    if (const Acad::ErrorStatus es = label.setDirection(Along(view)); es != Acad::eOk) return es;
    // Made a unit vector so that the dot product below is a distance in drawing units.
    const AcGeVector2d up = view.GetProfInfo().GetOrdinateVec().normal();
    // Of the attachment's column, left, centre or right: how much of the text lies before it.
    const int column = (static_cast<int>(label.attachment()) - 1) % 3;
    // For a width of 40, a left attachment gives column 0 and nothing before the point, a centre
    // one 20 and a right one 40.
    const double before = label.actualWidth() * column / 2.0;
    const double room = (textPoint - foot).dotProduct(up);
    // With 20 of the text before a point only 5 above the foot, the point is lifted by 15 and the
    // text starts level with the foot.
    const AcGePoint2d at = before > room ? textPoint + up * (before - room) : textPoint;
    return label.setLocation(At(at));
}

// Empty text counts as success: no label is made and textId keeps its value.
bool CreateOrdinateText(const CProfView& view, const AcGePoint2d& textPoint,
                        const AcGePoint2d& foot, const CString& text, const CMTextOptItem& textOpt,
                        AcDbObjectId& textId, const AcDbObjectId& ordinateId) {
    if (text.IsEmpty()) return true;
    auto label = std::make_unique<AcDbMText>();
    // Height, contents and options must be set before placing, since PlaceOrdinateText depends on
    // the measured width and the attachment.
    label->setTextHeight(textOpt.height);
    label->setContents(text.GetString());
    textOpt.ApplyOptions(label.get());
    if (PlaceOrdinateText(view, *label, textPoint, foot) != Acad::eOk) return false;
    if (cmnAcadDB::addToModelSpace(label.get(), textId) != Acad::eOk) return false;
    label.release();
    // The mark goes on the ordinate line, from which moving and deleting start.
    utlXData::markEntityEx(ordinateId, profile_keys::kText, textId.handle());
    return true;
}

// Gives null when either vertex is refused, so callers must check before using the line.
std::unique_ptr<AcDbPolyline> TwoPointLine(const AcGePoint2d& from, const AcGePoint2d& to) {
    auto line = std::make_unique<AcDbPolyline>();
    if (line->addVertexAt(0, from, 0.0, -1.0, -1.0) != Acad::eOk ||
        line->addVertexAt(1, to, 0.0, -1.0, -1.0) != Acad::eOk)
        return nullptr;
    return line;
}

}  // namespace

// Builds the group from the line outward: the thin line comes first because the fat foot and the
// text are tied to it by marks and need its id. A point outside the profile is refused before
// anything is drawn.
bool CProfDriver::DrawOrdinate(const CProfView& view, const AcGePoint2d& point, const CString& text,
                               const CPolyOptItem& lineOpt, const CMTextOptItem& textOpt,
                               AcDbObjectId& ordinateId, AcDbObjectId& textId) {
    const CProfInfo& info = view.GetProfInfo();
    if (!info.IsPointInProf(point)) return false;
    const AcGePoint2d foot = info.GetProfBaseLinePoint(point);
    AcGePoint2d textPoint = TextPoint(view, foot);
    std::unique_ptr<AcDbPolyline> line = TwoPointLine(foot, point);
    if (line == nullptr) return false;
    // The thin line takes the given options with the width set to zero; the width in lineOpt only
    // decides on the fat foot and shapes it.
    CPolyOptItem options = lineOpt;
    options.globalWidth = 0.0;
    options.ApplyOptions(line.get());
    if (cmnAcadDB::addToModelSpace(line.get(), ordinateId) != Acad::eOk) return false;
    line.release();
    {
        // Both marks in one open: each open for write of the line takes its own undo copy.
        AcDbObjectPointer<AcDbEntity> ordinate(ordinateId, AcDb::kForWrite);
        utlXData::markEntityEx(ordinate.object(), profile_keys::kProfile, view.getHandle());
        MarkGraphicCode(view, ordinate.object(), kOrdinateCode);
    }
    // Widths up to 1e-6 count as zero and give no fat foot.
    if (lineOpt.globalWidth > 1e-6) {
        // Both vertices are placeholders; MoveOrdinateFatLine sets the real ones, so drawing and
        // moving share one geometry. The same call also moves textPoint.
        std::unique_ptr<AcDbPolyline> fat =
            TwoPointLine(AcGePoint2d::kOrigin, AcGePoint2d::kOrigin);
        if (fat == nullptr || !MoveOrdinateFatLine(view, fat.get(), textPoint, foot)) return false;
        // The fat foot reuses the line's options with the width restored and the linetype fields
        // emptied.
        options.globalWidth = lineOpt.globalWidth;
        options.linetype = CString();
        options.linetypeFile = CString();
        options.ApplyOptions(fat.get());
        AcDbObjectId fatId;
        if (cmnAcadDB::addToModelSpace(fat.get(), fatId) != Acad::eOk) return false;
        fat.release();
        utlXData::markEntityEx(ordinateId, profile_keys::kFat, fatId.handle());
    }
    // Here textPoint is the middle of the fat foot if one was drawn, otherwise the default point.
    return CreateOrdinateText(view, textPoint, foot, text, textOpt, textId, ordinateId);
}

// Draws to the block's insertion point, ignoring its z.
bool CProfDriver::DrawOrdinate(const CProfView& view, const AcDbBlockReference* block,
                               const CString& text, const CPolyOptItem& lineOpt,
                               const CMTextOptItem& textOpt, AcDbObjectId& ordinateId,
                               AcDbObjectId& textId) {
    if (block == nullptr) return false;
    const AcGePoint3d position = block->position();
    return DrawOrdinate(view, AcGePoint2d(position.x, position.y), text, lineOpt, textOpt,
                        ordinateId, textId);
}

// Lays the fat line from the foot along the ordinate and reports its middle through textPoint,
// which stays unchanged on failure. With a unit ordinate vector and a length of 8, the text point
// lies 4 above the foot.
bool CProfDriver::MoveOrdinateFatLine(const CProfView& view, AcDbPolyline* fatLine,
                                      AcGePoint2d& textPoint, const AcGePoint2d& foot) {
    if (fatLine == nullptr) return false;
    const AcGePoint2d end =
        foot + view.GetProfInfo().GetOrdinateVec() * view.GetProfOpt().ordinateFatLineLength;
    if (cmnAcadDB::MoveVertex(*fatLine, 0, foot) != Acad::eOk ||
        cmnAcadDB::MoveVertex(*fatLine, 1, end) != Acad::eOk)
        return false;
    textPoint = foot + (end - foot) / 2.0;
    return true;
}

// Moves the line, then the fat foot, then the text. That order matters because the fat foot
// replaces the default text point that the label is placed at.
bool CProfDriver::MoveOrdinate(const CProfView& view, const AcGePoint2d& point, const CString& text,
                               const AcDbObjectId& ordinateId) {
    AcDbObjectId textId;
    AcDbObjectId fatId;
    LoadOrdinateAdd(ordinateId, textId, fatId);
    const CProfInfo& info = view.GetProfInfo();
    if (!info.IsPointInProf(point)) return false;
    const AcGePoint2d foot = info.GetProfBaseLinePoint(point);
    AcGePoint2d textPoint = TextPoint(view, foot);
    {
        // The enclosing block closes the line before CreateOrdinateText, which may have to write a
        // mark on it through its id. A line without exactly two vertices is not touched.
        AcDbObjectPointer<AcDbPolyline> line(ordinateId, AcDb::kForWrite);
        if (line.openStatus() != Acad::eOk || line->numVerts() != 2) return false;
        if (cmnAcadDB::MoveVertex(*line, 0, foot) != Acad::eOk ||
            cmnAcadDB::MoveVertex(*line, 1, point) != Acad::eOk)
            return false;
    }
    // An existing fat foot is moved, but none is added here.
    if (!fatId.isNull()) {
        AcDbObjectPointer<AcDbPolyline> fat(fatId, AcDb::kForWrite);
        if (fat.openStatus() != Acad::eOk ||
            !MoveOrdinateFatLine(view, fat.object(), textPoint, foot))
            return false;
    }
    if (!textId.isNull()) {
        AcDbObjectPointer<AcDbMText> label(textId, AcDb::kForWrite);
        if (label.openStatus() == Acad::eOk) {
            // Empty text removes the label and still counts as success; in MoveNote it keeps the
            // old text.
            if (text.IsEmpty()) {
                label->erase();
                return true;
            }
            label->setContents(text.GetString());
            return PlaceOrdinateText(view, *label, textPoint, foot) == Acad::eOk;
        }
    }
    // Reached when no label is marked or the marked one cannot be opened, for instance after an
    // earlier move erased it. A new one is drawn with the view's options unless the text is empty;
    // its id can stay local because the mark on the line keeps its handle.
    AcDbObjectId newTextId;
    return CreateOrdinateText(view, textPoint, foot, text, view.GetProfOpt().ordinateTextOpt,
                              newTextId, ordinateId);
}

// The text is cleared first, so a failed lookup leaves it empty. A label with no text also returns
// false.
bool CProfDriver::GetOrdinateText(const AcDbObjectId& ordinateId, CString& text) {
    text = CString();
    AcDbObjectId textId;
    AcDbObjectId fatId;
    LoadOrdinateAdd(ordinateId, textId, fatId);
    AcDbObjectPointer<AcDbMText> label(textId, AcDb::kForRead);
    if (label.openStatus() != Acad::eOk) return false;
    text = CString(label->text().c_str());
    return !text.IsEmpty();
}

void CProfDriver::DeleteOrdinate(const AcDbObjectId& ordinateId) {
    if (ordinateId.isNull()) return;
    AcDbObjectId textId;
    AcDbObjectId fatId;
    // Must run before the line is erased, since the companions are known only through its marks.
    // Ids that stay null, such as those of an ordinate without a fat foot, are skipped by EraseAs.
    LoadOrdinateAdd(ordinateId, textId, fatId);
    profile_annotations::EraseAs<AcDbPolyline>(ordinateId);
    profile_annotations::EraseAs<AcDbPolyline>(fatId);
    profile_annotations::EraseAs<AcDbMText>(textId);
}
