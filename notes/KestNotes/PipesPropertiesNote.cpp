/*
 * Keeps, draws, transforms and files a flat drawing entity made of three points, a text style, a
 * text height and a list of labels. The setters report a status instead of throwing, and the
 * geometry is worked out afresh from the members on each draw. The DWG pair depends on writing and
 * reading the members in the same order, while the DXF pair tells them apart by group code, so a
 * new member has to be added to all four methods. One that is a position or a length also belongs
 * in subTransformBy.
 */
#include "notes/KestNotes/PipesPropertiesNote.h"

#include "platform/db/database/Database.h"
#include "platform/db/filing/DxfGroupReader.h"
#include "platform/db/filing/FilerHelpers.h"
#include "platform/db/objects/SetField.h"
#include "platform/db/objects/Stub.h"
#include "platform/db/tables/TextStyleTable.h"
#include "platform/gi/WorldDraw.h"

using platform::db::SetField;

// The DXF name given here is the one under which files refer to the class, so changing it would
// cut saved notes off from their code.
ACRX_DXF_DEFINE_MEMBERS(CPipesPropertiesNote, AcDbEntity, AcDb::kDHL_CURRENT,
                        AcDb::kMReleaseCurrent, 0, CPIPESPROPERTIESNOTE, KestNotes)

namespace {

// Written ahead of the note's own data in both formats. dwgInFields accepts 1 up to this number,
// so raise it when the layout changes and keep reading the older layouts.
constexpr Adesk::Int16 kClassVersion = 1;
constexpr const wchar_t* kSubclass = L"CPipesPropertiesNote";

constexpr AcDb::DxfCode Code(int code) { return static_cast<AcDb::DxfCode>(code); }

// Lifts the point to z = 0, applies the matrix and drops the resulting z, which keeps the note in
// the plane z = 0.
AcGePoint2d Transformed(const AcGePoint2d& point, const AcGeMatrix3d& matrix) {
    AcGePoint3d moved(point.x, point.y, 0.0);
    moved.transformBy(matrix);
    return {moved.x, moved.y};
}

AcGePoint3d At(const AcGePoint2d& point) { return {point.x, point.y, 0.0}; }

}  // namespace

CPipesPropertiesNote::CPipesPropertiesNote(const AcGePoint2d& pointerStart,
                                           const AcGePoint2d& pointerEnd,
                                           const AcGePoint2d& noteBase, AcDbObjectId textStyle)
    : m_pointerStart(pointerStart),
      m_pointerEnd(pointerEnd),
      m_noteBase(noteBase),
      m_textStyle(textStyle) {}

Acad::ErrorStatus CPipesPropertiesNote::SetPointerStart(const AcGePoint2d& point) {
    return SetField(*this, m_pointerStart, point);
}
Acad::ErrorStatus CPipesPropertiesNote::SetPointerEnd(const AcGePoint2d& point) {
    return SetField(*this, m_pointerEnd, point);
}
Acad::ErrorStatus CPipesPropertiesNote::SetNoteBase(const AcGePoint2d& point) {
    return SetField(*this, m_noteBase, point);
}
Acad::ErrorStatus CPipesPropertiesNote::SetTextHeight(double height) {
    // Written as a negation so that NaN is refused along with zero and negative heights; a test
    // for height <= 0 would let NaN through.
    if (!(height > 0.0)) return Acad::eInvalidInput;
    return SetField(*this, m_textHeight, height);
}

Acad::ErrorStatus CPipesPropertiesNote::AddLabel(double offset, const CString& text) {
    // The check comes before the list is touched, so a note not open for write stays as it was.
    // Labels keep the order in which they are added, and equal offsets are not merged.
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    m_labels.emplace_back(offset, text);
    return Acad::eOk;
}

// Gives a unit vector. Coinciding pointer ends have no direction, so the y axis stands in and the
// labels can still be placed.
AcGeVector2d CPipesPropertiesNote::Direction() const {
    const AcGeVector2d along = m_pointerEnd - m_pointerStart;
    return along.isZeroLength() ? AcGeVector2d::kYAxis : along.normal();
}

// Replaces whatever style the note had, unlike subCompleteDatabaseDefaults, which fills in a null
// one only.
void CPipesPropertiesNote::subSetDatabaseDefaults(AcDbDatabase* database) {
    m_textStyle = database->textstyle();
}

void CPipesPropertiesNote::subCompleteDatabaseDefaults(AcDbDatabase* database) {
    if (m_textStyle.isNull()) m_textStyle = database->textstyle();
}

Acad::ErrorStatus CPipesPropertiesNote::subTransformBy(const AcGeMatrix3d& matrix) {
    // Refused before anything changes: the text height and the offsets are single lengths and can
    // follow just one scale factor.
    if (!matrix.isUniScaledOrtho()) return Acad::eCannotScaleNonUniformly;
    m_pointerStart = Transformed(m_pointerStart, matrix);
    m_pointerEnd = Transformed(m_pointerEnd, matrix);
    m_noteBase = Transformed(m_noteBase, matrix);
    const double scale = matrix.scale();
    // The points take the scale from the matrix, the plain lengths need it by hand. With a scale
    // of 2 a height of 2.5 becomes 5 and an offset of 2 becomes 4.
    m_textHeight *= scale;
    for (auto& label : m_labels) label.first *= scale;
    return Acad::eOk;
}

