/*
 * Keeps an attribute's tag, flags, field length and position lock beside the inherited text, and
 * files them in DWG and DXF. A multi-line attribute also owns an AcDbMText, and a non-null m_mtext
 * is what makes it multi-line. Both readers take just the contents of that text from the file:
 * they load the inherited text first, then takeMultiline builds the AcDbMText anew from the
 * attribute's position, height and normal. Writer and reader of a format must agree on the order
 * of the fields.
 */
#include "platform/db/entities/imp/AttributeText.h"

#include "platform/db/filing/DxfGroupReader.h"
#include "platform/db/filing/imp/DxfFields.h"
#include "platform/db/filing/imp/DxfSubclasses.h"
#include "platform/db/objects/SetField.h"

namespace platform::db {

namespace {

constexpr auto kVersionOrLock = AcDb::kDxfInt8;  // 280: the version first, then the lock
constexpr auto kFieldLength = static_cast<AcDb::DxfCode>(73);
constexpr auto kVerticalMode = static_cast<AcDb::DxfCode>(74);
constexpr auto kAttributeType = static_cast<AcDb::DxfCode>(71);
constexpr Adesk::Int16 kSingleLine = 1;
// The format writes a text in pieces of this many characters: 3 for each but the last, 1.
constexpr size_t kTextPiece = 250;

// The groups that are plain values, between the leading groups and the position lock.
struct AttributeForm {
    std::wstring tag;
    Adesk::Int16 flags = 0;
    // Signed here although the member is unsigned, so both DXF methods cast: 40000 becomes -25536
    // in the form and 40000 again in the member.
    Adesk::Int16 fieldLength = 0;
    Adesk::Int16 vertical = AcDb::kTextBase;
};

// Writing and reading share this table, so the two cannot differ in their codes. A field length or
// vertical mode of zero is left out of the file.
constexpr DxfField<AttributeForm> kAttributeFields[] = {
    {AcDb::kDxfAttributeTag, &AttributeForm::tag},
    {AcDb::kDxfInt16, &AttributeForm::flags},
    {kFieldLength, &AttributeForm::fieldLength, DxfForm::kAsIs, DxfOmit::kWhenZero},
    {kVerticalMode, &AttributeForm::vertical, DxfForm::kAsIs, DxfOmit::kWhenZero, AcDb::kTextBase,
     AcDb::kTextTop},
};

}  // namespace

ACHAR* AttributeText::tag() const {
    ACHAR* copy = nullptr;
    acutNewString(m_tag.c_str(), copy);
    return copy;
}

Acad::ErrorStatus AttributeText::setTag(const ACHAR* tag) {
    if (tag == nullptr) return Acad::eInvalidInput;
    return SetField(*this, m_tag, std::wstring(tag));
}

Acad::ErrorStatus AttributeText::setInvisible(bool invisible) {
    return SetFlag(*this, m_flags, kInvisible, invisible);
}
Acad::ErrorStatus AttributeText::setConstant(bool constant) {
    return SetFlag(*this, m_flags, kConstant, constant);
}
Acad::ErrorStatus AttributeText::setVerifiable(bool verifiable) {
    return SetFlag(*this, m_flags, kVerifiable, verifiable);
}
Acad::ErrorStatus AttributeText::setPreset(bool preset) {
    return SetFlag(*this, m_flags, kPreset, preset);
}
Acad::ErrorStatus AttributeText::setFieldLength(Adesk::UInt16 length) {
    return SetField(*this, m_fieldLength, length);
}
Acad::ErrorStatus AttributeText::setLockPositionInBlock(bool locked) {
    return SetField(*this, m_lockPosition, locked);
}

AttributeText::~AttributeText() = default;

namespace {

std::unique_ptr<AcDbMText> CopyOf(const AcDbMText& mtext) {
    return std::unique_ptr<AcDbMText>(AcDbMText::cast(mtext.clone()));
}

}  // namespace

// The position, height and normal must already be read, because the new text copies them. A former
// multi-line text is dropped in both cases.
void AttributeText::takeMultiline(bool multiline, const std::wstring& contents) {
    if (!multiline) {
        m_mtext.reset();
        return;
    }
    m_mtext = std::make_unique<AcDbMText>();
    m_mtext->setContents(contents.c_str());
    m_mtext->setLocation(position());
    if (height() > 0.0) m_mtext->setTextHeight(height());
    m_mtext->setNormal(normal());
}

AcDbMText* AttributeText::getMTextAttribute() const {
    return m_mtext != nullptr ? CopyOf(*m_mtext).release() : nullptr;
}

Acad::ErrorStatus AttributeText::setMTextAttribute(const AcDbMText* mtext) {
    if (mtext == nullptr) return Acad::eNullEntityPointer;
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    // A copy that comes back null leaves the attribute single-line and gives eOutOfMemory.
    m_mtext = CopyOf(*mtext);
    return m_mtext != nullptr ? Acad::eOk : Acad::eOutOfMemory;
}

Acad::ErrorStatus AttributeText::convertIntoMTextAttribute(bool multiline) {
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    if (!multiline) {
        // The multi-line text is discarded without passing its contents back to the single-line
        // text.
        m_mtext.reset();
        return Acad::eOk;
    }
    // A second conversion keeps the present multi-line text with its formatting instead of
    // starting over from the single-line one.
    if (m_mtext != nullptr) return Acad::eOk;
    m_mtext = std::make_unique<AcDbMText>();
    m_mtext->setContents(textStringConst());
    m_mtext->setLocation(position());
    if (height() > 0.0) m_mtext->setTextHeight(height());
    m_mtext->setNormal(normal());
    return Acad::eOk;
}

Acad::ErrorStatus AttributeText::subTransformBy(const AcGeMatrix3d& matrix) {
    // A matrix that the inherited text refuses never reaches the multi-line one.
    if (const Acad::ErrorStatus es = AcDbText::subTransformBy(matrix); es != Acad::eOk) return es;
    return m_mtext != nullptr ? m_mtext->transformBy(matrix) : Acad::eOk;
}

Acad::ErrorStatus AttributeText::copyAttributeText(const AttributeText& other) {
    // The braces call all the setters in order before the loop looks at the first status. A
    // failure therefore does not stop the later setters; the first error found is returned, and
    // the tag, flags and multi-line text below stay uncopied.
    for (const Acad::ErrorStatus es :
         {setPosition(other.position()), setAlignmentPoint(other.alignmentPoint()),
          setRotation(other.rotation()), setOblique(other.oblique()),
          setThickness(other.thickness()), setNormal(other.normal()),
          setTextString(other.textStringConst()), setHorizontalMode(other.horizontalMode()),
          setVerticalMode(other.verticalMode()), mirrorInX(other.isMirroredInX()),
          mirrorInY(other.isMirroredInY())})
        if (es != Acad::eOk) return es;
    // A text without height or style takes the drawing's when it joins it.
    if (other.height() > 0.0) setHeight(other.height());
    if (other.widthFactor() > 0.0) setWidthFactor(other.widthFactor());
    if (!other.textStyle().isNull()) {
        if (const Acad::ErrorStatus es = setTextStyle(other.textStyle()); es != Acad::eOk)
            return es;
    }
    m_tag = other.m_tag;
    m_flags = other.m_flags;
    m_fieldLength = other.m_fieldLength;
    m_lockPosition = other.m_lockPosition;
    m_mtext = other.m_mtext != nullptr ? CopyOf(*other.m_mtext) : nullptr;
    return Acad::eOk;
}

Acad::ErrorStatus AttributeText::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbText::dwgOutFields(filer);
    // dwgInFields reads these fields in the same order. The multi-line flag and the string are
    // written for a single-line attribute too, since the reader takes both without a condition.
    filer->writeString(m_tag.c_str());
    filer->writeInt16(m_flags);
    filer->writeUInt16(m_fieldLength);
    filer->writeBool(m_lockPosition);
    filer->writeBool(m_mtext != nullptr);
    filer->writeString(m_mtext != nullptr ? m_mtext->contentsConst() : L"");
    return filer->filerStatus();
}

