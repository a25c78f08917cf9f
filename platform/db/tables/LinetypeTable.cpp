/*
 * Keeps a line type's pattern as a vector of dashes and files it in two forms. Getters look a dash
 * up through dash() and setters through changeDash(), so the index and write checks sit in those
 * two places. DWG stores a count followed by every field of every dash, in a fixed order. DXF goes
 * through the table in dxfKind(): writeDash puts out the groups of one dash, and on reading group
 * 49 appends a dash which the groups after it then fill in. Both readers clear m_dashes before
 * they append.
 */
#include "platform/db/tables/LinetypeTable.h"

#include "platform/db/filing/DxfGroupReader.h"
#include "platform/db/filing/FilerHelpers.h"
#include "platform/db/filing/imp/DxfDegrees.h"
#include "platform/db/objects/SetField.h"

using platform::db::SetField;

ACDB_DEFINE_CLASS(AcDbLinetypeTableRecord, AcDbSymbolTableRecord, L"LTYPE")
ACDB_DEFINE_CLASS(AcDbLinetypeTable, AcDbSymbolTable, L"")

namespace {
// Bits of a dash's group 74.
constexpr int kAbsoluteRotation = 1;
// This bit and the next are written by writeDash but not tested on reading; there the text or
// shape number that follows decides what the dash carries.
constexpr int kTextElement = 2;
constexpr int kShapeElement = 4;
}  // namespace