// The labels read across the pointer, each from its offset along it.
Adesk::Boolean CPipesPropertiesNote::subWorldDraw(AcGiWorldDraw* draw) {
    if (draw == nullptr) return Adesk::kFalse;
    const AcGePoint3d pointer[] = {At(m_pointerStart), At(m_pointerEnd), At(m_noteBase)};
    draw->geometry().polyline(3, pointer);
    const AcGeVector2d along = Direction();
    // perpVector turns a quarter counterclockwise, so the minus makes it clockwise: a pointer
    // going up, (0, 1), gives (1, 0) and the text reads from left to right.
    const AcGeVector2d reading = -along.perpVector();
    // With the base at (5, 12), the direction (0, 1) and an offset of 6.5, the label stands at (5,
    // 18.5).
    for (const auto& [offset, text] : m_labels)
        draw->geometry().text(At(m_noteBase + along * offset), AcGeVector3d::kZAxis,
                              AcGeVector3d(reading.x, reading.y, 0.0), m_textHeight, 1.0, 0.0,
                              text);
    return Adesk::kTrue;
}

Acad::ErrorStatus CPipesPropertiesNote::dwgOutFields(AcDbDwgFiler* filer) const {
    if (const Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
    filer->writeInt16(kClassVersion);
    // This order is the format: dwgInFields reads the same sequence with nothing to mark the
    // fields.
    for (const AcGePoint2d& point : {m_pointerStart, m_pointerEnd, m_noteBase})
        filer->writePoint2d(point);
    filer->writeHardPointerId(m_textStyle);
    filer->writeDouble(m_textHeight);
    // The count goes first, since the reader has no other way to know where the labels end.
    filer->writeInt32(static_cast<Adesk::Int32>(m_labels.size()));
    for (const auto& [offset, text] : m_labels) {
        filer->writeDouble(offset);
        filer->writeString(text.GetString());
    }
    return filer->filerStatus();
}

Acad::ErrorStatus CPipesPropertiesNote::dwgInFields(AcDbDwgFiler* filer) {
    if (const Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
    Adesk::Int16 version = 0;
    filer->readInt16(&version);
    // The version starts at 0, so a read that leaves it untouched is refused too, before any of
    // the note's own members are overwritten.
    if (version < 1 || version > kClassVersion) return Acad::eInvalidInput;
    for (AcGePoint2d* point : {&m_pointerStart, &m_pointerEnd, &m_noteBase})
        filer->readPoint2d(point);
    AcDbHardPointerId style;
    filer->readHardPointerId(&style);
    m_textStyle = style;
    filer->readDouble(&m_textHeight);
    Adesk::Int32 count = 0;
    filer->readInt32(&count);
    // The note may already hold labels when it is read into, and they must not mix with those of
    // the file.
    m_labels.clear();
    // The filer's status ends the loop early when the data run out before the count does. A
    // negative count gives no labels.
    for (Adesk::Int32 index = 0; index < count && filer->filerStatus() == Acad::eOk; ++index) {
        double offset = 0.0;
        AcString text;
        filer->readDouble(&offset);
        filer->readString(text);
        m_labels.emplace_back(offset, text.kwszPtr());
    }
    return filer->filerStatus();
}

Acad::ErrorStatus CPipesPropertiesNote::dxfOutFields(AcDbDxfFiler* filer) const {
    if (const Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
    filer->writeString(AcDb::kDxfSubclass, kSubclass);
    filer->writeInt16(Code(70), kClassVersion);
    filer->writePoint2d(Code(10), m_pointerStart);
    filer->writePoint2d(Code(11), m_pointerEnd);
    filer->writePoint2d(Code(12), m_noteBase);
    // DXF refers to the style by its name, where the DWG form keeps a hard pointer.
    filer->writeString(AcDb::kDxfTextStyleName, platform::db::RecordName(m_textStyle).c_str());
    filer->writeDouble(Code(40), m_textHeight);
    filer->writeInt32(Code(90), static_cast<Adesk::Int32>(m_labels.size()));
    // Each label is a 41 followed by its text. The order matters, because dxfInFields pairs a text
    // with the last 41 it has seen.
    for (const auto& [offset, text] : m_labels) {
        filer->writeDouble(Code(41), offset);
        filer->writeString(AcDb::kDxfText, text.GetString());
    }
    return filer->filerStatus();
}

Acad::ErrorStatus CPipesPropertiesNote::dxfInFields(AcDbDxfFiler* filer) {
    if (const Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer); es != Acad::eOk) return es;
    const std::pair<int, AcGePoint2d*> points[] = {
        {10, &m_pointerStart}, {11, &m_pointerEnd}, {12, &m_noteBase}};
    const std::pair<int, double*> sizes[] = {{40, &m_textHeight}};
    // Lives outside the callback to carry the offset from a 41 to the text after it: 41 = 2, text,
    // 41 = 6.5, text gives labels at 2 and 6.5.
    double offset = 0.0;
    m_labels.clear();
    return platform::db::ReadVersionedSubclass(
        filer, kSubclass, kClassVersion, [&](const resbuf& item) {
            // The points and the height are stored straight through the two tables. The count in
            // group 90 is not used here, as the labels are gathered from their pairs.
            if (platform::db::TakeField(item, points) || platform::db::TakeField(item, sizes))
                return;
            // The file gives a name and not an id, so the member is handed over with the name
            // instead of being set here.
            if (item.restype == 7)
                platform::db::ResolveNameLater(filer, platform::db::TableKind::kTextStyle,
                                               item.resval.rstring, m_textStyle);
            if (item.restype == 41) offset = item.resval.rreal;
            if (item.restype == 1) m_labels.emplace_back(offset, item.resval.rstring);
        });
}
