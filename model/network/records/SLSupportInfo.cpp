/*
 * Keeps the values of one record in SLSupportInfoImpl and serves them through getters and setters
 * that reach it by Data(). Texts go in through TextOrEmpty and come out as pointers into the
 * stored strings, while points, angle and heights pass through unchanged. The mark is the
 * exception: it is worked out from pos at each reading and has no stored value.
 */
#include "model/network/records/SLSupportInfo.h"

#include <string>

#include "model/network/TextTable.h"

namespace wl {

using kest::geometry::CPoint2d;

struct SLSupportInfoImpl {
    std::wstring ordinateText;
    std::wstring name;
    std::wstring blockName;
    CPoint2d pos;
    CPoint2d coord;
    CPoint2d profPos;
    double angle = 0.0;
    double height = 0.0;
    double deviceHeight = 0.0;
};

// Defaulted here because SLSupportInfoImpl is a complete type only in this file; the header just
// declares it.
SLSupportInfo::SLSupportInfo() = default;
SLSupportInfo::SLSupportInfo(const SLSupportInfo& other) = default;
SLSupportInfo& SLSupportInfo::operator=(const SLSupportInfo& other) = default;

// The pointer leads into the record's own string and may dangle once the text is set again, so a
// caller that keeps it must copy the text.
const wchar_t* SLSupportInfo::GetOrdinateText() const { return Data().ordinateText.c_str(); }
void SLSupportInfo::SetOrdinateText(const wchar_t* text) {
    Data().ordinateText = TextOrEmpty(text);
}
const wchar_t* SLSupportInfo::GetName() const { return Data().name.c_str(); }
void SLSupportInfo::SetName(const wchar_t* name) { Data().name = TextOrEmpty(name); }
const wchar_t* SLSupportInfo::GetBlockName() const { return Data().blockName.c_str(); }
void SLSupportInfo::SetBlockName(const wchar_t* blockName) {
    Data().blockName = TextOrEmpty(blockName);
}
const CPoint2d& SLSupportInfo::GetPos() const { return Data().pos; }
void SLSupportInfo::SetPos(CPoint2d pos) { Data().pos = pos; }
CPoint2d SLSupportInfo::GetCoord() const { return Data().coord; }
void SLSupportInfo::SetCoord(CPoint2d coord) { Data().coord = coord; }
const CPoint2d& SLSupportInfo::GetProfPos() const { return Data().profPos; }
void SLSupportInfo::SetProfPos(CPoint2d pos) { Data().profPos = pos; }
double SLSupportInfo::GetAngle() const { return Data().angle; }
void SLSupportInfo::SetAngle(const double& angle) { Data().angle = angle; }
double SLSupportInfo::GetHeight() const { return Data().height; }
void SLSupportInfo::SetHeight(const double& height) { Data().height = height; }
double SLSupportInfo::GetDeviceHeight() const { return Data().deviceHeight; }
void SLSupportInfo::SetDeviceHeight(double height) { Data().deviceHeight = height; }

double SLSupportInfo::GetMark() const { return GetGroundMark(Data().pos); }

// Stores nothing and only reports the call: the mark follows pos, so it changes through SetPos.
void SLSupportInfo::SetMark(double) {
    RegisterProblem(L"Использована не допустимая операция SLSupportInfo::SetMark");
}

}  // namespace wl
