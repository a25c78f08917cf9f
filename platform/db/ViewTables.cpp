/*
 * Holds the records for views, viewports and user coordinate systems and carries them through the
 * DWG and DXF forms. The DWG methods write bare values in a fixed order, each class calling its
 * parent first, so reader and writer must change together. The DXF methods work by group code, and
 * the view and viewport records each write the shared view fields themselves because their codes
 * differ. The DXF readers assign fields in a callback run by ReadSubclass, and the view and
 * viewport readers settle the values that depend on several items or on the flags after it
 * returns.
 */
#include "platform/db/ViewTables.h"

#include <numbers>

#include "platform/db/DxfGroupReader.h"
#include "platform/db/SetField.h"
#include "platform/db/Stub.h"

using platform::db::Point2dOf;
using platform::db::PointOf;
using platform::db::SetField;
using platform::db::VectorOf;

// The abstract class carries the view fields common to viewports and named views. The UCS record
// derives straight from the symbol table record, as it has no view.
ACDB_DEFINE_ABSTRACT_CLASS(AcDbAbstractViewTableRecord, AcDbSymbolTableRecord)
ACDB_DEFINE_CLASS(AcDbViewportTableRecord, AcDbAbstractViewTableRecord, L"VPORT")
ACDB_DEFINE_CLASS(AcDbViewTableRecord, AcDbAbstractViewTableRecord, L"VIEW")
ACDB_DEFINE_CLASS(AcDbUCSTableRecord, AcDbSymbolTableRecord, L"UCS")
ACDB_DEFINE_CLASS(AcDbViewportTable, AcDbSymbolTable, L"")
ACDB_DEFINE_CLASS(AcDbViewTable, AcDbSymbolTable, L"")
ACDB_DEFINE_CLASS(AcDbUCSTable, AcDbSymbolTable, L"")

namespace {
// The DXF readers receive angles in degrees while the fields hold radians: 180 becomes pi.
double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }
}  // namespace

Acad::ErrorStatus AcDbAbstractViewTableRecord::setCenterPoint(const AcGePoint2d& center) {
    return SetField(*this, m_center, center);
}
// Zero is refused as well as negative values: the height is the divisor when the viewport record
// works out its DXF aspect. On refusal the old height stays.
Acad::ErrorStatus AcDbAbstractViewTableRecord::setHeight(double height) {
    if (height <= 0.0) return Acad::eInvalidInput;
    return SetField(*this, m_height, height);
}
Acad::ErrorStatus AcDbAbstractViewTableRecord::setWidth(double width) {
    if (width <= 0.0) return Acad::eInvalidInput;
    return SetField(*this, m_width, width);
}
Acad::ErrorStatus AcDbAbstractViewTableRecord::setTarget(const AcGePoint3d& target) {
    return SetField(*this, m_target, target);
}
// A zero-length vector gives no direction to look along, so it is refused and the old direction
// stays.
Acad::ErrorStatus AcDbAbstractViewTableRecord::setViewDirection(const AcGeVector3d& direction) {
    if (direction.isZeroLength()) return Acad::eInvalidInput;
    return SetField(*this, m_direction, direction);
}
Acad::ErrorStatus AcDbAbstractViewTableRecord::setViewTwist(double angle) {
    return SetField(*this, m_twist, angle);
}
Acad::ErrorStatus AcDbAbstractViewTableRecord::setLensLength(double length) {
    return SetField(*this, m_lensLength, length);
}
Acad::ErrorStatus AcDbAbstractViewTableRecord::setFrontClipDistance(double distance) {
    return SetField(*this, m_frontClip, distance);
}
Acad::ErrorStatus AcDbAbstractViewTableRecord::setBackClipDistance(double distance) {
    return SetField(*this, m_backClip, distance);
}

// The values carry no tags, so their position is their only identity. A field added, removed or
// moved here needs the same change in dwgInFields, and it also shifts everything that the viewport
// and view records write after this part.
Acad::ErrorStatus AcDbAbstractViewTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbSymbolTableRecord::dwgOutFields(filer);
    filer->writePoint2d(m_center);
    filer->writeDouble(m_height);
    filer->writeDouble(m_width);
    filer->writePoint3d(m_target);
    filer->writeVector3d(m_direction);
    filer->writeDouble(m_twist);
    filer->writeDouble(m_lensLength);
    filer->writeDouble(m_frontClip);
    filer->writeDouble(m_backClip);
    filer->writeInt16(m_viewMode);
    // The result is the filer's status after the whole sequence, so single writes are not checked
    // one by one.
    return filer->filerStatus();
}