Acad::ErrorStatus AttributeText::dwgInFields(AcDbDwgFiler* filer) {
    AcDbText::dwgInFields(filer);
    AcString text;
    filer->readString(text);
    m_tag = text.str();
    filer->readInt16(&m_flags);
    filer->readUInt16(&m_fieldLength);
    filer->readBool(&m_lockPosition);
    bool multiline = false;
    filer->readBool(&multiline);
    filer->readString(text);
    takeMultiline(multiline, text.str());
    return filer->filerStatus();
}

Acad::ErrorStatus AttributeText::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbEntity::dxfOutFields(filer);
    dxfOutTextSubclass(filer);
    filer->writeString(AcDb::kDxfSubclass, dxfSubclass());
    // The reader tells the two groups of this code apart by their order, so the version must be
    // written even though it is 0, and before the lock. Without it a lock of 1 would be taken for
    // the version.
    filer->writeInt16(kVersionOrLock, 0);
    dxfOutLeadingGroups(filer);
    const AttributeForm form{m_tag, m_flags, static_cast<Adesk::Int16>(m_fieldLength),
                             static_cast<Adesk::Int16>(verticalMode())};
    WriteFields<AttributeForm>(filer, form, kAttributeFields);
    if (m_lockPosition) filer->writeInt16(kVersionOrLock, 1);
    // Without markers the attribute's type and its embedded text would read as the text's own
    // groups; the oldest versions know neither.
    if (IsFlatWriting(filer)) return filer->filerStatus();
    // m_singleLineTyped is set by reading a file that held the type, so such an attribute gets it
    // back and other single-line attributes are written without it.
    if (m_mtext == nullptr && m_singleLineTyped) filer->writeInt16(kAttributeType, kSingleLine);
    if (m_mtext == nullptr) return filer->filerStatus();
    const std::wstring contents = m_mtext->contentsConst();
    // A multi-line attribute: the type, then its text as an embedded multi-line text.
    filer->writeInt16(kAttributeType, dxfMultilineType());
    filer->writeEmbeddedObjectStart();
    filer->writePoint3d(AcDb::kDxfXCoord, m_mtext->location());
    filer->writeDouble(AcDb::kDxfTxtSize, m_mtext->textHeight());
    filer->writeDouble(static_cast<AcDb::DxfCode>(41), 0.0);
    filer->writeDouble(static_cast<AcDb::DxfCode>(46), 0.0);
    filer->writeInt16(kAttributeType, 1);
    filer->writeInt16(AcDb::kDxfCircleSides, 1);
    size_t at = 0;
    // 600 characters give two pieces of 250 and a last one of 100; exactly 250 give the last piece
    // alone. The loop runs just while more than a piece is left, so the unsigned difference cannot
    // wrap and the closing group is written even for empty contents.
    for (; contents.size() - at > kTextPiece; at += kTextPiece)
        filer->writeString(AcDb::kDxfAttributePrompt, contents.substr(at, kTextPiece).c_str());
    filer->writeString(AcDb::kDxfText, contents.substr(at).c_str());
    return filer->filerStatus();
}

