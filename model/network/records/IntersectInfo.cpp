#include "model/network/records/IntersectInfo.h"

#include <cmath>
#include <string>

#include "model/network/TextTable.h"

namespace wl {

using kest::geometry::CPoint2d;

struct IntersectInfoImpl {
    std::wstring intersectType;
    std::wstring name;
    CPoint2d pos;
    CPoint2d coord;
    CPoint2d profPos;
    double diameter = 0.0;
    double diameterCase = 0.0;
    double minDistanceInLight = 0.0;
    double depth = 0.0;
    double seaLevelMark = 0.0;
    double angle = 0.0;
    double factDistInLight = 0.0;
    bool traceIsInCanal = false;
    ProfInfoType::Type profileType = ProfInfoType::kExistingSurface;
    ProfInfoType::Location depthHeightMark = ProfInfoType::kDepth;
};

namespace {

constexpr double kNoCase = 1e-6;

}  // namespace

IntersectInfo::IntersectInfo() = default;
IntersectInfo::IntersectInfo(const IntersectInfo& other) = default;
IntersectInfo& IntersectInfo::operator=(const IntersectInfo& other) = default;

const wchar_t* IntersectInfo::GetIntersectType() const { return Data().intersectType.c_str(); }
void IntersectInfo::SetIntersectType(const wchar_t* type) {
    Data().intersectType = TextOrEmpty(type);
}
const wchar_t* IntersectInfo::GetOrdinateText() const { return Data().intersectType.c_str(); }
void IntersectInfo::SetOrdinateText(const wchar_t*) {}
const wchar_t* IntersectInfo::GetName() const { return Data().name.c_str(); }
void IntersectInfo::SetName(const wchar_t* name) { Data().name = TextOrEmpty(name); }
const CPoint2d& IntersectInfo::GetPos() const { return Data().pos; }
void IntersectInfo::SetPos(CPoint2d pos) { Data().pos = pos; }
CPoint2d IntersectInfo::GetCoord() const { return Data().coord; }
void IntersectInfo::SetCoord(CPoint2d coord) { Data().coord = coord; }
const CPoint2d& IntersectInfo::GetProfPos() const { return Data().profPos; }
void IntersectInfo::SetProfPos(CPoint2d pos) { Data().profPos = pos; }
double IntersectInfo::GetDiameter() const { return Data().diameter; }
void IntersectInfo::SetDiameter(double diameter) { Data().diameter = diameter; }
double IntersectInfo::GetDiameterCase() const { return Data().diameterCase; }
void IntersectInfo::SetDiameterCase(double diameter) { Data().diameterCase = diameter; }
double IntersectInfo::GetMinDistanceInLight() const { return Data().minDistanceInLight; }
void IntersectInfo::SetMinDistanceInLight(double distance) { Data().minDistanceInLight = distance; }
double IntersectInfo::GetDepth() const { return Data().depth; }
void IntersectInfo::SetDepth(double depth) { Data().depth = depth; }
double IntersectInfo::GetSeaLevelMark() const { return Data().seaLevelMark; }
void IntersectInfo::SetSeaLevelMark(double mark) { Data().seaLevelMark = mark; }
double IntersectInfo::GetAngle() const { return Data().angle; }
void IntersectInfo::SetAngle(double angle) { Data().angle = angle; }
double IntersectInfo::GetFactDistInLight() const { return Data().factDistInLight; }
void IntersectInfo::SetFactDistInLight(double distance) { Data().factDistInLight = distance; }
bool IntersectInfo::GetTraceIsInCanal() const { return Data().traceIsInCanal; }
void IntersectInfo::SetTraceIsInCanal(bool inCanal) { Data().traceIsInCanal = inCanal; }
ProfInfoType::Type IntersectInfo::GetProfileType() const { return Data().profileType; }
void IntersectInfo::SetProfileType(ProfInfoType::Type type) { Data().profileType = type; }
ProfInfoType::Location IntersectInfo::GetDepthHeightMark() const { return Data().depthHeightMark; }
void IntersectInfo::SetDepthHeightMark(ProfInfoType::Location location) {
    Data().depthHeightMark = location;
}

// The outer radius in metres: of the case when there is one.
double IntersectInfo::PipeRadius() const {
    const double diameter =
        std::fabs(Data().diameterCase) > kNoCase ? Data().diameterCase : Data().diameter;
    return diameter * 0.5 * 0.001;
}

// A depth is counted down to the pipe's top, a height up to its bottom.
double IntersectInfo::AxisOffset() const {
    const double radius = PipeRadius();
    return Data().depthHeightMark == ProfInfoType::kDepth ? -Data().depth - radius
                                                          : Data().depth + radius;
}

// Only the surface that the depth refers to counts.
double IntersectInfo::GroundMark() const {
    double ground = kNoMark;
    const bool design = Data().profileType == ProfInfoType::kDesignSurface;
    return GetMarkAtPoint(Data().pos, ground, design) ? ground : kNoMark;
}

double IntersectInfo::GetMark() const {
    if (Data().depthHeightMark == ProfInfoType::kSeaLevelMark) return Data().seaLevelMark;
    // Without a ground the offset still tells how deep the pipe lies below the missing mark.
    return GroundMark() + AxisOffset();
}

void IntersectInfo::SetMark(double mark) {
    Data().depthHeightMark = ProfInfoType::kSeaLevelMark;
    Data().seaLevelMark = mark;
}

double IntersectInfo::CalcDepth() const {
    if (Data().depthHeightMark == ProfInfoType::kDepth ||
        Data().depthHeightMark == ProfInfoType::kHeight)
        return Data().depth;
    // An absolute mark is kept as a depth below the missing mark, which the profile reads back.
    return kNoMark - Data().seaLevelMark;
}

bool IntersectInfo::IsProjectState() const { return Data().intersectType == L"WL"; }

}  // namespace wl
