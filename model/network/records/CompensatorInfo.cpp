#include "model/network/records/CompensatorInfo.h"

#include "model/network/TextTable.h"
#include "model/network/records/NameNumber.h"

namespace wl {

using kest::geometry::CPoint2d;

struct CompensatorInfoImpl {
    std::wstring name;
    std::wstring ordinateText;
    CPoint2d pos;
    CPoint2d coord;
    CPoint2d profPos;
    double angle = 0.0;
    double height = 0.0;
    double width = 0.0;
    CompensatorInfoType::Side side = CompensatorInfoType::kLeft;
    CompensatorInfoType::Type type = CompensatorInfoType::kUShaped;
    CompensatorInfo::AddDataMap addDataMap;
};

const wchar_t CompensatorInfo::m_LeftStr[] = L"Влево";
const wchar_t CompensatorInfo::m_UpStr[] = L"Вверх";
const wchar_t CompensatorInfo::m_RightStr[] = L"Вправо";
const wchar_t CompensatorInfo::m_DownStr[] = L"Вниз";
const wchar_t CompensatorInfo::m_PtypeStr[] = L"П-образный";
const wchar_t CompensatorInfo::m_BoxStr[] = L"Сильфонный";
const wchar_t CompensatorInfo::m_EmptyStr[] = L"";

CompensatorInfo::CompensatorInfo() = default;
CompensatorInfo::CompensatorInfo(const CompensatorInfo& other) = default;
CompensatorInfo& CompensatorInfo::operator=(const CompensatorInfo& other) = default;

const wchar_t* CompensatorInfo::GetName() const { return Data().name.c_str(); }
void CompensatorInfo::SetName(const wchar_t* name) { Data().name = TextOrEmpty(name); }
const wchar_t* CompensatorInfo::GetOrdinateText() const { return Data().ordinateText.c_str(); }
void CompensatorInfo::SetOrdinateText(const wchar_t* text) {
    Data().ordinateText = TextOrEmpty(text);
}
const CPoint2d& CompensatorInfo::GetPos() const { return Data().pos; }
void CompensatorInfo::SetPos(CPoint2d pos) { Data().pos = pos; }
CPoint2d CompensatorInfo::GetCoord() const { return Data().coord; }
void CompensatorInfo::SetCoord(CPoint2d coord) { Data().coord = coord; }
const CPoint2d& CompensatorInfo::GetProfPos() const { return Data().profPos; }
void CompensatorInfo::SetProfPos(CPoint2d pos) { Data().profPos = pos; }
double CompensatorInfo::GetAngle() const { return Data().angle; }
void CompensatorInfo::SetAngle(double angle) { Data().angle = angle; }
double CompensatorInfo::GetHeight() const { return Data().height; }
void CompensatorInfo::SetHeight(double height) { Data().height = height; }
double CompensatorInfo::GetWidth() const { return Data().width; }
void CompensatorInfo::SetWidth(double width) { Data().width = width; }

const CompensatorInfoType::Side& CompensatorInfo::GetSide() const { return Data().side; }
void CompensatorInfo::SetSide(const CompensatorInfoType::Side& side) { Data().side = side; }
const wchar_t* CompensatorInfo::GetSideStr() const {
    return LookupText({{CompensatorInfoType::kLeft, m_LeftStr},
                       {CompensatorInfoType::kUp, m_UpStr},
                       {CompensatorInfoType::kRight, m_RightStr},
                       {CompensatorInfoType::kDown, m_DownStr}},
                      Data().side, m_EmptyStr);
}

const CompensatorInfoType::Type& CompensatorInfo::GetType() const { return Data().type; }
void CompensatorInfo::SetType(const CompensatorInfoType::Type& type) { Data().type = type; }
const wchar_t* CompensatorInfo::GetTypeStr() const {
    return LookupText(
        {{CompensatorInfoType::kUShaped, m_PtypeStr}, {CompensatorInfoType::kBellows, m_BoxStr}},
        Data().type, m_EmptyStr);
}

const CompensatorInfo::AddDataMap& CompensatorInfo::GetAddDataMap() const {
    return Data().addDataMap;
}
CompensatorInfo::AddDataMap& CompensatorInfo::GetAddDataMap4M() { return Data().addDataMap; }

double CompensatorInfo::GetMark() const { return GetGroundMark(Data().pos); }

void CompensatorInfo::SetMark(double) {
    RegisterProblem(L"Использована не допустимая операция CompensatorInfo::SetMark");
}

int CompensatorInfo::GetNumber() const { return NumberOfName(Data().name.c_str()); }

}  // namespace wl
