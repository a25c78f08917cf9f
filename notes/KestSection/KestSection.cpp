/*
 * Keeps a section mark as a text entity with a base point, eight sizes and two signed distances
 * added. The text's own rotation and height serve the whole mark, while its position is derived:
 * changes to the base, rotation, height, shelves or sizes end in PlaceText. Shelf ends are stored
 * as distances across the mark and become points only when asked for. The filing methods let
 * AcDbText go first and then handle the mark's fields; the writer and reader of a format have to
 * agree on order and codes.
 */
#include "notes/KestSection/KestSection.h"

#include <cmath>

#include "platform/db/filing/DxfGroupReader.h"
#include "platform/db/objects/SetField.h"

ACRX_DXF_DEFINE_MEMBERS(KestSection, AcDbText, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0,
                        KESTSECTION, KestSection)

namespace {

// Written ahead of the mark's other fields in both formats. The DWG reader accepts 1 up to this
// value, so a change of the field layout has to raise it.
constexpr Adesk::Int16 kClassVersion = 1;
constexpr const wchar_t* kSubclass = L"KestSection";

constexpr AcDb::DxfCode Code(int code) { return static_cast<AcDb::DxfCode>(code); }

// The sizes in the order they are filed.
double* SizeFields(KestSectionSizes& sizes, int index) {
    // This order is part of both file formats: the index is the place in the DWG sequence and,
    // added to 40, the DXF code. arrowEndWidth has index 3 and so goes under 43. Moving an entry
    // would make saved drawings read back wrongly.
    double* fields[] = {&sizes.arrowLength,   &sizes.arrowAngle,  &sizes.arrowEndLength,
                        &sizes.arrowEndWidth, &sizes.shelfLength, &sizes.shelfDistance,
                        &sizes.shelfWidth,    &sizes.arrowOffset};
    return fields[index];
}
// Has to equal the number of entries in SizeFields, since the loops below index up to it.
constexpr int kSizeCount = 8;

}  // namespace

KestSection::KestSection() = default;

// The inner ends start half the shelf distance to either side of the base: a distance of 10 gives
// 5 and -5.
KestSection::KestSection(const CString& number, const AcGePoint2d& base, double rotation,
                         double arrowLength, double arrowAngle, double arrowEndLength,
                         double arrowEndWidth, double shelfLength, double shelfDistance,
                         double shelfWidth, double arrowOffset, double textHeight,
                         AcDbObjectId textStyle)
    : m_base(base),
      m_sizes{arrowLength, arrowAngle,    arrowEndLength, arrowEndWidth,
              shelfLength, shelfDistance, shelfWidth,     arrowOffset},
      m_firstInside(shelfDistance / 2.0),
      m_secondInside(-shelfDistance / 2.0) {
    setTextString(number);
    // A height of zero or less keeps the text's own default. This setter already places the text,
    // though with the rotation not yet set, so the placing at the end is still needed.
    if (textHeight > 0.0) setHeight(textHeight);
    if (!textStyle.isNull()) setTextStyle(textStyle);
    // Goes to the base class directly, because the mark's own setRotation would place the text
    // just before the next line does it again.
    AcDbText::setRotation(rotation);
    PlaceText();
}

AcGeVector2d KestSection::Along() const { return {std::cos(rotation()), std::sin(rotation())}; }
// A quarter turn counterclockwise from Along: rotation 0 gives (0, 1), and pi/2 gives (-1, 0).
AcGeVector2d KestSection::Across() const { return Along().perpVector(); }

// Steps from the base past the shelf's outer end by half the text height, away from the base. With
// an inner end at 3, a shelf of 5 and a height of 2.5 that is 3 + 5 + 1.25 = 9.25 across the mark.
// A negative distance mirrors this, and zero counts as positive, just as LayOutSection treats the
// first shelf.
void KestSection::PlaceText() {
    const AcGePoint2d outer =
        m_base +
        Across() * (m_firstInside + (m_firstInside < 0.0 ? -1.0 : 1.0) * m_sizes.shelfLength);
    const AcGePoint2d at = outer + Across() * ((m_firstInside < 0.0 ? -1.0 : 1.0) * height() / 2.0);
    // The mark's own geometry is flat, so the elevation is kept in the text position alone and
    // must be carried over.
    setPosition(AcGePoint3d(at.x, at.y, position().z));
}

AcGePoint2d KestSection::GetBasePoint() const { return m_base; }
Acad::ErrorStatus KestSection::SetBasePoint(const AcGePoint2d& base) {
    if (const Acad::ErrorStatus es = platform::db::SetField(*this, m_base, base); es != Acad::eOk)
        return es;
    PlaceText();
    return Acad::eOk;
}

CString KestSection::GetSectionNumber() const { return textStringConst(); }
Acad::ErrorStatus KestSection::SetSectionNumber(const CString& number) {
    return setTextString(number);
}

Acad::ErrorStatus KestSection::setRotation(double rotation) {
    // The new angle has to be stored first, as PlaceText takes its direction from rotation(). The
    // base point stays, so the number swings round it.
    if (const Acad::ErrorStatus es = AcDbText::setRotation(rotation); es != Acad::eOk) return es;
    PlaceText();
    return Acad::eOk;
}

Acad::ErrorStatus KestSection::setHeight(double height) {
    if (const Acad::ErrorStatus es = AcDbText::setHeight(height); es != Acad::eOk) return es;
    PlaceText();
    return Acad::eOk;
}

