/*
 * Presents dimension variables as typed getters and setters over two arrays that share one index,
 * the DimVar value. Getters convert the stored double to a real, int, bool or colour, or return an
 * id; setters check what needs checking and report an Acad::ErrorStatus. A new variable needs an
 * enumerator, an entry in the variables' table and a pair of methods here, while filing picks it
 * up from the table. The DIMSTYLE table class and its iterator are thin layers over the symbol
 * table templates.
 */
#pragma once
// Dimension styles: each record carries the dimension variables of DimStyleVariables.h,
// references to its text style and arrow blocks included, so that a style copied from
// another drawing keeps what it was made for.

#include <array>

#include "platform/db/data/Color.h"
#include "platform/db/tables/SymbolTable.h"
#include "platform/db/tables/imp/DimStyleVariables.h"
#include "platform/db/tables/imp/RecordFields.h"

class AcDbDimStyleTableRecord : public platform::db::FieldedRecord<AcDbDimStyleTableRecord> {
    ACRX_DECLARE_MEMBERS(AcDbDimStyleTableRecord);

public:
    // Gives the number slots the defaults of the variables' table.
    AcDbDimStyleTableRecord();

    double dimscale() const { return real(platform::db::DimVar::kDimscale); }
    // Like the other plain size setters, returns eInvalidInput for a value below zero and keeps
    // the old one.
    Acad::ErrorStatus setDimscale(double value);
    double dimasz() const { return real(platform::db::DimVar::kDimasz); }
    Acad::ErrorStatus setDimasz(double value);
    double dimexo() const { return real(platform::db::DimVar::kDimexo); }
    Acad::ErrorStatus setDimexo(double value);
    double dimdli() const { return real(platform::db::DimVar::kDimdli); }
    Acad::ErrorStatus setDimdli(double value);
    double dimexe() const { return real(platform::db::DimVar::kDimexe); }
    Acad::ErrorStatus setDimexe(double value);
    double dimtxt() const { return real(platform::db::DimVar::kDimtxt); }
    Acad::ErrorStatus setDimtxt(double value);
    // Negative for a centre line instead of a centre mark.
    double dimcen() const { return real(platform::db::DimVar::kDimcen); }
    Acad::ErrorStatus setDimcen(double value);
    double dimtsz() const { return real(platform::db::DimVar::kDimtsz); }
    Acad::ErrorStatus setDimtsz(double value);
    double dimlfac() const { return real(platform::db::DimVar::kDimlfac); }
    // Takes either sign, as setDimcen and setDimgap do.
    Acad::ErrorStatus setDimlfac(double value);
    double dimtfac() const { return real(platform::db::DimVar::kDimtfac); }
    Acad::ErrorStatus setDimtfac(double value);
    // Negative for a box around the text.
    double dimgap() const { return real(platform::db::DimVar::kDimgap); }
    Acad::ErrorStatus setDimgap(double value);

    bool dimtol() const { return integer(platform::db::DimVar::kDimtol) != 0; }
    Acad::ErrorStatus setDimtol(bool value);
    bool dimtih() const { return integer(platform::db::DimVar::kDimtih) != 0; }
    Acad::ErrorStatus setDimtih(bool value);
    bool dimtoh() const { return integer(platform::db::DimVar::kDimtoh) != 0; }
    Acad::ErrorStatus setDimtoh(bool value);
    int dimtad() const { return integer(platform::db::DimVar::kDimtad); }
    // Accepts 0 to 4.
    Acad::ErrorStatus setDimtad(int value);
    int dimdec() const { return integer(platform::db::DimVar::kDimdec); }
    // Accepts 0 to 8.
    Acad::ErrorStatus setDimdec(int value);
    int dimlunit() const { return integer(platform::db::DimVar::kDimlunit); }
    // Accepts 1 to 6.
    Acad::ErrorStatus setDimlunit(int value);
    int dimatfit() const { return integer(platform::db::DimVar::kDimatfit); }
    // Accepts 0 to 3. The setter holds the range, not the getter, which returns whatever the slot
    // contains.
    Acad::ErrorStatus setDimatfit(int value);

