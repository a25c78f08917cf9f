/*
 * Draws two head lines, a head scale and two axes as new polylines and texts in a coordinate frame
 * set above the profile. Build first works out the axis directions, the origin and the scale as
 * members, which the const drawing methods then only read, so none of them can run before it.
 * Heads come out of the records through GetHeads, both for finding the scale and for plotting.
 * Finished entities go into the caller's list as the drawing proceeds, so a failure part way
 * leaves the earlier ones there.
 */
#include "warmline/hydraulics/PiezoGraphBuilder.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "common/text/NumberText.h"
#include "converters/zulu/TextNumbers.h"
#include "options/records/EntOptItem.h"
#include "options/records/MTextOptItem.h"
#include "options/records/PolyOptItem.h"
#include "platform/db/entities/MText.h"
#include "platform/db/entities/Polyline.h"
#include "profile/info/ProfInfo.h"
#include "warmline/options/OptionVariables.h"

namespace wl {

namespace {

constexpr const wchar_t* kGroup = L"piezo-graph-opt";

// Keys read in two places use the same T in both: step-value is an int, graph-height a double.
template <typename T>
const T& Setting(const wchar_t* key) {
    return OptionValue<T>(kGroup, key);
}

// The width where an arrow head starts: its sides open at 35° either way.
double ArrowWidth(double length) { return length * std::sin(35.0 * std::numbers::pi / 180.0); }

// Appends rather than replaces, which lets GetHeads chain two reads for a pump station.
bool ReadHead(const HydroRecord& record, const wchar_t* key, std::vector<double>& heads) {
    const auto found = record.find(key);
    if (found == record.end()) return false;
    heads.push_back(cmnCommonFuncs::string2double(found->second));
    return true;
}

// An axis through `points` whose last piece is its arrow head.
std::unique_ptr<AcDbPolyline> Arrow(const std::vector<AcGePoint2d>& points, double arrow) {
    auto line = std::make_unique<AcDbPolyline>();
    for (const auto& point : points) line->addVertexAt(line->numVerts(), point);
    // Segment i starts at vertex i, so the last piece has index numVerts - 2, and points must hold
    // at least two. The width narrows to 0 at the tip; an arrow of length 10 starts about 5.74
    // wide.
    line->setWidthsAt(line->numVerts() - 2, ArrowWidth(arrow), 0.0);
    return line;
}

}  // namespace

CPiezoGraphBuilder::CPiezoGraphBuilder(const CProfInfo* profile, const CPiezoStationMap* stations)
    : m_profile(profile), m_stations(stations) {}

bool CPiezoGraphBuilder::GetHeads(const HydroRecord& record, bool supply,
                                  std::vector<double>& heads) {
    heads.clear();
    const auto kind = record.find(L"ObjType");
    if (kind == record.end()) return false;
    // As the report and the kept values read the type, so that no text is out of range.
    switch (zuluRunner::TextToInt(kind->second.GetString())) {
        case 1:
            return ReadHead(record, supply ? L"Ht_pod" : L"Ht_obr", heads);
        case 2:
        case 3:
            return ReadHead(record, supply ? L"H_pod" : L"H_obr", heads);
        case 4:
            // When the inlet is read but the outlet is missing, the result is false with one head
            // left in the list, so callers must go by the result and not by the list.
            return ReadHead(record, supply ? L"Hin_pod" : L"Hin_obr", heads) &&
                   ReadHead(record, supply ? L"Hout_pod" : L"Hout_obr", heads);
        default:
            return false;
    }
}

double CPiezoGraphBuilder::GetMaxHead(const CPiezoStationMap& stations) {
    // Starting from 0 means that negative heads never set the scale.
    double greatest = 0.0;
    std::vector<double> heads;
    for (const auto& [station, record] : stations) {
        // A record with unreadable heads is passed over here and left for DrawHeadLine to reject.
        if (!GetHeads(record, true, heads)) continue;
        for (double head : heads) greatest = std::max(greatest, head);
        if (!GetHeads(record, false, heads)) continue;
        for (double head : heads) greatest = std::max(greatest, head);
    }
    return greatest;
}

double CPiezoGraphBuilder::GetTopValue(double maxHead, int step) {
    if (step == 0) return 0.0;
    // A greatest head of 43 with step 10 gives 4.300001, rounded up to 5, so 50. The small
    // addition lifts an exact multiple too: 40 also gives 50, and 0 gives 10, so the line stays
    // below the top.
    return std::trunc(std::ceil(maxHead / step + 1e-6)) * step;
}

bool CPiezoGraphBuilder::Build(std::vector<AcDbEntity*>& entities) {
    if (m_stations->empty()) return false;
    m_x = m_profile->GetBaseLineVec().normal();
    // rotateBy turns its object in place, hence the copy of m_x.
    m_y = AcGeVector2d(m_x).rotateBy(std::numbers::pi / 2).normal();
    const double frameHeight =
        m_profile->GetVertDistancePnt(m_profile->GetMaxMark() - m_profile->GetHorizon());
    m_origin = m_profile->GetBasePoint() + m_y * (frameHeight + Setting<double>(L"vert-offset"));

    const double top = GetTopValue(GetMaxHead(*m_stations), Setting<int>(L"step-value"));
    // Stops a top of 0, which is also what a step of 0 gives, before the division below. With
    // graph-height 100 and a top of 50 the scale is 2 drawing units per unit of head.
    if (top < 1e-6) return false;
    m_scale = Setting<double>(L"graph-height") / top;
    return DrawHeadLine(true, entities) && DrawHeadLine(false, entities) && DrawAxes(entities);
}

bool CPiezoGraphBuilder::DrawHeadLine(bool supply, std::vector<AcDbEntity*>& entities) const {
    auto line = std::make_unique<AcDbPolyline>();
    std::vector<double> heads;
    // The map is ordered by station, so the vertices run along the profile. A pump station adds
    // two vertices at one station, which draws its change of head as a jump straight along m_y.
    for (const auto& [station, record] : *m_stations) {
        if (!GetHeads(record, supply, heads)) return false;
        const double along = m_profile->GetHorDistancePnt(station);
        for (double head : heads)
            line->addVertexAt(line->numVerts(), m_origin + m_x * along + m_y * (m_scale * head));
    }
    Setting<CPolyOptItem>(supply ? L"pod-line-opt" : L"obr-line-opt").ApplyOptions(line.get());
    entities.push_back(line.release());
    return true;
}

bool CPiezoGraphBuilder::DrawAxes(std::vector<AcDbEntity*>& entities) const {
    const auto& frame = Setting<CEntOptItem>(L"frame-opt");
    const double arrow = Setting<double>(L"arrow-length");
    const double height = Setting<double>(L"graph-height");

    const double length = m_profile->GetHorDistancePnt(m_profile->GetProfLength());
    auto horizontal =
        Arrow({m_origin, m_origin + m_x * (length - arrow), m_origin + m_x * length}, arrow);
    frame.ApplyOptions(horizontal.get());
    entities.push_back(horizontal.release());

    const AcGePoint2d top = m_origin + m_y * height;
    // One arrow length stays plain above the top and the arrow head takes another, so this axis
    // stands 2 * arrow taller than the graph. The horizontal arrow head lies inside the profile's
    // length instead.
    auto vertical = Arrow({m_origin, top, top + m_y * arrow, top + m_y * (2 * arrow)}, arrow);
    frame.ApplyOptions(vertical.get());
    entities.push_back(vertical.release());

    const int step = Setting<int>(L"step-value");
    // Needs step * m_scale above 0 to end; Build has already turned away a step of 0. With step
    // 10, scale 2 and height 100 the ticks stand 20 apart and read 0 to 50.
    for (int i = 0; step * m_scale * i <= height; ++i) {
        CString text;
        text.Format(L"%d", i * step);
        if (!DrawTick(m_origin + m_y * (step * m_scale * i), text, entities)) return false;
    }
    return true;
}

bool CPiezoGraphBuilder::DrawTick(const AcGePoint2d& point, const CString& text,
                                  std::vector<AcDbEntity*>& entities) const {
    const double half = Setting<double>(L"shelf-length") / 2;
    auto shelf = std::make_unique<AcDbPolyline>();
    shelf->addVertexAt(0, point + m_x * half);
    shelf->addVertexAt(1, point - m_x * half);
    if (!Setting<CEntOptItem>(L"frame-opt").ApplyOptions(shelf.get())) return false;

    const auto& textOptions = Setting<CMTextOptItem>(L"value-text-opt");
    auto value = std::make_unique<AcDbMText>();
    value->setTextHeight(textOptions.height);
    value->setContents(text);
    const AcGePoint2d at = point - m_x * half;
    value->setLocation(AcGePoint3d(at.x, at.y, 0.0));
    if (!textOptions.ApplyOptions(value.get())) return false;
    // Handed over only once both are styled: an earlier return frees the pair through unique_ptr
    // and leaves no lone shelf in the list.
    entities.push_back(shelf.release());
    entities.push_back(value.release());
    return true;
}

}  // namespace wl
