/*
 * Turns the data rows of a profile into the contents of one section, the head first. For a point
 * row the stations are gathered from its sources, each data key adds its texts at them, and the
 * sorted, joined result becomes records placed along the section; other rows go to the range
 * filling. UpdatePart sets the current section and its number format as members, and the later
 * steps rely on them.
 */
#include "dezudi/fill/PartFiller.h"

#include <algorithm>
#include <cmath>

#include "dezudi/layout/content/HeadRecords.h"
#include "dezudi/layout/parts/Part.h"

namespace dezudi {

namespace {

// Wider than kSpreadStep, so texts spread around one station still count as the same place when
// repeats are dropped.
constexpr double kSameStation = 0.0001;
// Texts of a text-with-lines value that meet at one station stand this far apart.
constexpr double kSpreadStep = 0.00001;
// Compared exactly with the second half of a data key, so it must match the data's spelling.
constexpr wchar_t kPicketsPlace[] = L"Пикеты";

}  // namespace

CPartFiller::CPartFiller(IDezudiInterface* dataInterface, double scale, int templateVersion)
    : dataInterface(dataInterface), scale(scale), templateVersion(templateVersion) {}

bool CPartFiller::IsPointObject(Type kind) {
    return kind == Text || kind == BlockRef || kind == LineWithText || kind == TextWithLines ||
           kind == Head;
}

bool CPartFiller::UpdatePart(CPart* section) {
    if (section == nullptr) return false;
    part = section;
    bool ok = FillHead(part->GetHeadCell().GetDefObjType());
    // Must come before the rows, whose numbers are formatted with these settings.
    part->GetAddData(precision, secondPrecision, multiplicity, secondMultiplicity, trimZeros);
    for (const CDataKeys& keys : part->GetDataKeys()) {
        if (!ok) break;
        ok = IsPointObject(static_cast<Type>(keys.dataType)) ? FillPointObjects(keys)
                                                             : FillRangeObjects(keys);
    }
    return ok;
}

bool CPartFiller::FillHead(Type kind) {
    const CHeadCell& head = part->GetHeadCell();
    const CString name = part->GetHeadName();
    if (kind == Head || kind == UnfoldedPlan)
        return part->AddValue(
            std::make_shared<CellHeadInfo>(name, head.GetHAlign(), head.GetBorderOffset()), true);
    if (kind != HeadGradLength) return false;
    // The name splits at its first slash and the halves change places: "A/B" passes "B", then "A".
    // A name without a slash fails, and with it the whole section.
    const int slash = name.Find(L'/');
    if (slash < 0) return false;
    return part->AddValue(
        std::make_shared<CellHeadGradLengthInfo>(name.Mid(slash + 1), name.Left(slash), 3.0, 1.25),
        true);
}

bool CPartFiller::UseDataKeysTextOptions() const {
    return dataInterface != nullptr && dataInterface->UseDataKeysTextOptions();
}

bool CPartFiller::CheckAutoRotate(const CDataKeys& keys) {
    return std::any_of(keys.data.begin(), keys.data.end(),
                       [](const auto& key) { return key.second == L"Расстояние"; });
}

std::vector<double> CPartFiller::CollectStations(const CDataKeys& keys,
                                                 IDezudiSource& source) const {
    std::vector<double> stations;
    for (const auto& positionKey : keys.sources) {
        const std::vector<double> found = source.GetPoints(positionKey);
        stations.insert(stations.end(), found.begin(), found.end());
    }
    ClearDublicates(stations);
    return stations;
}

bool CPartFiller::FillPointObjects(const CDataKeys& keys) {
    if (dataInterface == nullptr) return false;
    IDezudiSource* source = dataInterface->CreateSource(keys);
    // A row without a source is skipped and counts as filled, so the rows after it still run.
    if (source == nullptr) return true;
    std::vector<double> stations = CollectStations(keys, *source);
    source->CorrectPoints(keys, stations);
    PointList points;
    TakePointData(keys, stations, points);
    // Points were added data key by data key, and the repeat test below looks only at the last one
    // kept, so they must be in station order. No two share an exact station, so the order is
    // definite.
    std::sort(points.begin(), points.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    PointList kept;
    for (auto& entry : points) {
        // The whole text lists must agree. Spread texts "5", "5", "7" lose the second "5", while
        // the "7" stays although it is just as near.
        const bool repeats = !kept.empty() &&
                             std::fabs(entry.first - kept.back().first) < kSameStation &&
                             entry.second == kept.back().second;
        if (!repeats) kept.push_back(std::move(entry));
    }
    MergeByOrdinate(keys, kept);
    std::vector<CellObjectInfoPtr> records;
    for (auto& entry : kept) {
        // MergeByOrdinate has left one text per station, so the separator 2 has nothing more to
        // join. Position example: station 12.5 at scale 0.002 gives 25.
        const CString text = MergeData(entry.second, 2);
        // Kinds without a record of their own (blocks, heads) show nothing.
        if (CellObjectInfoPtr record = part->CreateCellObject(static_cast<Type>(keys.dataType),
                                                              entry.first * scale * 1000.0, text))
            records.push_back(std::move(record));
    }
    if (UseDataKeysTextOptions())
        part->AddValues(records, keys.style);
    else
        part->AddValues(records);
    return true;
}

void CPartFiller::TakePointData(const CDataKeys& keys, const std::vector<double>& stations,
                                PointList& points) const {
    for (const auto& valueKey : keys.data) {
        IDezudiData* data = dataInterface->GetData(valueKey);
        if (data == nullptr) continue;
        for (const double station : stations) {
            std::vector<CString> valueTexts;
            std::vector<CString> pointTexts;
            std::vector<double> values;
            if (data->GetPointValues(station, values))
                for (const double value : values) {
                    CString text = ConvertToStr(value, precision, multiplicity, true, trimZeros);
                    // The rules may empty the text, which drops the value from the row.
                    ProcessExceptions(keys, valueKey.second, value, text);
                    if (!text.IsEmpty()) valueTexts.push_back(text);
                }
            data->GetPointTexts(station, pointTexts);
            // Works on the lists themselves, so it has to run before they are inserted.
            if (valueKey.second == kPicketsPlace) PicketsDesc(pointTexts, valueTexts, values);
            InsertData(keys, station, valueTexts, points);
            InsertData(keys, station, pointTexts, points);
        }
    }
}

void CPartFiller::InsertData(const CDataKeys& keys, double station,
                             const std::vector<CString>& texts, PointList& points) {
    const bool spread = keys.dataType == TextWithLines && texts.size() > 1;
    const int middle = static_cast<int>(texts.size()) / 2;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Three texts at station 100 go to 99.99999, 100 and 100.00001; two go to 99.99999 and
        // 100. The index is cast to int because an unsigned difference would wrap for the texts
        // before the middle.
        const double at = spread ? station + kSpreadStep * (static_cast<int>(i) - middle) : station;
        InsertData(at, texts[i], points);
    }
}

void CPartFiller::InsertData(double station, const CString& text, PointList& points) {
    const auto found = std::find_if(points.begin(), points.end(), [station](const auto& entry) {
        // Exact equality is needed: a tolerance would pull the spread texts together again. Texts
        // of several data keys still meet, since they use the same station values.
        return entry.first == station;
    });
    if (found != points.end())
        found->second.push_back(text);
    else
        points.push_back({station, {text}});
}

// Joins the texts of each station by the row's separator and keeps the stations in their order.
void CPartFiller::MergeByOrdinate(const CDataKeys& keys, PointList& points) {
    PointList merged;
    for (auto& entry : points)
        InsertData(entry.first, MergeData(entry.second, keys.separator), merged);
    points = std::move(merged);
}

}  // namespace dezudi
