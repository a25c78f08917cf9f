/*
 * Holds a trace segment's record with its support pair and converts them to and from the maps
 * stored in the drawing. Data2Map and Map2Data split the data into parts: the parameters, the ends
 * and the label. The setters and the reading of the ends raise m_changed when the laying, the
 * supports or the length really differ, so they compare with the old value before overwriting it.
 * The fillers and free functions show the segment in the property grid and tree and turn its
 * profile marks into text and back.
 */
#include "warmline/plan-traces/trace/TraceSegmentObject.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/params/CoreMapAccess.h"
#include "options/records/EntOptItem.h"
#include "plinth/geometry2d/Polyline2d.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/plan-traces/pattern/PropertyRows.h"
#include "warmline/plan-traces/trace/TraceSegmentKeys.h"
#include "warmline/session/WLDraft.h"
#include "warmline/shell/PointHelpers.h"

namespace wl::plan {

using HeatingMainType::LAYING;
using HeatingMainType::Side;

namespace {

// Differences up to these count as no change: a step moved by 0.0000005 leaves m_changed alone,
// one moved by 0.01 sets it.
constexpr double kParamTolerance = 1e-6;
constexpr double kLengthTolerance = 1e-6;

// The line's options by laying, indexed by its value; a fresh record draws as underground.
constexpr const wchar_t* kLayingOptions[] = {
    L"underground-opt", L"canal-pass-opt", L"canal-no-pass-opt", L"overground-opt",
    L"overground-opt",  L"overground-opt", L"overground-opt",    L"underground-opt"};

// kNoLaying is accepted as well, so a record whose laying was not chosen yet can be stored and
// read back.
bool IsLaying(int value) {
    return value >= HeatingMainType::kChannelless && value <= HeatingMainType::kNoLaying;
}
bool IsSide(int value) {
    return value == HeatingMainType::kSide0 || value == HeatingMainType::kSide1;
}

// The pieces of the text between the separators, the empty ones dropped.
std::vector<std::wstring> SplitText(const std::wstring& text, wchar_t separator) {
    std::vector<std::wstring> pieces;
    std::wstring::size_type from = 0;
    // For "a;b;" the passes start at 0, 2 and 4: they give "a", "b" and an empty tail that is
    // dropped, and 5 ends the loop.
    while (from <= text.size()) {
        const std::wstring::size_type to = std::min(text.find(separator, from), text.size());
        if (to > from) pieces.push_back(text.substr(from, to - from));
        from = to + 1;
    }
    return pieces;
}

// A decimal integer and nothing else.
bool ReadMark(const std::wstring& text, int& mark) {
    try {
        std::size_t used = 0;
        mark = std::stoi(text, &used, 10);
        // For "12x" only two of the three characters are used, so it is refused.
        return used == text.size();
    } catch (const std::exception&) {
        // stoi throws when there is no number at all and when it does not fit an int.
        return false;
    }
}

}  // namespace

// One static instance serves all segments, so the reference stays valid.
const PlanKind& CTraceSegmentObject::Kind() {
    static const PlanKind kind{kinds::kTraceSegmentObject,
                               CKestObject::eXData | CKestObject::eGrafix | CKestObject::eLabel, 0,
                               L"Трасса"};
    return kind;
}

void CTraceSegmentPropFiller::FillProperties(CMFCPropertyGridCtrl* grid) {
    const CHeatMainSegment& segment = m_object.GetSegment();
    const CWLDraft* draft = CurrentDraft();
    // The drawing length is converted by the draft's scale; without a current draft the record's
    // own metre length is shown.
    const double metres =
        draft != nullptr ? draft->DrawingToMeters(m_object.GetLength()) : segment.GetLengthMeter();
    AcGePoint2d start, end;
    m_object.GetEnds(start, end);
    CPropertyRows(grid)
        .Group(L"Общие")
        .Text(L"Тип прокладки", segment.GetLayingStr(), L"Тип прокладки сегмента трассы.")
        .Real(L"Длина, м", metres, 2, L"Длина сегмента трассы в метрах.")
        .Text(L"Разрез", segment.GetSectionNumber(), L"Номер разреза для сегмента трассы.")
        .Boolean(L"Дренаж", segment.GetIsDrainage(), L"Наличие дренажа для сегмента трассы.")
        .Group(L"Геометрия")
        .Point(L"Начало", start, L"Начальная точка сегмента трассы.")
        .Point(L"Конец", end, L"Конечная точка сегмента трассы.")
        .Real(L"Длина", m_object.GetLength(), 2, L"Длина сегмента трассы в единицах AutoCAD.");
}

AcDbObjectId CTraceSegmentPropFiller::GetObjectId() { return m_object.getObjectId(); }

const CString& CTraceSegmentTreeItemFiller::GetTypeName() {
    static const CString name(L"Участок трассы");
    return name;
}

const CString& CTraceSegmentTreeItemFiller::GetItemName() { return GetTypeName(); }

// Each mark becomes name, "#", number and ";": a profile A with the value 1 gives "A#1;", and an
// empty map gives empty text. TextToProfIdentMap reads this form back.
CString ProfIdentMapToText(const CHeatMainSegment::ProfIdentMap& marks) {
    CString text;
    for (const auto& [name, mark] : marks) {
        CString piece;
        piece.Format(L"%s#%d;", name.c_str(), static_cast<int>(mark));
        text += piece;
    }
    return text;
}

// Empty text is valid and gives no marks. On false the map may already hold the pieces before the
// bad one, so the caller should pass a scratch map, as XDataToData does.
bool TextToProfIdentMap(const CString& text, CHeatMainSegment::ProfIdentMap& marks) {
    marks.clear();
    for (const std::wstring& piece : SplitText(std::wstring(text.GetString()), L';')) {
        const std::vector<std::wstring> fields = SplitText(piece, L'#');
        int mark = 0;
        if (fields.size() != 2 || !ReadMark(fields[1], mark) ||
            mark < HeatingMainType::kBeginsAtStart || mark > HeatingMainType::kContinues)
            return false;
        // When a name occurs twice the later mark wins.
        marks[fields[0]] = static_cast<HeatingMainType::StartProfIdent>(mark);
    }
    return true;
}

CTraceSegmentObject::CTraceSegmentObject() = default;

CTraceSegmentObject::CTraceSegmentObject(const AcDbObjectId& id) : CKestObject(id) {}

// A segment made from a record starts out as changed, whatever its laying and supports.
CTraceSegmentObject::CTraceSegmentObject(const CHeatMainSegment& segment)
    : m_segment(segment), m_changed(true) {}

// The changed flag goes with the copy, so a pending change is not forgotten.
CTraceSegmentObject::CTraceSegmentObject(const CTraceSegmentObject& other)
    : CKestObject(other),
      CObjPropBinder(other),
      m_segment(other.m_segment),
      m_supports(other.m_supports),
      m_showSection(other.m_showSection),
      m_changed(other.m_changed) {}

CTraceSegmentObject& CTraceSegmentObject::operator=(const CTraceSegmentObject& other) {
    if (this == &other) return *this;
    CKestObject::operator=(other);
    m_segment = other.m_segment;
    m_supports = other.m_supports;
    m_showSection = other.m_showSection;
    m_changed = other.m_changed;
    return *this;
}

const CString& CTraceSegmentObject::GetXDataMark() const {
    static const CString mark(L"KEST_WL");
    return mark;
}

// A value outside the enumeration falls back to the entry of kNoLaying, which keeps the index
// inside the table.
const CEntOptItem& CTraceSegmentObject::GetDefOptions() const {
    const int laying = m_segment.GetLaying();
    return OptionValue<CEntOptItem>(
        L"trace-opt", kLayingOptions[IsLaying(laying) ? laying : HeatingMainType::kNoLaying]);
}

// The map is cleared first, so it holds just the part asked for; a part not listed here leaves it
// empty.
void CTraceSegmentObject::Data2Map(CoreMap& map, DataType part) const {
    map.clear();
    switch (part) {
        case eXData:
            DataToXData(map);
            break;
        case eGrafix: {
            AcGePoint2d start, end;
            GetEnds(start, end);
            SetDataToCoreMap(map, segment_keys::kStart, start);
            SetDataToCoreMap(map, segment_keys::kEnd, end);
            break;
        }
        case eLabel:
            SetDataToCoreMap(map, segment_keys::kSection, GetSectionNumber());
            break;
        default:
            break;
    }
}

// XDataToData refuses a map that lacks one of these keys, the section direction excepted. A key
// added there as required must be written here too.
void CTraceSegmentObject::DataToXData(CoreMap& map) const {
    SetDataToCoreMap(map, segment_keys::kLaying, static_cast<int>(m_segment.GetLaying()));
    SetDataToCoreMap(map, segment_keys::kSection, GetSectionNumber());
    SetDataToCoreMap(map, segment_keys::kSectionDir, m_segment.GetSectionDir());
    SetDataToCoreMap(map, segment_keys::kShowSection, m_showSection);
    SetDataToCoreMap(map, segment_keys::kDrainage, m_segment.GetIsDrainage());
    SetDataToCoreMap(map, segment_keys::kDrainageSide,
                     static_cast<int>(m_segment.GetDrainageSide()));
    // The pair is step first, offset second, the reverse of the order of these two lines.
    SetDataToCoreMap(map, segment_keys::kSupportsOffset, m_supports.second);
    SetDataToCoreMap(map, segment_keys::kSupportsStep, m_supports.first);
    SetDataToCoreMap(map, segment_keys::kWallSide, static_cast<int>(m_segment.GetWallSide()));
    SetDataToCoreMap(map, segment_keys::kProfileMarks,
                     ProfIdentMapToText(m_segment.GetProfIdentMap()));
}

bool CTraceSegmentObject::Map2Data(const CoreMap& map, DataType part) {
    switch (part) {
        case eXData:
            return XDataToData(map);
        case eGrafix:
            return GrafixToData(map);
        default:
            // The section number of the label is the one of the parameter text.
            return true;
    }
}

// Everything is read into locals and checked before the first member is set, so a refused map
// leaves the segment as it was.
bool CTraceSegmentObject::XDataToData(const CoreMap& map) {
    int laying = 0, drainageSide = 0, wallSide = 0;
    bool showSection = false, drainage = false;
    CString section, marksText;
    SupportParams supports;
    CHeatMainSegment::ProfIdentMap marks;
    // A value the drawing cannot hold is refused, not kept.
    if (!GetDataFromCoreMap(map, segment_keys::kLaying, laying) || !IsLaying(laying) ||
        !GetDataFromCoreMap(map, segment_keys::kSection, section) ||
        !GetDataFromCoreMap(map, segment_keys::kShowSection, showSection) ||
        !GetDataFromCoreMap(map, segment_keys::kDrainage, drainage) ||
        !GetDataFromCoreMap(map, segment_keys::kDrainageSide, drainageSide) ||
        !IsSide(drainageSide) ||
        !GetDataFromCoreMap(map, segment_keys::kSupportsOffset, supports.second) ||
        !GetDataFromCoreMap(map, segment_keys::kSupportsStep, supports.first) ||
        !GetDataFromCoreMap(map, segment_keys::kWallSide, wallSide) || !IsSide(wallSide) ||
        !GetDataFromCoreMap(map, segment_keys::kProfileMarks, marksText) ||
        !TextToProfIdentMap(marksText, marks))
        return false;
    // Older drawings have no direction: the section runs from the start.
    bool sectionDir = true;
    // The result is ignored on purpose, since the key may be absent.
    GetDataFromCoreMap(map, segment_keys::kSectionDir, sectionDir);

    m_segment.SetLaying(laying);
    m_segment.SetSectionNumber(section.GetString());
    m_segment.SetSectionDir(sectionDir);
    m_segment.SetIsDrainage(drainage);
    m_segment.SetDrainageSide(static_cast<Side>(drainageSide));
    m_segment.SetWallSide(static_cast<Side>(wallSide));
    m_segment.GetProfIdentMap4M() = std::move(marks);
    m_supports = supports;
    m_showSection = showSection;
    return true;
}

bool CTraceSegmentObject::GrafixToData(const CoreMap& map) {
    AcGePoint2d start, end;
    if (!GetDataFromCoreMap(map, segment_keys::kStart, start) ||
        !GetDataFromCoreMap(map, segment_keys::kEnd, end))
        return false;
    // Measured before the ends are overwritten. A segment of length 10 that is only moved stays
    // unchanged; one stretched from 10 to 12 is marked as changed.
    const double oldLength = GetLength();
    ToGeomPoint(start, m_segment.GetStart4M());
    ToGeomPoint(end, m_segment.GetEnd4M());
    if (std::fabs(GetLength() - oldLength) > kLengthTolerance) m_changed = true;
    CWLDraft* draft = CurrentDraft();
    // Reading the ends also enters the segment in the draft's trace model, so it succeeds only
    // with a current draft.
    return draft != nullptr && m_segment.AddToModel(draft->GetTraceModel());
}

// One filler is shared by all segments; the caller must not delete it.
ITreeFiller* CTraceSegmentObject::GetTreeFiller() {
    static CTraceSegmentTreeItemFiller filler;
    return &filler;
}

// The cast is unchecked: the object must be a CTraceSegmentObject and not null.
CHeatMainSegment& CTraceSegmentObject::GetSegment(CKestObject* object) {
    return static_cast<CTraceSegmentObject*>(object)->m_segment;
}

// Replacing kNoLaying does not count as a change, since no laying was set before. The comparison
// needs the old record, so the assignment comes last.
void CTraceSegmentObject::SetSegment(const CHeatMainSegment& segment) {
    const LAYING old = m_segment.GetLaying();
    if (old != HeatingMainType::kNoLaying && old != segment.GetLaying()) m_changed = true;
    m_segment = segment;
}

// Either value moving beyond the tolerance marks the segment. The pair is stored in any case, so
// small differences are kept too.
void CTraceSegmentObject::SetSupportParams(const SupportParams& params) {
    if (std::fabs(params.first - m_supports.first) > kParamTolerance ||
        std::fabs(params.second - m_supports.second) > kParamTolerance)
        m_changed = true;
    m_supports = params;
}

// Asking for the mark is not enough: a segment no longer than the option's least length keeps it
// off. The length is tested only here, so a later change of the ends does not alter the flag.
void CTraceSegmentObject::SetShowSection(bool show) {
    m_showSection = show && GetLength() > OptionValue<double>(L"trace-section", L"min-length");
}

CString CTraceSegmentObject::GetSectionNumber() const {
    return CString(m_segment.GetSectionNumber());
}

void CTraceSegmentObject::SetSectionNumber(const CString& number) {
    m_segment.SetSectionNumber(number.GetString());
}

// The record keeps only a flag, so the vector is the line's direction or its exact reverse.
AcGeVector2d CTraceSegmentObject::GetSectionVector() const {
    AcGeVector2d direction;
    ToAcGeVector(m_segment.GetDirection(), direction);
    return m_segment.GetSectionDir() ? direction : -direction;
}

void CTraceSegmentObject::SetSectionDirection(const AcGeVector2d& direction) {
    // Against the line itself, so that asking twice with the same vector answers the same.
    AcGeVector2d along;
    ToAcGeVector(m_segment.GetDirection(), along);
    // A vector that is opposite or askew clears the flag; only one along the line, within the
    // geometry library's tolerance, sets it.
    m_segment.SetSectionDir(direction.isCodirectionalTo(along));
}

bool CTraceSegmentObject::IsInChannel() const {
    const LAYING laying = m_segment.GetLaying();
    return laying == HeatingMainType::kThroughChannel ||
           laying == HeatingMainType::kNonThroughChannel;
}

bool CTraceSegmentObject::ContainsPoint(const AcGePoint2d& point) const {
    CPoint2d at;
    ToGeomPoint(point, at);
    return m_segment.HasPoint(at);
}

void CTraceSegmentObject::GetEnds(AcGePoint2d& start, AcGePoint2d& end) const {
    ToAcGePoint(m_segment.GetStart(), start);
    ToAcGePoint(m_segment.GetEnd(), end);
}

void CTraceSegmentObject::GetEnds(CPoint2d& start, CPoint2d& end) const {
    start = m_segment.GetStart();
    end = m_segment.GetEnd();
}

// Appends without clearing, so points already in the array stay in front.
void CTraceSegmentObject::GetPoints(AcGePoint2dArray& points) const {
    AcGePoint2d start, end;
    GetEnds(start, end);
    points.append(start);
    points.append(end);
}

// Unlike GetPoints it clears first, and the line ends up with exactly the two ends.
void CTraceSegmentObject::GetPolyline(geometry::polyline2d& line) const {
    AcGePoint2d start, end;
    GetEnds(start, end);
    line.Clear();
    line.AddVertex(start, 0.0);
    line.AddVertex(end, 0.0);
}

}  // namespace wl::plan
