/*
 * Holds the data of one consumer or source connection and works out how deep it lies below the
 * ground. The fields sit in AbonentInfoImpl, and the accessors reach them through Data(); text
 * goes through TextOrEmpty on its way in. The ground mark is not a field: GetMark asks for it at
 * the current position, so it follows SetPos. CalcDepth chooses between height, depth and absolute
 * mark by depthHeightMark, and needs the ground only for the last.
 */
#include "model/network/records/AbonentInfo.h"

#include <string>

#include "model/network/TextTable.h"

namespace wl {

using kest::geometry::CPoint2d;

// The header only forward-declares this struct, so fields can change here without touching the
// class. The numbers and enums carry initialisers because default initialisation would leave them
// indeterminate. With kDepth and a depth of 0.0, a fresh record gives a CalcDepth of 0.
struct AbonentInfoImpl {
    std::wstring name;
    std::wstring ordinateText;
    CPoint2d pos;
    CPoint2d coord;
    CPoint2d profPos;
    int connectionObjectId = -1;
    double height = 0.0;
    double depth = 0.0;
    double seaLevelMark = 0.0;
    double constructHeight = 0.0;
    double constructDepth = 0.0;
    double angle = 0.0;
    ProfInfoType::Type profileType = ProfInfoType::kDesignSurface;
    ProfInfoType::Location depthHeightMark = ProfInfoType::kDepth;
    bool isSource = false;
};

// Defaulted here rather than in the header because AbonentInfoImpl is complete only in this file.
AbonentInfo::AbonentInfo() = default;
AbonentInfo::AbonentInfo(const AbonentInfo& other) = default;
AbonentInfo& AbonentInfo::operator=(const AbonentInfo& other) = default;

// The pointer leads into the stored string: copy the text if it must outlive the next SetName.
const wchar_t* AbonentInfo::GetName() const { return Data().name.c_str(); }
void AbonentInfo::SetName(const wchar_t* name) { Data().name = TextOrEmpty(name); }
const wchar_t* AbonentInfo::GetOrdinateText() const { return Data().ordinateText.c_str(); }
void AbonentInfo::SetOrdinateText(const wchar_t* text) { Data().ordinateText = TextOrEmpty(text); }
const CPoint2d& AbonentInfo::GetPos() const { return Data().pos; }
void AbonentInfo::SetPos(CPoint2d pos) { Data().pos = pos; }
CPoint2d AbonentInfo::GetCoord() const { return Data().coord; }
void AbonentInfo::SetCoord(CPoint2d coord) { Data().coord = coord; }
const CPoint2d& AbonentInfo::GetProfPos() const { return Data().profPos; }
void AbonentInfo::SetProfPos(CPoint2d pos) { Data().profPos = pos; }
int AbonentInfo::GetConnectionObjectId() const { return Data().connectionObjectId; }
void AbonentInfo::SetConnectionObjectId(int id) { Data().connectionObjectId = id; }
double AbonentInfo::GetHeight() const { return Data().height; }
void AbonentInfo::SetHeight(double height) { Data().height = height; }
double AbonentInfo::GetDepth() const { return Data().depth; }
void AbonentInfo::SetDepth(const double& depth) { Data().depth = depth; }
double AbonentInfo::GetSeaLevelMark() const { return Data().seaLevelMark; }
void AbonentInfo::SetSeaLevelMark(const double& mark) { Data().seaLevelMark = mark; }
double AbonentInfo::GetConstructHeight() const { return Data().constructHeight; }
void AbonentInfo::SetConsructHeight(double height) { Data().constructHeight = height; }
double AbonentInfo::GetConstructDepth() const { return Data().constructDepth; }
void AbonentInfo::SetConsructDepth(double depth) { Data().constructDepth = depth; }
double AbonentInfo::GetAngle() const { return Data().angle; }
void AbonentInfo::SetAngle(double angle) { Data().angle = angle; }
ProfInfoType::Type AbonentInfo::GetProfileType() const { return Data().profileType; }
void AbonentInfo::SetProfileType(ProfInfoType::Type type) { Data().profileType = type; }
ProfInfoType::Location AbonentInfo::GetDepthHeightMark() const { return Data().depthHeightMark; }
void AbonentInfo::SetDepthHeightMark(ProfInfoType::Location location) {
    Data().depthHeightMark = location;
}
bool AbonentInfo::IsSource() const { return Data().isSource; }
void AbonentInfo::SetIsSource(bool source) { Data().isSource = source; }

double AbonentInfo::GetMark() const { return GetGroundMark(Data().pos); }

// The argument is ignored; the call is only reported.
void AbonentInfo::SetMark(double) {
    RegisterProblem(L"Использована не допустимая операция AbonentInfo::SetMark");
}

double AbonentInfo::CalcDepth() const {
    switch (Data().depthHeightMark) {
        case ProfInfoType::kHeight:
            return -Data().height;
        case ProfInfoType::kDepth:
            return Data().depth;
        default: {
            const double ground = GetMark();
            // The test comes before the subtraction, since kNoMark minus a mark would pass for a
            // real depth.
            return IsNoMark(ground) ? kNoMark : ground - Data().seaLevelMark;
        }
    }
}

}  // namespace wl
