/*
 * Turns the records of a plan model into the objects of the strip drawn along a profile. BuildAll
 * runs the steps in a fixed order; each one takes its records from the model, or the path lengths
 * from the profile info, converts stations to drawing points with At and hands the constructor
 * arguments to Create, which registers the object in a collection of the draft. The steps share no
 * results, only the public pointers and numbers of the builder. The caller must set these before
 * the first call, as the pointers are used without a null test, and what they point to must
 * outlive the build.
 */
#include "warmline/profile-objects/strip/PlanStripBuilder.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "profile/info/ProfInfo.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/profile-trace/strip/StripCollection.h"
#include "warmline/profile-trace/strip/StripOptions.h"
#include "warmline/session/WLDraft.h"

namespace wl::profile {

namespace {

// Stations nearer to each other than this count as one place. IsStraight applies the same figure
// to a fraction of a half turn, not to a length.
constexpr double kStationTolerance = 1e-6;

// The values reach the object's constructor in the order given and with exactly the types the
// caller passes. That is why the callers convert names to CString and enumerations to int
// themselves. The result is the collection's own answer.
template <class Collection, class... Values>
bool Create(Collection& collection, const Values&... values) {
    using Object = typename Collection::Pointer::element_type;
    return collection.CreateObject(std::make_shared<Object>(values...));
}

// In model order, stopping at the first record whose object is not created.
template <class Records, class Make>
bool ForEach(const Records& records, Make make) {
    // An empty list gives true, so a kind the model does not have never stops BuildAll. The
    // callback returns true both for an object created and for a record it skips on purpose.
    return std::all_of(records.begin(), records.end(), make);
}

double Start(const CHeatMainSegment& segment) { return segment.GetProfStart().x; }
double End(const CHeatMainSegment& segment) { return segment.GetProfEnd().x; }
bool IsVertical(const CHeatMainSegment& segment) {
    // The difference is signed, so the test relies on a segment running towards greater stations.
    // A segment from 12 to 12 is vertical, one from 12 to 12.5 is not.
    return End(segment) - Start(segment) < kStationTolerance;
}
bool IsChannel(int laying) { return laying == 1 || laying == 2; }
// Layings 3 to 5 never show drainage.
bool ShowsDrainage(int laying) { return laying < 3 || laying > 5; }

// The pavilion type is tested before the form, so a pavilion gets its own block even if its form
// is round. The rectangular block is the fallback for whatever neither test picks out.
CString ThermalUnitBlock(const CameraInfo& camera) {
    const wchar_t* option = L"ThermalUnitBlockNameRect";
    if (camera.GetType() == CameraType::kPavilion)
        option = L"ThermalUnitBlockNameRound";
    else if (camera.GetForma() == CameraType::kRound)
        option = L"ThermalUnitBlockNameCircle";
    return StripOption<CString>(L"thermal-unit-opt", option);
}

// A compensator laid up or down takes the stations of its two arms.
void AddCompensatorStations(const CompensatorInfo& compensator, std::vector<double>& stations) {
    const double station = compensator.GetProfPos().x;
    const int side = compensator.GetSide();
    // On the left or right side the compensator gives one stop, its own station. On any other side
    // it gives two, half the width to each side: station 30 with width 4 gives 28 and 32, and 30
    // itself is not added.
    if (side == CompensatorInfoType::kLeft || side == CompensatorInfoType::kRight) {
        stations.push_back(station);
        return;
    }
    stations.push_back(station - compensator.GetWidth() / 2.0);
    stations.push_back(station + compensator.GetWidth() / 2.0);
}

// Sorted, each station closer than the tolerance to the last one kept dropped.
std::vector<double> DimensionStops(const CPlanModel& model) {
    // Stations are gathered kind by kind, so they are out of order and repeated: neighbouring
    // segments both give their joint, and a support may stand on it too.
    std::vector<double> stations;
    for (const CHeatMainSegment& segment : model.GetSegments()) {
        stations.push_back(Start(segment));
        stations.push_back(End(segment));
    }
    for (const SLSupportInfo& support : model.GetSLSupports())
        stations.push_back(support.GetProfPos().x);
    for (const FixedSupportInfo& support : model.GetFixedSupports())
        stations.push_back(support.GetProfPos().x);
    for (const OverfallInfo& drop : model.GetOverfalls()) stations.push_back(drop.GetProfPos().x);
    for (const CompensatorInfo& compensator : model.GetCompensators())
        AddCompensatorStations(compensator, stations);
    // Sorting must come before the filter below, which compares a station only with the last stop
    // kept. Stations 10, 0, 25, 10 become 0, 10, 10, 25 and leave the stops 0, 10 and 25.
    std::sort(stations.begin(), stations.end());
    std::vector<double> stops;
    for (double station : stations)
        if (stops.empty() || std::fabs(station - stops.back()) >= kStationTolerance)
            stops.push_back(station);
    return stops;
}

// Takes radians and is true for any whole multiple of pi, zero and negative ones included. An
// angle of pi gives 1 and is straight; pi / 2 gives 0.5, which is half a unit from the nearest
// whole number, so it is a turn.
bool IsStraight(double angle) {
    const double turns = angle / std::numbers::pi;
    return std::fabs(turns - std::round(turns)) < kStationTolerance;
}

}  // namespace

// Normalising matters because At multiplies this vector by a length; the raw base-line vector
// would stretch the strip by its own length.
AcGeVector2d CPlanStripBuilder::Along() const { return direction->normal(); }

// With a scale of 0.5, station 12 lies 12 × 0.5 × 1000 = 6000 drawing units from the axis point. A
// negative station would fall on the other side of it.
AcGePoint2d CPlanStripBuilder::At(double station) const {
    return *axisPoint + Along() * (station * scale * 1000.0);
}

bool CPlanStripBuilder::BuildAll() const {
    // The chain short-circuits: after a failed step the later ones do not run, and objects created
    // up to then are not taken back here. With the dimension option off, the last step counts as
    // done.
    return BuildTraces() && BuildCharPoints() && BuildThermalUnits() && BuildSupports() &&
           BuildFixedSupports() && BuildPumpPlants() && BuildCompensators() && BuildCanals() &&
           BuildDrainages() && BuildIntersects() && BuildSources() && BuildCustomers() &&
           BuildConnections() && BuildTurns() &&
           (!OptionValue<bool>(kStripOptions, L"plan-line-draw-lineDim") || BuildDims());
}

// Each line starts at its own start station, so a pipe that starts past station 0 or has a
// gap keeps every later line in place.
bool CPlanStripBuilder::BuildTraces() const {
    auto& traces = draft->GetProfPLineTraceCollection();
    // A vertical segment has no length along the strip, so it gets a drop mark in another
    // collection instead of a line. The result of BuildOverfall is not passed on, so a drop mark
    // that is not created does not stop the traces.
    return ForEach(model->GetSegments(), [&](const CHeatMainSegment& segment) {
        if (IsVertical(segment)) {
            BuildOverfall(segment);
            return true;
        }
        return Create(traces, At(Start(segment)), At(End(segment)), *profile,
                      static_cast<int>(segment.GetLaying()));
    });
}

bool CPlanStripBuilder::BuildOverfall(const CHeatMainSegment& segment) const {
    // The method is public, so it tests the segment itself instead of relying on the check in
    // BuildTraces.
    if (std::fabs(End(segment) - Start(segment)) > kStationTolerance) return false;
    // Equal heights count as rising.
    const bool rises = segment.GetProfEnd().y >= segment.GetProfStart().y;
    return Create(draft->GetProfPLineOverfallCollection(), At(End(segment)), Along(), *profile,
                  rises);
}

bool CPlanStripBuilder::BuildCharPoints() const {
    auto& points = draft->GetProfPLineCPCollection();
    return ForEach(model->GetCharPoints(), [&](const CharPointInfo& point) {
        return Create(points, At(point.GetProfPos().x), Along(), *profile,
                      CString(point.GetBlockName()), CString(point.GetName()), sectionHeight);
    });
}

bool CPlanStripBuilder::BuildThermalUnits() const {
    auto& units = draft->GetProfPLineTermalUnitCollection();
    return ForEach(model->GetCameras(), [&](const CameraInfo& camera) {
        return Create(units, At(camera.GetProfPos().x), Along(), *profile, scale,
                      ThermalUnitBlock(camera), CString(camera.GetName()), camera.GetLength(),
                      camera.GetWidth(), camera.GetRadius(), sectionHeight);
    });
}

double CPlanStripBuilder::SupportTurn(const wchar_t* blockName, double station) const {
    // Only the block named in the options as the wall support is ever turned; other blocks keep
    // angle 0 whatever wall side their segment has.
    if (StripOption<CString>(L"slsupport-opt", L"SLSupportWallBlockName") != blockName) return 0.0;
    const auto& segments = model->GetSegments();
    // Both ends of a segment are included, so a support exactly on a joint belongs to both
    // neighbours, and one of them on side 0 is enough to turn it. With joints at 0, 10 and 20, a
    // support at 10 is checked against both segments.
    const bool onSideZero = std::any_of(segments.begin(), segments.end(), [&](const auto& segment) {
        return Start(segment) <= station && station <= End(segment) &&
               segment.GetWallSide() == HeatingMainType::kSide0;
    });
    return onSideZero ? std::numbers::pi : 0.0;
}

bool CPlanStripBuilder::BuildSupports() const {
    auto& supports = draft->GetProfPLineSLSupCollection();
    // The station is used twice: for the insertion point and to find the segment whose wall side
    // decides the turn.
    return ForEach(model->GetSLSupports(), [&](const SLSupportInfo& support) {
        const double station = support.GetProfPos().x;
        return Create(supports, At(station), Along(), *profile, CString(support.GetBlockName()),
                      SupportTurn(support.GetBlockName(), station));
    });
}

bool CPlanStripBuilder::BuildFixedSupports() const {
    auto& supports = draft->GetProfPLineFixSupCollection();
    return ForEach(model->GetFixedSupports(), [&](const FixedSupportInfo& support) {
        return Create(supports, At(support.GetProfPos().x), Along(), *profile,
                      CString(support.GetName()), sectionHeight);
    });
}

bool CPlanStripBuilder::BuildPumpPlants() const {
    auto& plants = draft->GetProfPLinePumpPlantCollection();
    return ForEach(model->GetPumpPlants(), [&](const PumpPlantInfo& plant) {
        return Create(plants, At(plant.GetProfPos().x), Along(), *profile);
    });
}

bool CPlanStripBuilder::BuildCompensators() const {
    auto& compensators = draft->GetProfPLineCompensatorCollection();
    return ForEach(model->GetCompensators(), [&](const CompensatorInfo& compensator) {
        return Create(compensators, At(compensator.GetProfPos().x), Along(), *profile,
                      CString(compensator.GetName()), scale, compensator.GetHeight(),
                      compensator.GetWidth(), static_cast<int>(compensator.GetSide()),
                      sectionHeight, static_cast<int>(compensator.GetType()));
    });
}

// Two lines a fifth of the section apart, the left one first.
bool CPlanStripBuilder::BuildCanals() const {
    auto& canals = draft->GetProfPLineCanalCollection();
    // The offset is a tenth of the section height to each side of the middle line. A height of 40
    // puts the lines at +4 and -4, 8 apart.
    const AcGeVector2d offset = Along().perpVector() * (sectionHeight * 0.5 * 0.2);
    return ForEach(model->GetSegments(), [&](const CHeatMainSegment& segment) {
        // Segments of other layings are skipped with true, since false would end the walk and fail
        // the step.
        if (!IsChannel(segment.GetLaying())) return true;
        const AcGePoint2d start = At(Start(segment));
        const AcGePoint2d end = At(End(segment));
        return Create(canals, start + offset, end + offset, *profile) &&
               Create(canals, start - offset, end - offset, *profile);
    });
}

bool CPlanStripBuilder::BuildDrainages() const {
    auto& drainages = draft->GetProfPLineDrainageCollection();
    // A fifth of the section height, twice the canal offset: for a height of 40 the drainage runs
    // 8 from the middle line, outside the canal line at 4.
    const AcGeVector2d left = Along().perpVector() * (sectionHeight * 0.5 * 0.4);
    return ForEach(model->GetSegments(), [&](const CHeatMainSegment& segment) {
        if (!segment.GetIsDrainage() || !ShowsDrainage(segment.GetLaying())) return true;
        // Side 0 puts the line on the left of the strip's direction, any other value on the right.
        const AcGeVector2d offset = segment.GetDrainageSide() != 0 ? -left : left;
        return Create(drainages, At(Start(segment)) + offset, At(End(segment)) + offset, *profile);
    });
}

bool CPlanStripBuilder::BuildIntersects() const {
    auto& intersects = draft->GetProfPLineIntersectCollection();
    return ForEach(model->GetIntersects(), [&](const IntersectInfo& intersect) {
        return Create(intersects, At(intersect.GetProfPos().x), Along(), *profile);
    });
}

bool CPlanStripBuilder::BuildSources() const {
    auto& sources = draft->GetProfPLineSourceCollection();
    return ForEach(model->GetSources(), [&](const AbonentInfo& source) {
        return Create(sources, At(source.GetProfPos().x), Along(), *profile);
    });
}

bool CPlanStripBuilder::BuildCustomers() const {
    auto& customers = draft->GetProfPLineCustomerCollection();
    return ForEach(model->GetAbonents(), [&](const AbonentInfo& customer) {
        return Create(customers, At(customer.GetProfPos().x), Along(), *profile);
    });
}

bool CPlanStripBuilder::BuildConnections() const {
    auto& connections = draft->GetProfPLineConnectionCollection();
    return ForEach(model->GetConnects(), [&](const ConnectInfo& connect) {
        return Create(connections, At(connect.GetProfPos().x), connect.GetAngle(), Along(),
                      *profile, static_cast<int>(connect.GetLaying()), sectionHeight);
    });
}

bool CPlanStripBuilder::BuildTurns() const {
    auto& turns = draft->GetProfPLineTurnCollection();
    // A model without segments has no turns, and profInfo is not touched in that case.
    if (model->GetSegments().empty()) return true;
    // The running sum lives outside the callback and is captured by reference, so it survives the
    // copying of the callback inside ForEach and std::all_of.
    double distance = 0.0;
    return ForEach(profInfo->GetPathPntDist(), [&](double length) {
        // The list is summed up as lengths between points: 5, 7 and 3 give the distances 5, 12 and
        // 15. The sum must grow before the test below, or a skipped point would shift the turns
        // after it.
        distance += length;
        double angle = 0.0;
        // A point without an angle, or where the path runs straight on, gets no mark and is not a
        // failure.
        if (!profInfo->GetAngleAtDist(distance, angle) || IsStraight(angle)) return true;
        return Create(turns, At(distance), angle, Along(), *profile, sectionHeight);
    });
}

bool CPlanStripBuilder::BuildDims() const {
    auto& dimensions = draft->GetProfPLineDimCollection();
    const std::vector<double> stops = DimensionStops(*model);
    // Each dimension joins a stop to the one before it, so stops 0, 10 and 25 give two dimensions,
    // 0 to 10 and 10 to 25. Starting at 1 also covers lists of no stop or one, which give none and
    // succeed.
    for (std::size_t i = 1; i < stops.size(); ++i)
        if (!Create(dimensions, At(stops[i - 1]), At(stops[i]), *profile, scale, sectionHeight))
            return false;
    return true;
}

}  // namespace wl::profile
