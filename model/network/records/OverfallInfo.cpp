#include "model/network/records/OverfallInfo.h"

#include <string>

#include "model/network/TextTable.h"

namespace wl {

using kest::geometry::CPoint2d;

struct OverfallInfoImpl {
    std::wstring blockName;
    CPoint2d pos;
    CPoint2d profPos;
    bool direction = false;
    double angle = 0.0;
    double height = 0.0;
};

OverfallInfo::OverfallInfo() = default;
OverfallInfo::OverfallInfo(const OverfallInfo& other) = default;
OverfallInfo& OverfallInfo::operator=(const OverfallInfo& other) = default;

const wchar_t* OverfallInfo::GetBlockName() const { return Data().blockName.c_str(); }
void OverfallInfo::SetBlockName(const wchar_t* blockName) {
    Data().blockName = TextOrEmpty(blockName);
}
const CPoint2d& OverfallInfo::GetPos() const { return Data().pos; }
void OverfallInfo::SetPos(CPoint2d pos) { Data().pos = pos; }
const CPoint2d& OverfallInfo::GetProfPos() const { return Data().profPos; }
void OverfallInfo::SetProfPos(CPoint2d pos) { Data().profPos = pos; }
bool OverfallInfo::GetDirection() const { return Data().direction; }
void OverfallInfo::SetDirection(bool direction) { Data().direction = direction; }
double OverfallInfo::GetAngle() const { return Data().angle; }
void OverfallInfo::SetAngle(const double& angle) { Data().angle = angle; }
double OverfallInfo::GetHeight() const { return Data().height; }
void OverfallInfo::SetHeight(const double& height) { Data().height = height; }

}  // namespace wl
