/*
 * Holds the state of one pipe piece on a profile and carries its segment's attributes to and from
 * a map of named values. Data2Map writes the attributes and Map2Data reads them back under the
 * same keys, so the two must change together. The profile ends are not among those values, nor are
 * the profile pointer and the ids of the entities drawn with the piece, which are kept in Data.
 * The property rows and the polygon test work straight from the segment's profile ends.
 */
#include "warmline/profile-trace/ProfTrace.h"

#include "core/params/CoreMapAccess.h"
#include "options/records/PolyOptItem.h"
#include "plinth/geometry2d/Polyline2d.h"
#include "plinth/styles/BoundaryTests.h"
#include "plinth/view/PolylineQueries.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/pattern/PropertyRows.h"
#include "warmline/plan-traces/trace/TraceSegmentObject.h"
#include "warmline/profile-trace/TraceKeys.h"

namespace wl::profile {

// Built on the first call and shared by all traces; the static calls for code and tree caption
// rely on it without needing an object.
const ProfKind& CProfTrace::Kind() {
    // The hint describes the trace itself.
    static const ProfKind kind{
        kinds::kProfTrace, kXDataAndGraphics, 2000, "CProfTraceCollection", L"", L"Сегмент трассы"};
    return kind;
}

// The filler keeps a reference to its trace, so a Data belongs to the one trace it was built for
// and must not be handed to another.
struct CProfTrace::Data {
    explicit Data(CProfTrace& trace, const CHeatMainSegment& segment = {})
        : segment(segment), propFiller(trace) {}