// Reads in exactly the order of dwgOutFields. Values go straight into the fields rather than
// through the setters.
Acad::ErrorStatus AcDbAbstractViewTableRecord::dwgInFields(AcDbDwgFiler* filer) {
    AcDbSymbolTableRecord::dwgInFields(filer);
    filer->readPoint2d(&m_center);
    filer->readDouble(&m_height);
    filer->readDouble(&m_width);
    filer->readPoint3d(&m_target);
    filer->readVector3d(&m_direction);
    filer->readDouble(&m_twist);
    filer->readDouble(&m_lensLength);
    filer->readDouble(&m_frontClip);
    filer->readDouble(&m_backClip);
    filer->readInt16(&m_viewMode);
    return filer->filerStatus();
}

// Works out the number from the record's place in its owning table rather than storing it.
// Counting starts at 2 and passes over erased and invalid entries: with records A, B erased and C,
// A is 2 and C is 3. The number can therefore change when an earlier record is erased.
Adesk::Int16 AcDbViewportTableRecord::number() const {
    const AcDbObjectId owner = ownerId();
    // The stub is followed only for a valid owner id. A record without an owner, or whose owner is
    // not a symbol table, is given the first number, 2.
    const auto* table = owner.isValid() ? AcDbSymbolTable::cast(owner.stub()->object()) : nullptr;
    if (table == nullptr) return 2;
    Adesk::Int16 number = 2;
    for (const AcDbObjectId& id : table->recordIds()) {
        // The match is tested before the erased check, so an erased record still gets an answer:
        // the number that the next live record also has.
        if (id == objectId()) return number;
        if (id.isValid() && !id.isErased()) ++number;
    }
    // Reached when the table does not list this record; the result is the number following the
    // last live one.
    return number;
}

Acad::ErrorStatus AcDbViewportTableRecord::setLowerLeftCorner(const AcGePoint2d& point) {
    return SetField(*this, m_lowerLeft, point);
}
Acad::ErrorStatus AcDbViewportTableRecord::setUpperRightCorner(const AcGePoint2d& point) {
    return SetField(*this, m_upperRight, point);
}
Acad::ErrorStatus AcDbViewportTableRecord::setSnapBase(const AcGePoint2d& point) {
    return SetField(*this, m_snapBase, point);
}
Acad::ErrorStatus AcDbViewportTableRecord::setSnapIncrements(const AcGeVector2d& increments) {
    return SetField(*this, m_snapIncrements, increments);
}
Acad::ErrorStatus AcDbViewportTableRecord::setGridIncrements(const AcGeVector2d& increments) {
    return SetField(*this, m_gridIncrements, increments);
}
Acad::ErrorStatus AcDbViewportTableRecord::setSnapAngle(double angle) {
    return SetField(*this, m_snapAngle, angle);
}

// The parent writes the common view fields first, and the viewport's own corners, snap and grid
// follow. dwgInFields depends on that split.
Acad::ErrorStatus AcDbViewportTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbAbstractViewTableRecord::dwgOutFields(filer);
    filer->writePoint2d(m_lowerLeft);
    filer->writePoint2d(m_upperRight);
    filer->writePoint2d(m_snapBase);
    filer->writeVector2d(m_snapIncrements);
    filer->writeVector2d(m_gridIncrements);
    filer->writeDouble(m_snapAngle);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbViewportTableRecord::dwgInFields(AcDbDwgFiler* filer) {
    AcDbAbstractViewTableRecord::dwgInFields(filer);
    filer->readPoint2d(&m_lowerLeft);
    filer->readPoint2d(&m_upperRight);
    filer->readPoint2d(&m_snapBase);
    filer->readVector2d(&m_snapIncrements);
    filer->readVector2d(&m_gridIncrements);
    filer->readDouble(&m_snapAngle);
    return filer->filerStatus();
}

