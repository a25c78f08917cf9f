/*
 * Answers the cellar's questions about pipe traces by comparing the key given to Init with fixed
 * Russian words. Init files the profile's traces by station in m_traces, and the point, range and
 * text calls read that index, so Init has to succeed before they are of use. A mark comes from the
 * index, becomes a depth through the profile's geometry, and gains a casing from the trace cuts
 * when the top of the insulation is wanted. A key that a call does not serve gives false.
 */
#include "warmline/cellar-data/PipeData.h"

#include <algorithm>
#include <cmath>

#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/profile-objects/ProfileCollections.h"
#include "warmline/profile-trace/InclineUnits.h"
#include "warmline/profile-trace/TraceCollection.h"
#include "warmline/session/WLDraft.h"
#include "warmline/trace-cut-drawing/TraceCutCollection.h"
#include "warmline/trace-cuts/TraceCutProject.h"

namespace wl {

namespace {

constexpr double kMillimetresPerMetre = 1000.0;
// How far into a range its slope is read, clear of the trace ending at its start.
constexpr double kSlopeProbe = 0.001;
// Shortest horizontal run that still has a slope; it keeps the division in Slope away from zero.
constexpr double kVertical = 1e-6;
// Kinds of a range cell the cellar module draws: a slope with its arrow, a distance.
constexpr int kSlopeCell = 2;
constexpr int kDistanceCell = 3;

// Read from the options at each use, so a changed unit takes effect without making the data object
// again.
int SlopeUnit() { return OptionValue<int>(L"profile_opt", L"profile-incline-unit"); }

// Points into the frame's view rather than to a copy, so it must not be kept beyond the call; null
// when there is no view.
const CProfInfo* Geometry(profile::CProfObject* frame) {
    const CProfView* view = profile::FrameView(frame);
    return view != nullptr ? &view->GetProfInfo() : nullptr;
}

}  // namespace

bool CPipeData::Init(profile::CProfObject* frame, const CString& key) {
    CWLDraft* draft = plan::CurrentDraft();
    // The draft is tested first: without one, neither the profile nor the key is stored.
    if (draft == nullptr || !CBaseProfData::Init(frame, key)) return false;
    m_traces =
        profile::CTraceStationIndex(draft->GetProfTraceCollection().GetProfileTraceList(frame));
    return true;
}

bool CPipeData::GetPointValues(double station, std::vector<double>& values) {
    if (Profile() == nullptr || plan::CurrentDraft() == nullptr) return false;
    // The plain keys and the channel bottom keys share one reading; only the channel top keys ask
    // for the channel.
    const CString& key = Key();
    if (key == L"Отметки" || key == L"Отметки_низа_канала") return Marks(station, values, false);
    if (key == L"Отметки_верха_канала") {
        CHeatMainSegment segment;
        if (!m_traces.FindTraceSegment(segment, station)) return false;
        // Channelless laying has no channel top, so the top of the widest casing takes its place.
        if (segment.GetLaying() != HeatingMainType::kChannelless)
            return Marks(station, values, true);
        double top = 0.0;
        if (!InsulationTop(station, top)) return false;
        values.push_back(top);
        return true;
    }
    if (key == L"Глубина" || key == L"Глубина_низ_канала") return Depths(station, values, false);
    if (key == L"Глубина_верх_канала") return Depths(station, values, true);
    double value = 0.0;
    // The key picks which single-value reading runs; an unknown key gives false without running
    // either.
    if (key == L"Отметка_верха_изоляции" ? InsulationTop(station, value)
        : key == L"Глубина_высота"       ? DepthOrHeight(station, value)
                                         : false) {
        values.push_back(value);
        return true;
    }
    return false;
}

bool CPipeData::Marks(double station, std::vector<double>& values, bool withChannel) const {
    // The index takes the flag negated, here as in Depths and PipeMark.
    return m_traces.GetTraceMarksAt(values, {station, 0.0}, !withChannel);
}

// True once a trace covers the station, also when no depth could be measured.
bool CPipeData::Depths(double station, std::vector<double>& values, bool withChannel) const {
    const CProfInfo* geometry = Geometry(Profile());
    std::vector<double> marks;
    if (geometry == nullptr || !m_traces.GetTraceMarksAt(marks, {station, 0.0}, !withChannel))
        return false;
    // A mark without a level is skipped, so there can be fewer depths than marks and the two
    // cannot be paired by position.
    for (double mark : marks)
        if (double level = 0.0; geometry->GetProfLevel(station, mark, level))
            values.push_back(level);
    return true;
}

// The pipe mark plus the widest casing of the section's cross-section, in metres.
bool CPipeData::InsulationTop(double station, double& value) const {
    CWLDraft* draft = plan::CurrentDraft();
    CHeatMainSegment segment;
    if (draft == nullptr || !m_traces.FindTraceSegment(segment, station)) return false;
    // The segment's section number leads to its cross-section; with no such project, or one
    // without nets, there is no casing to add.
    const CTraceCutProject* project =
        draft->GetTraceCutCollection().FindByNumber(segment.GetSectionNumber());
    if (project == nullptr || project->GetNets().empty()) return false;
    double widest = 0.0;
    for (const TraceCutNetProp& net : project->GetNets())
        widest = std::max(widest, net.GetCasingDiameter() / kMillimetresPerMetre);
    double mark = 0.0;
    if (!PipeMark(station, false, mark)) return false;
    // The whole diameter is added, not half: casings of 315 and 400 mm give a widest of 0.4, so a
    // pipe mark of 102.5 yields 102.9.
    value = mark + widest;
    return true;
}

// Above the ground the pipe's height, below it the depth of the channel top (negative).
bool CPipeData::DepthOrHeight(double station, double& value) const {
    const CProfInfo* geometry = Geometry(Profile());
    double top = 0.0, pipe = 0.0, level = 0.0;
    // Both marks must be found, even though only one of them decides the answer.
    if (geometry == nullptr || !PipeMark(station, true, top) || !PipeMark(station, false, pipe) ||
        !geometry->GetProfLevel(station, pipe, level))
        return false;
    // A pipe at level 1.2 answers 1.2. At zero or below the channel top answers instead: pipe at
    // -2.0 and top at -1.4 give -1.4.
    if (level > 0.0) {
        value = level;
        return true;
    }
    return geometry->GetProfLevel(station, top, value);
}

bool CPipeData::PipeMark(double station, bool withChannel, double& mark) const {
    // Only the station is filled in; the index writes the mark it finds into y.
    kest::geometry::CPoint2d point(station, 0.0);
    if (!m_traces.GetTraceMark(point, !withChannel)) return false;
    mark = point.y;
    return true;
}

bool CPipeData::GetRangeValue(double from, double to, double& value) {
    if (Profile() == nullptr) return false;
    if (Key() == L"Длина") {
        value = std::abs(from - to);
        return true;
    }
    if (Key() == L"Расстояние") return Distance(from, to, value);
    if (Key() == L"Уклон") return Slope(from, value);
    return false;
}

bool CPipeData::Distance(double from, double to, double& value) const {
    double a = 0.0, b = 0.0;
    if (!PipeMark(from, false, a) || !PipeMark(to, false, b)) return false;
    // A straight line between the marks at the two ends, whatever the pipe does in between:
    // stations 10 and 22 with marks 100 and 105 give 13.
    value = std::hypot(to - from, b - a);
    return true;
}

// The slope of the first trace just past the range's start, in the display unit.
bool CPipeData::Slope(double from, double& value) const {
    double mark = 0.0;
    const CHeatMainSegment* segment =
        m_traces.FirstTraceMarkAt({from + kSlopeProbe, 0.0}, true, mark);
    if (segment == nullptr) return false;
    const kest::geometry::CPoint2d& s = segment->GetProfStart();
    const kest::geometry::CPoint2d& e = segment->GetProfEnd();
    // The run loses its sign but the rise keeps it, so the sign follows the segment from start to
    // end, not the stations: start (20, 100) and end (10, 101) give 0.1.
    const double run = std::abs(e.x - s.x);
    if (run < kVertical) return false;
    value = profile::InclineFromTangent(SlopeUnit(), (e.y - s.y) / run);
    return true;
}

bool CPipeData::GetRangeText(double from, double to, CString& text) {
    // Only the unit is given as text; the number comes from GetRangeValue.
    if (Key() == L"Уклон") {
        text = profile::GetInclineUnitText(SlopeUnit());
        return true;
    }
    if (Key() != L"Сечение" && Key() != L"Тип_прокладки") return false;
    // Read at the middle, away from the ends where neighbouring traces may meet: a range from 10
    // to 30 is read at 20.
    const CHeatMainSegment* segment = m_traces.GetTraceSegmentAt({(from + to) / 2.0, 0.0});
    if (segment == nullptr) return false;
    if (Key() == L"Тип_прокладки") {
        text = segment->GetLayingStr();
        return true;
    }
    // Section 3 is written "3 - 3". Without a number the text stays as the caller passed it, and
    // the call still succeeds.
    if (const CString number = segment->GetSectionNumber(); !number.IsEmpty())
        text.Format(L"%s - %s", number.GetString(), number.GetString());
    return true;
}

bool CPipeData::GetRangeData(double from, double to, int& kind, double& value, CString& unit,
                             CString&) {
    if (Profile() == nullptr) return false;
    // A plain length leaves kind and unit as the caller set them.
    if (Key() == L"Длина") {
        value = std::abs(from - to);
        return true;
    }
    if (Key() == L"Расстояние") {
        if (!Distance(from, to, value)) return false;
        kind = kDistanceCell;
        return true;
    }
    if (Key() == L"Уклон") {
        if (!Slope(from, value)) return false;
        unit = profile::GetInclineUnitText(SlopeUnit());
        kind = kSlopeCell;
        return true;
    }
    return false;
}

}  // namespace wl
