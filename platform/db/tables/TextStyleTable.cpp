/*
 * Holds the changes to a text style record and carries it to and from drawing files. Setters pass
 * one member at a time to SetField or SetFlag, while setFont changes two members and so asks for
 * write access itself. The DWG pair writes and reads the fields in one fixed order. DXF output is
 * split: dxfKind lists the plain groups, and the typeface with its packed flags goes through
 * fontXData and takeFontXData.
 */
#include "platform/db/tables/TextStyleTable.h"

#include "platform/db/objects/SetField.h"
#include "platform/db/objects/imp/ObjectAccess.h"

using platform::db::SetField;
using platform::db::SetFlag;

ACDB_DEFINE_CLASS(AcDbTextStyleTableRecord, AcDbSymbolTableRecord, L"STYLE")
ACDB_DEFINE_CLASS(AcDbTextStyleTable, AcDbSymbolTable, L"")

namespace {
// The typeface's flags as the drawing format packs them: italic, bold, charset, pitch.
constexpr Adesk::Int32 kItalic = 0x01000000;
// Both style bits lie above the low 16 bits, which setFont fills with charset and pitch, so the
// parts never overlap.
constexpr Adesk::Int32 kBold = 0x02000000;
}  // namespace

Acad::ErrorStatus AcDbTextStyleTableRecord::setIsShapeFile(bool shapeFile) {
    return SetFlag(*this, m_flags, kShapeFile, shapeFile);
}
Acad::ErrorStatus AcDbTextStyleTableRecord::setIsVertical(bool vertical) {
    return SetFlag(*this, m_flags, kVertical, vertical);
}
Acad::ErrorStatus AcDbTextStyleTableRecord::setTextSize(double size) {
    // Zero is accepted, unlike in setXScale: a style of size 0 fixes no height and leaves it to
    // each text.
    if (size < 0.0) return Acad::eInvalidInput;
    return SetField(*this, m_textSize, size);
}
Acad::ErrorStatus AcDbTextStyleTableRecord::setXScale(double scale) {
    // Zero would flatten the characters to nothing. Mirroring is not done with a negative scale
    // but with the bits of setFlagBits.
    if (scale <= 0.0) return Acad::eInvalidInput;
    return SetField(*this, m_xScale, scale);
}
Acad::ErrorStatus AcDbTextStyleTableRecord::setObliquingAngle(double angle) {
    // Kept in radians; dxfKind marks the field so that only the DXF file shows degrees.
    return SetField(*this, m_obliquingAngle, angle);
}
Acad::ErrorStatus AcDbTextStyleTableRecord::setFlagBits(Adesk::UInt8 bits) {
    return SetField(*this, m_generation, static_cast<Adesk::Int16>(bits));
}
Acad::ErrorStatus AcDbTextStyleTableRecord::setPriorSize(double size) {
    return SetField(*this, m_priorSize, size);
}
Acad::ErrorStatus AcDbTextStyleTableRecord::fileName(const ACHAR*& name) const {
    // Points into the record's own string, so the caller must not free it, and it holds only until
    // the name changes or the record goes away.
    name = m_fileName.c_str();
    return Acad::eOk;
}
Acad::ErrorStatus AcDbTextStyleTableRecord::setFileName(const ACHAR* name) {
    // A null name is stored as an empty one, because std::wstring must not be built from a null
    // pointer.
    return SetField(*this, m_fileName, std::wstring(name != nullptr ? name : L""));
}
Acad::ErrorStatus AcDbTextStyleTableRecord::bigFontFileName(const ACHAR*& name) const {
    name = m_bigFontFileName.c_str();
    return Acad::eOk;
}
Acad::ErrorStatus AcDbTextStyleTableRecord::setBigFontFileName(const ACHAR* name) {
    return SetField(*this, m_bigFontFileName, std::wstring(name != nullptr ? name : L""));
}

Acad::ErrorStatus AcDbTextStyleTableRecord::setFont(const ACHAR* typeface, bool bold, bool italic,
                                                    int charset, int pitchAndFamily) {
    // The members below are assigned directly, without SetField, so write access must be obtained
    // first. On failure neither has changed.
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    m_typeface = typeface != nullptr ? typeface : L"";
    // The masks keep a large charset or pitch out of its neighbours' bits. Bold, not italic,
    // charset 1 and pitch 0x22 give 0x02000000 + 0x0100 + 0x22 = 0x02000122.
    m_fontFlags = (italic ? kItalic : 0) | (bold ? kBold : 0) | ((charset & 0xFF) << 8) |
                  (pitchAndFamily & 0xFF);
    return Acad::eOk;
}

