/*
 * Declares the text style record and the symbol table that holds such records. A record keeps its
 * state in plain members with inline getters, and the setters return a status because a change can
 * be refused. A style names either font files or a typeface, and the typeface has its own route
 * into DXF files.
 */
#pragma once
// Text styles: the font file or typeface, the fixed height, the width factor and slant.

#include <string>

#include "platform/db/tables/SymbolTable.h"
#include "platform/db/tables/imp/RecordFields.h"

class AcDbTextStyleTableRecord : public platform::db::FieldedRecord<AcDbTextStyleTableRecord> {
    ACRX_DECLARE_MEMBERS(AcDbTextStyleTableRecord);

public:
    AcDbTextStyleTableRecord() = default;

    // This flag and the vertical one share m_flags, so each getter masks out its own bit.
    bool isShapeFile() const { return (m_flags & kShapeFile) != 0; }
    Acad::ErrorStatus setIsShapeFile(bool shapeFile);
    bool isVertical() const { return (m_flags & kVertical) != 0; }
    Acad::ErrorStatus setIsVertical(bool vertical);
    double textSize() const { return m_textSize; }
    Acad::ErrorStatus setTextSize(double size);
    double xScale() const { return m_xScale; }
    Acad::ErrorStatus setXScale(double scale);
    double obliquingAngle() const { return m_obliquingAngle; }
    Acad::ErrorStatus setObliquingAngle(double angle);
    // 2 mirrored in X (backwards), 4 mirrored in Y (upside down).
    Adesk::UInt8 flagBits() const { return static_cast<Adesk::UInt8>(m_generation); }
    // Replaces all the bits at once; to change one, start from flagBits(). That getter returns
    // only the low byte of the stored 16-bit value, so 0x0102 would come back as 2.
    Acad::ErrorStatus setFlagBits(Adesk::UInt8 bits);
    double priorSize() const { return m_priorSize; }
    Acad::ErrorStatus setPriorSize(double size);
    Acad::ErrorStatus fileName(const ACHAR*& name) const;
    Acad::ErrorStatus setFileName(const ACHAR* name);
    Acad::ErrorStatus bigFontFileName(const ACHAR*& name) const;
    Acad::ErrorStatus setBigFontFileName(const ACHAR* name);
    // A TrueType typeface instead of a font file.
    Acad::ErrorStatus setFont(const ACHAR* typeface, bool bold, bool italic, int charset,
                              int pitchAndFamily);
    Acad::ErrorStatus font(ACHAR*& typeface, bool& bold, bool& italic, int& charset,
                           int& pitchAndFamily) const;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    // The record's DXF groups.
    static const platform::db::DxfRecordKind<AcDbTextStyleTableRecord>& dxfKind();

    // The typeface travels in a DXF file as extended data of the application ACAD.
    resbuf* fontXData() const;
    // Call it once the extended data has been read: without an ACAD entry it changes nothing.
    void takeFontXData();

private:
    // These values are filed as they stand in m_flags, so changing one would alter the meaning of
    // existing drawings.
    static constexpr Adesk::Int16 kShapeFile = 1;
    static constexpr Adesk::Int16 kVertical = 4;

    Adesk::Int16 m_flags = 0;
    double m_textSize = 0.0;
    // A factor, where 1.0 leaves the font's own width.
    double m_xScale = 1.0;
    double m_obliquingAngle = 0.0;
    Adesk::Int16 m_generation = 0;
    // The height last used with the style, which is separate from the fixed m_textSize.
    double m_priorSize = 2.5;
    std::wstring m_fileName = L"txt";
    std::wstring m_bigFontFileName;
    // Empty means that no typeface is set, and fontXData then returns null.
    std::wstring m_typeface;
    // Pitch and family lie in bits 0 to 7, charset in bits 8 to 15, italic in bit 24 and bold in
    // bit 25.
    Adesk::Int32 m_fontFlags = 0;
};

class AcDbTextStyleTable : public platform::db::SymbolTableOf<AcDbTextStyleTableRecord> {
    ACRX_DECLARE_MEMBERS(AcDbTextStyleTable);

public:
    // The same name that the record class is registered under in the source file.
    const ACHAR* dxfTableName() const override { return L"STYLE"; }
};

using AcDbTextStyleTableIterator = platform::db::SymbolTableIteratorOf<AcDbTextStyleTableRecord>;
