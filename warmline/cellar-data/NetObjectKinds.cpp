// The rows of the network kinds a cellar shows, and where each finds its record.

#include <algorithm>
#include <cmath>

#include "common/text/Tokens.h"
#include "warmline/cellar-data/NetObjectData.h"
#include "warmline/coords/CoordSystem.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-nodes/fixedsupport/FixedSupportHeight.h"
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

constexpr double kMillimetresPerMetre = 1000.0;

constexpr double kSameStation = 1e-6;
// Wider than any station a record answers at, so that rounding loses none.
constexpr double kNear = 2 * kSameStation;

// A kind whose profile collection has not landed holds no records.
template <class Collection>
auto RecordsOnProfile(const Collection& collection, CKestObject* profile) {
    // Left empty when the collection type has no GetProfileObjects; Find then returns null and the
    // kind answers no key.
    std::vector<typename Collection::Info> records;
    if constexpr (requires { collection.GetProfileObjects(profile, &records, nullptr); })
        collection.GetProfileObjects(profile, &records, nullptr);
    return records;
}

// TakeRecords files a record by this x and AtProfStation tests the same x, so the search window in
// Find cannot pass over a record that would answer.
template <class Record>
double ProfStation(const Record& record) {
    return record.GetProfPos().x;
}

// Strictly less, matching SortStations: a station closer than 1e-6 is merged there and still
// answers here, while one at 1e-6 or more is kept as a station of its own.
template <class Record>
bool AtProfStation(const Record& record, double station) {
    return std::abs(record.GetProfPos().x - station) < kSameStation;
}

// \P is the paragraph break of AutoCAD multiline text, so x and y come out on separate lines when
// the text is shown that way.
CString CoordinateText(const kest::geometry::CPoint2d& coord) {
    const auto [x, y] = plan::FormatCoordinates(AcGePoint2d(coord.x, coord.y));
    return x + L"\\P" + y;
}

// A row shared by the record types that have GetCoord, copied into each kind's table. The lambda
// captures nothing, which lets it convert to the row's plain function pointer.
template <class Record>
constexpr CellarValueRow<Record> kCoordX = {
    L"X", [](const Record& record, const CProfInfo&) { return record.GetCoord().x; }};
template <class Record>
constexpr CellarValueRow<Record> kCoordY = {
    L"Y", [](const Record& record, const CProfInfo&) { return record.GetCoord().y; }};
template <class Record>
constexpr CellarTextRow<Record> kName = {
    L"Маркировка",
    [](const Record& record, bool) -> std::optional<CString> { return CString(record.GetName()); }};
// The plan coordinate, not the place on the profile.
template <class Record>
constexpr CellarTextRow<Record> kCoordinate = {
    L"Координата", [](const Record& record, bool) -> std::optional<CString> {
        return CoordinateText(record.GetCoord());
    }};

// Width and length in millimetres, shown in metres; a round well shows its diameter.
double WellSize(double size, double radius) {
    // Dividing by 500 doubles the radius and turns millimetres into metres in one step. The larger
    // figure wins: size 0 with radius 750 gives max(0, 1.5) = 1.5, and size 2000 with radius 0
    // gives 2.0.
    return std::max(size / kMillimetresPerMetre, radius / 500.0);
}

// The profile position is the top of the well and the depth is measured down from it in the unit
// of the mark: top 101.5 and depth 3 give a bottom of 98.5.
const CellarValueRow<CameraInfo> kWellValues[] = {
    {L"Отметка_низа",
     [](const CameraInfo& r, const CProfInfo&) { return r.GetProfPos().y - r.GetDepth(); }},
    {L"Отметка_верха", [](const CameraInfo& r, const CProfInfo&) { return r.GetProfPos().y; }},
    {L"Ширина",
     [](const CameraInfo& r, const CProfInfo&) { return WellSize(r.GetWidth(), r.GetRadius()); }},
    {L"Длина",
     [](const CameraInfo& r, const CProfInfo&) { return WellSize(r.GetLength(), r.GetRadius()); }},
    kCoordX<CameraInfo>,
    kCoordY<CameraInfo>,
};
// GetPointValues searches only the values table and GetPointTexts only the texts table, so a key
// asked through the other call gives false.
const CellarTextRow<CameraInfo> kWellTexts[] = {kName<CameraInfo>, kCoordinate<CameraInfo>};

