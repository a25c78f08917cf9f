#include "warmline/profile-trace/PlanStripKinds.h"

#include <array>

namespace wl::profile {

namespace {

using namespace strip_keys;

constexpr int kXDataGraphics = 9;
constexpr int kWithLabel = 25;
constexpr int kWithParameters = 29;

template <std::size_t N>
using Keys = std::array<const wchar_t*, N>;

constexpr Keys<0> kNone{};
constexpr Keys<1> kHandleOnly{kHandle};
constexpr Keys<1> kName{kNameKey};
constexpr Keys<2> kLine{kStartPt, kEndPt};
constexpr Keys<2> kBlock{kInsPt, kDirX};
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

const PlanStripKind kKinds[] = {
    {L"CProfPLineTrace", kinds::kProfPLineTrace, kLineEntity, kXDataGraphics, kTraceXData, kLine,
     kNone},
    {L"CProfPLineCP", kinds::kProfPLineCP, kBlockEntity, kWithLabel, kCellXData, kCPGraphics,
     kName},
    {L"CProfPLineCompensator", kinds::kProfPLineCompensator, kBlockEntity, kWithLabel,
     kCompensatorXData, kBlock, kName},
    {L"CProfPLineFixSup", kinds::kProfPLineFixSup, kBlockEntity, kWithLabel, kCellXData, kBlock,
     kName},
    {L"CProfPLineIntersect", kinds::kProfPLineIntersect, kBlockEntity, kXDataGraphics, kHandleOnly,
     kBlock, kNone},
    {L"CProfPLineOverfall", kinds::kProfPLineOverfall, kBlockEntity, kXDataGraphics, kOverfallXData,
     kBlock, kNone},
    {L"CProfPLineTermalUnit", kinds::kProfPLineTermalUnit, kBlockEntity, kWithLabel, kThermalXData,
     kThermalGraphics, kName},
    {L"CProfPLinePumpPlant", kinds::kProfPLinePumpPlant, kBlockEntity, kXDataGraphics, kHandleOnly,
     kBlock, kNone},
    {L"CProfPLineCustomer", kinds::kProfPLineCustomer, kBlockEntity, kXDataGraphics, kHandleOnly,
     kBlock, kNone},
    {L"CProfPLineSLSup", kinds::kProfPLineSLSup, kBlockEntity, kXDataGraphics, kSupportXData,
     kBlock, kNone},
    {L"CProfPLineSource", kinds::kProfPLineSource, kBlockEntity, kXDataGraphics, kHandleOnly,
     kBlock, kNone},
    {L"CProfPLineTurn", kinds::kProfPLineTurn, kPolylineEntity, kXDataGraphics, kTurnXData, kSymbol,
     kNone},
    {L"CProfPLineConnection", kinds::kProfPLineConnection, kPolylineEntity, kXDataGraphics,
     kBranchXData, kSymbol, kNone},
    {L"CProfPLineDrainage", kinds::kProfPLineDrainage, kLineEntity, kXDataGraphics, kHandleOnly,
     kLine, kNone},
    {L"CProfPLineCanal", kinds::kProfPLineCanal, kLineEntity, kXDataGraphics, kHandleOnly, kLine,
     kNone},
    {L"CProfPLineDim", kinds::kProfPLineDim, StripEntity::AlignedDimension, kXDataGraphics,
     kDimXData, kLine, kNone},
};

}  // namespace

std::span<const PlanStripKind> PlanStripKinds() { return kKinds; }

int CompensatorStripDataType(int typeKey) { return typeKey == 0 ? kWithParameters : kWithLabel; }

}  // namespace wl::profile
