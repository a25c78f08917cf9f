/*
 * Makes, moves, rewrites and reads back the multiline text of a cell text. Create only puts a
 * formatted text at the origin; its position and rotation come from WriteGrafix, which finds the
 * entity through the id recorded by AddEntity.
 */
#include "common/text/MathDefs.h"
#include "dezudi/drawing/CellObjectDrivers.h"
#include "dezudi/layout/objects/CellText.h"
#include "platform/db/data/ResBuf.h"
#include "platform/db/entities/MText.h"
#include "platform/db/objects/ObjectPointer.h"
#include "plinth/view/PolylineQueries.h"

namespace {

CString ContentsOf(const AcDbMText& text) {
    // The caller owns the buffer contents() returns, so it is copied before being freed.
    ACHAR* raw = text.contents();
    const CString contents(raw);
    acutDelString(raw);
    return contents;
}

}  // namespace

bool CCellTextDriver::Create() {
    auto& object = static_cast<CCellText&>(*m_object);
    auto* text = new AcDbMText();
    text->setContents(object.GetText());
    if (text->setLocation(AcGePoint3d::kOrigin) != Acad::eOk ||
        !object.GetStyle().textOpt.ApplyOptions(text)) {
        delete text;
        return false;
    }
    return AddEntity(text);
}

bool CCellTextDriver::WriteGrafix() {
    auto& object = static_cast<CCellText&>(*m_object);
    AcDbObjectPointer<AcDbMText> text(object.GetObjectId(), AcDb::kForWrite);
    if (text.openStatus() != Acad::eOk) return false;
    // A text at (10, 5) with a displacement of (3, 0) goes to (13, 5). The object takes the new
    // position too, so a second pass with the update still pending shifts it again.
    const AcGePoint2d position = object.GetPosition() + Shift();
    if (text->setLocation(cmnAcadDB::As3d(position)) != Acad::eOk) return false;
    object.SetPosition(position);
    if (Pending() == dezudi::Update) return true;
    text->setContents(object.GetText());
    const CMTextOptItem& options = object.GetStyle().textOpt;
    if (!options.ApplyOptions(text.object())) return false;
    if (object.GetRotate()) text->setRotation(cmnMathDefs::degreesToRadiands(object.GetAngle()));
    // Set after the options, so this height is the one that holds.
    text->setTextHeight(options.height);
    return true;
}

bool CCellTextDriver::ReadGrafix() {
    auto& object = static_cast<CCellText&>(*m_object);
    AcDbObjectPointer<AcDbMText> text(object.GetObjectId(), AcDb::kForRead);
    if (text.openStatus() != Acad::eOk) return false;
    object.SetText(ContentsOf(*text.object()));
    object.SetPosition(AcGePoint2d(text->location().x, text->location().y));
    return true;
}
