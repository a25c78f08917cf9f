/*
 * Holds a table note's points, flags and sizes, edits its cells and stores it. The base text's
 * contents are the one copy of the table: a query parses them into a NoteTable, and an edit writes
 * the changed table back. The shelf's end is stored but derived: PlaceLastPoint keeps a direction
 * and takes the length from the table's width, so it runs again after a move of the middle point,
 * a cell edit or a transform. In both file formats the base class's fields go first, and reader
 * and writer must agree on the note's own.
 */
#include "notes/KestNotes/KestMaskTNote.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "notes/KestNotes/NoteTable.h"
#include "platform/db/filing/DxfGroupReader.h"
#include "platform/db/objects/SetField.h"

using platform::db::SetField;

// Defines what ACRX_DECLARE_MEMBERS declares, rxInit and desc among them, with AcDbMText as the
// parent class and KESTMASKTNOTE as the DXF name.
ACRX_DXF_DEFINE_MEMBERS(KestMaskTNote, AcDbMText, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0,
                        KESTMASKTNOTE, KestNotes)

namespace {

// Written to both DWG and DXF. The DWG reader takes fields by position and refuses a higher
// number, so a change to the stored fields needs a new version.
constexpr Adesk::Int16 kClassVersion = 1;
constexpr const wchar_t* kSubclass = L"KestMaskTNote";
// A new note's leader runs up and to the right, four text heights long; its shelf is at
// least three heights.
constexpr double kNoteAngle = std::numbers::pi / 4.0;
constexpr double kNoteLengthInHeights = 4.0;
constexpr double kMinTableWidthInHeights = 3.0;
// The height measured with while a note has none yet.
constexpr double kFallbackHeight = 2.5;

constexpr AcDb::DxfCode Code(int code) { return static_cast<AcDb::DxfCode>(code); }

AcGePoint3d At(const AcGePoint2d& point, double elevation) { return {point.x, point.y, elevation}; }

// The matrix is three-dimensional, so the point is lifted to the note's elevation first; the
// resulting z is dropped because the base text's location carries it.
AcGePoint2d Transformed(const AcGePoint2d& point, double elevation, const AcGeMatrix3d& matrix) {
    AcGePoint3d moved = At(point, elevation);
    moved.transformBy(matrix);
    return {moved.x, moved.y};
}

}  // namespace

KestMaskTNote::KestMaskTNote() { setAttachment(kBottomLeft); }

// The order of steps matters: style and height come before the first use of Height(), and the
// contents before PlaceLastPoint, which measures the table in them.
KestMaskTNote::KestMaskTNote(const CString& text, const AcGePoint2d& first, bool drawArrow,
                             bool drawBorder, AcDbObjectId textStyle, double textHeight,
                             int shelfIndex)
    : m_first(first),
      m_additional(first),
      m_drawArrow(drawArrow),
      m_drawBorder(drawBorder),
      m_shelfIndex(shelfIndex < 0 ? 1 : shelfIndex) {
    setAttachment(kBottomLeft);
    if (!textStyle.isNull()) setTextStyle(textStyle);
    // A height of zero or less leaves the one the base text already has.
    if (textHeight > 0.0) setTextHeight(textHeight);
    m_arrowLength = Height();
    setBackgroundFill(true);
    setUseBackgroundColor(true);
    setBackgroundScaleFactor(1.0);
    setContents(text);
    const double length = kNoteLengthInHeights * Height();
    // At height 2.5 the leader is 10 long, so the middle point lies about 7.07 to the right of the
    // first point and 7.07 above it.
    m_mid = first + AcGeVector2d(std::cos(kNoteAngle), std::sin(kNoteAngle)) * length;
    setLocation(At(m_mid, 0.0));
    PlaceLastPoint(AutoShelfDirection());
}

// Must stay equal to the separator NoteTable splits on, or text joined with it would come back as
// one row.
CString KestMaskTNote::RowSeparator() { return L"\\P"; }

