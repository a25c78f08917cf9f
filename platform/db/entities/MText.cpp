/*
 * Implements multiline text: checked setters, measuring, the text box, exploding into single
 * lines, and filing. Layout comes from LayOutMText; measure turns it into a size, topLeft places
 * that size by the attachment, and boxCorners supplies the extents and grips. The direction and
 * normal are stored as vectors and the rotation is derived from them, so the two must change
 * together. For DXF the entity is copied to and from an intermediate form described by one table,
 * while DWG files the members directly in a fixed order.
 */
#include "platform/db/entities/MText.h"

#include <algorithm>
#include <array>
#include <numbers>

#include "platform/db/database/Database.h"
#include "platform/db/entities/MTextLayout.h"
#include "platform/db/entities/Ocs.h"
#include "platform/db/entities/Text.h"
#include "platform/db/entities/imp/EntityParts.h"
#include "platform/db/filing/EnumValues.h"
#include "platform/db/filing/FilerHelpers.h"
#include "platform/db/filing/imp/DxfSubclasses.h"
#include "platform/db/objects/SetField.h"
#include "platform/db/objects/Stub.h"
#include "platform/db/tables/TextStyleTable.h"

template <>
struct platform::db::EnumValues<AcDbMText::AttachmentPoint> {
    static constexpr int values[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
};

using platform::db::SetField;

ACDB_DEFINE_CLASS(AcDbMText, AcDbEntity, L"MTEXT")

namespace {

// Contents longer than this go to the file in pieces under group 3, the rest under 1.
constexpr size_t kContentsPiece = 250;
constexpr Adesk::Int16 kLeftToRight = 1;
constexpr Adesk::Int16 kSpacingAtLeast = 1;
// The background flags of the file: a fill of the text's own colour, of the window's.
constexpr Adesk::Int32 kFillOn = 1;
constexpr Adesk::Int32 kFillWindowColor = 2;
constexpr double kMinBackgroundScale = 1.0;
constexpr double kMaxBackgroundScale = 5.0;

using platform::db::DxfForm;
using platform::db::DxfOmit;

// The text as the file has it: the contents in pieces, the style by name, the direction as a
// vector or else as an angle in the plane of the normal, and the measured extents.
struct MTextForm {
    AcGePoint3d location;
    double height = 0.0;
    double width = 0.0;
    Adesk::Int16 attachment = AcDbMText::kTopLeft;
    // The entity has no member for this or for the spacing style, so dxfOutFields writes the
    // defaults given here.
    Adesk::Int16 drawingDirection = kLeftToRight;
    // Filled in order, with the remainder in last. Contents of 600 characters give two pieces of
    // 250 and a last of 100; contents of exactly 250 give no pieces and sit wholly in last.
    std::vector<std::wstring> pieces;
    std::wstring last;
    std::wstring style;
    AcGeVector3d normal = AcGeVector3d::kZAxis;
    AcGeVector3d direction;
    double measuredWidth = 0.0;
    double measuredHeight = 0.0;
    Adesk::Int16 spacingStyle = kSpacingAtLeast;
    double lineSpacing = 1.0;
    // Used on reading only when the file gives no direction. dxfOutFields leaves it at zero, so it
    // is omitted from the output.
    double angle = 0.0;
    // Written only while the text has a background fill.
    Adesk::Int32 backgroundFlags = 0;
    Adesk::Int16 backgroundColor = 0;
    double backgroundScale = 0.0;
};

// Serves both reading and writing. The attachment entry also carries its valid range, and the
// angle is in degrees in the file but in radians here.
constexpr platform::db::DxfField<MTextForm> kMTextFields[] = {
    {AcDb::kDxfXCoord, &MTextForm::location},
    {40, &MTextForm::height},
    {41, &MTextForm::width},
    {71, &MTextForm::attachment, DxfForm::kAsIs, DxfOmit::kNever, AcDbMText::kTopLeft,
     AcDbMText::kBottomRight},
    {72, &MTextForm::drawingDirection},
    {3, &MTextForm::pieces},
    {AcDb::kDxfText, &MTextForm::last},
    {AcDb::kDxfTextStyleName, &MTextForm::style},
    {AcDb::kDxfNormalX, &MTextForm::normal, DxfForm::kUnit},
    {11, &MTextForm::direction},
    {42, &MTextForm::measuredWidth},
    {43, &MTextForm::measuredHeight},
    {73, &MTextForm::spacingStyle},
    {44, &MTextForm::lineSpacing},
    {90, &MTextForm::backgroundFlags, DxfForm::kAsIs, DxfOmit::kWhenZero},
    {63, &MTextForm::backgroundColor, DxfForm::kAsIs, DxfOmit::kWhenZero},
    {45, &MTextForm::backgroundScale, DxfForm::kAsIs, DxfOmit::kWhenZero},
    {50, &MTextForm::angle, DxfForm::kDegrees, DxfOmit::kWhenZero},
};
constexpr platform::db::DxfSubclass<MTextForm> kMText[] = {{L"AcDbMText", kMTextFields}};

}  // namespace

Acad::ErrorStatus AcDbMText::setLocation(const AcGePoint3d& location) {
    return SetField(*this, m_location, location);
}
// Returns a fresh copy, so later changes to the text do not affect it; contentsConst gives the
// member's own buffer instead.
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
    // Written as a negation so that NaN is refused too, since any comparison with NaN is false.
    // The width and background scale checks use the same form.
    if (!(height > 0.0)) return Acad::eInvalidInput;
    return SetField(*this, m_height, height);
}
Acad::ErrorStatus AcDbMText::setWidth(double width) {
    if (!(width >= 0.0)) return Acad::eInvalidInput;
    return SetField(*this, m_width, width);
}
Acad::ErrorStatus AcDbMText::setAttachment(AttachmentPoint attachment) {
    // The numbers run without gaps, and topLeft computes a column and row from them, so a value
    // cast from outside the range must not get in.
    if (attachment < kTopLeft || attachment > kBottomRight) return Acad::eInvalidInput;
    return SetField(*this, m_attachment, attachment);
}
// Measured in the plane of the normal, so the same direction can give another angle under another
// normal.
double AcDbMText::rotation() const { return platform::db::OcsAngleOf(m_direction, m_normal); }
Acad::ErrorStatus AcDbMText::setRotation(double rotation) {
    return SetField(*this, m_direction, platform::db::OcsDirection(rotation, m_normal));
}
Acad::ErrorStatus AcDbMText::setDirection(const AcGeVector3d& direction) {
    // Only the part in the text's plane counts.
    const AcGeVector3d inPlane = direction - m_normal * direction.dotProduct(m_normal);
    // A direction parallel to the normal leaves nothing in the plane and is refused. With normal
    // Z, (3, 4, 5) is cut to (3, 4, 0) and stored as (0.6, 0.8, 0).
    if (inPlane.isZeroLength()) return Acad::eInvalidInput;
    return SetField(*this, m_direction, inPlane.normal());
}
// Keeps the rotation angle and rebuilds the direction for the new plane. The angle must be read
// before m_normal changes, since rotation uses both members. Two members are assigned directly
// here, so write access is checked once beforehand, and a refusal leaves both as they were.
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
    // Validity is tested first because the second test goes through the id's stub to the object.
    // An id of another kind of object is refused.
    if (!styleId.isValid() || !styleId.stub()->object()->isKindOf(AcDbTextStyleTableRecord::desc()))
        return Acad::eInvalidInput;
    // A text that is not yet in a database has nothing to compare with, so the style's database is
    // checked only once it has one.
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

