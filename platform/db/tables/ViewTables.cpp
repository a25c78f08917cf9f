/*
 * Changes and files the records for views, tiled viewports and user coordinate systems. Views and
 * viewports share a base that holds the camera; their DWG methods let that base file its fields
 * first and then add their own. For DXF there is no such layering: each dxfKind lists every group
 * of its record, including the base's fields, because the same group number means different things
 * in the two records. Setters end in SetField or SetFlag, after a range check where a value could
 * not be used.
 */
#include "platform/db/tables/ViewTables.h"

#include "platform/db/objects/SetField.h"
#include "platform/db/objects/Stub.h"

using platform::db::DxfField;
using platform::db::DxfForm;
using platform::db::DxfRecordKind;
using platform::db::SetField;
using platform::db::SetFlag;

// The base is registered as abstract and without a DXF name; the records derived from it get one.
ACDB_DEFINE_ABSTRACT_CLASS(AcDbAbstractViewTableRecord, AcDbSymbolTableRecord)
ACDB_DEFINE_CLASS(AcDbViewportTableRecord, AcDbAbstractViewTableRecord, L"VPORT")
ACDB_DEFINE_CLASS(AcDbViewTableRecord, AcDbAbstractViewTableRecord, L"VIEW")
ACDB_DEFINE_CLASS(AcDbUCSTableRecord, AcDbSymbolTableRecord, L"UCS")
ACDB_DEFINE_CLASS(AcDbViewportTable, AcDbSymbolTable, L"")
ACDB_DEFINE_CLASS(AcDbViewTable, AcDbSymbolTable, L"")
ACDB_DEFINE_CLASS(AcDbUCSTable, AcDbSymbolTable, L"")

Acad::ErrorStatus AcDbAbstractViewTableRecord::setCenterPoint(const AcGePoint2d& center) {
    return SetField(*this, m_center, center);
}
Acad::ErrorStatus AcDbAbstractViewTableRecord::setHeight(double height) {
    // The height must not be zero, because the viewport's DXF groups divide the width by it.
    if (height <= 0.0) return Acad::eInvalidInput;
    return SetField(*this, m_height, height);
}
Acad::ErrorStatus AcDbAbstractViewTableRecord::setWidth(double width) {
    // A zero width would give an aspect of 0, from which no width could be recovered on reading.
    if (width <= 0.0) return Acad::eInvalidInput;
    return SetField(*this, m_width, width);
}
Acad::ErrorStatus AcDbAbstractViewTableRecord::setTarget(const AcGePoint3d& target) {
    return SetField(*this, m_target, target);
}
Acad::ErrorStatus AcDbAbstractViewTableRecord::setViewDirection(const AcGeVector3d& direction) {
    // A vector without length points nowhere. Any other length is accepted and kept, since the
    // vector is not normalised here.
    if (direction.isZeroLength()) return Acad::eInvalidInput;
    return SetField(*this, m_direction, direction);
}
// Changes one bit and keeps the rest, including bits that have no constant in the class. With mode
// 3, switching bit 1 off gives 2, and switching bit 16 on gives 19.
Acad::ErrorStatus AcDbAbstractViewTableRecord::setViewModeBit(Adesk::Int16 bit, bool on) {
    // The bit operators work in int, hence the cast back to the 16-bit type of the member.
    const Adesk::Int16 mode = static_cast<Adesk::Int16>(on ? m_viewMode | bit : m_viewMode & ~bit);
    return SetField(*this, m_viewMode, mode);
}
Acad::ErrorStatus AcDbAbstractViewTableRecord::setPerspectiveEnabled(bool enabled) {
    return setViewModeBit(kPerspective, enabled);
}
Acad::ErrorStatus AcDbAbstractViewTableRecord::setFrontClipEnabled(bool enabled) {
    return setViewModeBit(kFrontClip, enabled);
}
Acad::ErrorStatus AcDbAbstractViewTableRecord::setBackClipEnabled(bool enabled) {
    return setViewModeBit(kBackClip, enabled);
}
Acad::ErrorStatus AcDbAbstractViewTableRecord::setFrontClipAtEye(bool atEye) {
    // The stored bit says the opposite of the argument. With mode 18 (2 + 16), passing true clears
    // bit 16 and leaves 2; passing false sets it again.
    return setViewModeBit(kFrontClipNotAtEye, !atEye);
}
Acad::ErrorStatus AcDbAbstractViewTableRecord::setViewTwist(double angle) {
    // In radians; the DXF tables turn it into degrees for the file.
    return SetField(*this, m_twist, angle);
}
Acad::ErrorStatus AcDbAbstractViewTableRecord::setLensLength(double length) {
    return SetField(*this, m_lensLength, length);
}
Acad::ErrorStatus AcDbAbstractViewTableRecord::setFrontClipDistance(double distance) {
    // Only the distance changes. Whether the plane clips at all is decided by setFrontClipEnabled,
    // and whether this distance or the eye counts by setFrontClipAtEye.
    return SetField(*this, m_frontClip, distance);
}
Acad::ErrorStatus AcDbAbstractViewTableRecord::setBackClipDistance(double distance) {
    return SetField(*this, m_backClip, distance);
}

