/*
 * Keeps the variables of a dimension style in two arrays, numbers in one and object ids in the
 * other, and files them in DWG and DXF form. The public setters go through a few private helpers,
 * some of which refuse a value before the record is touched, and end in SetField. Filing is driven
 * by the table behind DimVariables: the DWG functions walk it in order and choose number or id by
 * each entry's kind, while the DXF functions look an entry up by its group code. File readers
 * store straight into the arrays, past the setters.
 */
#include "platform/db/tables/DimStyleTable.h"

#include <utility>

#include "platform/db/filing/DxfGroupReader.h"
#include "platform/db/objects/SetField.h"

using platform::db::DimVar;
using platform::db::DimVariables;
using platform::db::DimVarInfo;
using platform::db::DimVarKind;
using platform::db::SetField;

ACDB_DEFINE_CLASS(AcDbDimStyleTableRecord, AcDbSymbolTableRecord, L"DIMSTYLE")
ACDB_DEFINE_CLASS(AcDbDimStyleTable, AcDbSymbolTable, L"")

AcDbDimStyleTableRecord::AcDbDimStyleTableRecord() {
    // Id variables get a number here too, but their number slot is not filed; their references
    // stay null until set or read.
    for (const DimVarInfo& info : DimVariables()) m_numbers[index(info.var)] = info.defaultValue;
}

// The slot is a double, so the index goes through integer() and is then narrowed to the 16 bits of
// a palette index.
AcCmColor AcDbDimStyleTableRecord::color(DimVar var) const {
    AcCmColor color;
    color.setColorIndex(static_cast<Adesk::UInt16>(integer(var)));
    return color;
}

// Shared end of the number, flag, range and colour setters. SetField is given the record as well
// as the slot, so a change is made through the object and not directly in the array.
Acad::ErrorStatus AcDbDimStyleTableRecord::setNumber(DimVar var, double value) {
    return SetField(*this, m_numbers[index(var)], value);
}

// For variables that have no meaning below zero. Zero passes; -0.5 returns eInvalidInput and
// leaves the old value in place.
Acad::ErrorStatus AcDbDimStyleTableRecord::setSize(DimVar var, double value) {
    if (value < 0.0) return Acad::eInvalidInput;
    return setNumber(var, value);
}

// Both bounds belong to the range: with 0 and 8, as for dimdec, 8 is stored and 9 is refused. An
// int fits exactly into the double slot, so the getter gives back the same value.
Acad::ErrorStatus AcDbDimStyleTableRecord::setInRange(DimVar var, int value, int lowest,
                                                      int highest) {
    if (value < lowest || value > highest) return Acad::eInvalidInput;
    return setNumber(var, value);
}

// Only the colour's index reaches the slot; whatever else the colour holds does not come back from
// the getter.
Acad::ErrorStatus AcDbDimStyleTableRecord::setColor(DimVar var, const AcCmColor& value) {
    return setNumber(var, value.colorIndex());
}

// A null id is accepted and clears the reference. While the record is in no database there is
// nothing to compare with, so an id of any database passes at that time.
Acad::ErrorStatus AcDbDimStyleTableRecord::setId(DimVar var, AcDbObjectId value) {
    if (!value.isNull() && database() != nullptr && value.database() != database())
        return Acad::eWrongDatabase;
    return SetField(*this, m_ids[index(var)], value);
}