Acad::ErrorStatus AttributeText::dxfInFields(AcDbDxfFiler* filer) {
    dxfInTextSubclass(filer);
    if (!filer->atSubclassData(dxfSubclass())) return filer->filerStatus();
    bool versionRead = false;
    bool multiline = false;
    bool embedded = false;
    std::wstring pieces;
    std::wstring last;
    // Starting from the present values means that a group missing from the file changes nothing.
    AttributeForm form{m_tag, m_flags, static_cast<Adesk::Int16>(m_fieldLength),
                       static_cast<Adesk::Int16>(verticalMode())};
    const Acad::ErrorStatus es = ReadSubclass(filer, [&](const resbuf& item) {
        // Once the embedded text starts, all further groups belong to it. The type group of 1 that
        // dxfOutFields writes inside it would otherwise turn the attribute back into a single-line
        // one.
        if (item.restype == AcDb::kDxfEmbeddedObjectStart) embedded = true;
        if (embedded) {
            if (item.restype == AcDb::kDxfAttributePrompt) pieces += item.resval.rstring;
            if (item.restype == AcDb::kDxfText) last = item.resval.rstring;
            return;
        }
        // The kind sees a group first, so a code that it claims never reaches the shared table or
        // the switch.
        if (dxfInOwnGroup(item)) return;
        if (const auto* field = FindField<AttributeForm>(item.restype, kAttributeFields)) {
            TakeChecked(filer, item, form, *field);
            return;
        }
        switch (item.restype) {
            case kVersionOrLock:
                // The first group of this code is the version and is skipped; a later one is the
                // lock.
                if (versionRead) m_lockPosition = item.resval.rint != 0;
                versionRead = true;
                break;
            case kAttributeType:
                multiline = item.resval.rint != kSingleLine;
                m_singleLineTyped = !multiline;
                break;
            default:
                break;
        }
    });
    m_tag = std::move(form.tag);
    m_flags = form.flags;
    m_fieldLength = static_cast<Adesk::UInt16>(form.fieldLength);
    takeVerticalMode(static_cast<AcDb::TextVertMode>(form.vertical));
    // Joins what dxfOutFields split: two pieces of 250 and a last one of 100 make 600 characters
    // again.
    takeMultiline(multiline, pieces + last);
    return es;
}

}  // namespace platform::db
