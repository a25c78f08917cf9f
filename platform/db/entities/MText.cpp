#include "platform/db/entities/MText.h"

#include <algorithm>
#include <numbers>

#include "platform/db/database/Database.h"
#include "platform/db/dxf/DxfGroupReader.h"
#include "platform/db/dxf/FilerHelpers.h"
#include "platform/db/dxf/SetField.h"
#include "platform/db/entities/MTextLayout.h"
#include "platform/db/entities/Ocs.h"
#include "platform/db/objects/Stub.h"
#include "platform/db/tables/TextStyleTable.h"

using platform::db::SetField;

ACDB_DEFINE_CLASS(AcDbMText, AcDbEntity, L"MTEXT")

namespace {

constexpr AcDb::DxfCode Code(int code) { return static_cast<AcDb::DxfCode>(code); }
// Contents longer than this go to the file in pieces under group 3, the rest under 1.
constexpr size_t kContentsPiece = 250;
constexpr Adesk::Int16 kLeftToRight = 1;
constexpr Adesk::Int16 kSpacingAtLeast = 1;
// The background flags of the file: a fill of the text's own colour, of the window's.
constexpr Adesk::Int32 kFillOn = 1;
constexpr Adesk::Int32 kFillWindowColor = 2;
constexpr double kMinBackgroundScale = 1.0;
constexpr double kMaxBackgroundScale = 5.0;

}  // namespace

Acad::ErrorStatus AcDbMText::setLocation(const AcGePoint3d& location) {
    return SetField(*this, m_location, location);
}
ACHAR* AcDbMText::contents() const {
    ACHAR* copy = nullptr;
    acutNewString(m_contents.c_str(), copy);
    return copy;
}
Acad::ErrorStatus AcDbMText::setContents(const ACHAR* contents) {
    if (contents == nullptr) return Acad::eInvalidInput;
    return SetField(*this, m_contents, std::wstring(contents));
}
std::wstring AcDbMText::text() const { return platform::db::PlainMText(m_contents); }
Acad::ErrorStatus AcDbMText::setTextHeight(double height) {
    if (!(height > 0.0)) return Acad::eInvalidInput;
    return SetField(*this, m_height, height);
}
Acad::ErrorStatus AcDbMText::setWidth(double width) {
    if (!(width >= 0.0)) return Acad::eInvalidInput;
    return SetField(*this, m_width, width);
}
Acad::ErrorStatus AcDbMText::setAttachment(AttachmentPoint attachment) {
    if (attachment < kTopLeft || attachment > kBottomRight) return Acad::eInvalidInput;
    return SetField(*this, m_attachment, attachment);
}
double AcDbMText::rotation() const { return platform::db::OcsAngleOf(m_direction, m_normal); }
Acad::ErrorStatus AcDbMText::setRotation(double rotation) {
    return SetField(*this, m_direction, platform::db::OcsDirection(rotation, m_normal));
}
Acad::ErrorStatus AcDbMText::setDirection(const AcGeVector3d& direction) {
    // Only the part in the text's plane counts.
    const AcGeVector3d inPlane = direction - m_normal * direction.dotProduct(m_normal);
    if (inPlane.isZeroLength()) return Acad::eInvalidInput;
    return SetField(*this, m_direction, inPlane.normal());
}
Acad::ErrorStatus AcDbMText::setNormal(const AcGeVector3d& normal) {
    if (normal.isZeroLength()) return Acad::eInvalidInput;
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    const double angle = rotation();
    m_normal = normal.normal();
    m_direction = platform::db::OcsDirection(angle, m_normal);
    return Acad::eOk;
}
Acad::ErrorStatus AcDbMText::setLineSpacingFactor(double factor) {
    if (factor < 0.25 || factor > 4.0) return Acad::eInvalidInput;
    return SetField(*this, m_lineSpacing, factor);
}
Acad::ErrorStatus AcDbMText::setTextStyle(AcDbObjectId styleId) {
    if (!styleId.isValid() || !styleId.stub()->object()->isKindOf(AcDbTextStyleTableRecord::desc()))
        return Acad::eInvalidInput;
    if (database() != nullptr && styleId.database() != database()) return Acad::eWrongDatabase;
    return SetField(*this, m_style, styleId);
}