// The diameter is in millimetres; its half is in metres over 2000.
const CellarValueRow<IntersectInfo> kIntersectValues[] = {
    {L"Отметка_низа", [](const IntersectInfo& r,
                         const CProfInfo&) { return r.GetProfPos().y - r.GetDiameter() / 2000.0; }},
    {L"Отметка_верха",
     [](const IntersectInfo& r, const CProfInfo&) {
         // With the centre at 98.0 and a diameter of 200 the half is 0.1, so the top is 98.1 and
         // the bottom 97.9. The Диаметр row passes the diameter on in millimetres.
         return r.GetProfPos().y + r.GetDiameter() / 2000.0;
     }},
    {L"Отметка_центра", [](const IntersectInfo& r, const CProfInfo&) { return r.GetProfPos().y; }},
    {L"Диаметр", [](const IntersectInfo& r, const CProfInfo&) { return r.GetDiameter(); }},
    kCoordX<IntersectInfo>,
    kCoordY<IntersectInfo>,
    {L"Допустимое_расстояние",
     [](const IntersectInfo& r, const CProfInfo&) { return r.GetMinDistanceInLight(); }},
};
const CellarTextRow<IntersectInfo> kIntersectTexts[] = {
    kName<IntersectInfo>,
    kCoordinate<IntersectInfo>,
    {L"Тип",
     [](const IntersectInfo& r, bool) -> std::optional<CString> {
         return CString(r.GetIntersectType());
     }},
};

const CellarValueRow<CharPointInfo> kCharPntValues[] = {kCoordX<CharPointInfo>,
                                                        kCoordY<CharPointInfo>};
// Ордината is delivered as ready text, so it belongs here and GetPointValues gives false for it.
const CellarTextRow<CharPointInfo> kCharPntTexts[] = {
    kName<CharPointInfo>,
    kCoordinate<CharPointInfo>,
    {L"Ордината",
     [](const CharPointInfo& r, bool) -> std::optional<CString> {
         return CString(r.GetOrdinateText());
     }},
};

// A connection's values come from its plan position, its text from its coordinate.
const CellarValueRow<ConnectInfo> kConnectValues[] = {
    {L"X", [](const ConnectInfo& r, const CProfInfo&) { return r.GetPos().x; }},
    {L"Y", [](const ConnectInfo& r, const CProfInfo&) { return r.GetPos().y; }},
};
const CellarTextRow<ConnectInfo> kConnectTexts[] = {kName<ConnectInfo>, kCoordinate<ConnectInfo>};

// The height is a vertical distance of the drawing.
const CellarValueRow<SLSupportInfo> kSupportValues[] = {
    kCoordX<SLSupportInfo>,
    kCoordY<SLSupportInfo>,
    {L"Отметка_верха",
     [](const SLSupportInfo& r, const CProfInfo& geometry) {
         // The one row in these tables that reads the geometry: the height has to become metres
         // before it can be added to a mark.
         return r.GetProfPos().y + geometry.GetVertDistanceMeter(r.GetHeight());
     }},
    {L"Высота", [](const SLSupportInfo& r, const CProfInfo&) { return r.GetHeight(); }},
};
const CellarTextRow<SLSupportInfo> kSupportTexts[] = {kName<SLSupportInfo>,
                                                      kCoordinate<SLSupportInfo>};

// In metres: the catalogue height of the mark in the third field of the first device entry;
// without devices the default height.
double FixedSupportHeight(const FixedSupportInfo& record) {
    const FixedSupportInfo::SupportMap& devices = record.GetSupportMap();
    // The option is returned as it is, so it must already be in metres, unlike the catalogue
    // height below, where 900 becomes 0.9.
    if (devices.empty()) return OptionValue<double>(L"fixed-support-opt", L"def-fixed-height");
    // The entry is a list separated by semicolons; from "a;b;c" the mark is "c", at index 2.
    const std::vector<CString> fields =
        cmnCommonFuncs::TokenString(CString(devices.begin()->second.c_str()), L";");
    // Guards the index below. An entry with fewer than three fields counts as a support of zero
    // height.
    if (fields.size() < 3) return 0.0;
    return plan::GetFixedSupportHeight(fields[2]) / kMillimetresPerMetre;
}

