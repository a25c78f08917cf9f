/*
 * Turns places given along a cell and below its top edge into drawing points, and wraps finished
 * texts, lines, block references and notes as cell objects. SetContent, SetFrame and SetAction
 * come before Transform, since the helpers read direction, size, style and action from the members
 * these fill. The Make methods all go through Finish, which appends to the caller's list, so
 * objects stand there in the order they were made.
 */
#include "dezudi/layout/transformers/Controler.h"

#include "common/text/MathDefs.h"
#include "dezudi/layout/objects/CellBlockRef.h"
#include "dezudi/layout/objects/CellLine.h"
#include "dezudi/layout/objects/CellNote.h"
#include "dezudi/layout/objects/CellText.h"
#include "platform/db/entities/MText.h"

double ByMode(int mode, double first, double middle, double last) {
    switch (mode) {
        case 1:
            return middle;
        case 2:
            return last;
        default:
            return first;
    }
}

void Controler::SetFrame(const CellObjectStyle& style, const AcGePoint2d& basePoint,
                         const double& height, const double& width, const AcGeVector2d& direction) {
    // Only the address is kept, so a temporary style passed here would be gone before Transform
    // reads it.
    m_style = &style;
    m_basePoint = basePoint;
    m_height = height;
    m_width = width;
    // Made a unit vector so that lengths along and across the cell are drawing units whatever the
    // length of the direction passed in.
    m_dirX = direction.normal(AcGeContext::gTol);
    m_dirY = AcGeVector2d(-m_dirX.y, m_dirX.x).normal(AcGeContext::gTol);
}

// The base point is the cell's top corner at its start, and d is subtracted because m_dirY points
// up. With base (100, 50) and direction (1, 0), s 20 and d 5 give (120, 45).
AcGePoint2d Controler::CellPosition(double s, double d) const {
    return m_basePoint + m_dirX * s - m_dirY * d;
}

AcGePoint2d Controler::Offset(const AcGePoint2d& point, double length, double angle) const {
    // rotateBy turns the vector in place, so a copy keeps m_dirX intact.
    AcGeVector2d turned = m_dirX;
    return point + turned.rotateBy(angle) * length;
}

AcGePoint2d Controler::PointOf(const dezudi::Point& point) const {
    return CellPosition(point.x, point.DepthIn(m_height));
}

double Controler::AngleOf(double angle) const { return angle + m_dirX.angle(); }

// Before the first SetFrame this falls back to the default of CellObjectStyle. Measure and Finish
// have no such fallback and need a frame.
int Controler::StyleVerticalMode() const {
    return m_style != nullptr ? m_style->position : dezudi::Middle;
}

int Controler::StyleHorizontalMode() const {
    return m_style != nullptr ? m_style->align : dezudi::Left;
}

// The contents must be set before this call, as the size is that of the text as it stands. The
// location must be set after it, because the text is moved to the origin here. On false, height
// and width keep the caller's values.
bool Controler::Measure(AcDbMText& text, double& height, double& width) const {
    if (!m_style->textOpt.ApplyOptions(&text)) return false;
    if (text.setTextHeight(m_style->textOpt.height) != Acad::eOk) return false;
    if (text.setLocation(AcGePoint3d::kOrigin) != Acad::eOk) return false;
    height = text.actualHeight();
    width = text.actualWidth();
    return true;
}

bool Controler::SetDirection(AcDbMText& text, const AcGeVector2d& direction) const {
    return text.setDirection(AcGeVector3d(direction.x, direction.y, 0.0)) == Acad::eOk;
}

bool Controler::SetLocation(AcDbMText& text, const AcGePoint2d& point) const {
    return text.setLocation(AcGePoint3d(point.x, point.y, 0.0)) == Acad::eOk;
}

void Controler::Finish(const CCellObjectPtr& object, CellObjectList& objects) const {
    object->PushAction(m_action);
    object->SetStyle(*m_style);
    objects.push_back(object);
}

// Takes only the contents, rotation and x and y from the scratch text, turning the rotation from
// radians into degrees. The look comes from the style that Finish sets.
void Controler::MakeText(const AcDbMText& text, bool ownRotation, CellObjectList& objects) const {
    const AcGePoint3d location = text.location();
    Finish(std::make_shared<CCellText>(CString(text.contentsConst()),
                                       cmnMathDefs::radiandToDegrees(text.rotation()),
                                       AcGePoint2d(location.x, location.y), ownRotation),
           objects);
}

void Controler::MakeLine(const AcGePoint2d& from, const AcGePoint2d& to,
                         CellObjectList& objects) const {
    AcGePoint2dArray points;
    points.append(from);
    points.append(to);
    Finish(std::make_shared<CCellLine>(points), objects);
}

void Controler::MakeBlockRef(const CString& name, const CString& path, const AcGePoint2d& position,
                             double angle, const AcGeScale2d& scale,
                             CellObjectList& objects) const {
    Finish(std::make_shared<CCellBlockRef>(name, path, position,
                                           cmnMathDefs::radiandToDegrees(angle), scale),
           objects);
}

void Controler::MakeNote(const std::vector<CString>& rows, const AcGePoint2d& anchor,
                         CellObjectList& objects) const {
    auto note = std::make_shared<CCellNote>(rows, anchor);
    Finish(note, objects);
    // The list already holds the note, but through a shared pointer to this same object, so the
    // direction reaches it too.
    note->SetDirX(m_dirX);
}