Acad::ErrorStatus AcDbMText::setBackgroundFill(bool enable) {
    return SetField(*this, m_backgroundFill, enable);
}
Acad::ErrorStatus AcDbMText::setBackgroundFillColor(const AcCmColor& color) {
    return SetField(*this, m_backgroundColor, color);
}
Acad::ErrorStatus AcDbMText::getBackgroundFillColor(AcCmColor& color) const {
    color = m_backgroundColor;
    return Acad::eOk;
}
Acad::ErrorStatus AcDbMText::setUseBackgroundColor(bool enable) {
    return SetField(*this, m_useBackgroundColor, enable);
}
Acad::ErrorStatus AcDbMText::setBackgroundScaleFactor(double scale) {
    if (!(scale >= kMinBackgroundScale && scale <= kMaxBackgroundScale)) return Acad::eInvalidInput;
    return SetField(*this, m_backgroundScale, scale);
}
Acad::ErrorStatus AcDbMText::getBackgroundScaleFactor(double& scale) const {
    scale = m_backgroundScale;
    return Acad::eOk;
}

void AcDbMText::measure(double& width, double& height) const {
    const platform::db::MTextLines laid = platform::db::LayOutMText(m_contents, m_height, m_width);
    width = laid.widest;
    height = m_height + static_cast<double>(laid.lines.size() - 1) * m_height *
                            platform::db::kMTextLineSpacing * m_lineSpacing;
}
double AcDbMText::actualWidth() const {
    double width = 0.0;
    double height = 0.0;
    measure(width, height);
    return width;
}
double AcDbMText::actualHeight() const {
    double width = 0.0;
    double height = 0.0;
    measure(width, height);
    return height;
}

void AcDbMText::subSetDatabaseDefaults(AcDbDatabase* database) {
    m_style = database->textstyle();
    if (m_height == 0.0) m_height = database->textsize();
}

void AcDbMText::subCompleteDatabaseDefaults(AcDbDatabase* database) {
    if (m_style.isNull()) m_style = database->textstyle();
    if (m_height == 0.0) m_height = database->textsize();
}