// Calls the symbol table record's method directly, passing over the abstract view class, which has
// no part in the DXF form here. The view fields are written below under the viewport's own codes:
// direction is 16 and target 17, where a named view uses 11 and 12.
Acad::ErrorStatus AcDbViewportTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbSymbolTableRecord::dxfOutFields(filer);
    writeNameAndFlags(filer, L"AcDbViewportTableRecord", 0);
    filer->writePoint2d(AcDb::kDxfXCoord, m_lowerLeft);
    filer->writePoint2d(static_cast<AcDb::DxfCode>(11), m_upperRight);
    filer->writePoint2d(static_cast<AcDb::DxfCode>(12), m_center);
    filer->writePoint2d(static_cast<AcDb::DxfCode>(13), m_snapBase);
    filer->writeVector2d(static_cast<AcDb::DxfCode>(14), m_snapIncrements);
    filer->writeVector2d(static_cast<AcDb::DxfCode>(15), m_gridIncrements);
    filer->writeVector3d(static_cast<AcDb::DxfCode>(16), m_direction);
    filer->writePoint3d(static_cast<AcDb::DxfCode>(17), m_target);
    filer->writeDouble(AcDb::kDxfViewportHeight, m_height);
    // DXF keeps the width of a viewport as a ratio to its height: width 20 and height 10 are
    // written as 2. dxfInFields multiplies it back.
    filer->writeDouble(AcDb::kDxfViewportAspect, m_width / m_height);
    filer->writeDouble(AcDb::kDxfViewLensLength, m_lensLength);
    filer->writeDouble(AcDb::kDxfViewFrontClip, m_frontClip);
    filer->writeDouble(AcDb::kDxfViewBackClip, m_backClip);
    filer->writeAngle(AcDb::kDxfViewportSnapAngle, m_snapAngle);
    filer->writeAngle(AcDb::kDxfViewportTwist, m_twist);
    filer->writeInt16(AcDb::kDxfViewMode, m_viewMode);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbViewportTableRecord::dxfInFields(AcDbDxfFiler* filer) {
    AcDbSymbolTableRecord::dxfInFields(filer);
    filer->atSubclassData(L"AcDbViewportTableRecord");
    Adesk::Int16 ownFlags = 0;
    // Starts from the present proportions, so a file that gives a height but no aspect keeps them:
    // with aspect 2 and a new height of 10 the width becomes 20.
    double aspect = m_width / m_height;
    const Acad::ErrorStatus es = platform::db::ReadSubclass(filer, [&](const resbuf& item) {
        // Items that the shared helper recognises as the name or flags are finished here, so the
        // switch sees only the record's own codes.
        if (readNameOrFlags(item, ownFlags)) return;
        switch (item.restype) {
            case 10:
                m_lowerLeft = Point2dOf(item);
                break;
            case 11:
                m_upperRight = Point2dOf(item);
                break;
            case 12:
                m_center = Point2dOf(item);
                break;
            case 13:
                m_snapBase = Point2dOf(item);
                break;
            case 14:
                m_snapIncrements.set(item.resval.rpoint[0], item.resval.rpoint[1]);
                break;
            case 15:
                m_gridIncrements.set(item.resval.rpoint[0], item.resval.rpoint[1]);
                break;
            case 16:
                m_direction = VectorOf(item);
                break;
            case 17:
                m_target = PointOf(item);
                break;
            case 40:
                m_height = item.resval.rreal;
                break;
            // Kept aside instead of being turned into a width at once, because the height may not
            // have been read yet.
            case 41:
                aspect = item.resval.rreal;
                break;
            case 42:
                m_lensLength = item.resval.rreal;
                break;
            case 43:
                m_frontClip = item.resval.rreal;
                break;
            case 44:
                m_backClip = item.resval.rreal;
                break;
            case 50:
                m_snapAngle = Radians(item.resval.rreal);
                break;
            case 51:
                m_twist = Radians(item.resval.rreal);
                break;
            case 71:
                m_viewMode = item.resval.rint;
                break;
            // Codes this record does not know are passed over, so extra items do not stop the
            // read.
            default:
                break;
        }
    });
    // Done after the last item so that the order of codes 40 and 41 does not matter. It runs
    // whatever status ReadSubclass returned.
    m_width = aspect * m_height;
    return es;
}

Acad::ErrorStatus AcDbViewTableRecord::setIsPaperspaceView(bool paperspace) {
    return SetField(*this, m_paperspace, paperspace);
}

// The paper space mark is a separate boolean after the common fields here, while DXF folds it into
// the flags.
Acad::ErrorStatus AcDbViewTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbAbstractViewTableRecord::dwgOutFields(filer);
    filer->writeBool(m_paperspace);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbViewTableRecord::dwgInFields(AcDbDwgFiler* filer) {
    AcDbAbstractViewTableRecord::dwgInFields(filer);
    filer->readBool(&m_paperspace);
    return filer->filerStatus();
}