Acad::ErrorStatus AcDbDimStyleTableRecord::setDimscale(double v) {
    return setSize(DimVar::kDimscale, v);
}
Acad::ErrorStatus AcDbDimStyleTableRecord::setDimasz(double v) {
    return setSize(DimVar::kDimasz, v);
}
Acad::ErrorStatus AcDbDimStyleTableRecord::setDimexo(double v) {
    return setSize(DimVar::kDimexo, v);
}
Acad::ErrorStatus AcDbDimStyleTableRecord::setDimdli(double v) {
    return setSize(DimVar::kDimdli, v);
}
Acad::ErrorStatus AcDbDimStyleTableRecord::setDimexe(double v) {
    return setSize(DimVar::kDimexe, v);
}
Acad::ErrorStatus AcDbDimStyleTableRecord::setDimtxt(double v) {
    return setSize(DimVar::kDimtxt, v);
}
// Goes to setNumber, not setSize, because the sign carries meaning: -2.5 must be stored as it is.
Acad::ErrorStatus AcDbDimStyleTableRecord::setDimcen(double v) {
    return setNumber(DimVar::kDimcen, v);
}
Acad::ErrorStatus AcDbDimStyleTableRecord::setDimtsz(double v) {
    return setSize(DimVar::kDimtsz, v);
}
Acad::ErrorStatus AcDbDimStyleTableRecord::setDimlfac(double v) {
    return setNumber(DimVar::kDimlfac, v);
}
Acad::ErrorStatus AcDbDimStyleTableRecord::setDimtfac(double v) {
    return setSize(DimVar::kDimtfac, v);
}
Acad::ErrorStatus AcDbDimStyleTableRecord::setDimgap(double v) {
    return setNumber(DimVar::kDimgap, v);
}
// Flags share the number array as 1 or 0; the getter tests for non-zero.
Acad::ErrorStatus AcDbDimStyleTableRecord::setDimtol(bool v) {
    return setNumber(DimVar::kDimtol, v ? 1 : 0);
}
Acad::ErrorStatus AcDbDimStyleTableRecord::setDimtih(bool v) {
    return setNumber(DimVar::kDimtih, v ? 1 : 0);
}
Acad::ErrorStatus AcDbDimStyleTableRecord::setDimtoh(bool v) {
    return setNumber(DimVar::kDimtoh, v ? 1 : 0);
}
Acad::ErrorStatus AcDbDimStyleTableRecord::setDimtad(int v) {
    return setInRange(DimVar::kDimtad, v, 0, 4);
}
Acad::ErrorStatus AcDbDimStyleTableRecord::setDimdec(int v) {
    return setInRange(DimVar::kDimdec, v, 0, 8);
}
// The lowest value is 1 here, so 0 is refused, unlike in the other ranged setters.
Acad::ErrorStatus AcDbDimStyleTableRecord::setDimlunit(int v) {
    return setInRange(DimVar::kDimlunit, v, 1, 6);
}
Acad::ErrorStatus AcDbDimStyleTableRecord::setDimatfit(int v) {
    return setInRange(DimVar::kDimatfit, v, 0, 3);
}
Acad::ErrorStatus AcDbDimStyleTableRecord::setDimclrd(const AcCmColor& v) {
    return setColor(DimVar::kDimclrd, v);
}
Acad::ErrorStatus AcDbDimStyleTableRecord::setDimclre(const AcCmColor& v) {
    return setColor(DimVar::kDimclre, v);
}
Acad::ErrorStatus AcDbDimStyleTableRecord::setDimclrt(const AcCmColor& v) {
    return setColor(DimVar::kDimclrt, v);
}
Acad::ErrorStatus AcDbDimStyleTableRecord::setDimtxsty(AcDbObjectId v) {
    return setId(DimVar::kDimtxsty, v);
}
Acad::ErrorStatus AcDbDimStyleTableRecord::setDimldrblk(AcDbObjectId v) {
    return setId(DimVar::kDimldrblk, v);
}
Acad::ErrorStatus AcDbDimStyleTableRecord::setDimblk(AcDbObjectId v) {
    return setId(DimVar::kDimblk, v);
}

// References go as hard pointers, so that a copy into another drawing brings the text
// style and the arrow blocks along.
Acad::ErrorStatus AcDbDimStyleTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
    // The base class's fields come first, and dwgInFields must read them first as well. There are
    // no tags between values, so an order that differs on one side shifts everything after it.
    AcDbSymbolTableRecord::dwgOutFields(filer);
    for (const DimVarInfo& info : DimVariables()) {
        // Whole numbers, flags and colours go out as doubles too: a dimdec of 4 is written as 4.0.
        // Changing a variable between kObjectId and another kind therefore changes the layout of
        // the data.
        if (info.kind == DimVarKind::kObjectId)
            filer->writeHardPointerId(m_ids[index(info.var)]);
        else
            filer->writeDouble(m_numbers[index(info.var)]);
    }
    return filer->filerStatus();
}