Acad::ErrorStatus AcDbMText::subTransformBy(const AcGeMatrix3d& matrix) {
    if (!matrix.isUniScaledOrtho()) return Acad::eCannotScaleNonUniformly;
    m_location.transformBy(matrix);
    m_direction.transformBy(matrix).normalize();
    m_normal.transformBy(matrix).normalize();
    m_height *= matrix.scale();
    m_width *= matrix.scale();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::subGetGeomExtents(AcDbExtents& extents) const {
    extents = AcDbExtents();
    double width = 0.0;
    double height = 0.0;
    measure(width, height);
    // The attachment names the corner, edge middle or centre at the location.
    const int column = (m_attachment - 1) % 3;
    const int row = (m_attachment - 1) / 3;
    const AcGeVector3d up = m_normal.crossProduct(m_direction);
    const AcGePoint3d topLeft =
        m_location - m_direction * (width * column / 2) + up * (height * row / 2);
    for (const AcGePoint3d& corner : {topLeft, topLeft + m_direction * width, topLeft - up * height,
                                      topLeft + m_direction * width - up * height})
        extents.addPoint(corner);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbEntity::dwgOutFields(filer);
    filer->writePoint3d(m_location);
    filer->writeString(m_contents.c_str());
    filer->writeDouble(m_height);
    filer->writeDouble(m_width);
    filer->writeInt16(static_cast<Adesk::Int16>(m_attachment));
    filer->writeVector3d(m_direction);
    filer->writeVector3d(m_normal);
    filer->writeDouble(m_lineSpacing);
    filer->writeHardPointerId(m_style);
    filer->writeBool(m_backgroundFill);
    filer->writeBool(m_useBackgroundColor);
    platform::db::WriteColor(filer, m_backgroundColor);
    filer->writeDouble(m_backgroundScale);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbMText::dwgInFields(AcDbDwgFiler* filer) {
    AcDbEntity::dwgInFields(filer);
    filer->readPoint3d(&m_location);
    AcString contents;
    filer->readString(contents);
    m_contents = contents.str();
    filer->readDouble(&m_height);
    filer->readDouble(&m_width);
    Adesk::Int16 attachment = kTopLeft;
    filer->readInt16(&attachment);
    m_attachment = static_cast<AttachmentPoint>(attachment);
    filer->readVector3d(&m_direction);
    filer->readVector3d(&m_normal);
    filer->readDouble(&m_lineSpacing);
    AcDbHardPointerId style;
    filer->readHardPointerId(&style);
    m_style = style;
    filer->readBool(&m_backgroundFill);
    filer->readBool(&m_useBackgroundColor);
    platform::db::ReadColor(filer, m_backgroundColor);
    filer->readDouble(&m_backgroundScale);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbMText::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbEntity::dxfOutFields(filer);
    filer->writeString(AcDb::kDxfSubclass, L"AcDbMText");
    filer->writePoint3d(AcDb::kDxfXCoord, m_location);
    filer->writeDouble(Code(40), m_height);
    filer->writeDouble(Code(41), m_width);
    filer->writeInt16(Code(71), static_cast<Adesk::Int16>(m_attachment));
    filer->writeInt16(Code(72), kLeftToRight);
    size_t start = 0;
    for (; m_contents.size() - start > kContentsPiece; start += kContentsPiece)
        filer->writeString(Code(3), m_contents.substr(start, kContentsPiece).c_str());
    filer->writeString(AcDb::kDxfText, m_contents.substr(start).c_str());
    filer->writeString(AcDb::kDxfTextStyleName, platform::db::RecordName(m_style).c_str());
    filer->writeVector3d(AcDb::kDxfNormalX, m_normal);
    filer->writeVector3d(Code(11), m_direction);
    double width = 0.0;
    double height = 0.0;
    measure(width, height);
    filer->writeDouble(Code(42), width);
    filer->writeDouble(Code(43), height);
    filer->writeInt16(Code(73), kSpacingAtLeast);
    filer->writeDouble(Code(44), m_lineSpacing);
    if (m_backgroundFill) {
        filer->writeInt32(Code(90), m_useBackgroundColor ? kFillWindowColor : kFillOn);
        filer->writeInt16(Code(63), static_cast<Adesk::Int16>(m_backgroundColor.colorIndex()));
        filer->writeDouble(Code(45), m_backgroundScale);
        filer->writeInt32(Code(441), 0);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbMText::dxfInFields(AcDbDxfFiler* filer) {
    AcDbEntity::dxfInFields(filer);
    std::wstring pieces;
    std::wstring last;
    bool hasDirection = false;
    double angle = 0.0;
    filer->atSubclassData(L"AcDbMText");
    const Acad::ErrorStatus es = platform::db::ReadSubclass(filer, [&](const resbuf& item) {
        switch (item.restype) {
            case 10:
                m_location = platform::db::PointOf(item);
                break;
            case 40:
                m_height = item.resval.rreal;
                break;
            case 41:
                m_width = std::max(0.0, item.resval.rreal);
                break;
            case 71:
                if (item.resval.rint >= kTopLeft && item.resval.rint <= kBottomRight)
                    m_attachment = static_cast<AttachmentPoint>(item.resval.rint);
                break;
            case 3:
                pieces += item.resval.rstring;
                break;
            case 1:
                last = item.resval.rstring;
                break;
            case 7:
                platform::db::ResolveNameLater(filer, platform::db::TableKind::kTextStyle,
                                               item.resval.rstring, m_style);
                break;
            case 210:
                m_normal = platform::db::VectorOf(item).normal();
                break;
            case 11:
                m_direction = platform::db::VectorOf(item);
                hasDirection = !m_direction.isZeroLength();
                break;
            case 50:
                angle = item.resval.rreal * std::numbers::pi / 180.0;
                break;
            case 44:
                m_lineSpacing = std::clamp(item.resval.rreal, 0.25, 4.0);
                break;
            case 90:
                m_backgroundFill = (item.resval.rlong & (kFillOn | kFillWindowColor)) != 0;
                m_useBackgroundColor = (item.resval.rlong & kFillWindowColor) != 0;
                break;
            case 63:
                m_backgroundColor.setColorIndex(static_cast<Adesk::UInt16>(item.resval.rint));
                break;
            case 45:
                m_backgroundScale =
                    std::clamp(item.resval.rreal, kMinBackgroundScale, kMaxBackgroundScale);
                break;
            default:
                break;
        }
    });
    m_contents = pieces + last;
    m_direction = hasDirection ? m_direction.normal() : platform::db::OcsDirection(angle, m_normal);
    return es;
}
