/*
 * Keeps a single line of text with its placement, measures it and carries it to and from DWG and
 * DXF. The position is the left end of the base line; any other alignment hangs on the alignment
 * point, and adjustAlignment works the position out from that point, the measured width and the
 * height. The setters don't do this themselves, so it has to be called after a change that affects
 * the placement. DXF goes through the intermediate TextForm, whose field tables serve both reading
 * and writing, while DWG reads and writes the members directly in one fixed order.
 */
#include "platform/db/entities/Text.h"

#include <cmath>
#include <numbers>

#include "platform/db/database/Database.h"
#include "platform/db/entities/TextMetrics.h"
#include "platform/db/entities/imp/EntityParts.h"
#include "platform/db/filing/EnumValues.h"
#include "platform/db/filing/FilerHelpers.h"
#include "platform/db/filing/imp/DxfSubclasses.h"
#include "platform/db/objects/SetField.h"
#include "platform/db/objects/Stub.h"
#include "platform/db/tables/TextStyleTable.h"

using platform::db::SetField;

ACDB_DEFINE_CLASS(AcDbText, AcDbEntity, L"TEXT")

namespace {

using platform::db::DxfForm;
using platform::db::DxfOmit;

// The text as the file has it: points in the coordinate system of the normal, the style by
// name. Groups at their default are left out, as other writers leave them out.
struct TextForm {
    // The order of these members matters: dxfOutTextSubclass fills the struct by position, so a
    // member added or moved here must be added or moved there too.
    double thickness = 0.0;
    AcGePoint3d position;
    double height = 0.0;
    std::wstring text;
    double rotation = 0.0;
    double widthFactor = 1.0;
    double oblique = 0.0;
    std::wstring style;
    Adesk::Int16 generation = 0;
    Adesk::Int16 horizontal = AcDb::kTextLeft;
    // Not a number while the file gives none.
    AcGePoint3d alignment{std::nan(""), std::nan(""), std::nan("")};
    AcGeVector3d normal = AcGeVector3d::kZAxis;
    Adesk::Int16 vertical = AcDb::kTextBase;
};

// Go by the member, not the constant, to see what a row carries: the oblique angle, for one, is
// filed under kDxfViewportTwist. The row order is the order of writing, and kAlignmentField counts
// rows from 0, so a row put in before the alignment point means raising that number.
constexpr platform::db::DxfField<TextForm> kTextFields[] = {
    {AcDb::kDxfThickness, &TextForm::thickness, DxfForm::kAsIs, DxfOmit::kWhenZero},
    {AcDb::kDxfXCoord, &TextForm::position},
    {AcDb::kDxfTxtSize, &TextForm::height},
    {AcDb::kDxfText, &TextForm::text},
    {AcDb::kDxfAngle, &TextForm::rotation, DxfForm::kDegrees, DxfOmit::kWhenZero},
    {AcDb::kDxfTxtStyleXScale, &TextForm::widthFactor, DxfForm::kAsIs, DxfOmit::kWhenOne},
    {AcDb::kDxfViewportTwist, &TextForm::oblique, DxfForm::kDegrees, DxfOmit::kWhenZero},
    {AcDb::kDxfTextStyleName, &TextForm::style},
    {AcDb::kDxfTxtStyleFlags, &TextForm::generation, DxfForm::kAsIs, DxfOmit::kWhenZero},
    {AcDb::kDxfCircleSides, &TextForm::horizontal, DxfForm::kAsIs, DxfOmit::kWhenZero,
     AcDb::kTextLeft, AcDb::kTextFit},
    {11, &TextForm::alignment},
    {AcDb::kDxfNormalX, &TextForm::normal, DxfForm::kUnit, DxfOmit::kWhenZAxis},
};
// The alignment point counts only for texts not aligned left on their base line.
constexpr size_t kAlignmentField = 10;

constexpr platform::db::DxfField<TextForm> kVerticalFields[] = {
    {AcDb::kDxfViewportZoom, &TextForm::vertical, DxfForm::kAsIs, DxfOmit::kWhenZero,
     AcDb::kTextBase, AcDb::kTextTop},
};

// A text's two subclasses have one name; an attribute has only the first.
constexpr platform::db::DxfSubclass<TextForm> kTextSubclasses[] = {{L"AcDbText", kTextFields},
                                                                   {L"AcDbText", kVerticalFields}};

}  // namespace

