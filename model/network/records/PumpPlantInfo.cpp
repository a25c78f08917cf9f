#include "model/network/records/PumpPlantInfo.h"

#include <string>

#include "model/network/TextTable.h"

namespace wl {

using kest::geometry::CPoint2d;

struct PumpPlantInfoImpl {
    std::wstring name;
    std::wstring ordinateText;
    CPoint2d pos;
    CPoint2d coord;
    CPoint2d profPos;
    double angle = 0.0;
    double podPress = 0.0;
    double obrPress = 0.0;
};

PumpPlantInfo::PumpPlantInfo() = default;
PumpPlantInfo::PumpPlantInfo(const PumpPlantInfo& other) = default;
PumpPlantInfo& PumpPlantInfo::operator=(const PumpPlantInfo& other) = default;

const wchar_t* PumpPlantInfo::GetName() const { return Data().name.c_str(); }
void PumpPlantInfo::SetName(const wchar_t* name) { Data().name = TextOrEmpty(name); }
const wchar_t* PumpPlantInfo::GetOrdinateText() const { return Data().ordinateText.c_str(); }
void PumpPlantInfo::SetOrdinateText(const wchar_t* text) {
    Data().ordinateText = TextOrEmpty(text);
}
const CPoint2d& PumpPlantInfo::GetPos() const { return Data().pos; }
void PumpPlantInfo::SetPos(CPoint2d pos) { Data().pos = pos; }
CPoint2d PumpPlantInfo::GetCoord() const { return Data().coord; }
void PumpPlantInfo::SetCoord(CPoint2d coord) { Data().coord = coord; }
const CPoint2d& PumpPlantInfo::GetProfPos() const { return Data().profPos; }
void PumpPlantInfo::SetProfPos(CPoint2d pos) { Data().profPos = pos; }
double PumpPlantInfo::GetAngle() const { return Data().angle; }
void PumpPlantInfo::SetAngle(const double& angle) { Data().angle = angle; }
double PumpPlantInfo::GetPodPress() const { return Data().podPress; }
void PumpPlantInfo::SetPodPress(double pressure) { Data().podPress = pressure; }
double PumpPlantInfo::GetObrPress() const { return Data().obrPress; }
void PumpPlantInfo::SetObrPress(double pressure) { Data().obrPress = pressure; }

double PumpPlantInfo::GetMark() const { return GetGroundMark(Data().pos); }

void PumpPlantInfo::SetMark(double) {
    RegisterProblem(L"Использована не допустимая операция PumpPlantInfo::SetMark");
}

}  // namespace wl