// The first line counts with its text height alone, and each further line adds one baseline step.
// Three lines of height 2 at factor 1 measure 2 + 2 * 2 * kMTextLineSpacing. The subtraction is
// unsigned, so the formula relies on the layout holding at least one line.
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

// Replaces the style whatever it was, but takes the database's text size only if no height has
// been set.
void AcDbMText::subSetDatabaseDefaults(AcDbDatabase* database) {
    m_style = database->textstyle();
    if (m_height == 0.0) m_height = database->textsize();
}

// Unlike subSetDatabaseDefaults, keeps a style that is already set and fills in only what is
// missing.
void AcDbMText::subCompleteDatabaseDefaults(AcDbDatabase* database) {
    if (m_style.isNull()) m_style = database->textstyle();
    if (m_height == 0.0) m_height = database->textsize();
}

Acad::ErrorStatus AcDbMText::subTransformBy(const AcGeMatrix3d& matrix) {
    // One height and one width cannot express a stretch or skew, so such a matrix is refused
    // before any member changes.
    if (!matrix.isUniScaledOrtho()) return Acad::eCannotScaleNonUniformly;
    m_location.transformBy(matrix);
    m_direction.transformBy(matrix).normalize();
    m_normal.transformBy(matrix).normalize();
    // Height and width are lengths and scale with the matrix. The line spacing is a factor of the
    // height and needs no change.
    m_height *= matrix.scale();
    m_width *= matrix.scale();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::subGetGeomExtents(AcDbExtents& extents) const {
    extents = AcDbExtents();
    double width = 0.0;
    double height = 0.0;
    measure(width, height);
    for (const AcGePoint3d& corner : boxCorners(width, height)) extents.addPoint(corner);
    return Acad::eOk;
}

// Lays the text out again and walks down the box one baseline at a time. The measured size is
// needed only to find the top left corner. The new texts are handed over as raw pointers in
// entitySet, so the caller takes them on.
Acad::ErrorStatus AcDbMText::subExplode(AcDbVoidPtrArray& entitySet) const {
    const platform::db::MTextLines laid = platform::db::LayOutMText(m_contents, m_height, m_width);
    double width = 0.0;
    double height = 0.0;
    measure(width, height);
    const AcGeVector3d up = m_normal.crossProduct(m_direction);
    // Must stay the same step as in measure, or the exploded lines would drift from the box.
    const double pitch = m_height * platform::db::kMTextLineSpacing * m_lineSpacing;
    // The first baseline lies one text height below the top edge: with the top at y = 10 and
    // height 2, unrotated, it is at y = 8.
    AcGePoint3d baseline = topLeft(width, height) - up * m_height;
    for (const std::wstring& line : laid.lines) {
        // Each line becomes a text of its own at the box's left edge.
        if (!line.empty()) {
            auto* text = new AcDbText(baseline, line.c_str(), m_style, m_height, rotation());
            text->setNormal(m_normal);
            text->setPropertiesFrom(this);
            entitySet.append(text);
        }
        // Runs for empty lines as well, so that a blank line still leaves its gap.
        baseline -= up * pitch;
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::subGetGripPoints(AcGePoint3dArray& gripPoints,
                                              AcDbIntArray& osnapModes, AcDbIntArray&) const {
    double width = 0.0;
    double height = 0.0;
    measure(width, height);
    // The location comes first, followed by the four corners. It coincides with a corner for the
    // corner attachments, so that point then appears twice.
    platform::db::AppendGrip(gripPoints, osnapModes, m_location, AcDb::kOsModeIns);
    for (const AcGePoint3d& corner : boxCorners(width, height))
        platform::db::AppendGrip(gripPoints, osnapModes, corner, AcDb::kOsModeIns);
    return Acad::eOk;
}

// Attachments count left to right, then top to bottom, so the remainder by 3 gives the column and
// the quotient the row. kMiddleCenter is 5, giving column 1 and row 1: a box 10 wide and 4 high at
// the origin, unrotated, has its top left at (-5, 2). The products are doubles before the division
// by 2, which keeps the halves.
AcGePoint3d AcDbMText::topLeft(double width, double height) const {
    const int column = (m_attachment - 1) % 3;
    const int row = (m_attachment - 1) / 3;
    const AcGeVector3d up = m_normal.crossProduct(m_direction);
    return m_location - m_direction * (width * column / 2) + up * (height * row / 2);
}

// Order is top left, top right, bottom left, bottom right, so walking the array does not trace the
// outline.
std::array<AcGePoint3d, 4> AcDbMText::boxCorners(double width, double height) const {
    const AcGePoint3d corner = topLeft(width, height);
    const AcGeVector3d down = -m_normal.crossProduct(m_direction) * height;
    const AcGeVector3d across = m_direction * width;
    return {corner, corner + across, corner + down, corner + across + down};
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
    platform::db::WriteKeptGroups(filer, m_kept);
    return filer->filerStatus();
}

// Follows dwgOutFields value for value; the order and the types must match, including the
// attachment as a 16-bit integer. Contents and style are read into temporaries because the filer's
// types differ from the members'.
Acad::ErrorStatus AcDbMText::dwgInFields(AcDbDwgFiler* filer) {
    AcDbEntity::dwgInFields(filer);
    filer->readPoint3d(&m_location);
    AcString contents;
    filer->readString(contents);
    m_contents = contents.str();
    filer->readDouble(&m_height);
    filer->readDouble(&m_width);
    platform::db::ReadEnum<Adesk::Int16>(filer, m_attachment);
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
    platform::db::ReadKeptGroups(filer, m_kept);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbMText::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbEntity::dxfOutFields(filer);
    MTextForm form;
    form.location = m_location;
    form.height = m_height;
    form.width = m_width;
    form.attachment = static_cast<Adesk::Int16>(m_attachment);
    size_t start = 0;
    // Stops while up to kContentsPiece characters remain, so last is empty only when the contents
    // are. The subtraction cannot wrap, because start advances only when more than a full piece is
    // left.
    for (; m_contents.size() - start > kContentsPiece; start += kContentsPiece)
        form.pieces.push_back(m_contents.substr(start, kContentsPiece));
    form.last = m_contents.substr(start);
    form.style = platform::db::RecordName(m_style);
    form.normal = m_normal;
    form.direction = m_direction;
    // The measured size is written for readers of the file; dxfInFields does not take it back,
    // since measure can compute it again.
    measure(form.measuredWidth, form.measuredHeight);
    form.lineSpacing = m_lineSpacing;
    // Without a fill the three values stay zero and are omitted, so the colour and scale of a
    // switched-off fill are kept by DWG filing but not by DXF.
    if (m_backgroundFill) {
        form.backgroundFlags = m_useBackgroundColor ? kFillWindowColor : kFillOn;
        form.backgroundColor = static_cast<Adesk::Int16>(m_backgroundColor.colorIndex());
        form.backgroundScale = m_backgroundScale;
    }
    return platform::db::WriteSubclasses(filer, form, kMText, m_kept);
}

Acad::ErrorStatus AcDbMText::dxfInFields(AcDbDxfFiler* filer) {
    AcDbEntity::dxfInFields(filer);
    MTextForm form;
    const Acad::ErrorStatus es =
        platform::db::ReadSubclasses(filer, form, kMText, m_kept, isA() == desc());
    m_location = form.location;
    m_height = form.height;
    // A negative width becomes 0, which means no wrapping.
    m_width = std::max(0.0, form.width);
    // A number that is not an attachment point falls back to the top left.
    m_attachment = platform::db::CheckedEnum<AttachmentPoint>(form.attachment).value_or(kTopLeft);
    // Joins the pieces in the order read and puts the remainder last, undoing the split in
    // dxfOutFields. The old contents are cleared first so that nothing is appended to them.
    m_contents.clear();
    for (const std::wstring& piece : form.pieces) m_contents += piece;
    m_contents += form.last;
    // The file names the style, so the id is filled in through the filer later. Without a name,
    // m_style keeps its value.
    if (!form.style.empty())
        platform::db::ResolveNameLater(filer, platform::db::TableKind::kTextStyle, form.style,
                                       m_style);
    // Must be set before the direction, because a direction given as an angle is worked out in the
    // plane of this normal.
    m_normal = form.normal;
    // A direction of unit length stays as read, so that a saved one reads back the same.
    if (form.direction.isZeroLength())
        m_direction = platform::db::OcsDirection(form.angle, m_normal);
    else
        m_direction = form.direction.isUnitLength() ? form.direction : form.direction.normal();
    // Brings a factor from the file into the range that setLineSpacingFactor accepts: 6 becomes 4.
    m_lineSpacing = std::clamp(form.lineSpacing, 0.25, 4.0);
    // Either flag switches the fill on, and the window flag alone decides whose colour it uses.
    // Flags of 2 therefore give a fill in the window's colour.
    m_backgroundFill = (form.backgroundFlags & (kFillOn | kFillWindowColor)) != 0;
    m_useBackgroundColor = (form.backgroundFlags & kFillWindowColor) != 0;
    m_backgroundColor.setColorIndex(static_cast<Adesk::UInt16>(form.backgroundColor));
    // A scale of 0 stands for one not given and leaves the member alone. Others are clamped, so 7
    // becomes 5.
    if (form.backgroundScale > 0.0)
        m_backgroundScale =
            std::clamp(form.backgroundScale, kMinBackgroundScale, kMaxBackgroundScale);
    // The read status is returned only after the form has been applied, so the members have been
    // assigned even when it reports an error.
    return es;
}