// FixedSupportHeight runs again at each request, so a changed default height shows at once,
// although the records themselves are held.
const CellarValueRow<FixedSupportInfo> kFixedSupportValues[] = {
    kCoordX<FixedSupportInfo>,
    kCoordY<FixedSupportInfo>,
    {L"Высота", [](const FixedSupportInfo& r, const CProfInfo&) { return FixedSupportHeight(r); }},
    {L"Отметка_верха", [](const FixedSupportInfo& r,
                          const CProfInfo&) { return r.GetProfPos().y - FixedSupportHeight(r); }},
};
const CellarTextRow<FixedSupportInfo> kFixedSupportTexts[] = {kName<FixedSupportInfo>,
                                                              kCoordinate<FixedSupportInfo>};

// The outreach is the record's height and the length is its width, both passed on without scaling.
const CellarValueRow<CompensatorInfo> kJackValues[] = {
    kCoordX<CompensatorInfo>,
    kCoordY<CompensatorInfo>,
    {L"Вылет_спинки", [](const CompensatorInfo& r, const CProfInfo&) { return r.GetHeight(); }},
    {L"Длина_спинки", [](const CompensatorInfo& r, const CProfInfo&) { return r.GetWidth(); }},
};
const CellarTextRow<CompensatorInfo> kJackTexts[] = {kName<CompensatorInfo>,
                                                     kCoordinate<CompensatorInfo>};

// Consumers and sources are found alike; only a record of the object's own kind gives names.
std::optional<CString> AbonentName(const AbonentInfo& record, bool sourceFlag) {
    // No text makes GetPointTexts return false, so an object made for consumers stays silent about
    // the name of a source, and the other way round.
    if (record.IsSource() != sourceFlag) return std::nullopt;
    return CString(record.GetName());
}

const CellarValueRow<AbonentInfo> kAbonentValues[] = {kCoordX<AbonentInfo>, kCoordY<AbonentInfo>};
// Both name keys give the same name. The coordinate row ignores the flag, as do the X and Y
// values.
const CellarTextRow<AbonentInfo> kAbonentTexts[] = {
    {L"Маркировка", AbonentName},
    {L"Позиция по генплану", AbonentName},
    kCoordinate<AbonentInfo>,
};

const CellarValueRow<PumpPlantInfo> kPumpStValues[] = {kCoordX<PumpPlantInfo>,
                                                       kCoordY<PumpPlantInfo>};
const CellarTextRow<PumpPlantInfo> kPumpStTexts[] = {
    {L"Наименование",
     [](const PumpPlantInfo& r, bool) -> std::optional<CString> { return CString(r.GetName()); }},
    kCoordinate<PumpPlantInfo>,
};

// a is the mark at the trace's start, b at its end.
double DropStart(const CHeatMainSegment& s) { return s.GetProfStart().y; }
double DropEnd(const CHeatMainSegment& s) { return s.GetProfEnd().y; }

