/*
 * Keeps the data of one chamber and turns its classification into display texts. The accessors
 * work on CameraInfoImpl through Data(), with text passing through TextOrEmpty when set. Each
 * classification is stored as an enum, and its text is looked up on request in a small list of
 * pairs, so text and value cannot drift apart. Two results are derived rather than stored: the
 * ground mark, taken at the current position, and the visible radius, computed from width and
 * radius.
 */
#include "model/network/records/CameraInfo.h"

#include <string>

#include "model/network/TextTable.h"

namespace wl {

using kest::geometry::CPoint2d;

// Complete only in this file; the class sees a forward declaration. The enum initialisers decide
// what a fresh record reports: projected, a cavity, round, of collected construction and on the
// road. A new number or enum field needs an initialiser as well, or default initialisation leaves
// it indeterminate.
struct CameraInfoImpl {
    CPoint2d pos;
    CPoint2d coord;
    CPoint2d profPos;
    std::wstring name;
    std::wstring ordinateText;
    CameraType::State state = CameraType::kProjected;
    CameraType::Type type = CameraType::kCavity;
    CameraType::Form form = CameraType::kRound;
    CameraType::Constr construct = CameraType::kCollect;
    CameraType::Placement placement = CameraType::kOnRoad;
    // Radius and width are in millimetres, as the division by 1000 in GetVisibleRadius relies on.
    double radius = 0.0;
    double length = 0.0;
    double width = 0.0;
    double angle = 0.0;
    double depth = 0.0;
    std::wstring manHole;
    std::wstring seria;
};

// These arrays are constant-initialised, so they can be read even while static objects of other
// files are still being constructed. They last as long as the program, unlike the strings held in
// a record.
const wchar_t CameraInfo::m_BlackStr[] = L"Существующий";
const wchar_t CameraInfo::m_RedStr[] = L"Проектируемый";
// Shared by the state, type, form and construction look-ups as the text for a value outside their
// lists.
const wchar_t CameraInfo::m_AllStr[] = L"Unknown";
const wchar_t CameraInfo::m_PavilionStr[] = L"Павильон";
const wchar_t CameraInfo::m_CavityStr[] = L"Камера";
const wchar_t CameraInfo::m_RoundStr[] = L"Круглая";
const wchar_t CameraInfo::m_RectStr[] = L"Прямоугольная";
const wchar_t CameraInfo::m_CollectStr[] = L"Сборная";
const wchar_t CameraInfo::m_MonoStr[] = L"Монолитная из бетона";
const wchar_t CameraInfo::m_BrickStr[] = L"Монолитная из кирпича";
const wchar_t CameraInfo::m_PlOnRoad[] = L"на проезжей части";
const wchar_t CameraInfo::m_PlOffRoad[] = L"вне проезжей части";
const wchar_t CameraInfo::m_PlNoBuild[] = L"на незастроенной территории";

// The copy operations are defaulted where CameraInfoImpl is complete, which the header cannot
// offer.
CameraInfo::CameraInfo() = default;
CameraInfo::CameraInfo(const CameraInfo& other) = default;
CameraInfo& CameraInfo::operator=(const CameraInfo& other) = default;

// Returns a reference into the record's data, whereas GetCoord hands out a copy. Take a copy of
// the position before changing the record if the old value is still needed.
const CPoint2d& CameraInfo::GetPos() const { return Data().pos; }
void CameraInfo::SetPos(CPoint2d pos) { Data().pos = pos; }
CPoint2d CameraInfo::GetCoord() const { return Data().coord; }
void CameraInfo::SetCoord(CPoint2d coord) { Data().coord = coord; }
const CPoint2d& CameraInfo::GetProfPos() const { return Data().profPos; }
void CameraInfo::SetProfPos(CPoint2d pos) { Data().profPos = pos; }
const wchar_t* CameraInfo::GetName() const { return Data().name.c_str(); }
void CameraInfo::SetName(const wchar_t* name) { Data().name = TextOrEmpty(name); }
const wchar_t* CameraInfo::GetOrdinateText() const { return Data().ordinateText.c_str(); }
void CameraInfo::SetOrdinateText(const wchar_t* text) { Data().ordinateText = TextOrEmpty(text); }

CameraType::State CameraInfo::GetState() const { return Data().state; }
void CameraInfo::SetState(CameraType::State state) { Data().state = state; }
// Pairs each state with its text; a fresh record, being kProjected, gives m_RedStr. A state added
// to the enum needs a pair here too, or it is shown as m_AllStr.
const wchar_t* CameraInfo::GetStateStr() const {
    return LookupText({{CameraType::kExisting, m_BlackStr}, {CameraType::kProjected, m_RedStr}},
                      Data().state, m_AllStr);
}

CameraType::Type CameraInfo::GetType() const { return Data().type; }
void CameraInfo::SetType(CameraType::Type type) { Data().type = type; }
const wchar_t* CameraInfo::GetTypeStr() const {
    return LookupText({{CameraType::kPavilion, m_PavilionStr}, {CameraType::kCavity, m_CavityStr}},
                      Data().type, m_AllStr);
}

CameraType::Form CameraInfo::GetForma() const { return Data().form; }
void CameraInfo::SetForma(CameraType::Form form) { Data().form = form; }
const wchar_t* CameraInfo::GetFormStr() const {
    return LookupText({{CameraType::kRound, m_RoundStr}, {CameraType::kRect, m_RectStr}},
                      Data().form, m_AllStr);
}

CameraType::Constr CameraInfo::GetConstruct() const { return Data().construct; }
void CameraInfo::SetConstruct(CameraType::Constr construct) { Data().construct = construct; }
const wchar_t* CameraInfo::GetConstructStr() const {
    return LookupText({{CameraType::kCollect, m_CollectStr},
                       {CameraType::kMonoConcrete, m_MonoStr},
                       {CameraType::kMonoBrick, m_BrickStr}},
                      Data().construct, m_AllStr);
}

CameraType::Placement CameraInfo::GetPlacement() const { return Data().placement; }
void CameraInfo::SetPlacement(CameraType::Placement placement) { Data().placement = placement; }
// Unlike the other four look-ups, this one does not fall back on m_AllStr, so a caller cannot
// recognise an unlisted placement by comparing with that text.
const wchar_t* CameraInfo::GetPlacementStr() const {
    return LookupText({{CameraType::kOnRoad, m_PlOnRoad},
                       {CameraType::kOffRoad, m_PlOffRoad},
                       {CameraType::kNoBuilding, m_PlNoBuild}},
                      Data().placement, L"");
}

double CameraInfo::GetRadius() const { return Data().radius; }
void CameraInfo::SetRadius(double radius) { Data().radius = radius; }
double CameraInfo::GetLength() const { return Data().length; }
void CameraInfo::SetLength(double length) { Data().length = length; }
double CameraInfo::GetWidth() const { return Data().width; }
void CameraInfo::SetWidth(double width) { Data().width = width; }
double CameraInfo::GetAngle() const { return Data().angle; }
void CameraInfo::SetAngle(double angle) { Data().angle = angle; }
double CameraInfo::GetDepth() const { return Data().depth; }
void CameraInfo::SetDepth(double depth) { Data().depth = depth; }
const wchar_t* CameraInfo::GetManHole() const { return Data().manHole.c_str(); }
void CameraInfo::SetManHole(const wchar_t* manHole) { Data().manHole = TextOrEmpty(manHole); }
const wchar_t* CameraInfo::GetSeria() const { return Data().seria.c_str(); }
void CameraInfo::SetSeria(const wchar_t* seria) { Data().seria = TextOrEmpty(seria); }

// Looked up on each call, so the result follows SetPos without any stored mark to refresh.
double CameraInfo::GetMark() const { return GetGroundMark(Data().pos); }

// The value is dropped and the call reported, because the mark is derived from the ground at the
// position.
void CameraInfo::SetMark(double) {
    RegisterProblem(L"Использована не допустимая операция CameraInfo::SetMark");
}

// Takes the larger of half the width and the radius, whatever the form, so a dimension left at 0
// does not matter. Width 3000 and radius 1000 give 1500, thus 1.5; with radius 2000 the result is
// 2.0. The length plays no part.
double CameraInfo::GetVisibleRadius() const {
    const double halfWidth = Data().width * 0.5;
    return (halfWidth < Data().radius ? Data().radius : halfWidth) / 1000.0;
}

}  // namespace wl