// Mirrors dwgOutFields value for value: same base call, same table order, same choice by kind.
Acad::ErrorStatus AcDbDimStyleTableRecord::dwgInFields(AcDbDwgFiler* filer) {
    AcDbSymbolTableRecord::dwgInFields(filer);
    for (const DimVarInfo& info : DimVariables()) {
        if (info.kind == DimVarKind::kObjectId) {
            // The filer reads into a hard pointer id; the slot keeps it as a plain id, and
            // dwgOutFields makes it a hard pointer again.
            AcDbHardPointerId id;
            filer->readHardPointerId(&id);
            m_ids[index(info.var)] = id;
        } else {
            filer->readDouble(&m_numbers[index(info.var)]);
        }
    }
    return filer->filerStatus();
}

// One field for each variable, its group code from the variables' table; the record's two
// functions file the variable of whatever code they are given.
const platform::db::DxfRecordKind<AcDbDimStyleTableRecord>& AcDbDimStyleTableRecord::dxfKind() {
    using R = AcDbDimStyleTableRecord;
    using Field = platform::db::DxfField<R>;
    // Expands at compile time into one field for each index from 0 to kCount - 1, so kDimVariables
    // must have at least kCount entries. The index is a place in the table, not a DimVar; the two
    // need not match, since the filing functions find the slot through info->var.
    static constexpr auto kFields = []<size_t... I>(std::index_sequence<I...>) {
        return std::array<Field, sizeof...(I)>{
            Field{platform::db::kDimVariables[I].groupCode,
                  Field::Custom{&R::writeVariable, &R::readVariable}}...};
    }
    (std::make_index_sequence<kCount>());
    // kKind is built on kFields; both are static, so the returned reference stays good after the
    // call.
    static constexpr platform::db::DxfRecordKind<R> kKind{L"AcDbDimStyleTableRecord", kFields};
    return kKind;
}

// Searches the table from the front and returns the first entry with the code, or null when there
// is none. Group codes must therefore be unique among the variables.
const DimVarInfo* AcDbDimStyleTableRecord::variableOf(int code) {
    for (const DimVarInfo& info : DimVariables())
        if (info.groupCode == code) return &info;
    return nullptr;
}

// The looked-up entry is used without a null test, so the code must be one of the table's. The
// fields in dxfKind take their codes from there.
void AcDbDimStyleTableRecord::writeVariable(AcDbDxfFiler* filer,
                                            const AcDbDimStyleTableRecord& record,
                                            AcDb::DxfCode code) {
    const DimVarInfo* info = variableOf(code);
    const size_t slot = index(info->var);
    switch (info->kind) {
        case DimVarKind::kReal:
            filer->writeDouble(code, record.m_numbers[slot]);
            break;
        case DimVarKind::kInt16:
        case DimVarKind::kColorIndex:
            // The cast drops any fraction, and the value must fit 16 bits; the ranged setters and
            // the flags keep well within that.
            filer->writeInt16(code, static_cast<Adesk::Int16>(record.m_numbers[slot]));
            break;
        case DimVarKind::kObjectId:
            // A missing reference means the default and is left out, as is one that names no
            // saved object, which the next read finds missing.
            if (record.m_ids[slot].isValid() && !record.m_ids[slot].isErased())
                filer->writeObjectId(code, record.m_ids[slot]);
            break;
    }
}

// The kind decides which member of the resbuf union is read, so it must agree with the value type
// that DXF gives the group code. As in writeVariable, the code must be in the table.
void AcDbDimStyleTableRecord::readVariable(AcDbDxfFiler*, const resbuf& item,
                                           AcDbDimStyleTableRecord& record) {
    const DimVarInfo* info = variableOf(item.restype);
    const size_t slot = index(info->var);
    switch (info->kind) {
        case DimVarKind::kReal:
            record.m_numbers[slot] = item.resval.rreal;
            break;
        case DimVarKind::kInt16:
        case DimVarKind::kColorIndex:
            record.m_numbers[slot] = item.resval.rint;
            break;
        case DimVarKind::kObjectId:
            record.m_ids[slot] = platform::db::NameToId(item.resval.rlname);
            break;
    }
}

// Writes the base table's groups, then this table's subclass marker, then a zero that does not
// depend on the table's contents.
Acad::ErrorStatus AcDbDimStyleTable::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbSymbolTable::dxfOutFields(filer);
    filer->writeString(AcDb::kDxfSubclass, L"AcDbDimStyleTable");
    filer->writeInt16(AcDb::kDxfViewMode, 0);
    return filer->filerStatus();
}
