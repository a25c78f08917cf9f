#pragma once
// The sixteen kinds of the unfolded plan strip under a profile as data: the stored kind
// (object code and extended-data name), the entity its driver writes, its data type and its
// map keys by part. The keys are one constant each, shared by the kinds' objects, drivers and
// label managers. The dimension kind stores under the trace kind's name "WL_TRACE_PLANLINE";
// the object codes tell the two apart.

#include <span>

#include "warmline/session/ObjectKinds.h"

namespace wl::profile {

namespace strip_keys {
inline constexpr const wchar_t* kHandle = L"Handle";
inline constexpr const wchar_t* kLaying = L"Laying";
inline constexpr const wchar_t* kStartPt = L"StartPt";
inline constexpr const wchar_t* kEndPt = L"EndPt";
inline constexpr const wchar_t* kInsPt = L"InsPt";
inline constexpr const wchar_t* kDirX = L"DirX";
inline constexpr const wchar_t* kBlockName = L"BlockName";
inline constexpr const wchar_t* kNameKey = L"NameKey";
inline constexpr const wchar_t* kCellHeight = L"CellHeight";
inline constexpr const wchar_t* kProfScale = L"ProfScale";
inline constexpr const wchar_t* kLength = L"Length";
inline constexpr const wchar_t* kWidth = L"Width";
inline constexpr const wchar_t* kRadius = L"Radius";
inline constexpr const wchar_t* kAngle = L"Angle";
inline constexpr const wchar_t* kDir = L"Dir";
inline constexpr const wchar_t* kSide = L"Side";
inline constexpr const wchar_t* kTypeKey = L"TypeKey";
// The link to the angular dimension of a branch symbol, and of a turn symbol.
inline constexpr const wchar_t* kBranchAngleDim = L"DimAngMarkKey";
inline constexpr const wchar_t* kTurnAngleDim = L"DIM";
// The compensator's block parameters.
inline constexpr const wchar_t* kBlockHeight = L"Высота";
inline constexpr const wchar_t* kBlockWidth = L"Ширина";
}  // namespace strip_keys

enum class StripEntity { Line, BlockReference, Polyline, AlignedDimension };

struct PlanStripKind {
    const wchar_t* className;
    const ObjectKind& stored;
    StripEntity entity;
    int dataType;
    std::span<const wchar_t* const> xdataKeys;
    std::span<const wchar_t* const> graphicsKeys;
    std::span<const wchar_t* const> labelKeys;
    // The plan kind's option group holding the template drawing and the block option; null
    // for the kinds drawn without a block.
    const wchar_t* planGroup = nullptr;
    const wchar_t* templateOption = nullptr;
    // Null where the object keeps its block name itself (or picks it, the compensator).
    const wchar_t* blockOption = nullptr;
    // The entity options of the strip's group; the trace picks its own by laying.
    const wchar_t* entityOption = nullptr;
};

// The strip's option group.
inline constexpr const wchar_t* kStripOptions = L"prof-plan-line";

std::span<const PlanStripKind> PlanStripKinds();
// Throws std::out_of_range for a code of no strip kind.
const PlanStripKind& PlanStripKindByCode(int code);
// The compensator writes its block parameters only for type 0.
int CompensatorStripDataType(int typeKey);

}  // namespace wl::profile