// Both points start out equal, so a later change of alignment has a point to hang on. A null text
// becomes an empty one. The height is taken unchecked, and 0 means not set: the database defaults
// fill it in.
AcDbText::AcDbText(const AcGePoint3d& position, const ACHAR* text, AcDbObjectId style,
                   double height, double rotation)
    : m_position(position),
      m_alignment(position),
      m_height(height),
      m_rotation(rotation),
      m_style(style),
      m_text(text != nullptr ? text : L"") {}

// Moves only this point. For a text that isn't left aligned on its base line, the next
// adjustAlignment overwrites it from the alignment point.
Acad::ErrorStatus AcDbText::setPosition(const AcGePoint3d& position) {
    return SetField(*this, m_position, position);
}
Acad::ErrorStatus AcDbText::setAlignmentPoint(const AcGePoint3d& point) {
    return SetField(*this, m_alignment, point);
}
bool AcDbText::isDefaultAlignment() const {
    return m_horizontal == AcDb::kTextLeft && m_vertical == AcDb::kTextBase;
}
Acad::ErrorStatus AcDbText::setHeight(double height) {
    // The negated comparison refuses NaN as well as zero and negative heights.
    if (!(height > 0.0)) return Acad::eInvalidInput;
    return SetField(*this, m_height, height);
}
Acad::ErrorStatus AcDbText::setRotation(double rotation) {
    return SetField(*this, m_rotation, rotation);
}
Acad::ErrorStatus AcDbText::setWidthFactor(double factor) {
    if (!(factor > 0.0)) return Acad::eInvalidInput;
    return SetField(*this, m_widthFactor, factor);
}
Acad::ErrorStatus AcDbText::setOblique(double angle) { return SetField(*this, m_oblique, angle); }
Acad::ErrorStatus AcDbText::setThickness(double thickness) {
    return SetField(*this, m_thickness, thickness);
}
Acad::ErrorStatus AcDbText::setNormal(const AcGeVector3d& normal) {
    // A zero vector can't be normalised. The stored normal has to be of unit length, because
    // adjustAlignment and the extents take its cross product with the text direction as a unit
    // vector.
    if (normal.isZeroLength()) return Acad::eInvalidInput;
    return SetField(*this, m_normal, normal.normal());
}
Acad::ErrorStatus AcDbText::setTextStyle(AcDbObjectId styleId) {
    // isValid comes first because the stub is dereferenced right after it.
    if (!styleId.isValid() || !styleId.stub()->object()->isKindOf(AcDbTextStyleTableRecord::desc()))
        return Acad::eInvalidInput;
    // A text that isn't in a database yet accepts a style from any database; once it is in one,
    // the style must come from the same.
    if (database() != nullptr && styleId.database() != database()) return Acad::eWrongDatabase;
    return SetField(*this, m_style, styleId);
}
ACHAR* AcDbText::textString() const {
    ACHAR* copy = nullptr;
    // The caller owns the copy and frees it with acutDelString.
    acutNewString(m_text.c_str(), copy);
    return copy;
}
Acad::ErrorStatus AcDbText::setTextString(const ACHAR* text) {
    // Unlike the constructor, which turns null into an empty text, this refuses it and keeps the
    // old text.
    if (text == nullptr) return Acad::eInvalidInput;
    return SetField(*this, m_text, std::wstring(text));
}
Acad::ErrorStatus AcDbText::setHorizontalMode(AcDb::TextHorzMode mode) {
    return SetField(*this, m_horizontal, mode);
}
Acad::ErrorStatus AcDbText::setVerticalMode(AcDb::TextVertMode mode) {
    return SetField(*this, m_vertical, mode);
}
Acad::ErrorStatus AcDbText::mirrorInX(bool mirrored) {
    // Bit 2 of the generation flags; mirrorInY has bit 4. The two are independent, so a text
    // mirrored both ways has 6.
    return platform::db::SetFlag(*this, m_generation, Adesk::Int16{2}, mirrored);
}
Acad::ErrorStatus AcDbText::mirrorInY(bool mirrored) {
    return platform::db::SetFlag(*this, m_generation, Adesk::Int16{4}, mirrored);
}