Acad::ErrorStatus KestSection::SetInsideShelfPnt(const AcGePoint2d& first,
                                                 const AcGePoint2d& second) {
    // The two distances are assigned directly below, so write access is checked here, before
    // anything changes.
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    // The dot product keeps just the part across the mark. With base (10, 5) and Across (-1, 0),
    // the point (6, 5) gives 4 and (13, 5) gives -3. The shelfDistance in the sizes stays as it
    // was.
    m_firstInside = (first - m_base).dotProduct(Across());
    m_secondInside = (second - m_base).dotProduct(Across());
    PlaceText();
    return Acad::eOk;
}

void KestSection::GetInsideShelfPnt(AcGePoint2d& first, AcGePoint2d& second) const {
    first = m_base + Across() * m_firstInside;
    second = m_base + Across() * m_secondInside;
}

AcGeVector2d KestSection::GetDirect() const { return Along() * m_sizes.arrowLength; }

Acad::ErrorStatus KestSection::SetSizes(const KestSectionSizes& sizes) {
    // A new shelfDistance does not move the inner ends: the constructor derives them from it once,
    // and later they have their own setter.
    if (const Acad::ErrorStatus es = platform::db::SetField(*this, m_sizes, sizes); es != Acad::eOk)
        return es;
    PlaceText();
    return Acad::eOk;
}

Acad::ErrorStatus KestSection::subTransformBy(const AcGeMatrix3d& matrix) {
    // Read before the base class transforms the text, because the flat base point needs the old
    // elevation to be transformed as a point in space.
    const double elevation = position().z;
    if (const Acad::ErrorStatus es = AcDbText::subTransformBy(matrix); es != Acad::eOk) return es;
    AcGePoint3d base(m_base.x, m_base.y, elevation);
    base.transformBy(matrix);
    m_base.set(base.x, base.y);
    const double scale = matrix.scale();
    // Index 1 is the arrow's opening angle, which scaling leaves alone; the others are lengths. A
    // factor of 2 turns a shelf distance of 10 into 20 while 18 degrees stay 18.
    for (int index = 0; index < kSizeCount; ++index)
        if (index != 1) *SizeFields(m_sizes, index) *= scale;
    m_firstInside *= scale;
    m_secondInside *= scale;
    PlaceText();
    return Acad::eOk;
}

Acad::ErrorStatus KestSection::dwgOutFields(AcDbDwgFiler* filer) const {
    if (const Acad::ErrorStatus es = AcDbText::dwgOutFields(filer); es != Acad::eOk) return es;
    filer->writeInt16(kClassVersion);
    filer->writePoint2d(m_base);
    // SizeFields hands out writable pointers, which a const method cannot take from its own
    // member, so a copy is filed.
    KestSectionSizes sizes = m_sizes;
    for (int index = 0; index < kSizeCount; ++index) filer->writeDouble(*SizeFields(sizes, index));
    filer->writeDouble(m_firstInside);
    filer->writeDouble(m_secondInside);
    return filer->filerStatus();
}

Acad::ErrorStatus KestSection::dwgInFields(AcDbDwgFiler* filer) {
    if (const Acad::ErrorStatus es = AcDbText::dwgInFields(filer); es != Acad::eOk) return es;
    Adesk::Int16 version = 0;
    filer->readInt16(&version);
    // Refused before further fields are read, as their layout depends on the version. The starting
    // value 0 is refused too, should the read leave it unchanged.
    if (version < 1 || version > kClassVersion) return Acad::eInvalidInput;
    filer->readPoint2d(&m_base);
    for (int index = 0; index < kSizeCount; ++index) filer->readDouble(SizeFields(m_sizes, index));
    filer->readDouble(&m_firstInside);
    filer->readDouble(&m_secondInside);
    return filer->filerStatus();
}

Acad::ErrorStatus KestSection::dxfOutFields(AcDbDxfFiler* filer) const {
    if (const Acad::ErrorStatus es = AcDbText::dxfOutFields(filer); es != Acad::eOk) return es;
    // The marker parts the mark's groups from the text's, which reuse the same codes: 40 is the
    // height in the text's part and arrowLength here.
    filer->writeString(AcDb::kDxfSubclass, kSubclass);
    filer->writeInt16(Code(70), kClassVersion);
    filer->writePoint2d(Code(12), m_base);
    KestSectionSizes sizes = m_sizes;
    for (int index = 0; index < kSizeCount; ++index)
        filer->writeDouble(Code(40 + index), *SizeFields(sizes, index));
    filer->writeDouble(Code(140), m_firstInside);
    filer->writeDouble(Code(141), m_secondInside);
    return filer->filerStatus();
}

Acad::ErrorStatus KestSection::dxfInFields(AcDbDxfFiler* filer) {
    if (const Acad::ErrorStatus es = AcDbText::dxfInFields(filer); es != Acad::eOk) return es;
    const std::pair<int, AcGePoint2d*> points[] = {{12, &m_base}};
    const std::pair<int, double*> insides[] = {{140, &m_firstInside}, {141, &m_secondInside}};
    return platform::db::ReadVersionedSubclass(
        filer, kSubclass, kClassVersion, [&](const resbuf& item) {
            // Codes 40 to 47 map back to the indexes of SizeFields, so 41 sets the arrow angle. A
            // code that does not occur leaves its field as it was.
            if (item.restype >= 40 && item.restype < 40 + kSizeCount)
                *SizeFields(m_sizes, item.restype - 40) = item.resval.rreal;
            // The second table is tried only when the first does not take the group. The result is
            // dropped, so a code found in neither is passed over.
            platform::db::TakeField(item, points) || platform::db::TakeField(item, insides);
        });
}
