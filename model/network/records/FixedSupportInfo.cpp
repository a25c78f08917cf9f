#include "model/network/records/FixedSupportInfo.h"

#include "model/network/TextTable.h"
#include "model/network/records/NameNumber.h"

namespace wl {

using kest::geometry::CPoint2d;

struct FixedSupportInfoImpl {
    std::wstring name;
    std::wstring ordinateText;
    CPoint2d pos;
    CPoint2d coord;
    CPoint2d profPos;
    double angle = 0.0;
    FixedSupportInfo::SupportMap supportMap;
};

FixedSupportInfo::FixedSupportInfo() = default;
FixedSupportInfo::FixedSupportInfo(const FixedSupportInfo& other) = default;
FixedSupportInfo& FixedSupportInfo::operator=(const FixedSupportInfo& other) = default;

const wchar_t* FixedSupportInfo::GetName() const { return Data().name.c_str(); }
void FixedSupportInfo::SetName(const wchar_t* name) { Data().name = TextOrEmpty(name); }
const wchar_t* FixedSupportInfo::GetOrdinateText() const { return Data().ordinateText.c_str(); }
void FixedSupportInfo::SetOrdinateText(const wchar_t* text) {
    Data().ordinateText = TextOrEmpty(text);
}
const CPoint2d& FixedSupportInfo::GetPos() const { return Data().pos; }
void FixedSupportInfo::SetPos(CPoint2d pos) { Data().pos = pos; }
CPoint2d FixedSupportInfo::GetCoord() const { return Data().coord; }
void FixedSupportInfo::SetCoord(CPoint2d coord) { Data().coord = coord; }
const CPoint2d& FixedSupportInfo::GetProfPos() const { return Data().profPos; }
void FixedSupportInfo::SetProfPos(CPoint2d pos) { Data().profPos = pos; }
double FixedSupportInfo::GetAngle() const { return Data().angle; }
void FixedSupportInfo::SetAngle(const double& angle) { Data().angle = angle; }
const FixedSupportInfo::SupportMap& FixedSupportInfo::GetSupportMap() const {
    return Data().supportMap;
}
FixedSupportInfo::SupportMap& FixedSupportInfo::GetSupportMap4M() { return Data().supportMap; }

double FixedSupportInfo::GetMark() const { return GetGroundMark(Data().pos); }

void FixedSupportInfo::SetMark(double) {
    RegisterProblem(L"Использована не допустимая операция FixedSupportInfo::SetMark");
}

int FixedSupportInfo::GetNumber() const { return NumberOfName(Data().name.c_str()); }

}  // namespace wl