// Sizes given in heights come through here, so a note whose text height is 0 still gets a shelf of
// at least 7.5.
double KestMaskTNote::Height() const { return textHeight() > 0.0 ? textHeight() : kFallbackHeight; }

AcGePoint2d KestMaskTNote::GetFirstPoint() const { return m_first; }
Acad::ErrorStatus KestMaskTNote::SetFirstPoint(const AcGePoint2d& point) {
    return SetField(*this, m_first, point);
}

AcGePoint2d KestMaskTNote::GetMidPoint() const { return m_mid; }
Acad::ErrorStatus KestMaskTNote::SetMidPoint(const AcGePoint2d& point) {
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    // Taken before the middle point moves, because a shelf without automatic alignment keeps its
    // direction. With the middle at (10, 10) and the end at (17.5, 10), a move to (20, 5) puts the
    // end at (27.5, 5).
    const AcGeVector2d shelf = m_last - m_mid;
    m_mid = point;
    setLocation(At(m_mid, location().z));
    // AutoShelfDirection compares the middle point with the first, so it is called after the new
    // middle point is in place.
    PlaceLastPoint(m_autoShelf ? AutoShelfDirection() : shelf);
    return Acad::eOk;
}

AcGePoint2d KestMaskTNote::GetLastPoint() const { return m_last; }
Acad::ErrorStatus KestMaskTNote::SetLastPoint(const AcGePoint2d& point) {
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    // A point equal to the middle one gives a null direction, which keeps the present one. The
    // automatic flag is not consulted here; the next SetMidPoint applies it.
    PlaceLastPoint(point - m_mid);
    return Acad::eOk;
}

Acad::ErrorStatus KestMaskTNote::SetAdditionalPnt(const AcGePoint2d& point, bool on) {
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    m_additional = point;
    m_additionalOn = on;
    return Acad::eOk;
}
// The point is filled in even when it is switched off; the result tells whether the leader passes
// through it.
bool KestMaskTNote::GetAdditionalPnt(AcGePoint2d& point) const {
    point = m_additional;
    return m_additionalOn;
}

Acad::ErrorStatus KestMaskTNote::SetDrawArrow(const bool& on) {
    return SetField(*this, m_drawArrow, on);
}
bool KestMaskTNote::IsDrawArrow() const { return m_drawArrow; }
Acad::ErrorStatus KestMaskTNote::SetDrawBorder(const bool& on) {
    return SetField(*this, m_drawBorder, on);
}
bool KestMaskTNote::IsDrawBorder() const { return m_drawBorder; }
Acad::ErrorStatus KestMaskTNote::SetSimpleNote(const bool& on) {
    return SetField(*this, m_simpleNote, on);
}
bool KestMaskTNote::IsSimpleNote() const { return m_simpleNote; }
Acad::ErrorStatus KestMaskTNote::SetAutoShelf(const bool& on) {
    return SetField(*this, m_autoShelf, on);
}
bool KestMaskTNote::IsAutoShelf() const { return m_autoShelf; }
Acad::ErrorStatus KestMaskTNote::SetArrowLength(const double& length) {
    // Written as a negated comparison so that NaN is refused too. Zero is accepted and makes the
    // layout leave the arrow out.
    if (!(length >= 0.0)) return Acad::eInvalidInput;
    return SetField(*this, m_arrowLength, length);
}
double KestMaskTNote::GetArrowLength() const { return m_arrowLength; }
Acad::ErrorStatus KestMaskTNote::SetShelfIndex(const int& index) {
    // Only negative values are replaced, as in the constructor. An index beyond the rows is kept
    // and clamped at layout, so it takes effect again once the table has grown.
    return SetField(*this, m_shelfIndex, index < 0 ? 1 : index);
}
int KestMaskTNote::GetShelfIndex() const { return m_shelfIndex; }

