#include "model/network/records/ConnectInfo.h"

#include <string>

#include "model/network/TextTable.h"

namespace wl {

using kest::geometry::CPoint2d;

struct ConnectInfoImpl {
    std::wstring name;
    std::wstring ordinateText;
    CPoint2d pos;
    CPoint2d coord;
    CPoint2d profPos;
    double angle = 0.0;
    HeatingMainType::LAYING laying = HeatingMainType::kChannelless;
};

ConnectInfo::ConnectInfo() = default;
ConnectInfo::ConnectInfo(const ConnectInfo& other) = default;
ConnectInfo& ConnectInfo::operator=(const ConnectInfo& other) = default;

const wchar_t* ConnectInfo::GetName() const { return Data().name.c_str(); }
void ConnectInfo::SetName(const wchar_t* name) { Data().name = TextOrEmpty(name); }
const wchar_t* ConnectInfo::GetOrdinateText() const { return Data().ordinateText.c_str(); }
void ConnectInfo::SetOrdinateText(const wchar_t* text) { Data().ordinateText = TextOrEmpty(text); }
const CPoint2d& ConnectInfo::GetPos() const { return Data().pos; }
void ConnectInfo::SetPos(CPoint2d pos) { Data().pos = pos; }
const CPoint2d& ConnectInfo::GetCoord() const { return Data().coord; }
void ConnectInfo::SetCoord(CPoint2d coord) { Data().coord = coord; }
const CPoint2d& ConnectInfo::GetProfPos() const { return Data().profPos; }
void ConnectInfo::SetProfPos(CPoint2d pos) { Data().profPos = pos; }
double ConnectInfo::GetAngle() const { return Data().angle; }
void ConnectInfo::SetAngle(double angle) { Data().angle = angle; }
HeatingMainType::LAYING ConnectInfo::GetLaying() const { return Data().laying; }
void ConnectInfo::SetLaying(HeatingMainType::LAYING laying) { Data().laying = laying; }

}  // namespace wl