// A drop may run either way, so low and high are chosen by comparison, not by which end comes
// first. A start at 102.0 and an end at 100.5 give bottom 100.5, top 102.0 and height 1.5.
const CellarValueRow<CHeatMainSegment> kOverfallValues[] = {
    {L"Отметка_низа", [](const CHeatMainSegment& s,
                         const CProfInfo&) { return std::min(DropStart(s), DropEnd(s)); }},
    {L"Отметка_верха", [](const CHeatMainSegment& s,
                          const CProfInfo&) { return std::max(DropStart(s), DropEnd(s)); }},
    {L"Высота", [](const CHeatMainSegment& s,
                   const CProfInfo&) { return std::abs(DropStart(s) - DropEnd(s)); }},
    {L"X", [](const CHeatMainSegment& s, const CProfInfo&) { return s.GetStart().x; }},
    {L"Y", [](const CHeatMainSegment& s, const CProfInfo&) { return s.GetStart().y; }},
};
const CellarTextRow<CHeatMainSegment> kOverfallTexts[] = {
    {L"Координата",
     [](const CHeatMainSegment& s, bool) -> std::optional<CString> {
         // The start stands for the whole drop in plan, as it does in the X and Y rows.
         return CoordinateText(s.GetStart());
     }},
    {L"Направление",
     [](const CHeatMainSegment& s, bool) -> std::optional<CString> {
         // Read from start to end: 102.0 to 100.5 is вниз. Equal marks count as вверх.
         return CString(DropStart(s) <= DropEnd(s) ? L"вверх" : L"вниз");
     }},
};

// The profile's vertical traces in station order; one answers from its start to its end.
std::vector<CHeatMainSegment> Drops(CWLDraft& draft, CKestObject* profile) {
    std::vector<CHeatMainSegment> drops;
    draft.GetProfTraceCollection().GetProfileTraces(profile, &drops, nullptr, true);
    return drops;
}

}  // namespace

// The initialisers follow the field order of NetObjectKind: records, station, match, values,
// texts. The extern declarations in the header give these constants external linkage; without them
// a const at namespace scope would belong to this file alone and could not name the same class
// elsewhere.
const NetObjectKind<CameraInfo> kWellCellarKind = {
    [](CWLDraft& d, CKestObject* p) { return RecordsOnProfile(d.GetProfCameraCollection(), p); },
    ProfStation<CameraInfo>, AtProfStation<CameraInfo>, kWellValues, kWellTexts};
const NetObjectKind<IntersectInfo> kIntersectCellarKind = {
    [](CWLDraft& d, CKestObject* p) { return RecordsOnProfile(d.GetProfIntersectCollection(), p); },
    ProfStation<IntersectInfo>, AtProfStation<IntersectInfo>, kIntersectValues, kIntersectTexts};
const NetObjectKind<CharPointInfo> kCharPntCellarKind = {
    [](CWLDraft& d, CKestObject* p) { return RecordsOnProfile(d.GetProfCharPntCollection(), p); },
    ProfStation<CharPointInfo>, AtProfStation<CharPointInfo>, kCharPntValues, kCharPntTexts};
const NetObjectKind<ConnectInfo> kConnectCellarKind = {
    [](CWLDraft& d, CKestObject* p) { return RecordsOnProfile(d.GetProfConnectCollection(), p); },
    ProfStation<ConnectInfo>, AtProfStation<ConnectInfo>, kConnectValues, kConnectTexts};
const NetObjectKind<SLSupportInfo> kSupportCellarKind = {
    [](CWLDraft& d, CKestObject* p) { return RecordsOnProfile(d.GetProfSupportCollection(), p); },
    ProfStation<SLSupportInfo>, AtProfStation<SLSupportInfo>, kSupportValues, kSupportTexts};
const NetObjectKind<FixedSupportInfo> kFixedSupportCellarKind = {
    [](CWLDraft& d, CKestObject* p) {
        return RecordsOnProfile(d.GetProfFixedSupportCollection(), p);
    },
    ProfStation<FixedSupportInfo>, AtProfStation<FixedSupportInfo>, kFixedSupportValues,
    kFixedSupportTexts};
const NetObjectKind<CompensatorInfo> kJackCellarKind = {
    [](CWLDraft& d, CKestObject* p) {
        return RecordsOnProfile(d.GetProfCompensatorCollection(), p);
    },
    ProfStation<CompensatorInfo>, AtProfStation<CompensatorInfo>, kJackValues, kJackTexts};
// Serves sources and consumers alike; the flag given to the CAbonentData constructor tells them
// apart.
const NetObjectKind<AbonentInfo> kAbonentCellarKind = {
    [](CWLDraft& d, CKestObject* p) { return RecordsOnProfile(d.GetProfAbonentCollection(), p); },
    ProfStation<AbonentInfo>, AtProfStation<AbonentInfo>, kAbonentValues, kAbonentTexts};