int KestMaskTNote::GetRowCount() const {
    return kest::notes::NoteTable(contentsConst()).RowCount();
}
int KestMaskTNote::GetColCount() const {
    return kest::notes::NoteTable(contentsConst()).ColumnCount();
}

// Leaves the text untouched on failure, which includes a column that exists in a wider row but not
// in this one.
bool KestMaskTNote::GetCellText(CString& text, const int& row, const int& col) const {
    std::wstring cell;
    if (!kest::notes::NoteTable(contentsConst()).Cell(row, col, cell)) return false;
    text = cell.c_str();
    return true;
}

bool KestMaskTNote::SetCellText(const CString& text, const int& row, const int& col, bool replace) {
    kest::notes::NoteTable table(contentsConst());
    // NoteTable's editing methods rely on this check. It also means that an inserted row goes
    // before an existing one, so this method cannot append a row at the end.
    if (row < 0 || col < 0 || row >= table.RowCount() || col >= table.ColumnCount()) return false;
    if (assertWriteEnabled() != Acad::eOk) return false;
    if (replace)
        table.SetCell(row, col, text.str());
    else
        table.InsertRow(row, col, text.str());
    if (setContents(table.Contents().c_str()) != Acad::eOk) return false;
    // The edit may have changed the table's width, so the shelf is measured again along its old
    // direction.
    PlaceLastPoint(m_last - m_mid);
    return true;
}

double KestMaskTNote::GetTableWidth() const {
    return kest::notes::NoteTable(contentsConst()).Width(Height());
}
double KestMaskTNote::GetMinTableWidth() const { return kMinTableWidthInHeights * Height(); }

// Picks the sign of the text's own axis by the side the leader arrives from. With rotation 0,
// first point (0, 0) and middle point (-5, 3), the product is -5 and the shelf runs to the left; a
// product of 0 keeps the axis as it is.
AcGeVector2d KestMaskTNote::AutoShelfDirection() const {
    const double angle = rotation();
    const AcGeVector2d axis(std::cos(angle), std::sin(angle));
    return (m_mid - m_first).dotProduct(axis) >= 0.0 ? axis : -axis;
}

void KestMaskTNote::PlaceLastPoint(AcGeVector2d direction) {
    // Two fallbacks in turn, since a null vector has no unit direction: the present shelf, then
    // the automatic side when the last point still coincides with the middle one.
    if (direction.isZeroLength()) direction = m_last - m_mid;
    if (direction.isZeroLength()) direction = AutoShelfDirection();
    // A table 5 wide at height 2.5 still gets a shelf of 7.5; one 20 wide gets 20.
    m_last = m_mid + direction.normal() * std::max(GetMinTableWidth(), GetTableWidth());
}

Acad::ErrorStatus KestMaskTNote::subTransformBy(const AcGeMatrix3d& matrix) {
    // Read before the base class transforms the location, because the note's points still lie at
    // the old elevation.
    const double elevation = location().z;
    if (const Acad::ErrorStatus es = AcDbMText::subTransformBy(matrix); es != Acad::eOk) return es;
    m_first = Transformed(m_first, elevation, matrix);
    m_mid = Transformed(m_mid, elevation, matrix);
    m_last = Transformed(m_last, elevation, matrix);
    m_additional = Transformed(m_additional, elevation, matrix);
    m_arrowLength *= matrix.scale();
    // Only the direction of the transformed end is kept; its length is measured anew at the text
    // height the base transform has left.
    PlaceLastPoint(m_last - m_mid);
    return Acad::eOk;
}

Acad::ErrorStatus KestMaskTNote::dwgOutFields(AcDbDwgFiler* filer) const {
    if (const Acad::ErrorStatus es = AcDbMText::dwgOutFields(filer); es != Acad::eOk) return es;
    filer->writeInt16(kClassVersion);
    // The order of points, and of the flags after them, is the format: dwgInFields reads them back
    // by position, so both lists change together.
    for (const AcGePoint2d& point : {m_first, m_mid, m_last, m_additional})
        filer->writePoint2d(point);
    for (const bool flag : {m_additionalOn, m_drawArrow, m_drawBorder, m_simpleNote, m_autoShelf})
        filer->writeBool(flag);
    filer->writeDouble(m_arrowLength);
    filer->writeInt32(m_shelfIndex);
    return filer->filerStatus();
}

