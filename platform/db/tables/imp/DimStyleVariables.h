#pragma once
// The dimension variables a dimension style carries, described once: their name, DXF group
// code, kind and the value a new style starts with. The record, its filers and the copy
// all walk this table.

#include <span>

namespace platform::db {

enum class DimVar {
    kDimscale,
    kDimasz,
    kDimexo,
    kDimdli,
    kDimexe,
    kDimtxt,
    kDimcen,
    kDimtsz,
    kDimlfac,
    kDimtfac,
    kDimgap,
    kDimtol,
    kDimtih,
    kDimtoh,
    kDimtad,
    kDimclrd,
    kDimclre,
    kDimclrt,
    kDimdec,
    kDimlunit,
    kDimatfit,
    kDimtxsty,
    kDimldrblk,
    kDimblk,
    kCount
};

enum class DimVarKind {
    kReal,
    kInt16,
    kColorIndex,
    kObjectId,
};

struct DimVarInfo {
    DimVar var;
    const wchar_t* name;
    int groupCode;
    DimVarKind kind;
    double defaultValue;
};

std::span<const DimVarInfo> DimVariables();
const DimVarInfo& DimVariable(DimVar var);

}  // namespace platform::db