    CKestObject* profile = nullptr;
    CHeatMainSegment segment;
    CProfTracePropFiller propFiller;
    bool graphicsUpdated = false;
    AcDbObjectId ordinate;
    AcDbObjectId leftDepth;
    AcDbObjectId rightDepth;
    AcDbObjectId upLine;
    AcDbObjectId downLine;
    // Starts with no room reserved; 8 is the array's growth step.
    AcDbObjectIdArray depthNotes{0, 8};
};

// Length runs along the pipe, distance along the horizontal axis: ends at (100, 50) and (103, 54)
// give 5 and 3. The distance keeps its sign and is negative when the end lies left of the start.
void CProfTracePropFiller::FillProperties(CMFCPropertyGridCtrl* grid) {
    const CHeatMainSegment& segment = *m_trace.GetSegment();
    const kest::geometry::CPoint2d& start = segment.GetProfStart();
    const kest::geometry::CPoint2d& end = segment.GetProfEnd();
    // Every row is for reading: an edited end would reach neither the trace nor its polyline.
    plan::CPropertyRows(grid)
        .Group(L"Общие")
        .Text(L"Тип прокладки", segment.GetLayingStr(), L"")
        .Boolean(L"Дренаж", segment.GetIsDrainage(), L"")
        .Group(L"Геометрия")
        .Point(L"Начало", AcGePoint2d(start.x, start.y), L"")
        .Point(L"Конец", AcGePoint2d(end.x, end.y), L"")
        .Real(L"Длина", start.distanceTo(end), 2, L"")
        .Real(L"Расстояние", end.x - start.x, 2, L"")
        .Real(L"Уклон", segment.GetIncline(), 2, L"");
}

AcDbObjectId CProfTracePropFiller::GetObjectId() { return m_trace.getObjectId(); }

const CString& CProfTraceTreeItemFiller::GetTypeName() {
    static const CString name(CProfTrace::Kind().treeType);
    return name;
}

CProfTrace::CProfTrace() : m_data(std::make_unique<Data>(*this)) {}

CProfTrace::CProfTrace(const AcDbObjectId& id)
    : CKestObject(id), m_data(std::make_unique<Data>(*this)) {}

CProfTrace::CProfTrace(const CHeatMainSegment& segment, bool graphicsUpdated)
    : m_data(std::make_unique<Data>(*this, segment)) {
    m_data->graphicsUpdated = graphicsUpdated;
}

// Only the segment goes into a fresh Data, whose filler refers to this copy; taking over the
// other's whole Data would leave the filler showing the source trace.
CProfTrace::CProfTrace(const CProfTrace& other)
    : CKestObject(other.getObjectId()),
      CObjPropBinder(other),
      m_data(std::make_unique<Data>(*this, other.m_data->segment)) {
    CopyProp(other);
}

CProfTrace& CProfTrace::operator=(const CProfTrace& other) {
    if (this == &other) return *this;
    // Data itself stays in place, so pointers already handed out by GetSegment remain valid and
    // show the new values.
    m_data->segment = other.m_data->segment;
    CopyProp(other);
    return *this;
}

// Defined here, where Data is a complete type, because the unique_ptr can't delete it from the
// header.
CProfTrace::~CProfTrace() = default;

const CString& CProfTrace::GetXDataMark() const {
    static const CString mark(L"KEST_WL");
    return mark;
}

void CProfTrace::Data2Map(CoreMap& map, DataType part) const {
    map.clear();
    if ((part & eGrafix) != 0) SetDataToCoreMap(map, trace_keys::kGraphics, 0);
    // The segment's values are written only when extended data is the sole part asked for, while
    // the graphics entry above needs just its bit set in the part.
    if (part != eXData) return;
    const CHeatMainSegment& segment = m_data->segment;
    SetDataToCoreMap(map, trace_keys::kLaying, static_cast<int>(segment.GetLaying()));
    SetDataToCoreMap(map, trace_keys::kSection, segment.GetSectionNumber());
    SetDataToCoreMap(map, trace_keys::kSectionDir, segment.GetSectionDir());
    SetDataToCoreMap(map, trace_keys::kDrainage, segment.GetIsDrainage());
    SetDataToCoreMap(map, trace_keys::kDrainageSide, static_cast<int>(segment.GetDrainageSide()));
    SetDataToCoreMap(map, trace_keys::kWallSide, static_cast<int>(segment.GetWallSide()));
    SetDataToCoreMap(map, trace_keys::kChannelHeight, segment.GetChanelHeight());
    // The map of marks is flattened to one text so that it fits a single entry; Map2Data parses it
    // back.
    SetDataToCoreMap(map, trace_keys::kProfileMarks,
                     plan::ProfIdentMapToText(segment.GetProfIdentMap()));
    // A constant text, the same for every trace; Map2Data doesn't read it.
    SetDataToCoreMap(map, trace_keys::kMark, trace_keys::kMarkText);
}

bool CProfTrace::Map2Data(const CoreMap& map, DataType part) {
    // Without extended data in the part there is nothing to read, which counts as success.
    if ((part & eXData) == 0) return true;
    CHeatMainSegment& segment = m_data->segment;
    // Each value is kept as soon as it is read; the drawings of older versions lack the
    // direction and the channel height.
    int laying = 0;
    // The first missing required entry ends the read, and what came before it stays set: a map
    // with laying but no section returns false with the laying already changed.
    if (!GetDataFromCoreMap(map, trace_keys::kLaying, laying)) return false;
    segment.SetLaying(laying);
    CString section;
    if (!GetDataFromCoreMap(map, trace_keys::kSection, section)) return false;
    segment.SetSectionNumber(section.GetString());
    bool fromStart = true;
    // The result is left unchecked on purpose of the rule above: a map without this entry still
    // reads as a whole. The channel height is treated the same way.
    GetDataFromCoreMap(map, trace_keys::kSectionDir, fromStart);
    segment.SetSectionDir(fromStart);
    bool drainage = false;
    if (!GetDataFromCoreMap(map, trace_keys::kDrainage, drainage)) return false;
    segment.SetIsDrainage(drainage);
    int side = 0;
    if (!GetDataFromCoreMap(map, trace_keys::kDrainageSide, side)) return false;
    segment.SetDrainageSide(static_cast<HeatingMainType::Side>(side));
    // The variable still holds the drainage side here; the check keeps that value from passing
    // into the wall side when the entry is missing.
    if (!GetDataFromCoreMap(map, trace_keys::kWallSide, side)) return false;
    segment.SetWallSide(static_cast<HeatingMainType::Side>(side));
    double channel = 0;
    GetDataFromCoreMap(map, trace_keys::kChannelHeight, channel);
    segment.SetChanelHeight(channel);
    CString marks;
    // The text is parsed only if the entry was found, and a text that fails to parse fails the
    // whole read.
    return GetDataFromCoreMap(map, trace_keys::kProfileMarks, marks) &&
           plan::TextToProfIdentMap(marks, segment.GetProfIdentMap4M());
}

const CEntOptItem& CProfTrace::GetDefOptions() const {
    return OptionValue<CPolyOptItem>(L"prof-trace-opt", L"net-line-opt");
}

// Points into Data, so it is valid only as long as the trace lives.
IPropFiller* CProfTrace::GetPropFiller() { return &m_data->propFiller; }

ITreeFiller* CProfTrace::GetTreeFiller() {
    static CProfTraceTreeItemFiller filler;
    return &filler;
}

// Ends at (0, 0) and (10, 4) test the point (5, 2) alone, so a piece that crosses the polygon but
// has its middle outside doesn't count.
bool CProfTrace::IsObjectOnLine(const geometry::polyline2d& line) const {
    const kest::geometry::CPoint2d& start = m_data->segment.GetProfStart();
    const kest::geometry::CPoint2d& end = m_data->segment.GetProfEnd();
    AcGePoint2dArray polygon;
    line.getPoints(polygon);
    return cmnAcadDB::IsPointInPolygon(
        cmnAcadDB::GetMiddlePoint(AcGePoint2d(start.x, start.y), AcGePoint2d(end.x, end.y)),
        polygon);
}

// Never null, and no copy: changes made through the pointer are changes to the trace's own
// segment.
CHeatMainSegment* CProfTrace::GetSegment() { return &m_data->segment; }
const CHeatMainSegment* CProfTrace::GetSegment() const { return &m_data->segment; }

// Returns the stored copy, not the argument, so a caller can go on adjusting the trace's segment
// through the result.
CHeatMainSegment& CProfTrace::SetSegment(const CHeatMainSegment& segment) {
    return m_data->segment = segment;
}

CKestObject* CProfTrace::GetProfile() const { return m_data->profile; }
void CProfTrace::SetProfile(CKestObject* profile) { m_data->profile = profile; }

// This and the id getters below return references to the fields, so callers record a drawn entity
// by assigning to the result. Each id is null until then.
AcDbObjectId& CProfTrace::GetOrdinateId() { return m_data->ordinate; }
AcDbObjectId& CProfTrace::GetLeftDepthId() { return m_data->leftDepth; }
AcDbObjectId& CProfTrace::GetRightDepthId() { return m_data->rightDepth; }
AcDbObjectId& CProfTrace::GetUpLineId() { return m_data->upLine; }
AcDbObjectId& CProfTrace::GetDownLineId() { return m_data->downLine; }
AcDbObjectIdArray& CProfTrace::GetDepthNoteIds() { return m_data->depthNotes; }
bool CProfTrace::IsGraphicsUpdated() const { return m_data->graphicsUpdated; }
void CProfTrace::SetGraphicsUpdated(bool updated) { m_data->graphicsUpdated = updated; }

}  // namespace wl::profile
