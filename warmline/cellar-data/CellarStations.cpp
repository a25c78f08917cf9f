/*
 * Gathers the positions along a profile at which cells can stand, with one collector per object
 * type and one signature for them all. The network kinds go through KindStations, which takes the
 * current draft, picks one of its collections and lets RecordStations append the x of each
 * record's profile position. Consumers and sources share a collection and are split by a flag,
 * while traces give their ends. Collectors append to whatever the vector already holds and may
 * repeat a station. SortStations is the separate last step that orders and thins the result.
 */
#include "warmline/cellar-data/CellarStations.h"

#include <algorithm>
#include <cmath>

#include "common/text/NumberText.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/profile-objects/ProfileCollections.h"
#include "warmline/profile-objects/charpoint/ProfCharPntCollection.h"
#include "warmline/profile-objects/compensator/ProfCompensatorCollection.h"
#include "warmline/profile-objects/connect/ProfConnectCollection.h"
#include "warmline/profile-objects/house/ProfAbonentCollection.h"
#include "warmline/profile-objects/intersect/ProfIntersectCollection.h"
#include "warmline/profile-objects/pump/ProfPumpPlantCollection.h"
#include "warmline/profile-objects/support/ProfFixedSupportCollection.h"
#include "warmline/profile-objects/support/ProfSupportCollection.h"
#include "warmline/profile-objects/well/ProfCameraCollection.h"
#include "warmline/profile-trace/TraceCollection.h"
#include "warmline/session/WLDraft.h"