// The width is filed as it is, unlike in the viewport's DXF groups, which carry the aspect.
// Derived records append their fields after these, so a field added here shifts theirs too.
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
    return filer->filerStatus();
}

// Must read exactly what dwgOutFields wrote, in the same order, or each later field, including
// those of the derived record, takes the wrong bytes.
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

// The number is not stored but counted from the record's place in its table, so it shifts when an
// earlier viewport is erased. With records A, B (erased) and C, A is 2 and C is 3.
Adesk::Int16 AcDbViewportTableRecord::number() const {
    const AcDbObjectId owner = ownerId();
    const auto* table = owner.isValid() ? AcDbSymbolTable::cast(owner.stub()->object()) : nullptr;
    // A record that has no table yet counts as the first.
    if (table == nullptr) return 2;
    // Counting starts at 2 because CVPORT uses 1 for the paper space viewport.
    Adesk::Int16 number = 2;
    for (const AcDbObjectId& id : table->recordIds()) {
        // Compared before counting, so the result covers only the records ahead of this one.
        if (id == objectId()) return number;
        // Null and erased ids stay in the list but take no number.
        if (id.isValid() && !id.isErased()) ++number;
    }
    // The record was not among the ids of its owner; the result is one past the last live
    // viewport.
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

// The base writes the camera first and the viewport's own fields follow; dwgInFields relies on
// that split.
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

// Groups 40 and 41 hold the height and the aspect of the view, not its width: each keeps
// what the other gave, in whatever order they come.
const DxfRecordKind<AcDbViewportTableRecord>& AcDbViewportTableRecord::dxfKind() {
    using R = AcDbViewportTableRecord;
    using Custom = DxfField<R>::Custom;
    // Groups 10 to 12 are the two corners and the centre here, but centre, direction and target in
    // a view, so the two tables cannot be merged.
    static constexpr DxfField<R> kFields[] = {
        {10, &R::m_lowerLeft},
        {11, &R::m_upperRight},
        {12, &R::m_center},
        {13, &R::m_snapBase},
        {14, &R::m_snapIncrements},
        {15, &R::m_gridIncrements},
        {16, &R::m_direction},
        {17, &R::m_target},
        {40, Custom{+[](AcDbDxfFiler* filer, const R& r, AcDb::DxfCode code) {
                        filer->writeDouble(code, r.m_height);
                    },
                    +[](AcDbDxfFiler*, const resbuf& item, R& r) {
                        // The aspect must be taken before the height is overwritten. From the
                        // defaults 420 and 297 it is about 1.414, so a group 40 of 100 gives a
                        // width of about 141.4.
                        const double aspect = r.m_width / r.m_height;
                        r.m_height = item.resval.rreal;
                        r.m_width = aspect * r.m_height;
                    }}},
        {41, Custom{+[](AcDbDxfFiler* filer, const R& r, AcDb::DxfCode code) {
                        filer->writeDouble(code, r.m_width / r.m_height);
                    },
                    +[](AcDbDxfFiler*, const resbuf& item, R& r) {
                        // Works with the height known so far; a later group 40 rescales the width.
                        // With 41 = 2 and 40 = 100, this order gives 594 and then 200, and the
                        // reverse order gives 141.4 and then 200.
                        r.m_width = item.resval.rreal * r.m_height;
                    }}},
        {42, &R::m_lensLength},
        {43, &R::m_frontClip},
        {44, &R::m_backClip},
        {50, &R::m_snapAngle, DxfForm::kDegrees},
        {51, &R::m_twist, DxfForm::kDegrees},
        {71, &R::m_viewMode},
    };
    // No flags member is passed, because the viewport adds no flag bits of its own.
    static constexpr DxfRecordKind<R> kKind{L"AcDbViewportTableRecord", kFields};
    return kKind;
}

Acad::ErrorStatus AcDbViewTableRecord::setIsPaperspaceView(bool paperspace) {
    // Touches the view's own flags, not the view mode, which has a separate member and DXF group.
    return SetFlag(*this, m_flags, kPaperspace, paperspace);
}

Acad::ErrorStatus AcDbViewTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbAbstractViewTableRecord::dwgOutFields(filer);
    // Comes after all the base's fields, and dwgInFields reads it back at the same place.
    filer->writeInt16(m_flags);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbViewTableRecord::dwgInFields(AcDbDwgFiler* filer) {
    AcDbAbstractViewTableRecord::dwgInFields(filer);
    filer->readInt16(&m_flags);
    return filer->filerStatus();
}

const DxfRecordKind<AcDbViewTableRecord>& AcDbViewTableRecord::dxfKind() {
    using R = AcDbViewTableRecord;
    // Group 41 is the width itself here, so height and width are independent and need no custom
    // handlers as in the viewport.
    static constexpr DxfField<R> kFields[] = {
        {40, &R::m_height},    {10, &R::m_center},   {41, &R::m_width},
        {11, &R::m_direction}, {12, &R::m_target},   {42, &R::m_lensLength},
        {43, &R::m_frontClip}, {44, &R::m_backClip}, {50, &R::m_twist, DxfForm::kDegrees},
        {71, &R::m_viewMode},
    };
    static constexpr DxfRecordKind<R> kKind{L"AcDbViewTableRecord", kFields, &R::m_flags};
    return kKind;
}

Acad::ErrorStatus AcDbUCSTableRecord::setOrigin(const AcGePoint3d& origin) {
    return SetField(*this, m_origin, origin);
}
Acad::ErrorStatus AcDbUCSTableRecord::setXAxis(const AcGeVector3d& axis) {
    // Only a zero vector is refused. The axes are set one at a time and neither setter compares
    // them, so keeping them perpendicular is up to the caller.
    if (axis.isZeroLength()) return Acad::eInvalidInput;
    return SetField(*this, m_xAxis, axis);
}
Acad::ErrorStatus AcDbUCSTableRecord::setYAxis(const AcGeVector3d& axis) {
    if (axis.isZeroLength()) return Acad::eInvalidInput;
    return SetField(*this, m_yAxis, axis);
}

// No Z axis is filed, since the X and Y axes determine it.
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

const DxfRecordKind<AcDbUCSTableRecord>& AcDbUCSTableRecord::dxfKind() {
    using R = AcDbUCSTableRecord;
    // The groups are the origin and the two axes, which is the whole state of the record apart
    // from what its base holds.
    static constexpr DxfField<R> kFields[] = {
        {10, &R::m_origin},
        {11, &R::m_xAxis},
        {12, &R::m_yAxis},
    };
    static constexpr DxfRecordKind<R> kKind{L"AcDbUCSTableRecord", kFields};
    return kKind;
}
