#pragma once
// The dimension variables a dimension style carries, described once: their name, DXF group
// code, kind and the value a new style starts with. The record, its filers and the copy
// all walk this table.

#include <array>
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

// The defaults are those of a new drawing in imperial units, as other programs assume
// for a group a style leaves out.
inline constexpr std::array<DimVarInfo, static_cast<size_t>(DimVar::kCount)> kDimVariables{{
    {DimVar::kDimscale, L"DIMSCALE", 40, DimVarKind::kReal, 1.0},
    {DimVar::kDimasz, L"DIMASZ", 41, DimVarKind::kReal, 0.18},
    {DimVar::kDimexo, L"DIMEXO", 42, DimVarKind::kReal, 0.0625},
    {DimVar::kDimdli, L"DIMDLI", 43, DimVarKind::kReal, 0.38},
    {DimVar::kDimexe, L"DIMEXE", 44, DimVarKind::kReal, 0.18},
    {DimVar::kDimtxt, L"DIMTXT", 140, DimVarKind::kReal, 0.18},
    {DimVar::kDimcen, L"DIMCEN", 141, DimVarKind::kReal, 0.09},
    {DimVar::kDimtsz, L"DIMTSZ", 142, DimVarKind::kReal, 0.0},
    {DimVar::kDimlfac, L"DIMLFAC", 144, DimVarKind::kReal, 1.0},
    {DimVar::kDimtfac, L"DIMTFAC", 146, DimVarKind::kReal, 1.0},
    {DimVar::kDimgap, L"DIMGAP", 147, DimVarKind::kReal, 0.09},
    {DimVar::kDimtol, L"DIMTOL", 71, DimVarKind::kInt16, 0},
    {DimVar::kDimtih, L"DIMTIH", 73, DimVarKind::kInt16, 1},
    {DimVar::kDimtoh, L"DIMTOH", 74, DimVarKind::kInt16, 1},
    {DimVar::kDimtad, L"DIMTAD", 77, DimVarKind::kInt16, 0},
    {DimVar::kDimclrd, L"DIMCLRD", 176, DimVarKind::kColorIndex, 0},
    {DimVar::kDimclre, L"DIMCLRE", 177, DimVarKind::kColorIndex, 0},
    {DimVar::kDimclrt, L"DIMCLRT", 178, DimVarKind::kColorIndex, 0},
    {DimVar::kDimdec, L"DIMDEC", 271, DimVarKind::kInt16, 4},
    {DimVar::kDimlunit, L"DIMLUNIT", 277, DimVarKind::kInt16, 2},
    {DimVar::kDimatfit, L"DIMATFIT", 289, DimVarKind::kInt16, 3},
    {DimVar::kDimtxsty, L"DIMTXSTY", 340, DimVarKind::kObjectId, 0},
    {DimVar::kDimldrblk, L"DIMLDRBLK", 341, DimVarKind::kObjectId, 0},
    {DimVar::kDimblk, L"DIMBLK", 342, DimVarKind::kObjectId, 0},
}};

std::span<const DimVarInfo> DimVariables();
const DimVarInfo& DimVariable(DimVar var);

}  // namespace platform::db
