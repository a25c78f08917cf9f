#include "platform/db/tables/imp/DimStyleVariables.h"

#include <array>

namespace platform::db {

namespace {

using enum DimVar;
using enum DimVarKind;

// The defaults are those of a new drawing in imperial units, as other programs assume
// for a group a style leaves out.
constexpr std::array<DimVarInfo, static_cast<size_t>(DimVar::kCount)> kVariables{{
    {kDimscale, L"DIMSCALE", 40, kReal, 1.0},      {kDimasz, L"DIMASZ", 41, kReal, 0.18},
    {kDimexo, L"DIMEXO", 42, kReal, 0.0625},       {kDimdli, L"DIMDLI", 43, kReal, 0.38},
    {kDimexe, L"DIMEXE", 44, kReal, 0.18},         {kDimtxt, L"DIMTXT", 140, kReal, 0.18},
    {kDimcen, L"DIMCEN", 141, kReal, 0.09},        {kDimtsz, L"DIMTSZ", 142, kReal, 0.0},
    {kDimlfac, L"DIMLFAC", 144, kReal, 1.0},       {kDimtfac, L"DIMTFAC", 146, kReal, 1.0},
    {kDimgap, L"DIMGAP", 147, kReal, 0.09},        {kDimtol, L"DIMTOL", 71, kInt16, 0},
    {kDimtih, L"DIMTIH", 73, kInt16, 1},           {kDimtoh, L"DIMTOH", 74, kInt16, 1},
    {kDimtad, L"DIMTAD", 77, kInt16, 0},           {kDimclrd, L"DIMCLRD", 176, kColorIndex, 0},
    {kDimclre, L"DIMCLRE", 177, kColorIndex, 0},   {kDimclrt, L"DIMCLRT", 178, kColorIndex, 0},
    {kDimdec, L"DIMDEC", 271, kInt16, 4},          {kDimlunit, L"DIMLUNIT", 277, kInt16, 2},
    {kDimatfit, L"DIMATFIT", 289, kInt16, 3},      {kDimtxsty, L"DIMTXSTY", 340, kObjectId, 0},
    {kDimldrblk, L"DIMLDRBLK", 341, kObjectId, 0}, {kDimblk, L"DIMBLK", 342, kObjectId, 0},
}};

constexpr bool InOrder() {
    for (size_t i = 0; i < kVariables.size(); ++i)
        if (static_cast<size_t>(kVariables[i].var) != i) return false;
    return true;
}
static_assert(InOrder(), "the table is indexed by DimVar");

}  // namespace

std::span<const DimVarInfo> DimVariables() { return kVariables; }

const DimVarInfo& DimVariable(DimVar var) { return kVariables[static_cast<size_t>(var)]; }

}  // namespace platform::db