Acad::ErrorStatus AcDbLinetypeTableRecord::comments(const ACHAR*& text) const {
    text = m_comments.c_str();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLinetypeTableRecord::setComments(const ACHAR* text) {
    // Null clears the comment, since std::wstring cannot be built from a null pointer.
    return SetField(*this, m_comments, std::wstring(text != nullptr ? text : L""));
}

Acad::ErrorStatus AcDbLinetypeTableRecord::setPatternLength(double length) {
    // Stored as given: the length is not summed from the dashes, so a caller who edits the dashes
    // sets this as well.
    return SetField(*this, m_patternLength, length);
}

Acad::ErrorStatus AcDbLinetypeTableRecord::setIsScaledToFit(bool scaledToFit) {
    return SetField(*this, m_scaledToFit, scaledToFit);
}

Acad::ErrorStatus AcDbLinetypeTableRecord::setNumDashes(int count) {
    // Zero is allowed and empties the pattern; 12 is the most accepted here.
    if (count < 0 || count > 12) return Acad::eInvalidInput;
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    // Dashes at the front keep their contents. Going from 3 to 5 adds two with length 0 and scale
    // 1, and going from 5 to 3 drops the last two with their texts. Pointers got from dash() or
    // changeDash() before this may no longer hold.
    m_dashes.resize(count);
    return Acad::eOk;
}

// Gives null for a bad index, which the getters turn into a neutral value.
const AcDbLinetypeTableRecord::Dash* AcDbLinetypeTableRecord::dash(int index) const {
    if (index < 0 || index >= numDashes()) return nullptr;
    return &m_dashes[index];
}

Acad::ErrorStatus AcDbLinetypeTableRecord::changeDash(int index, Dash*& changed) {
    // The index is checked before write access, so a bad index reports eInvalidIndex even on an
    // object that is not open for writing. The output pointer is set only on success.
    if (index < 0 || index >= numDashes()) return Acad::eInvalidIndex;
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    changed = &m_dashes[index];
    return Acad::eOk;
}

double AcDbLinetypeTableRecord::dashLengthAt(int index) const {
    // A bad index gives 0.0, which a real dash may also hold; compare with numDashes() where the
    // difference matters.
    return dash(index) != nullptr ? dash(index)->length : 0.0;
}

Acad::ErrorStatus AcDbLinetypeTableRecord::setDashLengthAt(int index, double length) {
    Dash* d = nullptr;
    // The pattern of all the dash setters: d stays null until changeDash succeeds, so the return
    // must come before d is used.
    if (const Acad::ErrorStatus es = changeDash(index, d); es != Acad::eOk) return es;
    d->length = length;
    return Acad::eOk;
}

AcDbObjectId AcDbLinetypeTableRecord::shapeStyleAt(int index) const {
    return dash(index) != nullptr ? dash(index)->style : AcDbObjectId::kNull;
}

Acad::ErrorStatus AcDbLinetypeTableRecord::setShapeStyleAt(int index, AcDbObjectId styleId) {
    Dash* d = nullptr;
    if (const Acad::ErrorStatus es = changeDash(index, d); es != Acad::eOk) return es;
    d->style = styleId;
    return Acad::eOk;
}

int AcDbLinetypeTableRecord::shapeNumberAt(int index) const {
    // Zero also means that the dash has no shape, as writeDash reads it.
    return dash(index) != nullptr ? dash(index)->shapeNumber : 0;
}

Acad::ErrorStatus AcDbLinetypeTableRecord::setShapeNumberAt(int index, int shapeNumber) {
    Dash* d = nullptr;
    if (const Acad::ErrorStatus es = changeDash(index, d); es != Acad::eOk) return es;
    // An existing text is not cleared, and text wins when the dash is written to DXF. To turn a
    // text dash into a shape, clear its text as well.
    d->shapeNumber = shapeNumber;
    return Acad::eOk;
}

AcGeVector2d AcDbLinetypeTableRecord::shapeOffsetAt(int index) const {
    return dash(index) != nullptr ? dash(index)->offset : AcGeVector2d();
}

Acad::ErrorStatus AcDbLinetypeTableRecord::setShapeOffsetAt(int index, const AcGeVector2d& offset) {
    Dash* d = nullptr;
    if (const Acad::ErrorStatus es = changeDash(index, d); es != Acad::eOk) return es;
    d->offset = offset;
    return Acad::eOk;
}

double AcDbLinetypeTableRecord::shapeScaleAt(int index) const {
    // A bad index gives 0.0 here, although a new dash starts with scale 1.0.
    return dash(index) != nullptr ? dash(index)->scale : 0.0;
}

Acad::ErrorStatus AcDbLinetypeTableRecord::setShapeScaleAt(int index, double scale) {
    Dash* d = nullptr;
    if (const Acad::ErrorStatus es = changeDash(index, d); es != Acad::eOk) return es;
    d->scale = scale;
    return Acad::eOk;
}

double AcDbLinetypeTableRecord::shapeRotationAt(int index) const {
    return dash(index) != nullptr ? dash(index)->rotation : 0.0;
}

Acad::ErrorStatus AcDbLinetypeTableRecord::setShapeRotationAt(int index, double rotation) {
    Dash* d = nullptr;
    if (const Acad::ErrorStatus es = changeDash(index, d); es != Acad::eOk) return es;
    // The angle is in radians, the unit into which the DXF reader converts the file's degrees.
    d->rotation = rotation;
    return Acad::eOk;
}

bool AcDbLinetypeTableRecord::shapeIsUcsOrientedAt(int index) const {
    // False covers both a bad index and a dash that is not UCS oriented.
    return dash(index) != nullptr && dash(index)->ucsOriented;
}

Acad::ErrorStatus AcDbLinetypeTableRecord::setShapeIsUcsOrientedAt(int index, bool ucsOriented) {
    Dash* d = nullptr;
    if (const Acad::ErrorStatus es = changeDash(index, d); es != Acad::eOk) return es;
    d->ucsOriented = ucsOriented;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLinetypeTableRecord::textAt(int index, const ACHAR*& text) const {
    // Unlike the value getters, this one can report a bad index; text is then left as it was. On
    // success it points into the dash and holds until the text or the list of dashes changes.
    if (dash(index) == nullptr) return Acad::eInvalidIndex;
    text = dash(index)->text.c_str();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLinetypeTableRecord::setTextAt(int index, const ACHAR* text) {
    Dash* d = nullptr;
    if (const Acad::ErrorStatus es = changeDash(index, d); es != Acad::eOk) return es;
    // Null empties the text, after which a non-zero shape number counts again in writeDash.
    d->text = text != nullptr ? text : L"";
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLinetypeTableRecord::subErase(Adesk::Boolean erasing) {
    // Undoing an erase is always let through; the name check is for erasing only.
    if (!erasing) return Acad::eOk;
    // These names are compared through SameName, not by id, so any record bearing one of them is
    // refused.
    for (const wchar_t* fixed : {L"ByBlock", L"ByLayer", L"Continuous"})
        if (platform::db::SameName(name(), fixed)) return Acad::eCannotBeErasedByCaller;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLinetypeTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbSymbolTableRecord::dwgOutFields(filer);
    // The sequence of these calls is the format: dwgInFields must read the same types in the same
    // order, so a new field has to be added to both.
    filer->writeString(m_comments.c_str());
    filer->writeDouble(m_patternLength);
    filer->writeBool(m_scaledToFit);
    // The count goes first because the dashes have no end mark.
    filer->writeUInt32(static_cast<Adesk::UInt32>(m_dashes.size()));
    // All eight members are written even for a plain dash, so DWG needs no flags and keeps a style
    // or scale that DXF would leave out.
    for (const Dash& d : m_dashes) {
        filer->writeDouble(d.length);
        filer->writeHardPointerId(d.style);
        filer->writeInt32(d.shapeNumber);
        filer->writeVector2d(d.offset);
        filer->writeDouble(d.scale);
        filer->writeDouble(d.rotation);
        filer->writeBool(d.ucsOriented);
        filer->writeString(d.text.c_str());
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbLinetypeTableRecord::dwgInFields(AcDbDwgFiler* filer) {
    AcDbSymbolTableRecord::dwgInFields(filer);
    // One buffer serves the comment and then each dash's text; its contents are copied into the
    // member before the next read.
    AcString text;
    filer->readString(text);
    m_comments = text.str();
    filer->readDouble(&m_patternLength);
    filer->readBool(&m_scaledToFit);
    // Starts at 0 so that a failed read of the count leads to no passes of the loop.
    Adesk::UInt32 count = 0;
    filer->readUInt32(&count);
    // Needed because the loop appends: without it, reading into a record that already has dashes
    // would double the pattern.
    m_dashes.clear();
    // The status is tested on each pass, so a large count over short data ends at the first
    // failure. Nothing is reserved from the count for the same reason.
    for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        Dash d;
        // The filer fills its own id and integer types, which are copied into the dash once its
        // groups are read.
        AcDbHardPointerId style;
        Adesk::Int32 shape = 0;
        filer->readDouble(&d.length);
        filer->readHardPointerId(&style);
        filer->readInt32(&shape);
        filer->readVector2d(&d.offset);
        filer->readDouble(&d.scale);
        filer->readDouble(&d.rotation);
        filer->readBool(&d.ucsOriented);
        filer->readString(text);
        d.style = style;
        d.shapeNumber = shape;
        d.text = text.str();
        m_dashes.push_back(std::move(d));
    }
    return filer->filerStatus();
}

// The dashes follow the pattern, each from its group 49 on; the groups after a 49 are of that
// dash, and those of its shape or text stand only where it has one.
const platform::db::DxfRecordKind<AcDbLinetypeTableRecord>& AcDbLinetypeTableRecord::dxfKind() {
    using R = AcDbLinetypeTableRecord;
    using Custom = platform::db::DxfField<R>::Custom;
    using platform::db::DxfField;
    // The member rows serve both directions. Rows with a null writer only read: their groups are
    // written by writeDash under the row for group 49, and a writer there would put them out
    // twice. The dash count is computed from the vector for writing, and on reading the dashes are
    // counted by the 49s that arrive.
    static constexpr DxfField<R>
        kFields[] =
            {
                {AcDb::kDxfDescription, &R::m_comments},
                {AcDb::kDxfLinetypeAlign,
                 Custom{+[](AcDbDxfFiler* filer, const R& r, AcDb::DxfCode code) {
                            // 83 stands for scaled to fit and 65 for not.
                            filer->writeInt16(code, r.m_scaledToFit ? 83 : 65);
                        },
                        +[](AcDbDxfFiler*, const resbuf& item, R& r) {
                            // Any value other than 83 reads as not scaled.
                            r.m_scaledToFit = item.resval.rint == 83;
                        }}},
                {AcDb::kDxfLinetypePDC,
                 +[](const R& r) { return static_cast<Adesk::Int32>(r.m_dashes.size()); }},
                {AcDb::kDxfReal, &R::m_patternLength},
                {AcDb::kDxfDashLength, Custom{+[](AcDbDxfFiler* filer, const R& r, AcDb::DxfCode) {
                                                  // This one row writes the whole pattern, so a record
                                                  // without dashes puts out no 49 at all.
                                                  for (const Dash& d : r.m_dashes)
                                                      r.writeDash(filer, d);
                                              },
                                              +[](AcDbDxfFiler*, const resbuf& item, R& r) {
                                                  // Each 49 opens a new dash, and the rows below work
                                                  // on the last one. A file with three 49s gives three
                                                  // dashes, in file order.
                                                  r.m_dashes.push_back({});
                                                  r.m_dashes.back().length = item.resval.rreal;
                                                  // Overrides the struct's default of false. In the
                                                  // flags, a clear bit 1 means UCS oriented, so a dash
                                                  // that comes without a flags group is read as if its
                                                  // flags were 0.
                                                  r.m_dashes.back().ucsOriented = true;
                                              }}},
                {AcDb::kDxfViewportIcon, Custom{nullptr,
                                                +[](AcDbDxfFiler*, const resbuf& item, R& r) {
                                                    // A group ahead of the first 49 belongs to no dash
                                                    // and is ignored, as back() on an empty vector is
                                                    // undefined; the rows below guard the same way. The
                                                    // bit has the opposite sense of the member: 3 & 1 is
                                                    // 1 and gives false, while 2 & 1 is 0 and gives
                                                    // true.
                                                    if (!r.m_dashes.empty())
                                                        r.m_dashes.back().ucsOriented =
                                                            (item.resval.rint &
                                                             kAbsoluteRotation) == 0;
                                                }}},
                {AcDb::kDxfViewportSnap, Custom{nullptr,
                                                +[](AcDbDxfFiler*, const resbuf& item, R& r) {
                                                    if (!r.m_dashes.empty())
                                                        r.m_dashes.back().shapeNumber =
                                                            item.resval.rint;
                                                }}},
                {AcDb::kDxfHardPointerId, Custom{nullptr,
                                                 +[](AcDbDxfFiler*, const resbuf& item, R& r) {
                                                     // The item carries the style as an ads_name, which
                                                     // must be turned into an object id before it is
                                                     // stored.
                                                     if (!r.m_dashes.empty())
                                                         r.m_dashes.back().style =
                                                             platform::db::NameToId(
                                                                 item.resval.rlname);
                                                 }}},
                {AcDb::kDxfShapeScale, Custom{nullptr,
                                              +[](AcDbDxfFiler*, const resbuf& item, R& r) {
                                                  if (!r.m_dashes.empty())
                                                      r.m_dashes.back().scale = item.resval.rreal;
                                              }}},
                {AcDb::kDxfAngle, Custom{nullptr,
                                         +[](AcDbDxfFiler*, const resbuf& item, R& r) {
                                             // DXF holds degrees and the record radians, so 90 is
                                             // stored as about 1.5708.
                                             if (!r.m_dashes.empty())
                                                 r.m_dashes.back().rotation =
                                                     platform::db::RadiansOfDxfDegrees(
                                                         item.resval.rreal);
                                         }}},
                {AcDb::kDxfShapeXOffset, Custom{nullptr,
                                                +[](AcDbDxfFiler*, const resbuf& item, R& r) {
                                                    // The offset comes as two separate numbers, not as a
                                                    // point; if one is absent, that part keeps its
                                                    // default.
                                                    if (!r.m_dashes.empty())
                                                        r.m_dashes.back().offset.x =
                                                            item.resval.rreal;
                                                }}},
                {AcDb::kDxfShapeYOffset, Custom{nullptr,
                                                +[](AcDbDxfFiler*, const resbuf& item, R& r) {
                                                    if (!r.m_dashes.empty())
                                                        r.m_dashes.back().offset.y =
                                                            item.resval.rreal;
                                                }}},
                {AcDb::kDxfCLShapeText, Custom{nullptr,
                                               +[](AcDbDxfFiler*, const resbuf& item, R& r) {
                                                   if (!r.m_dashes.empty())
                                                       r.m_dashes.back().text = item.resval.rstring;
                                               }}},
            };
    // Static like the fields it refers to, since callers get a reference.
    static constexpr platform::db::DxfRecordKind<R> kKind{L"AcDbLinetypeTableRecord", kFields};
    return kKind;
}

void AcDbLinetypeTableRecord::writeDash(AcDbDxfFiler* filer, const Dash& d) const {
    // Orientation uses bit 1 in the reverse sense. A text that is not UCS oriented gives 1 | 2 =
    // 3, and a UCS oriented shape gives 0 | 4 = 4.
    int flags = d.ucsOriented ? 0 : kAbsoluteRotation;
    // Text is tested first, so a dash with both a text and a shape number is written as text. The
    // two element bits are never set together.
    if (!d.text.empty())
        flags |= kTextElement;
    else if (d.shapeNumber != 0)
        flags |= kShapeElement;
    // The length has to come first, because the reader starts a new dash at this group and gives
    // what follows to it.
    filer->writeDouble(AcDb::kDxfDashLength, d.length);
    filer->writeInt16(AcDb::kDxfViewportIcon, static_cast<Adesk::Int16>(flags));
    // A plain dash ends after length and flags, and its style, scale, rotation and offset take
    // their defaults when read back.
    if ((flags & (kTextElement | kShapeElement)) == 0) return;
    // A text has no shape number, so 0 is written even if the dash still holds one.
    filer->writeInt16(AcDb::kDxfViewportSnap,
                      static_cast<Adesk::Int16>((flags & kTextElement) != 0 ? 0 : d.shapeNumber));
    filer->writeObjectId(AcDb::kDxfHardPointerId, d.style);
    filer->writeDouble(AcDb::kDxfShapeScale, d.scale);
    // Goes through writeAngle, not writeDouble, as the reader expects degrees for this group.
    filer->writeAngle(AcDb::kDxfAngle, d.rotation);
    filer->writeDouble(AcDb::kDxfShapeXOffset, d.offset.x);
    filer->writeDouble(AcDb::kDxfShapeYOffset, d.offset.y);
    if ((flags & kTextElement) != 0) filer->writeString(AcDb::kDxfCLShapeText, d.text.c_str());
}

Acad::ErrorStatus AcDbLinetypeTableRecord::dxfInFields(AcDbDxfFiler* filer) {
    // The base reads through dxfKind(), whose group 49 row appends, so dashes from before must go
    // first.
    m_dashes.clear();
    return FieldedRecord::dxfInFields(filer);
}
