// The filler's range rows: lines with text, semi lines and length and incline.

#include <cmath>

#include "dezudi/fill/PartFiller.h"
#include "dezudi/layout/inserters/SpanInserters.h"
#include "dezudi/layout/parts/Part.h"

namespace dezudi {

namespace {

// Largest gap, in station units, at which one range still counts as meeting the next; an exact
// comparison of doubles could split a continuous stretch.
constexpr double kTouching = 0.00001;

// Replaces the list by one entry per run of similar neighbours. Entries are compared only with the
// one just before them, so the list has to be in station order. The merge callback gets the start
// of the run's first range and the end of its last and supplies the new entry, for a run of one as
// well. Ranges 0-10 "a", 10-20 "a" and 20-30 "b" lead to merge(0, 20) and merge(20, 30).
template <typename Entry, typename Similar, typename Merge>
void MergeGroups(std::vector<Entry>& list, Similar similar, Merge merge) {
    std::vector<Entry> merged;
    std::size_t first = 0;
    // Goes one step past the last entry, where there is no neighbour to compare, so that the last
    // run is closed too; an empty list skips the loop.
    for (std::size_t i = 1; i <= list.size(); ++i) {
        if (i < list.size() && similar(list[i - 1], list[i])) continue;
        merged.push_back(merge(list[first].first.first, list[i - 1].first.second));
        first = i;
    }
    list = std::move(merged);
}

CellGradLengthInfo::GRAD_TYPE DirectionOf(double value) {
    if (value > 0.0) return CellGradLengthInfo::Rising;
    if (value < 0.0) return CellGradLengthInfo::Falling;
    return CellGradLengthInfo::Level;
}

}  // namespace

// False means a missing data interface or a data type not handled here. Having no keys, or no
// source for them, counts as success with nothing drawn.
bool CPartFiller::FillRangeObjects(const CDataKeys& keys) {
    if (keys.data.empty()) return true;
    if (dataInterface == nullptr) return false;
    IDezudiSource* source = dataInterface->CreateSource(keys);
    if (source == nullptr) return true;
    std::vector<Range> ranges;
    MakeRangeList(CollectStations(keys, *source), ranges);
    // The source can adjust the ranges before any value is read, so the queries and the drawn
    // distances both use the corrected ones.
    source->CorrectRanges(keys, ranges);
    switch (keys.dataType) {
        case LinesWithText:
        case SemiCrossLinesWithText:
        case SemiLinesWithText:
            return FillSpanText(keys, ranges);
        case GradLength:
            return FillGradLength(keys, ranges);
        default:
            return false;
    }
}

// Pairs each station with the next: 0, 10, 25 give (0, 10) and (10, 25), and fewer than two
// stations give no range. The stations must be sorted for the ranges to run forward.
void CPartFiller::MakeRangeList(const std::vector<double>& stations, std::vector<Range>& ranges) {
    ranges.clear();
    for (std::size_t i = 1; i < stations.size(); ++i)
        ranges.emplace_back(stations[i - 1], stations[i]);
}

bool CPartFiller::FillSpanText(const CDataKeys& keys, const std::vector<Range>& ranges) {
    const bool autoRotate = CheckAutoRotate(keys);
    RangeList list;
    TakeDatas(keys, ranges, list);
    if (keys.mergeByData) MergeRanges(keys, list);
    const double halfHeight = part->GetHeight() / 2.0;
    for (const auto& [range, text] : list) {
        if (text.IsEmpty()) continue;
        // A result that is not a span text inserter costs only this range; the others are still
        // filled.
        auto inserter = std::dynamic_pointer_cast<SpanTextInserter>(
            part->AddValue(static_cast<Type>(keys.dataType)));
        if (!inserter) continue;
        // With a scale of 0.002 the range (10, 25) becomes the distances 20 and 50.
        inserter->SetDist(range.first * scale * 1000.0, range.second * scale * 1000.0);
        inserter->SetValue(text);
        inserter->SetVertMode(Middle);
        if (auto* cross = dynamic_cast<CSemiCrossLinesWithTextInserter*>(inserter.get()))
            cross->SetLineLength(halfHeight);
        if (auto* semi = dynamic_cast<CSemiLinesWithTextInserter*>(inserter.get()))
            semi->SetHeight(halfHeight);
        inserter->SetAutoRotation(autoRotate);
        if (UseDataKeysTextOptions())
            inserter->Append(keys.style);
        else
            inserter->Append();
    }
    return true;
}

// The sign of an incline is shown by the direction alone: it is read from the number, and the
// minus is then cut out of the text. A first value of kind 2 and -0.02 with the text "-20" gives
// Falling and "20".
bool CPartFiller::FillGradLength(const CDataKeys& keys, const std::vector<Range>& ranges) {
    LIList list;
    TakeLIDatas(keys, ranges, list);
    if (keys.mergeByData) MergeLIRanges(keys, list);
    for (const auto& [range, values] : list) {
        // A merged stretch the host gave nothing for.
        if (values.first.text.IsEmpty() && values.second.text.IsEmpty()) continue;
        auto inserter = std::dynamic_pointer_cast<CGradLengthInserter>(part->AddValue(GradLength));
        if (!inserter) continue;
        inserter->SetDist(range.first * scale * 1000.0, range.second * scale * 1000.0);
        inserter->SetDirection(CellGradLengthInfo::Level);
        // Only a value of kind 2 sets the direction, and the first value is asked before the
        // second; with neither it stays Level.
        if (values.first.kind == 2)
            inserter->SetDirection(DirectionOf(values.first.value));
        else if (values.second.kind == 2)
            inserter->SetDirection(DirectionOf(values.second.value));
        CString upper = values.first.text;
        CString lower = values.second.text;
        CorrectInclineStr(upper);
        CorrectInclineStr(lower);
        inserter->SetValue(upper, lower);
        if (UseDataKeysTextOptions())
            inserter->Append(keys.style);
        else
            inserter->Append();
    }
    return true;
}

// Adds an entry for a range as soon as one key has data, even if the text is empty; FillSpanText
// drops empty texts later.
void CPartFiller::TakeDatas(const CDataKeys& keys, const std::vector<Range>& ranges,
                            RangeList& list) const {
    for (const Range& range : ranges)
        for (const auto& valueKey : keys.data) {
            IDezudiData* data = dataInterface->GetData(valueKey);
            if (data == nullptr) continue;
            CString text;
            double value = 0.0;
            if (data->GetRangeValue(range.first, range.second, value))
                text = ConvertToStr(value, precision, multiplicity, true, trimZeros);
            CString hostText;
            data->GetRangeText(range.first, range.second, hostText);
            text += hostText;
            // A later key finds the entry of an earlier one and joins its text to it. Exact
            // comparison works because the entry holds a copy of this same range. Two keys that
            // both give "5" leave a single "5", as MergeData drops the repeat.
            auto same = std::find_if(list.begin(), list.end(),
                                     [&range](const auto& entry) { return entry.first == range; });
            if (same == list.end()) {
                list.emplace_back(range, text);
                continue;
            }
            std::vector<CString> both{same->second, text};
            same->second = MergeData(both, keys.separator);
        }
}

CellValue CPartFiller::TakeRangeValue(IDezudiData& data, const Range& range, int digits,
                                      double step) const {
    CellValue result;
    CString trailing;
    CString replacement;
    CString number;
    if (data.GetRangeData(range.first, range.second, result.kind, result.value, trailing,
                          replacement))
        number = ConvertToStr(result.value, digits, step, false, trimZeros);
    // A replacement text wins over the number with its trailing text. The kind and the number stay
    // in the result even then, so FillGradLength can still derive the direction.
    result.text = replacement.IsEmpty() ? number + trailing : replacement;
    return result;
}

// Stores the keys' data in firstData and secondData, so neither this method nor MergeLIRanges can
// be const. When a needed key has no data the list is left as it was.
void CPartFiller::TakeLIDatas(const CDataKeys& keys, const std::vector<Range>& ranges,
                              LIList& list) {
    if (keys.data.empty() || (firstData = dataInterface->GetData(keys.data[0])) == nullptr) return;
    const bool twoKeys = keys.data.size() >= 2;
    if (twoKeys && (secondData = dataInterface->GetData(keys.data[1])) == nullptr) return;
    for (const Range& range : ranges) {
        const CellValue first = TakeRangeValue(*firstData, range, precision, multiplicity);
        const CellValue second =
            twoKeys ? TakeRangeValue(*secondData, range, secondPrecision, secondMultiplicity)
                    : CellValue();
        if (!first.text.IsEmpty() && !second.text.IsEmpty())
            list.push_back({range, {first, second}});
    }
}

// Equal texts join only where the ranges meet: after an end at 20, a start at 20.000001 matches
// and one at 20.5 does not.
bool CPartFiller::IsSimilarRange(const std::pair<Range, CString>& a,
                                 const std::pair<Range, CString>& b) {
    return a.second == b.second && std::fabs(a.first.second - b.first.first) < kTouching;
}

// One text decides, the first with mergeByUpData and otherwise the second. The other may differ,
// and MergeLIRanges reads both anew for the joined stretch.
bool CPartFiller::IsSimilarLIRange(const CDataKeys& keys, const LIList::value_type& a,
                                   const LIList::value_type& b) {
    const bool same = keys.mergeByUpData ? a.second.first.text == b.second.first.text
                                         : a.second.second.text == b.second.second.text;
    return same && std::fabs(a.first.second - b.first.first) < kTouching;
}

void CPartFiller::MergeRanges(const CDataKeys& keys, RangeList& list) const {
    MergeGroups(list, IsSimilarRange, [&](double from, double to) {
        RangeList joined;
        TakeDatas(keys, {{from, to}}, joined);
        // MergeGroups needs an entry for every run, so a stretch without data yields a zero range
        // with an empty text, which FillSpanText passes over.
        return joined.empty() ? RangeList::value_type{{0.0, 0.0}, CString()} : joined.front();
    });
}

void CPartFiller::MergeLIRanges(const CDataKeys& keys, LIList& list) {
    MergeGroups(
        list, [&keys](const auto& a, const auto& b) { return IsSimilarLIRange(keys, a, b); },
        [&](double from, double to) {
            LIList joined;
            TakeLIDatas(keys, {{from, to}}, joined);
            return joined.empty() ? LIList::value_type{{0.0, 0.0}, {}} : joined.front();
        });
}

}  // namespace dezudi