const NetObjectKind<PumpPlantInfo> kPumpStCellarKind = {
    [](CWLDraft& d, CKestObject* p) { return RecordsOnProfile(d.GetProfPumpPlantCollection(), p); },
    ProfStation<PumpPlantInfo>, AtProfStation<PumpPlantInfo>, kPumpStValues, kPumpStTexts};
const NetObjectKind<CHeatMainSegment> kOverfallCellarKind = {
    Drops, [](const CHeatMainSegment& drop) { return drop.GetProfStart().x; },
    [](const CHeatMainSegment& drop, double station) {
        // Both bounds are inclusive, so a drop whose ends share one x answers at exactly that
        // station.
        return drop.GetProfStart().x <= station && station <= drop.GetProfEnd().x;
    },
    kOverfallValues, kOverfallTexts};

// Rebuilds the records and their index together, because m_byStation holds positions in m_records
// and would point at the wrong records if only one of them changed.
template <const auto& Kind>
void CNetObjectData<Kind>::TakeRecords(CWLDraft& draft) {
    // Set even if no records turn up, so that an empty profile is not read again at every station.
    m_takenFrom = &draft;
    m_records = Kind.records(draft, Profile());
    // The records are replaced by assignment, but the index is appended to and has to be emptied
    // first.
    m_byStation.clear();
    // A record standing at no finite station answers at none.
    for (std::size_t i = 0; i < m_records.size(); ++i)
        if (const double at = Kind.station(m_records[i]); std::isfinite(at))
            m_byStation.emplace_back(at, i);
    // Pairs order by station and then by position, which the binary search in Find relies on.
    std::sort(m_byStation.begin(), m_byStation.end());
}

// Both point queries come through here before any key is looked up. The record is set only on
// success and points into m_records, so it holds until the records are taken again.
template <const auto& Kind>
const CProfInfo* CNetObjectData<Kind>::Find(const Record*& record, double station) {
    CWLDraft* draft = plan::CurrentDraft();
    // The view is fetched at each call, so the geometry returned is the frame's current one even
    // while the records are reused.
    CProfView* view = profile::FrameView(Profile());
    if (draft == nullptr || view == nullptr) return nullptr;
    // The draft is compared by address. While it stays the same the held records are reused, and
    // objects added to the profile later are not seen by this data object.
    if (draft != m_takenFrom) TakeRecords(*draft);
    // Of the records standing near the station, the first in collection order that answers.
    std::size_t first = m_records.size();
    // Position 0 is the smallest second member, so the search lands on the first entry at or after
    // station - kNear. For station 10 the loop walks the entries from 10 - 2e-6 to 10 + 2e-6 and
    // leaves the exact decision to Kind.at. It cannot stop at the first hit, since a later entry
    // may come earlier in the collection.
    for (auto near = std::lower_bound(m_byStation.begin(), m_byStation.end(),
                                      std::pair(station - kNear, std::size_t{0}));
         near != m_byStation.end() && near->first <= station + kNear; ++near)
        if (near->second < first && Kind.at(m_records[near->second], station)) first = near->second;
    // The size doubles as the mark for nothing found, which covers an empty collection too.
    if (first == m_records.size()) return nullptr;
    record = &m_records[first];
    return &view->GetProfInfo();
}

// TakeRecords and Find are defined in this file only, while the header declares these instances
// extern. A new kind therefore needs a line here as well as there, or its users will not link.
template class CNetObjectData<kWellCellarKind>;
template class CNetObjectData<kIntersectCellarKind>;
template class CNetObjectData<kCharPntCellarKind>;
template class CNetObjectData<kConnectCellarKind>;
template class CNetObjectData<kSupportCellarKind>;
template class CNetObjectData<kFixedSupportCellarKind>;
template class CNetObjectData<kJackCellarKind>;
template class CNetObjectData<kAbonentCellarKind>;
template class CNetObjectData<kPumpStCellarKind>;
template class CNetObjectData<kOverfallCellarKind>;

}  // namespace wl
