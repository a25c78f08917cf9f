/*
 * Draws a strip object as a plain line or as an aligned dimension and carries its two end points
 * between the parameter map and the drawn entity. A draw takes the points from the object's
 * members, dresses the entity in memory, hands it to the model and then records its id on the
 * object. A store takes the points from the map and moves the existing entity; a load writes the
 * entity's points back under the same two keys. The dimension's text and line position are derived
 * from the points, so draw and store share the two helpers for them.
 */
#include <memory>

#include "common/text/NumberText.h"
#include "core/params/CoreMapAccess.h"
#include "options/records/EntOptItem.h"
#include "platform/db/entities/Line.h"
#include "warmline/profile-trace/strip/StripDrawing.h"
#include "warmline/profile-trace/strip/StripDrivers.h"

namespace wl::profile {

namespace {

using namespace strip_keys;

// The real distance in metres, two decimals after a comma; none without a scale.
bool DimensionText(const AcGeVector2d& span, double profScale, CString& text) {
    // Written as a negation so that a NaN scale is refused along with zero and negative ones,
    // before the division below.
    if (!(profScale > 0.0)) return false;
    // A span of 50 drawing units at a scale of 0.002 is 50 / (0.002 * 1000) = 25 metres.
    text = cmnCommonFuncs::double2string(span.length() / (profScale * 1000.0), 2, 0.0, true, false);
    return true;
}

// On the right of the way from the start to the end, a 2.2nd of the cell away.
AcGePoint2d DimensionLinePoint(const AcGePoint2d& start, const AcGePoint2d& end,
                               double cellHeight) {
    const AcGeVector2d span = end - start;
    // A span of (10, 0) gives (0, -10); with a cell height of 22 the dimension line passes 10
    // units below the middle, at (5, -10) from a start at the origin.
    const AcGeVector2d right(span.y, -span.x);
    return start + span * 0.5 + right.normal() * (cellHeight / 2.2);
}

}  // namespace

bool CStripLineDriver::Draw() {
    CStripObject* object = Current();
    if (object == nullptr) return false;
    auto line = std::make_unique<AcDbLine>(OnStrip(object->startPt), OnStrip(object->endPt));
    AcDbObjectId id;
    AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
    // The options go on first, while the pointer still owns the line: the move empties it. If they
    // fail, the line is freed here and nothing reaches the model.
    if (!object->GetDefOptions().ApplyOptions(line.get(), working) ||
        !AddToModel(std::move(line), id))
        return false;
    object->setObjectId(id);
    return true;
}

bool CStripLineDriver::SerializeGraphicStore(AcDbEntity* entity, CoreMap& map) {
    AcDbLine* line = AcDbLine::cast(entity);
    AcGePoint2d start;
    AcGePoint2d end;
    if (line == nullptr || !GetDataFromCoreMap(map, kStartPt, start) ||
        line->setStartPoint(OnStrip(start)) != Acad::eOk)
        return false;
    return GetDataFromCoreMap(map, kEndPt, end) && line->setEndPoint(OnStrip(end)) == Acad::eOk;
}

bool CStripLineDriver::SerializeGraphicLoad(AcDbEntity* entity, CoreMap& map) {
    const AcDbLine* line = AcDbLine::cast(entity);
    if (line == nullptr) return false;
    SetDataToCoreMap(map, kStartPt, Planar(line->startPoint()));
    SetDataToCoreMap(map, kEndPt, Planar(line->endPoint()));
    return true;
}

bool CStripDimDriver::Draw() {
    CStripObject* object = Current();
    CString text;
    if (object == nullptr ||
        !DimensionText(object->endPt - object->startPt, object->profScale, text))
        return false;
    auto dimension = std::make_unique<AcDbAlignedDimension>(
        OnStrip(object->startPt), OnStrip(object->endPt),
        OnStrip(DimensionLinePoint(object->startPt, object->endPt, object->cellHeight)),
        text.GetString());
    // The text above the dimension line.
    dimension->setDimtad(1);
    // The store that follows every draw computes the dimension's picture.
    AcDbObjectId id;
    // As with the line, dressing comes before the move gives the dimension away.
    if (!DressStripDimension(*dimension, L"plan-line-line-dimStyle",
                             L"plan-line-lineDim-entity-opt") ||
        !AddToModel(std::move(dimension), id))
        return false;
    object->setObjectId(id);
    return true;
}

bool CStripDimDriver::SerializeGraphicStore(AcDbEntity* entity, CoreMap& map) {
    CStripObject* object = Current();
    AcDbAlignedDimension* dimension = AcDbAlignedDimension::cast(entity);
    AcGePoint2d start;
    AcGePoint2d end;
    CString text;
    if (object == nullptr || dimension == nullptr || !GetDataFromCoreMap(map, kStartPt, start) ||
        !GetDataFromCoreMap(map, kEndPt, end) ||
        !DimensionText(end - start, object->profScale, text))
        return false;
    // The scale and cell height come from the object, the points from the map, so the text follows
    // the new distance. The block is recomputed last because it pictures the points and text set
    // before it.
    return dimension->setXLine1Point(OnStrip(start)) == Acad::eOk &&
           dimension->setXLine2Point(OnStrip(end)) == Acad::eOk &&
           dimension->setDimensionText(text.GetString()) == Acad::eOk &&
           dimension->setDimLinePoint(
               OnStrip(DimensionLinePoint(start, end, object->cellHeight))) == Acad::eOk &&
           dimension->recomputeDimensionBlock() == Acad::eOk;
}

bool CStripDimDriver::SerializeGraphicLoad(AcDbEntity* entity, CoreMap& map) {
    const AcDbAlignedDimension* dimension = AcDbAlignedDimension::cast(entity);
    if (dimension == nullptr) return false;
    // The text and line position are not read back: the store derives them again from these two
    // points.
    SetDataToCoreMap(map, kStartPt, Planar(dimension->xLine1Point()));
    SetDataToCoreMap(map, kEndPt, Planar(dimension->xLine2Point()));
    return true;
}

}  // namespace wl::profile
