/*
 * Describes the strip's object kinds in one constant table and finds a row by object code. Each
 * row ties a stored kind to the entity drawn for it, a data type, three lists of map keys and the
 * names of its options. The rows hold spans over the key arrays and references to the stored kinds
 * instead of copies, so those must live as long as the table. The compensator is the one kind
 * whose data type also depends on the object, through a function of its own.
 */
#include "warmline/profile-trace/PlanStripKinds.h"

#include <array>
#include <stdexcept>

namespace wl::profile {

namespace {

using namespace strip_keys;

constexpr int kXDataGraphics = 9;
// This is 9 plus 16. The rows that carry it are exactly those that list a label key, so a kind
// that gains or loses its label key changes both columns.
constexpr int kWithLabel = 25;
// This is 25 plus 4. No row of the table holds it; it comes only from CompensatorStripDataType.
constexpr int kWithParameters = 29;

// The length is written out with each list: one key too many fails to compile, but one too few
// leaves a null pointer at the end of the array, which the row's span then includes.
template <std::size_t N>
using Keys = std::array<const wchar_t*, N>;

// Becomes an empty span in a row, so a loop over the keys simply does nothing.
constexpr Keys<0> kNone{};
constexpr Keys<1> kHandleOnly{kHandle};
constexpr Keys<1> kName{kNameKey};
// Shared by the trace, drainage, canal and dimension rows; a key added here reaches all four.
constexpr Keys<2> kLine{kStartPt, kEndPt};
constexpr Keys<2> kBlock{kInsPt, kDirX};
// The turn and the connection are drawn as polylines, and their place is keyed by a start point
// where the block kinds use an insertion point.
constexpr Keys<2> kSymbol{kStartPt, kDirX};
constexpr Keys<2> kTraceXData{kHandle, kLaying};
constexpr Keys<2> kCellXData{kHandle, kCellHeight};
constexpr Keys<3> kCPGraphics{kInsPt, kDirX, kBlockName};
constexpr Keys<5> kCompensatorXData{kHandle, kProfScale, kCellHeight, kSide, kTypeKey};
constexpr Keys<2> kOverfallXData{kHandle, kDir};
constexpr Keys<4> kThermalXData{kHandle, kProfScale, kBlockName, kCellHeight};
constexpr Keys<5> kThermalGraphics{kInsPt, kDirX, kLength, kWidth, kRadius};
constexpr Keys<3> kSupportXData{kHandle, kBlockName, kAngle};
constexpr Keys<3> kTurnXData{kHandle, kCellHeight, kAngle};
constexpr Keys<4> kBranchXData{kHandle, kCellHeight, kAngle, kLaying};
constexpr Keys<3> kDimXData{kHandle, kProfScale, kCellHeight};

constexpr StripEntity kLineEntity = StripEntity::Line;
constexpr StripEntity kBlockEntity = StripEntity::BlockReference;
constexpr StripEntity kPolylineEntity = StripEntity::Polyline;

// Fields are filled by position, and those left off the end stay null, as in the trace row, which
// stops after its label keys. Kinds drawn without a block that do have entity options must write
// out three nullptr to reach the last field.
const PlanStripKind kKinds[] = {
    {L"CProfPLineTrace", kinds::kProfPLineTrace, kLineEntity, kXDataGraphics, kTraceXData, kLine,
     kNone},
    {L"CProfPLineCP", kinds::kProfPLineCP, kBlockEntity, kWithLabel, kCellXData, kCPGraphics, kName,
     L"char-point-opt", L"CharPointTemplatePath", nullptr, L"charPoint-opt"},
    {L"CProfPLineCompensator", kinds::kProfPLineCompensator, kBlockEntity, kWithLabel,
     kCompensatorXData, kBlock, kName, L"p-compensator-opt", L"CompensatorTemplatePath", nullptr,
     L"compensator-opt"},
    {L"CProfPLineFixSup", kinds::kProfPLineFixSup, kBlockEntity, kWithLabel, kCellXData, kBlock,
     kName, L"fixed-support-opt", L"FixedSupportTemplatePath", L"FixedSupportBlockName",
     L"fixSup-opt"},
    {L"CProfPLineIntersect", kinds::kProfPLineIntersect, kBlockEntity, kXDataGraphics, kHandleOnly,
     kBlock, kNone, L"intersect-opt", L"IntersectonTemplatePath", L"IntersectonBlockName",
     L"intersect-opt"},
    {L"CProfPLineOverfall", kinds::kProfPLineOverfall, kBlockEntity, kXDataGraphics, kOverfallXData,
     kBlock, kNone, L"overfall-opt", L"OverfallTemplatePath", L"OverfallBlockName",
     L"overfall-opt"},
    {L"CProfPLineTermalUnit", kinds::kProfPLineTermalUnit, kBlockEntity, kWithLabel, kThermalXData,
     kThermalGraphics, kName, L"thermal-unit-opt", L"ThermalUnitTemplatePath", nullptr,
     L"termal-unit-opt"},
    {L"CProfPLinePumpPlant", kinds::kProfPLinePumpPlant, kBlockEntity, kXDataGraphics, kHandleOnly,
     kBlock, kNone, L"pumpplant-opt", L"PumpPlantTemplatePath", L"PumpPlantBlockName",
     L"pumpPlant-opt"},
    {L"CProfPLineCustomer", kinds::kProfPLineCustomer, kBlockEntity, kXDataGraphics, kHandleOnly,
     kBlock, kNone, L"consumer-pnt-opt", L"ConsumerPointTemplatePath", L"ConsumerPointBlockName",
     L"customer-opt"},
    {L"CProfPLineSLSup", kinds::kProfPLineSLSup, kBlockEntity, kXDataGraphics, kSupportXData,
     kBlock, kNone, L"slsupport-opt", L"SLSupportTemplatePath", nullptr, L"slSup-opt"},
    {L"CProfPLineSource", kinds::kProfPLineSource, kBlockEntity, kXDataGraphics, kHandleOnly,
     kBlock, kNone, L"source-pnt-opt", L"SourcePointTemplatePath", L"SourcePointBlockName",
     L"source-opt"},
    {L"CProfPLineTurn", kinds::kProfPLineTurn, kPolylineEntity, kXDataGraphics, kTurnXData, kSymbol,
     kNone, nullptr, nullptr, nullptr, L"plan-line-turn-opt"},
    {L"CProfPLineConnection", kinds::kProfPLineConnection, kPolylineEntity, kXDataGraphics,
     kBranchXData, kSymbol, kNone, nullptr, nullptr, nullptr, L"connection-opt"},
    {L"CProfPLineDrainage", kinds::kProfPLineDrainage, kLineEntity, kXDataGraphics, kHandleOnly,
     kLine, kNone, nullptr, nullptr, nullptr, L"drainage-opt"},
    {L"CProfPLineCanal", kinds::kProfPLineCanal, kLineEntity, kXDataGraphics, kHandleOnly, kLine,
     kNone, nullptr, nullptr, nullptr, L"canal-opt"},
    {L"CProfPLineDim", kinds::kProfPLineDim, StripEntity::AlignedDimension, kXDataGraphics,
     kDimXData, kLine, kNone, nullptr, nullptr, nullptr, L"plan-line-lineDim-entity-opt"},
};

}  // namespace

// The table is static, so the span and the rows reached through it stay valid for the whole run.
std::span<const PlanStripKind> PlanStripKinds() { return kKinds; }

const PlanStripKind& PlanStripKindByCode(int code) {
    // The first match wins, so every row needs a code of its own; a second row with the same code
    // would never be found.
    for (const PlanStripKind& kind : kKinds)
        if (kind.stored.code == code) return kind;
    // A reference can't stand for "not found", hence the exception.
    throw std::out_of_range("no plan strip kind of this code");
}

// The compensator's table row says 25, which fits every type but 0; for type 0 the answer is 29,
// so ask here and not the row when the object's type is known.
int CompensatorStripDataType(int typeKey) { return typeKey == 0 ? kWithParameters : kWithLabel; }

}  // namespace wl::profile
