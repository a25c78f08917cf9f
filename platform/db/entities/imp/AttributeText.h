#pragma once
// What attribute definitions and attributes share: a text with a tag and the attribute
// flags (invisible, constant, verifiable, preset), a field length and a position lock.

#include <memory>
#include <string>

#include "platform/db/entities/MText.h"
#include "platform/db/entities/Text.h"

namespace platform::db {

class AttributeText : public AcDbText {
public:
    // A copy that the caller releases with acutDelString.
    ACHAR* tag() const;
    const ACHAR* tagConst() const { return m_tag.c_str(); }
    Acad::ErrorStatus setTag(const ACHAR* tag);
    bool isInvisible() const { return (m_flags & kInvisible) != 0; }
    Acad::ErrorStatus setInvisible(bool invisible);
    bool isConstant() const { return (m_flags & kConstant) != 0; }
    Acad::ErrorStatus setConstant(bool constant);
    bool isVerifiable() const { return (m_flags & kVerifiable) != 0; }
    Acad::ErrorStatus setVerifiable(bool verifiable);
    bool isPreset() const { return (m_flags & kPreset) != 0; }
    Acad::ErrorStatus setPreset(bool preset);
    Adesk::UInt16 fieldLength() const { return m_fieldLength; }
    Acad::ErrorStatus setFieldLength(Adesk::UInt16 length);
    bool lockPositionInBlock() const { return m_lockPosition; }
    Acad::ErrorStatus setLockPositionInBlock(bool locked);

    // A multi-line attribute keeps its text in a multi-line text of its own, outside any
    // database, formatting codes included.
    bool isMTextAttribute() const { return m_mtext != nullptr; }
    const AcDbMText* getMTextAttributeConst() const { return m_mtext.get(); }
    // A copy that the caller deletes, or null for a single-line attribute.
    AcDbMText* getMTextAttribute() const;
    // Takes a copy of the multi-line text; the attribute becomes a multi-line one.
    Acad::ErrorStatus setMTextAttribute(const AcDbMText* mtext);
    // A multi-line attribute starts with the single-line text as its contents.
    Acad::ErrorStatus convertIntoMTextAttribute(bool multiline = true);

    ~AttributeText() override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    AttributeText() = default;

    // The DXF subclass of the kind and the groups it writes before the tag.
    virtual const ACHAR* dxfSubclass() const = 0;
    virtual void dxfOutLeadingGroups(AcDbDxfFiler*) const {}
    // The attribute type the format gives a multi-line one of the kind.
    virtual Adesk::Int16 dxfMultilineType() const = 0;
    // False for a group that is not the kind's own.
    virtual bool dxfInOwnGroup(const resbuf&) { return false; }
    // Copies the tag, flags and text properties of another attribute text.
    Acad::ErrorStatus copyAttributeText(const AttributeText& other);
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;

private:
    // The multi-line text a file or a copy gives, placed as the attribute is.
    void takeMultiline(bool multiline, const std::wstring& contents);

    static constexpr Adesk::Int16 kInvisible = 1;
    static constexpr Adesk::Int16 kConstant = 2;
    static constexpr Adesk::Int16 kVerifiable = 4;
    static constexpr Adesk::Int16 kPreset = 8;

    std::wstring m_tag;
    Adesk::Int16 m_flags = 0;
    Adesk::UInt16 m_fieldLength = 0;
    bool m_lockPosition = false;
    // Whether the file named a single-line attribute's type, which later versions write.
    bool m_singleLineTyped = false;
    std::unique_ptr<AcDbMText> m_mtext;
};

}  // namespace platform::db