double AcDbText::measuredWidth() const {
    // Depends on the string, height and width factor alone; neither the style nor the oblique
    // angle enters.
    return platform::db::MeasureLine(m_text, m_height, m_widthFactor).width;
}

Acad::ErrorStatus AcDbText::adjustAlignment(const AcDbDatabase*) {
    // m_position is assigned directly at the end, not through SetField, so write access has to be
    // checked here.
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    if (isDefaultAlignment()) return Acad::eOk;
    // These two modes are left alone: their position stays as it was set or read.
    if (m_horizontal == AcDb::kTextAlign || m_horizontal == AcDb::kTextFit) return Acad::eOk;
    // `along` is the reading direction and `up` is square to it in the text's plane, so the shifts
    // below hold for rotated and tilted texts too.
    const AcGeVector3d along = platform::db::OcsDirection(m_rotation, m_normal);
    const AcGeVector3d up = m_normal.crossProduct(along);
    double shift = 0.0;
    if (m_horizontal == AcDb::kTextCenter || m_horizontal == AcDb::kTextMid)
        shift = measuredWidth() / 2;
    if (m_horizontal == AcDb::kTextRight) shift = measuredWidth();
    double lift = 0.0;
    // The lift is the way from the alignment point to the base line. For height 2 it is 0.5 for
    // bottom, which leaves a quarter of the height for descenders, -1 for middle and -2 for top.
    // The tests run in order and a later match wins, so kTextMid combined with top gives -2.
    if (m_vertical == AcDb::kTextBottom) lift = 0.25 * m_height;
    if (m_vertical == AcDb::kTextVertMid || m_horizontal == AcDb::kTextMid) lift = -0.5 * m_height;
    if (m_vertical == AcDb::kTextTop) lift = -m_height;
    // Width 10, height 2, right and top aligned at (20, 5), unrotated: shift 10 and lift -2 put
    // the position at (10, 3).
    m_position = m_alignment - along * shift + up * lift;
    return Acad::eOk;
}

void AcDbText::subSetDatabaseDefaults(AcDbDatabase* database) {
    // The style is replaced even if one was set, but a height other than 0 is kept.
    // subCompleteDatabaseDefaults differs in keeping a style that is already there.
    m_style = database->textstyle();
    if (m_height == 0.0) m_height = database->textsize();
}

void AcDbText::subCompleteDatabaseDefaults(AcDbDatabase* database) {
    if (m_style.isNull()) m_style = database->textstyle();
    if (m_height == 0.0) m_height = database->textsize();
}