namespace wl {

namespace {

// NetObjectKinds.cpp matches a record to a station with the same 1e-6. The two must change
// together, so that a station merged into its neighbour here still finds its record there.
constexpr double kSameStation = 1e-6;

// The stations of the records of a kind on the profile; none without a session or while
// the kind has no profile collection.
template <class Collection>
void RecordStations(const Collection& collection, profile::CProfObject* frame,
                    std::vector<double>& stations) {
    // Settled at compile time: for a collection type without GetProfileObjects the whole branch is
    // discarded, so such a type needs no Info either and appends nothing.
    if constexpr (requires { collection.GetProfileObjects(frame, nullptr, nullptr); }) {
        std::vector<typename Collection::Info> records;
        collection.GetProfileObjects(frame, &records, nullptr);
        for (const auto& record : records) stations.push_back(record.GetProfPos().x);
    }
}

// collectionOf maps the draft to one of its collections. The lambdas below spell out auto& because
// a plain auto return would copy the collection.
template <class Of>
void KindStations(profile::CProfObject* frame, std::vector<double>& stations, Of collectionOf) {
    if (CWLDraft* draft = plan::CurrentDraft())
        RecordStations(collectionOf(*draft), frame, stations);
}

// Both sorts of abonent sit in one collection. The flag picks one side, so the source and consumer
// collectors together cover each record exactly once.
void AbonentStations(profile::CProfObject* frame, std::vector<double>& stations, bool sources) {
    CWLDraft* draft = plan::CurrentDraft();
    if (draft == nullptr) return;
    std::vector<AbonentInfo> records;
    draft->GetProfAbonentCollection().GetProfileObjects(frame, &records, nullptr);
    for (const AbonentInfo& record : records)
        if (record.IsSource() == sources) stations.push_back(record.GetProfPos().x);
}

// Traces that meet give their joint twice: 0 to 40 and 40 to 100 append 0, 40, 40, 100, and
// SortStations drops the repeat. A vertical trace gives its start alone, since its end would only
// add a near duplicate.
void TraceEnds(profile::CProfObject* frame, std::vector<double>& stations, bool verticalOnly) {
    CWLDraft* draft = plan::CurrentDraft();
    if (draft == nullptr) return;
    for (const auto& trace :
         draft->GetProfTraceCollection().GetProfileTraceList(frame, verticalOnly)) {
        stations.push_back(trace->GetSegment()->GetProfStart().x);
        if (!verticalOnly) stations.push_back(trace->GetSegment()->GetProfEnd().x);
    }
}

// Each picket distance added to a running station from minus the first picket's offset, up
// to the profile's length.
bool AppendWholePickets(const CProfInfo& geometry, std::vector<double>& stations) {
    int number = 0;
    double offset = 0.0;
    std::vector<CString> distances;
    // Fails before anything is appended, so the caller's vector is unchanged on false.
    if (!geometry.GetPicketData(number, offset, distances)) return false;
    const double length = geometry.GetProfLength();
    // With offset 30, distances of 100 each and a length of 250, the sum runs from -30 to 70, 170
    // and 270; the first two are kept and the third ends the loop.
    double station = -offset;
    for (const CString& distance : distances) {
        station += cmnCommonFuncs::string2double(distance);
        // A picket exactly at the length is still kept. ProfileStations then appends the same
        // station again, which SortStations merges.
        if (station > length) break;
        stations.push_back(station);
    }
    return true;
}

}  // namespace

// The one collector that reads the key; the others leave the parameter unnamed and have it only to
// fit StationCollector.
void ProfileStations(profile::CProfObject* frame, const CString& key,
                     std::vector<double>& stations) {
    const CProfView* view = profile::FrameView(frame);
    if (view == nullptr) return;
    stations.push_back(0.0);
    // For any other key the short circuit skips the pickets and the length still follows.
    if (key == L"Целые пикеты" && !AppendWholePickets(view->GetProfInfo(), stations)) return;
    stations.push_back(view->GetProfInfo().GetProfLength());
}

void TraceStations(profile::CProfObject* frame, const CString&, std::vector<double>& stations) {
    TraceEnds(frame, stations, false);
}
// Takes the same x that kOverfallCellarKind files its drops by.
void DropStations(profile::CProfObject* frame, const CString&, std::vector<double>& stations) {
    TraceEnds(frame, stations, true);
}
void SourceStations(profile::CProfObject* frame, const CString&, std::vector<double>& stations) {
    AbonentStations(frame, stations, true);
}
void ConsumerStations(profile::CProfObject* frame, const CString&, std::vector<double>& stations) {
    AbonentStations(frame, stations, false);
}
void WellStations(profile::CProfObject* frame, const CString&, std::vector<double>& stations) {
    KindStations(
        frame, stations, [](CWLDraft & d) -> auto& { return d.GetProfCameraCollection(); });
}
void IntersectStations(profile::CProfObject* frame, const CString&, std::vector<double>& stations) {
    KindStations(
        frame, stations, [](CWLDraft & d) -> auto& { return d.GetProfIntersectCollection(); });
}
void CharPntStations(profile::CProfObject* frame, const CString&, std::vector<double>& stations) {
    KindStations(
        frame, stations, [](CWLDraft & d) -> auto& { return d.GetProfCharPntCollection(); });
}
void ConnectStations(profile::CProfObject* frame, const CString&, std::vector<double>& stations) {
    KindStations(
        frame, stations, [](CWLDraft & d) -> auto& { return d.GetProfConnectCollection(); });
}
void SupportStations(profile::CProfObject* frame, const CString&, std::vector<double>& stations) {
    KindStations(
        frame, stations, [](CWLDraft & d) -> auto& { return d.GetProfSupportCollection(); });
}
void FixedSupportStations(profile::CProfObject* frame, const CString&,
                          std::vector<double>& stations) {
    KindStations(
        frame, stations, [](CWLDraft & d) -> auto& { return d.GetProfFixedSupportCollection(); });
}
// Reads the compensator collection, as kJackCellarKind does, so the stations and the values come
// from the same records.
void JackStations(profile::CProfObject* frame, const CString&, std::vector<double>& stations) {
    KindStations(
        frame, stations, [](CWLDraft & d) -> auto& { return d.GetProfCompensatorCollection(); });
}
void PumpStStations(profile::CProfObject* frame, const CString&, std::vector<double>& stations) {
    KindStations(
        frame, stations, [](CWLDraft & d) -> auto& { return d.GetProfPumpPlantCollection(); });
}

// Each station is compared with the last one kept, not with its direct neighbour, so a chain of
// close stations cannot shrink to one: 0, 0.6e-6 and 1.2e-6 give 0 and 1.2e-6.
void SortStations(std::vector<double>& stations) {
    std::sort(stations.begin(), stations.end());
    std::vector<double> kept;
    for (double station : stations)
        if (kept.empty() || std::abs(station - kept.back()) >= kSameStation)
            kept.push_back(station);
    stations = std::move(kept);
}

}  // namespace wl
