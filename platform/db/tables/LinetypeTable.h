/*
 * Declares the line type record, with its dashes held by value, and the table that contains such
 * records. Callers size the pattern with setNumDashes and then fill each dash by index, since a
 * setter never adds one. The record files its DWG data by hand, while its DXF groups come from the
 * table that dxfKind returns to the FieldedRecord base.
 */
#pragma once
// Line types: a pattern of dashes, gaps and dots, each element optionally carrying a text
// or a shape.

#include <string>
#include <vector>

#include "platform/db/tables/SymbolTable.h"
#include "platform/db/tables/imp/RecordFields.h"
#include "platform/ge/Vector2d.h"

class AcDbLinetypeTableRecord : public platform::db::FieldedRecord<AcDbLinetypeTableRecord> {
    ACRX_DECLARE_MEMBERS(AcDbLinetypeTableRecord);

public:
    AcDbLinetypeTableRecord() = default;

    Acad::ErrorStatus comments(const ACHAR*& text) const;
    Acad::ErrorStatus setComments(const ACHAR* text);
    // A second name for comments(): both pairs share m_comments, so setting one changes the other.
    Acad::ErrorStatus asciiDescription(const ACHAR*& text) const { return comments(text); }
    Acad::ErrorStatus setAsciiDescription(const ACHAR* text) { return setComments(text); }
    double patternLength() const { return m_patternLength; }
    Acad::ErrorStatus setPatternLength(double length);
    bool isScaledToFit() const { return m_scaledToFit; }
    Acad::ErrorStatus setIsScaledToFit(bool scaledToFit);
    int numDashes() const { return static_cast<int>(m_dashes.size()); }
    Acad::ErrorStatus setNumDashes(int count);

    // The dash accessors take an index below numDashes; eInvalidIndex otherwise.
    double dashLengthAt(int index) const;
    // Only the setters and textAt return a status; the other getters answer a bad index with zero,
    // false or a null id.
    Acad::ErrorStatus setDashLengthAt(int index, double length);
    AcDbObjectId shapeStyleAt(int index) const;
    Acad::ErrorStatus setShapeStyleAt(int index, AcDbObjectId styleId);
    int shapeNumberAt(int index) const;
    Acad::ErrorStatus setShapeNumberAt(int index, int shapeNumber);
    AcGeVector2d shapeOffsetAt(int index) const;
    Acad::ErrorStatus setShapeOffsetAt(int index, const AcGeVector2d& offset);
    double shapeScaleAt(int index) const;
    Acad::ErrorStatus setShapeScaleAt(int index, double scale);
    double shapeRotationAt(int index) const;
    Acad::ErrorStatus setShapeRotationAt(int index, double rotation);
    bool shapeIsUcsOrientedAt(int index) const;
    Acad::ErrorStatus setShapeIsUcsOrientedAt(int index, bool ucsOriented);
    Acad::ErrorStatus textAt(int index, const ACHAR*& text) const;
    Acad::ErrorStatus setTextAt(int index, const ACHAR* text);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    // The record's DXF groups.
    static const platform::db::DxfRecordKind<AcDbLinetypeTableRecord>& dxfKind();
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

protected:
    // ByBlock, ByLayer and Continuous stay.
    Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;

private:
    // One element of the pattern. Whether it is plain, text or shape is not stored but follows
    // from text and shapeNumber.
    struct Dash {
        // By the usual line type convention a positive length is a dash, a negative one a gap and
        // zero a dot.
        double length = 0.0;
        AcDbObjectId style;
        int shapeNumber = 0;
        AcGeVector2d offset;
        double scale = 1.0;
        double rotation = 0.0;
        // False for dashes made by setNumDashes; the DXF reader starts its dashes at true instead.
        bool ucsOriented = false;
        std::wstring text;
    };
    // Read access; null for a bad index.
    const Dash* dash(int index) const;
    void writeDash(AcDbDxfFiler* filer, const Dash& dash) const;
    // Write access; hands out the dash only after the index and write checks pass.
    Acad::ErrorStatus changeDash(int index, Dash*& dash);

    std::wstring m_comments;
    double m_patternLength = 0.0;
    bool m_scaledToFit = false;
    std::vector<Dash> m_dashes;
};

// Adds only the table name; typed access to the records comes from SymbolTableOf.
class AcDbLinetypeTable : public platform::db::SymbolTableOf<AcDbLinetypeTableRecord> {
    ACRX_DECLARE_MEMBERS(AcDbLinetypeTable);

public:
    const ACHAR* dxfTableName() const override { return L"LTYPE"; }
};

using AcDbLinetypeTableIterator = platform::db::SymbolTableIteratorOf<AcDbLinetypeTableRecord>;