Acad::ErrorStatus AcDbText::subTransformBy(const AcGeMatrix3d& matrix) {
    // A text has one height and one angle, which can't express a skewed or unevenly scaled shape.
    // The test precedes any change, so a refused matrix leaves the text as it was.
    if (!matrix.isUniScaledOrtho()) return Acad::eCannotScaleNonUniformly;
    // The direction has to be taken before the normal changes, since the rotation is an angle in
    // the plane of the old normal. It is then transformed as a vector and measured again against
    // the new normal. Scaling by 2 and turning 30 degrees about Z makes a text of height 2.5 at 0
    // degrees one of height 5 at 30.
    AcGeVector3d along = platform::db::OcsDirection(m_rotation, m_normal);
    m_position.transformBy(matrix);
    m_alignment.transformBy(matrix);
    along.transformBy(matrix);
    // The matrix scales the normal as well, so it is brought back to unit length before the angle
    // is measured against it.
    m_normal.transformBy(matrix).normalize();
    m_height *= matrix.scale();
    m_rotation = platform::db::OcsAngleOf(along, m_normal);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbText::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                             AcDbIntArray&) const {
    platform::db::AppendGrip(gripPoints, osnapModes, m_position, AcDb::kOsModeIns);
    // With the default alignment the second point has no say in the placement, so it gets no grip.
    if (!isDefaultAlignment())
        platform::db::AppendGrip(gripPoints, osnapModes, m_alignment, AcDb::kOsModeIns);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbText::subGetGeomExtents(AcDbExtents& extents) const {
    extents = AcDbExtents();
    const platform::db::LineMetrics line =
        platform::db::MeasureLine(m_text, m_height, m_widthFactor);
    const AcGeVector3d direction = platform::db::OcsDirection(m_rotation, m_normal);
    const AcGeVector3d along = direction * line.width;
    const AcGeVector3d up = m_normal.crossProduct(direction);
    // Text without ink still has its cell from the baseline to the cap height.
    const double top = line.width > 0.0 ? line.top : m_height;
    // All four corners are needed because the text may be turned. At 90 degrees, with width 10,
    // bottom 0 and top 2, `up` points to -X and the box spans X from -2 to 0 and Y from 0 to 10,
    // relative to the position.
    for (const AcGePoint3d& corner :
         {m_position + up * line.bottom, m_position + along + up * line.bottom,
          m_position + up * top, m_position + along + up * top})
        extents.addPoint(corner);
    return Acad::eOk;
}

// The values carry no tags, so their order and types are the format: a change here needs the same
// change at the same place in dwgInFields.
Acad::ErrorStatus AcDbText::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbEntity::dwgOutFields(filer);
    filer->writePoint3d(m_position);
    filer->writePoint3d(m_alignment);
    filer->writeDouble(m_height);
    filer->writeDouble(m_rotation);
    filer->writeDouble(m_widthFactor);
    filer->writeDouble(m_oblique);
    filer->writeDouble(m_thickness);
    filer->writeVector3d(m_normal);
    filer->writeHardPointerId(m_style);
    filer->writeString(m_text.c_str());
    filer->writeInt16(static_cast<Adesk::Int16>(m_horizontal));
    filer->writeInt16(static_cast<Adesk::Int16>(m_vertical));
    filer->writeInt16(m_generation);
    platform::db::WriteKeptGroups(filer, m_kept);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbText::dwgInFields(AcDbDwgFiler* filer) {
    AcDbEntity::dwgInFields(filer);
    filer->readPoint3d(&m_position);
    filer->readPoint3d(&m_alignment);
    filer->readDouble(&m_height);
    filer->readDouble(&m_rotation);
    filer->readDouble(&m_widthFactor);
    filer->readDouble(&m_oblique);
    filer->readDouble(&m_thickness);
    filer->readVector3d(&m_normal);
    // The style and the text go through locals of the types the filer fills, then into the
    // members.
    AcDbHardPointerId style;
    filer->readHardPointerId(&style);
    m_style = style;
    AcString text;
    filer->readString(text);
    m_text = text.str();
    // Read as 16 bits, the width dwgOutFields wrote them in.
    platform::db::ReadEnum<Adesk::Int16>(filer, m_horizontal);
    platform::db::ReadEnum<Adesk::Int16>(filer, m_vertical);
    filer->readInt16(&m_generation);
    platform::db::ReadKeptGroups(filer, m_kept);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbText::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbEntity::dxfOutFields(filer);
    dxfOutTextSubclass(filer);
    // Only the vertical mode is written from this form; the other members stay at their defaults
    // and aren't looked at.
    TextForm form;
    form.vertical = static_cast<Adesk::Int16>(m_vertical);
    // The number picks the kept groups of the second subclass, as 0 does in dxfOutTextSubclass. It
    // follows the order of kTextSubclasses, by which reading sorted them.
    platform::db::WriteWithKept(filer, m_kept, 1, [&] {
        filer->writeString(AcDb::kDxfSubclass, L"AcDbText");
        platform::db::WriteFields<TextForm>(filer, form, kVerticalFields);
    });
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbText::dxfOutTextSubclass(AcDbDxfFiler* filer) const {
    const TextForm form{m_thickness,
                        m_positionAsRead.written(m_position, m_normal),
                        m_height,
                        m_text,
                        m_rotation,
                        m_widthFactor,
                        m_oblique,
                        platform::db::RecordName(m_style),
                        m_generation,
                        static_cast<Adesk::Int16>(m_horizontal),
                        m_alignmentAsRead.written(m_alignment, m_normal),
                        m_normal,
                        static_cast<Adesk::Int16>(m_vertical)};
    const platform::db::DxfFields<TextForm> fields = kTextFields;
    platform::db::WriteWithKept(filer, m_kept, 0, [&] {
        filer->writeString(AcDb::kDxfSubclass, L"AcDbText");
        // Written in three parts so that the alignment point can drop out without disturbing the
        // order: rows 0 to 9, then row 10 if the alignment isn't the default, then the normal.
        platform::db::WriteFields(filer, form, fields.first(kAlignmentField));
        if (m_horizontal != AcDb::kTextLeft || m_vertical != AcDb::kTextBase)
            platform::db::WriteFields(filer, form, fields.subspan(kAlignmentField, 1));
        platform::db::WriteFields(filer, form, fields.subspan(kAlignmentField + 1));
    });
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbText::dxfInFields(AcDbDxfFiler* filer) {
    AcDbEntity::dxfInFields(filer);
    // A class derived from the text reads its own subclass after the text's two.
    return dxfInTextSubclasses(filer, true, isA() == desc());
}

// For a class that has only the first of the two subclasses. The vertical mode is not read, and
// m_vertical keeps its value.
Acad::ErrorStatus AcDbText::dxfInTextSubclass(AcDbDxfFiler* filer) {
    AcDbEntity::dxfInFields(filer);
    return dxfInTextSubclasses(filer, false, false);
}

Acad::ErrorStatus AcDbText::dxfInTextSubclasses(AcDbDxfFiler* filer, bool withVertical,
                                                bool keepTrailing) {
    TextForm form;
    const platform::db::DxfSubclassList<TextForm> subclasses = kTextSubclasses;
    const Acad::ErrorStatus es = platform::db::ReadSubclasses(
        filer, form, withVertical ? subclasses : subclasses.first(1), m_kept, keepTrailing);
    // The form is taken over whatever the status is, so after an error the members hold what was
    // read up to then and defaults for the rest.
    m_thickness = form.thickness;
    m_height = form.height;
    m_text = std::move(form.text);
    m_rotation = form.rotation;
    m_widthFactor = form.widthFactor;
    m_oblique = form.oblique;
    // The file gives a name where the member needs an id, so the name is handed over to be
    // resolved later. Without a name m_style stays as it is, and subCompleteDatabaseDefaults can
    // fill in a null one.
    if (!form.style.empty())
        platform::db::ResolveNameLater(filer, platform::db::TableKind::kTextStyle, form.style,
                                       m_style);
    m_generation = form.generation;
    // A number that matches no mode falls back to left, so 9 doesn't end up in the enum.
    m_horizontal =
        platform::db::CheckedEnum<AcDb::TextHorzMode>(form.horizontal).value_or(AcDb::kTextLeft);
    if (withVertical)
        m_vertical =
            platform::db::CheckedEnum<AcDb::TextVertMode>(form.vertical).value_or(AcDb::kTextBase);
    // The normal has to be set before the points, which are converted from its coordinate system.
    m_normal = form.normal;
    m_position = m_positionAsRead.read(form.position, m_normal);
    // A file without the alignment group leaves NaN in the form, and the position stands in: a
    // text at (3, 4) gets (3, 4) for both points, as in the constructor.
    m_alignment = m_alignmentAsRead.read(
        std::isnan(form.alignment.x) ? form.position : form.alignment, m_normal);
    return es;
}