    // Colours are kept as palette indices, as the style's groups store them.
    AcCmColor dimclrd() const { return color(platform::db::DimVar::kDimclrd); }
    Acad::ErrorStatus setDimclrd(const AcCmColor& value);
    AcCmColor dimclre() const { return color(platform::db::DimVar::kDimclre); }
    Acad::ErrorStatus setDimclre(const AcCmColor& value);
    AcCmColor dimclrt() const { return color(platform::db::DimVar::kDimclrt); }
    Acad::ErrorStatus setDimclrt(const AcCmColor& value);

    // The text style record; null for the drawing's standard style.
    AcDbObjectId dimtxsty() const { return id(platform::db::DimVar::kDimtxsty); }
    // Once the record is in a database, an id from a different one returns eWrongDatabase; this
    // holds for the arrow blocks too.
    Acad::ErrorStatus setDimtxsty(AcDbObjectId value);
    // Block records of the arrow heads; null for the closed filled arrow.
    AcDbObjectId dimldrblk() const { return id(platform::db::DimVar::kDimldrblk); }
    Acad::ErrorStatus setDimldrblk(AcDbObjectId value);
    AcDbObjectId dimblk() const { return id(platform::db::DimVar::kDimblk); }
    Acad::ErrorStatus setDimblk(AcDbObjectId value);

    // Must read in exactly the order in which dwgOutFields writes.
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    // The record's DXF groups.
    static const platform::db::DxfRecordKind<AcDbDimStyleTableRecord>& dxfKind();

protected:
    // DXF puts the handle of a DIMSTYLE record in group 105, where other table records use group
    // 5.
    int dxfHandleCode() const override { return AcDb::kDxfDimVarHandle; }

private:
    // Sizes both arrays. It relies on the enumerator kCount standing after all the variables, with
    // their values running from 0 without gaps.
    static constexpr size_t kCount = static_cast<size_t>(platform::db::DimVar::kCount);

    // Does not look at the variable's kind: for an id variable it would return the unused number
    // slot, not the reference.
    double real(platform::db::DimVar var) const { return m_numbers[index(var)]; }
    // Truncates toward zero, so 2.9 would give 2; the setters of whole-number variables store
    // whole values.
    int integer(platform::db::DimVar var) const { return static_cast<int>(m_numbers[index(var)]); }
    AcCmColor color(platform::db::DimVar var) const;
    AcDbObjectId id(platform::db::DimVar var) const { return m_ids[index(var)]; }
    Acad::ErrorStatus setNumber(platform::db::DimVar var, double value);
    Acad::ErrorStatus setSize(platform::db::DimVar var, double value);
    Acad::ErrorStatus setInRange(platform::db::DimVar var, int value, int lowest, int highest);
    Acad::ErrorStatus setColor(platform::db::DimVar var, const AcCmColor& value);
    Acad::ErrorStatus setId(platform::db::DimVar var, AcDbObjectId value);
    // Makes no range check; the variable must lie below DimVar::kCount.
    static size_t index(platform::db::DimVar var) { return static_cast<size_t>(var); }
    static const platform::db::DimVarInfo* variableOf(int code);
    static void writeVariable(AcDbDxfFiler* filer, const AcDbDimStyleTableRecord& record,
                              AcDb::DxfCode code);
    static void readVariable(AcDbDxfFiler* filer, const resbuf& item,
                             AcDbDimStyleTableRecord& record);

    // Has a slot for every variable, id variables included, so that one index serves both arrays
    // without a second mapping.
    std::array<double, kCount> m_numbers{};
    // Used only for variables of kind kObjectId; the other slots stay null.
    std::array<AcDbObjectId, kCount> m_ids{};
};

class AcDbDimStyleTable : public platform::db::SymbolTableOf<AcDbDimStyleTableRecord> {
    ACRX_DECLARE_MEMBERS(AcDbDimStyleTable);

public:
    const ACHAR* dxfTableName() const override { return L"DIMSTYLE"; }
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
};

using AcDbDimStyleTableIterator = platform::db::SymbolTableIteratorOf<AcDbDimStyleTableRecord>;
