#include "model/network/records/ProfValveInfo.h"

namespace wl {

using kest::geometry::CPoint2d;

struct ProfValveInfoImpl {
    ProfValveInfo::ValveMap valveMap;
    CPoint2d pos;
    CPoint2d coord;
    CPoint2d profPos;
    bool air = false;
};

ProfValveInfo::ProfValveInfo() = default;
ProfValveInfo::ProfValveInfo(const ProfValveInfo& other) = default;
ProfValveInfo& ProfValveInfo::operator=(const ProfValveInfo& other) = default;

const ProfValveInfo::ValveMap& ProfValveInfo::GetValveMap() const { return Data().valveMap; }
ProfValveInfo::ValveMap& ProfValveInfo::GetValveMap4M() { return Data().valveMap; }
const CPoint2d& ProfValveInfo::GetPos() const { return Data().pos; }
void ProfValveInfo::SetPos(CPoint2d pos) { Data().pos = pos; }
CPoint2d ProfValveInfo::GetCoord() const { return Data().coord; }
void ProfValveInfo::SetCoord(CPoint2d coord) { Data().coord = coord; }
const CPoint2d& ProfValveInfo::GetProfPos() const { return Data().profPos; }
void ProfValveInfo::SetProfPos(CPoint2d pos) { Data().profPos = pos; }
bool ProfValveInfo::IsAir() const { return Data().air; }
void ProfValveInfo::SetAir(bool air) { Data().air = air; }

}  // namespace wl