// As with viewports, the abstract class is passed over, since a named view has its own codes for
// the shared fields.
Acad::ErrorStatus AcDbViewTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbSymbolTableRecord::dxfOutFields(filer);
    // Paper space has no item of its own in DXF; it travels as the lowest bit of the record's
    // flags.
    writeNameAndFlags(filer, L"AcDbViewTableRecord", m_paperspace ? 1 : 0);
    filer->writeDouble(AcDb::kDxfViewportHeight, m_height);
    filer->writePoint2d(AcDb::kDxfXCoord, m_center);
    // A named view stores its width outright. The same code, 41, holds the aspect ratio in a
    // viewport record, so the two readers cannot share a switch.
    filer->writeDouble(AcDb::kDxfViewWidth, m_width);
    filer->writeVector3d(static_cast<AcDb::DxfCode>(11), m_direction);
    filer->writePoint3d(static_cast<AcDb::DxfCode>(12), m_target);
    filer->writeDouble(AcDb::kDxfViewLensLength, m_lensLength);
    filer->writeDouble(AcDb::kDxfViewFrontClip, m_frontClip);
    filer->writeDouble(AcDb::kDxfViewBackClip, m_backClip);
    filer->writeAngle(AcDb::kDxfAngle, m_twist);
    filer->writeInt16(AcDb::kDxfViewMode, m_viewMode);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbViewTableRecord::dxfInFields(AcDbDxfFiler* filer) {
    AcDbSymbolTableRecord::dxfInFields(filer);
    filer->atSubclassData(L"AcDbViewTableRecord");
    // Collects the flags while the items are read, starting from 0, so a file without flags gives
    // a model space view.
    Adesk::Int16 ownFlags = 0;
    const Acad::ErrorStatus es = platform::db::ReadSubclass(filer, [&](const resbuf& item) {
        if (readNameOrFlags(item, ownFlags)) return;
        switch (item.restype) {
            case 40:
                m_height = item.resval.rreal;
                break;
            case 10:
                m_center = Point2dOf(item);
                break;
            case 41:
                m_width = item.resval.rreal;
                break;
            case 11:
                m_direction = VectorOf(item);
                break;
            case 12:
                m_target = PointOf(item);
                break;
            case 42:
                m_lensLength = item.resval.rreal;
                break;
            case 43:
                m_frontClip = item.resval.rreal;
                break;
            case 44:
                m_backClip = item.resval.rreal;
                break;
            // The twist is under 50 here but 51 in the viewport record, where 50 is the snap
            // angle.
            case 50:
                m_twist = Radians(item.resval.rreal);
                break;
            case 71:
                m_viewMode = item.resval.rint;
                break;
            default:
                break;
        }
    });
    // Only the lowest bit counts: flags of 65 give 65 & 1 = 1 and mark paper space, while 64 does
    // not.
    m_paperspace = (ownFlags & 1) != 0;
    return es;
}

Acad::ErrorStatus AcDbUCSTableRecord::setOrigin(const AcGePoint3d& origin) {
    return SetField(*this, m_origin, origin);
}
// A zero-length axis has no direction and is refused, leaving the old axis in place; the Y axis
// follows the same rule.
Acad::ErrorStatus AcDbUCSTableRecord::setXAxis(const AcGeVector3d& axis) {
    if (axis.isZeroLength()) return Acad::eInvalidInput;
    return SetField(*this, m_xAxis, axis);
}
Acad::ErrorStatus AcDbUCSTableRecord::setYAxis(const AcGeVector3d& axis) {
    if (axis.isZeroLength()) return Acad::eInvalidInput;
    return SetField(*this, m_yAxis, axis);
}

// Origin, X axis, Y axis is the fixed order that dwgInFields relies on.
Acad::ErrorStatus AcDbUCSTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbSymbolTableRecord::dwgOutFields(filer);
    filer->writePoint3d(m_origin);
    filer->writeVector3d(m_xAxis);
    filer->writeVector3d(m_yAxis);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbUCSTableRecord::dwgInFields(AcDbDwgFiler* filer) {
    AcDbSymbolTableRecord::dwgInFields(filer);
    filer->readPoint3d(&m_origin);
    filer->readVector3d(&m_xAxis);
    filer->readVector3d(&m_yAxis);
    return filer->filerStatus();
}

// The two axes are written as vectors under 11 and 12, the codes that a named view uses for its
// direction and target; the subclass name written first tells the reader which meaning applies.
Acad::ErrorStatus AcDbUCSTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbSymbolTableRecord::dxfOutFields(filer);
    writeNameAndFlags(filer, L"AcDbUCSTableRecord", 0);
    filer->writePoint3d(AcDb::kDxfXCoord, m_origin);
    filer->writeVector3d(static_cast<AcDb::DxfCode>(11), m_xAxis);
    filer->writeVector3d(static_cast<AcDb::DxfCode>(12), m_yAxis);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbUCSTableRecord::dxfInFields(AcDbDxfFiler* filer) {
    AcDbSymbolTableRecord::dxfInFields(filer);
    filer->atSubclassData(L"AcDbUCSTableRecord");
    Adesk::Int16 ownFlags = 0;
    // The codes exclude one another, so at most one of the tests takes effect for an item. An axis
    // or origin absent from the file keeps its present value.
    return platform::db::ReadSubclass(filer, [&](const resbuf& item) {
        if (readNameOrFlags(item, ownFlags)) return;
        if (item.restype == 10) m_origin = PointOf(item);
        if (item.restype == 11) m_xAxis = VectorOf(item);
        if (item.restype == 12) m_yAxis = VectorOf(item);
    });
}
