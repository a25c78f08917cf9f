/*
 * Answers questions about a route segment from its end points on the plan and on the profile,
 * which are stored separately, so changing one pair leaves the other alone. The data sit in a
 * record behind a shared pointer: a copy gets a record of its own, while a handle from
 * MakeSharedHandle shares the record, so a write through either is seen by both. Lengths in metres
 * need the link made by AddToModel first.
 */
#include "model/network/HeatMainSegment.h"

#include <algorithm>
#include <cmath>

#include "model/network/TextTable.h"

namespace wl {

using kest::geometry::CPoint2d;
using kest::geometry::CVector2d;

struct CHeatMainSegmentImpl {
    HeatingMainType::LAYING laying = HeatingMainType::kNoLaying;
    CPoint2d start;
    CPoint2d end;
    // On the profile x is the run and y the height, as GetIncline reads them. No constructor takes
    // these points; they are filled through the 4M accessors.
    CPoint2d profStart;
    CPoint2d profEnd;
    std::wstring sectionNumber;
    PiketType startPiket;
    PiketType endPiket;
    double chanelHeight = 0.0;
    bool sectionDir = true;
    bool isDrainage = false;
    HeatingMainType::Side drainageSide = HeatingMainType::kSide1;
    HeatingMainType::Side wallSide = HeatingMainType::kSide0;
    CHeatMainSegment::ProfIdentMap profIdentMap;
};

namespace {

// Bounds how much longer the way through the point may be than the segment, in drawing units; it
// is not a sideways distance.
constexpr double kOnSegmentTolerance = 1e-6;
// A profile run below this counts as vertical.
constexpr double kShortestRun = 1e-6;

}  // namespace

CHeatMainSegment::CHeatMainSegment() = default;

// The base constructor has already made the record, so Data() can be used here.
CHeatMainSegment::CHeatMainSegment(HeatingMainType::LAYING laying, const CPoint2d& start,
                                   const CPoint2d& end) {
    Data().laying = laying;
    Data().start = start;
    Data().end = end;
}

CHeatMainSegment::CHeatMainSegment(const CHeatMainSegment& other) = default;

// Shares the record of the other segment and keeps its number, unlike the copy constructor above,
// which duplicates the record and draws a new number.
CHeatMainSegment::CHeatMainSegment(const CHeatMainSegment& other, SameObject tag)
    : CModelRecord(other, tag) {}

// Overwrites the record in place, so handles that share it see the new data; the target keeps its
// own number and link.
CHeatMainSegment& CHeatMainSegment::operator=(const CHeatMainSegment& other) = default;

// The constructor is private, so std::make_shared could not reach it. The handle is writable
// although the segment comes in as const.
std::shared_ptr<CHeatMainSegment> CHeatMainSegment::MakeSharedHandle(
    const CHeatMainSegment& segment) {
    return std::shared_ptr<CHeatMainSegment>(new CHeatMainSegment(segment, SameObject{}));
}

HeatingMainType::LAYING CHeatMainSegment::GetLaying() const { return Data().laying; }

// Any number is stored as given. One that has no row in the table of GetLayingString, such as
// kNoLaying, reads back as an empty text.
void CHeatMainSegment::SetLaying(int laying) {
    Data().laying = static_cast<HeatingMainType::LAYING>(laying);
}

const wchar_t* CHeatMainSegment::GetLayingStr() const { return GetLayingString(Data().laying); }

const wchar_t* CHeatMainSegment::GetLayingString(HeatingMainType::LAYING laying) {
    return LookupText({{HeatingMainType::kChannelless, L"Бесканальная"},
                       {HeatingMainType::kThroughChannel, L"В проходном канале"},
                       {HeatingMainType::kNonThroughChannel, L"В непроходном канале"},
                       {HeatingMainType::kLowSupports, L"На низких опорах"},
                       {HeatingMainType::kHighSupports, L"На высоких опорах"},
                       {HeatingMainType::kAlongWall, L"По стене"},
                       {HeatingMainType::kTrestle, L"На эстакадах"}},
                      laying, L"");
}

// These references point into the shared record, so they last as long as the record does and show
// later changes.
const CPoint2d& CHeatMainSegment::GetStart() const { return Data().start; }
const CPoint2d& CHeatMainSegment::GetEnd() const { return Data().end; }
const CPoint2d& CHeatMainSegment::GetProfStart() const { return Data().profStart; }
const CPoint2d& CHeatMainSegment::GetProfEnd() const { return Data().profEnd; }
CPoint2d& CHeatMainSegment::GetStart4M() { return Data().start; }
CPoint2d& CHeatMainSegment::GetEnd4M() { return Data().end; }
CPoint2d& CHeatMainSegment::GetProfStart4M() { return Data().profStart; }
CPoint2d& CHeatMainSegment::GetProfEnd4M() { return Data().profEnd; }

// Compares the way from start to end through the point with the direct length. On a segment of
// length 10, a point 0.001 beside the middle adds about 2e-7 and passes; one 0.01 beside it adds
// about 2e-5 and fails.
bool CHeatMainSegment::HasPoint(const CPoint2d& point) const {
    const CPoint2d& start = Data().start;
    const CPoint2d& end = Data().end;
    return std::fabs(start.distanceTo(point) + end.distanceTo(point) - start.distanceTo(end)) <
           kOnSegmentTolerance;
}

// HasPoint accepts an ellipse with the ends as foci: it reaches tol/2 past the ends and
// sqrt(L*tol/2 + tol*tol/4) aside. The tolerance is doubled and widened by far more than the
// rounding of the distances, so no accepted point falls outside.
double CHeatMainSegment::GetPointReach() const {
    const CPoint2d& start = Data().start;
    const CPoint2d& end = Data().end;
    const double length = start.distanceTo(end);
    // The rounding error of a distance grows with the size of the coordinates, not only with the
    // length, so a short segment far from the origin needs the wider margin.
    const double farthest =
        std::max({std::fabs(start.x), std::fabs(start.y), std::fabs(end.x), std::fabs(end.y)});
    const double tolerance = 2 * kOnSegmentTolerance + 1e-12 * (length + farthest);
    // For ends (0, 0) and (100, 0) this gives about 0.0141, twice the 0.0071 that HasPoint accepts
    // sideways.
    return tolerance + std::sqrt((length + tolerance) * tolerance);
}

CVector2d CHeatMainSegment::GetDirection() const { return Data().end - Data().start; }

// The pointer leads into the stored string and goes stale once the number is set again.
const wchar_t* CHeatMainSegment::GetSectionNumber() const { return Data().sectionNumber.c_str(); }

void CHeatMainSegment::SetSectionNumber(const wchar_t* number) {
    Data().sectionNumber = TextOrEmpty(number);
}

double CHeatMainSegment::GetLengthAcad() const { return Data().start.distanceTo(Data().end); }

double CHeatMainSegment::GetLengthMeter() const { return AcadKestToMeter(GetLengthAcad()); }

double CHeatMainSegment::GetIncline() const {
    const double run = Data().profEnd.x - Data().profStart.x;
    // The negated comparison also catches a NaN run, which would pass a plain run < kShortestRun
    // test.
    if (!(run >= kShortestRun)) return 0.0;
    // Negative when the profile falls towards the end: from (0, 2) to (50, 1) it is -1 / 50 =
    // -0.02.
    return (Data().profEnd.y - Data().profStart.y) / run;
}

CPoint2d CHeatMainSegment::GetStartCoord() const { return {}; }
CPoint2d CHeatMainSegment::GetEndCoord() const { return {}; }

const PiketType& CHeatMainSegment::GetStartPiket() const { return Data().startPiket; }
const PiketType& CHeatMainSegment::GetEndPiket() const { return Data().endPiket; }
void CHeatMainSegment::SetStartPiket(const PiketType& piket) { Data().startPiket = piket; }
void CHeatMainSegment::SetEndPiket(const PiketType& piket) { Data().endPiket = piket; }

bool CHeatMainSegment::GetSectionDir() const { return Data().sectionDir; }
void CHeatMainSegment::SetSectionDir(bool fromStart) { Data().sectionDir = fromStart; }
bool CHeatMainSegment::GetIsDrainage() const { return Data().isDrainage; }
void CHeatMainSegment::SetIsDrainage(bool drainage) { Data().isDrainage = drainage; }
HeatingMainType::Side CHeatMainSegment::GetDrainageSide() const { return Data().drainageSide; }
void CHeatMainSegment::SetDrainageSide(HeatingMainType::Side side) { Data().drainageSide = side; }
HeatingMainType::Side CHeatMainSegment::GetWallSide() const { return Data().wallSide; }
void CHeatMainSegment::SetWallSide(HeatingMainType::Side side) { Data().wallSide = side; }
const double& CHeatMainSegment::GetChanelHeight() const { return Data().chanelHeight; }
void CHeatMainSegment::SetChanelHeight(const double& height) { Data().chanelHeight = height; }

void CHeatMainSegment::AddProfIdent(const std::wstring& profile,
                                    const HeatingMainType::StartProfIdent& how) {
    // A second entry for the same profile replaces the first.
    Data().profIdentMap[profile] = how;
}

bool CHeatMainSegment::GetProdIdent(const std::wstring& profile,
                                    HeatingMainType::StartProfIdent& how) const {
    const auto found = Data().profIdentMap.find(profile);
    // An unknown profile leaves the out value untouched.
    if (found == Data().profIdentMap.end()) return false;
    how = found->second;
    return true;
}

const CHeatMainSegment::ProfIdentMap& CHeatMainSegment::GetProfIdentMap() const {
    return Data().profIdentMap;
}

CHeatMainSegment::ProfIdentMap& CHeatMainSegment::GetProfIdentMap4M() {
    return Data().profIdentMap;
}

}  // namespace wl
