#include "platform/db/tables/ViewTables.h"

#include "platform/db/objects/SetField.h"
#include "platform/db/objects/Stub.h"

using platform::db::DxfField;
using platform::db::DxfForm;
using platform::db::ReadFields;
using platform::db::SetField;
using platform::db::WriteFields;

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
Acad::ErrorStatus AcDbAbstractViewTableRecord::setViewDirection(const AcGeVector3d& direction) {
    if (direction.isZeroLength()) return Acad::eInvalidInput;
    return SetField(*this, m_direction, direction);
}
Acad::ErrorStatus AcDbAbstractViewTableRecord::setViewModeBit(Adesk::Int16 bit, bool on) {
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
    return setViewModeBit(kFrontClipNotAtEye, !atEye);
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

Adesk::Int16 AcDbViewportTableRecord::number() const {
    const AcDbObjectId owner = ownerId();
    const auto* table = owner.isValid() ? AcDbSymbolTable::cast(owner.stub()->object()) : nullptr;
    if (table == nullptr) return 2;
    Adesk::Int16 number = 2;
    for (const AcDbObjectId& id : table->recordIds()) {
        if (id == objectId()) return number;
        if (id.isValid() && !id.isErased()) ++number;
    }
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

namespace {
// Group 41 holds the aspect of the view, not its width.
constexpr int kAspectGroup = 41;
}  // namespace

std::span<const DxfField<AcDbViewportTableRecord>> AcDbViewportTableRecord::dxfFields() {
    using R = AcDbViewportTableRecord;
    static constexpr DxfField<R> kFields[] = {
        {10, &R::m_lowerLeft},
        {11, &R::m_upperRight},
        {12, &R::m_center},
        {13, &R::m_snapBase},
        {14, &R::m_snapIncrements},
        {15, &R::m_gridIncrements},
        {16, &R::m_direction},
        {17, &R::m_target},
        {40, &R::m_height},
        {kAspectGroup, +[](const R& r) { return r.m_width / r.m_height; }},
        {42, &R::m_lensLength},
        {43, &R::m_frontClip},
        {44, &R::m_backClip},
        {50, &R::m_snapAngle, DxfForm::kDegrees},
        {51, &R::m_twist, DxfForm::kDegrees},
        {71, &R::m_viewMode},
    };
    return kFields;
}

Acad::ErrorStatus AcDbViewportTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbSymbolTableRecord::dxfOutFields(filer);
    writeNameAndFlags(filer, L"AcDbViewportTableRecord", 0);
    return WriteFields(filer, *this, dxfFields());
}

// The width follows from the aspect and the height once both are read, in whatever order.
Acad::ErrorStatus AcDbViewportTableRecord::dxfInFields(AcDbDxfFiler* filer) {
    AcDbSymbolTableRecord::dxfInFields(filer);
    filer->atSubclassData(L"AcDbViewportTableRecord");
    Adesk::Int16 ownFlags = 0;
    double aspect = m_width / m_height;
    const Acad::ErrorStatus es = ReadFields(filer, *this, dxfFields(), [&](const resbuf& item) {
        if (item.restype == kAspectGroup)
            aspect = item.resval.rreal;
        else if (!readNameOrFlags(item, ownFlags))
            keepGroup(filer);
    });
    m_width = aspect * m_height;
    return es;
}

Acad::ErrorStatus AcDbViewTableRecord::setIsPaperspaceView(bool paperspace) {
    return SetField(*this, m_paperspace, paperspace);
}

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

std::span<const DxfField<AcDbViewTableRecord>> AcDbViewTableRecord::dxfFields() {
    using R = AcDbViewTableRecord;
    static constexpr DxfField<R> kFields[] = {
        {40, &R::m_height},    {10, &R::m_center},   {41, &R::m_width},
        {11, &R::m_direction}, {12, &R::m_target},   {42, &R::m_lensLength},
        {43, &R::m_frontClip}, {44, &R::m_backClip}, {50, &R::m_twist, DxfForm::kDegrees},
        {71, &R::m_viewMode},
    };
    return kFields;
}

Acad::ErrorStatus AcDbViewTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbSymbolTableRecord::dxfOutFields(filer);
    writeNameAndFlags(filer, L"AcDbViewTableRecord", m_paperspace ? 1 : 0);
    return WriteFields(filer, *this, dxfFields());
}

Acad::ErrorStatus AcDbViewTableRecord::dxfInFields(AcDbDxfFiler* filer) {
    AcDbSymbolTableRecord::dxfInFields(filer);
    filer->atSubclassData(L"AcDbViewTableRecord");
    Adesk::Int16 ownFlags = 0;
    const Acad::ErrorStatus es = ReadFields(filer, *this, dxfFields(), [&](const resbuf& item) {
        if (!readNameOrFlags(item, ownFlags)) keepGroup(filer);
    });
    m_paperspace = (ownFlags & 1) != 0;
    return es;
}

Acad::ErrorStatus AcDbUCSTableRecord::setOrigin(const AcGePoint3d& origin) {
    return SetField(*this, m_origin, origin);
}
Acad::ErrorStatus AcDbUCSTableRecord::setXAxis(const AcGeVector3d& axis) {
    if (axis.isZeroLength()) return Acad::eInvalidInput;
    return SetField(*this, m_xAxis, axis);
}
Acad::ErrorStatus AcDbUCSTableRecord::setYAxis(const AcGeVector3d& axis) {
    if (axis.isZeroLength()) return Acad::eInvalidInput;
    return SetField(*this, m_yAxis, axis);
}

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

std::span<const DxfField<AcDbUCSTableRecord>> AcDbUCSTableRecord::dxfFields() {
    using R = AcDbUCSTableRecord;
    static constexpr DxfField<R> kFields[] = {
        {10, &R::m_origin},
        {11, &R::m_xAxis},
        {12, &R::m_yAxis},
    };
    return kFields;
}

Acad::ErrorStatus AcDbUCSTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbSymbolTableRecord::dxfOutFields(filer);
    writeNameAndFlags(filer, L"AcDbUCSTableRecord", 0);
    return WriteFields(filer, *this, dxfFields());
}

Acad::ErrorStatus AcDbUCSTableRecord::dxfInFields(AcDbDxfFiler* filer) {
    AcDbSymbolTableRecord::dxfInFields(filer);
    filer->atSubclassData(L"AcDbUCSTableRecord");
    Adesk::Int16 ownFlags = 0;
    return ReadFields(filer, *this, dxfFields(), [&](const resbuf& item) {
        if (!readNameOrFlags(item, ownFlags)) keepGroup(filer);
    });
}
