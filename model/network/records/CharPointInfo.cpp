/*
 * Stores one characteristic point of the route: its texts, block name, positions, angle and
 * insertion type. The accessors go through Data() to CharPointInfoImpl, and incoming text passes
 * through TextOrEmpty. Only the mark is derived, being read from the ground at the current
 * position.
 */
#include "model/network/records/CharPointInfo.h"

#include <string>

#include "model/network/TextTable.h"

namespace wl {

using kest::geometry::CPoint2d;

// Angle and insType start at 0 by their initialisers; without these, default initialisation would
// leave them indeterminate.
struct CharPointInfoImpl {
    std::wstring name;
    std::wstring ordinateText;
    std::wstring blockName;
    CPoint2d pos;
    CPoint2d coord;
    CPoint2d profPos;
    double angle = 0.0;
    int insType = 0;
};

CharPointInfo::CharPointInfo() = default;
CharPointInfo::CharPointInfo(const CharPointInfo& other) = default;
CharPointInfo& CharPointInfo::operator=(const CharPointInfo& other) = default;

const wchar_t* CharPointInfo::GetName() const { return Data().name.c_str(); }
void CharPointInfo::SetName(const wchar_t* name) { Data().name = TextOrEmpty(name); }
const wchar_t* CharPointInfo::GetOrdinateText() const { return Data().ordinateText.c_str(); }
void CharPointInfo::SetOrdinateText(const wchar_t* text) {
    Data().ordinateText = TextOrEmpty(text);
}
// Points into the stored string, so it holds only until the block name is next set.
const wchar_t* CharPointInfo::GetBlockName() const { return Data().blockName.c_str(); }
void CharPointInfo::SetBlockName(const wchar_t* blockName) {
    Data().blockName = TextOrEmpty(blockName);
}
const CPoint2d& CharPointInfo::GetPos() const { return Data().pos; }
void CharPointInfo::SetPos(CPoint2d pos) { Data().pos = pos; }
CPoint2d CharPointInfo::GetCoord() const { return Data().coord; }
void CharPointInfo::SetCoord(CPoint2d coord) { Data().coord = coord; }
const CPoint2d& CharPointInfo::GetProfPos() const { return Data().profPos; }
void CharPointInfo::SetProfPos(CPoint2d pos) { Data().profPos = pos; }
double CharPointInfo::GetAngle() const { return Data().angle; }
void CharPointInfo::SetAngle(double angle) { Data().angle = angle; }
// A plain int handed back just as it was set; no meaning is attached to its values here.
int CharPointInfo::GetInsType() const { return Data().insType; }
void CharPointInfo::SetInsType(int insType) { Data().insType = insType; }

double CharPointInfo::GetMark() const { return GetGroundMark(Data().pos); }

// Nothing is stored: GetMark depends on pos alone, so the call is reported instead.
void CharPointInfo::SetMark(double) {
    RegisterProblem(L"Использована не допустимая операция CharPointInfo::SetMark");
}

}  // namespace wl