Acad::ErrorStatus KestMaskTNote::dwgInFields(AcDbDwgFiler* filer) {
    if (const Acad::ErrorStatus es = AcDbMText::dwgInFields(filer); es != Acad::eOk) return es;
    Adesk::Int16 version = 0;
    filer->readInt16(&version);
    // The version starts at 0, so a failed read that leaves it alone is refused too, before any of
    // the note's own fields is overwritten.
    if (version < 1 || version > kClassVersion) return Acad::eInvalidInput;
    for (AcGePoint2d* point : {&m_first, &m_mid, &m_last, &m_additional}) filer->readPoint2d(point);
    for (bool* flag : {&m_additionalOn, &m_drawArrow, &m_drawBorder, &m_simpleNote, &m_autoShelf})
        filer->readBool(flag);
    filer->readDouble(&m_arrowLength);
    // The filer fills an Adesk::Int32, so the value goes through a local of that type and not
    // straight into the int member.
    Adesk::Int32 shelfIndex = 1;
    filer->readInt32(&shelfIndex);
    m_shelfIndex = shelfIndex;
    return filer->filerStatus();
}

Acad::ErrorStatus KestMaskTNote::dxfOutFields(AcDbDxfFiler* filer) const {
    if (const Acad::ErrorStatus es = AcDbMText::dxfOutFields(filer); es != Acad::eOk) return es;
    // The subclass marker separates these groups from the base text's, so codes such as 10 and 40
    // can be used again here.
    filer->writeString(AcDb::kDxfSubclass, kSubclass);
    filer->writeInt16(Code(70), kClassVersion);
    filer->writePoint2d(Code(10), m_first);
    filer->writePoint2d(Code(11), m_mid);
    filer->writePoint2d(Code(12), m_last);
    filer->writePoint2d(Code(13), m_additional);
    filer->writeBool(Code(290), m_additionalOn);
    filer->writeBool(Code(291), m_drawArrow);
    filer->writeBool(Code(292), m_drawBorder);
    filer->writeBool(Code(293), m_simpleNote);
    filer->writeBool(Code(294), m_autoShelf);
    filer->writeDouble(Code(40), m_arrowLength);
    filer->writeInt32(Code(90), m_shelfIndex);
    return filer->filerStatus();
}

Acad::ErrorStatus KestMaskTNote::dxfInFields(AcDbDxfFiler* filer) {
    if (const Acad::ErrorStatus es = AcDbMText::dxfInFields(filer); es != Acad::eOk) return es;
    // These tables mirror the codes in dxfOutFields; a field added there needs its pair here.
    const std::pair<int, AcGePoint2d*> points[] = {
        {10, &m_first}, {11, &m_mid}, {12, &m_last}, {13, &m_additional}};
    const std::pair<int, bool*> flags[] = {{290, &m_additionalOn},
                                           {291, &m_drawArrow},
                                           {292, &m_drawBorder},
                                           {293, &m_simpleNote},
                                           {294, &m_autoShelf}};
    const std::pair<int, double*> sizes[] = {{40, &m_arrowLength}};
    const std::pair<int, int*> counts[] = {{90, &m_shelfIndex}};
    // The chain stops at the first table that takes the item. Its result is dropped, so an item
    // that none of them takes is not reported from here.
    return platform::db::ReadVersionedSubclass(
        filer, kSubclass, kClassVersion, [&](const resbuf& item) {
            platform::db::TakeField(item, points) || platform::db::TakeField(item, flags) ||
                platform::db::TakeField(item, sizes) || platform::db::TakeField(item, counts);
        });
}