// Unpacks what setFont packed: 0x02000122 yields bold, not italic, charset 1 and pitch 0x22. The
// typeface is a new string that the caller frees, unlike the pointer from fileName. The status is
// that of this copy; the other results are already set by then.
Acad::ErrorStatus AcDbTextStyleTableRecord::font(ACHAR*& typeface, bool& bold, bool& italic,
                                                 int& charset, int& pitchAndFamily) const {
    bold = (m_fontFlags & kBold) != 0;
    italic = (m_fontFlags & kItalic) != 0;
    charset = (m_fontFlags >> 8) & 0xFF;
    pitchAndFamily = m_fontFlags & 0xFF;
    return acutNewString(m_typeface.c_str(), typeface);
}

resbuf* AcDbTextStyleTableRecord::fontXData() const {
    // A style without a typeface relies on its font file and has nothing to add as extended data.
    if (m_typeface.empty()) return nullptr;
    // The final 0 ends the variable argument list. The caller owns the returned chain and has to
    // release it.
    return acutBuildList(AcDb::kDxfRegAppName, L"ACAD", AcDb::kDxfXdAsciiString, m_typeface.c_str(),
                         AcDb::kDxfXdInteger32, m_fontFlags, 0);
}

// Reverses fontXData after a DXF read. Items are told apart by their type, not their position: a
// string becomes the typeface and a 32-bit integer the flags. A member for which no item is found
// keeps its value.
void AcDbTextStyleTableRecord::takeFontXData() {
    auto& apps = platform::db::ObjectAccess::xdata(*this);
    for (auto app = apps.begin(); app != apps.end(); ++app) {
        if (app->name != L"ACAD") continue;
        for (const platform::db::GroupValue& item : app->items) {
            if (const auto* text = std::get_if<std::wstring>(&item.value)) m_typeface = *text;
            if (const auto* flags = std::get_if<Adesk::Int32>(&item.value)) m_fontFlags = *flags;
        }
        // Once in the members, the data must leave the general list, or the record would hold it
        // twice. Erasing invalidates the iterator, so the loop has to end here.
        apps.erase(app);
        return;
    }
}

// The fields carry no tags, so their order and widths are the format. A change here needs the same
// change in dwgInFields.
Acad::ErrorStatus AcDbTextStyleTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbSymbolTableRecord::dwgOutFields(filer);
    filer->writeInt16(m_flags);
    filer->writeDouble(m_textSize);
    filer->writeDouble(m_xScale);
    filer->writeDouble(m_obliquingAngle);
    filer->writeInt16(m_generation);
    filer->writeDouble(m_priorSize);
    filer->writeString(m_fileName.c_str());
    filer->writeString(m_bigFontFileName.c_str());
    filer->writeString(m_typeface.c_str());
    filer->writeInt32(m_fontFlags);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbTextStyleTableRecord::dwgInFields(AcDbDwgFiler* filer) {
    AcDbSymbolTableRecord::dwgInFields(filer);
    filer->readInt16(&m_flags);
    filer->readDouble(&m_textSize);
    filer->readDouble(&m_xScale);
    filer->readDouble(&m_obliquingAngle);
    filer->readInt16(&m_generation);
    filer->readDouble(&m_priorSize);
    // One buffer serves all three strings, so each must be copied to its member before the next
    // read replaces it.
    AcString text;
    filer->readString(text);
    m_fileName = text.str();
    filer->readString(text);
    m_bigFontFileName = text.str();
    filer->readString(text);
    m_typeface = text.str();
    filer->readInt32(&m_fontFlags);
    return filer->filerStatus();
}

const platform::db::DxfRecordKind<AcDbTextStyleTableRecord>& AcDbTextStyleTableRecord::dxfKind() {
    using R = AcDbTextStyleTableRecord;
    // The tables are static, so the returned reference stays valid. The flags are not in the list
    // but are handed to kKind separately.
    static constexpr platform::db::DxfField<R> kFields[] = {
        {AcDb::kDxfTxtSize, &R::m_textSize},
        {AcDb::kDxfTxtStyleXScale, &R::m_xScale},
        {AcDb::kDxfAngle, &R::m_obliquingAngle, platform::db::DxfForm::kDegrees},
        {AcDb::kDxfTxtStyleFlags, &R::m_generation},
        {AcDb::kDxfTxtStylePSize, &R::m_priorSize},
        {AcDb::kDxfTextFontFile, &R::m_fileName},
        {AcDb::kDxfTextBigFontFile, &R::m_bigFontFileName},
    };
    static constexpr platform::db::DxfRecordKind<R> kKind{L"AcDbTextStyleTableRecord", kFields,
                                                          &R::m_flags};
    return kKind;
}
