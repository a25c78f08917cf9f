/*
 * Turns the calculated records into one spreadsheet table and shows it in Excel. Create drives the
 * run: CollectData turns the records into cells keyed by row and column number, and the inherited
 * template methods then open the workbook, fill it and show it. Point objects and segments are
 * gathered in two separate sets, each sorted by its own identifier, then laid side by side by row
 * number. A point and a segment on one row therefore need have nothing to do with each other.
 */
#include "warmline/hydraulics/HydroReport.h"

#include <exception>
#include <initializer_list>
#include <set>
#include <utility>
#include <vector>

#include "common/text/NumberText.h"
#include "converters/zulu/TextNumbers.h"
#include "model/network/graph/TraceGraph.h"

namespace wl {

namespace {

constexpr int kFirstRow = 4;

// What PointRow needs to know of one ObjType of point. A record whose type is neither in the table
// nor kSegment adds no row and does not fail the report.
struct PointKind {
    int type;
    const wchar_t* title;
    const wchar_t* name;  // the key of the name, or the text itself when no key
    bool nameIsKey;
    const wchar_t* supplyHead;
    const wchar_t* returnHead;
    std::initializer_list<const wchar_t*> flows;  // summed; none writes "0"
};

const PointKind kPointKinds[] = {
    {1, L"Источник", L"Name", true, L"Ht_pod", L"Ht_obr", {L"Gsum_pod"}},
    {2, L"Узел", L"Узел", false, L"H_pod", L"H_obr", {}},
    {3, L"Потребитель", L"Name", true, L"H_pod", L"H_obr", {L"Gso", L"Gsv", L"Ggv"}},
    {4, L"Насосная станция", L"Name", true, L"Hout_pod", L"Hout_obr", {L"Gpod", L"Gobr"}},
};
constexpr int kSegment = 6;

// A key with an empty value counts as found; when the key is absent, text keeps what it had.
bool Find(const HydroRecord& record, const wchar_t* key, std::wstring& text) {
    const auto found = record.find(key);
    if (found == record.end()) return false;
    text = found->second.GetString();
    return true;
}

double Number(const std::wstring& text) {
    return cmnCommonFuncs::string2double(cmnCommonFuncs::CorrectDataStr(text.c_str()));
}

// Numbers that were summed or parsed share this one format, while the heads, L and the identifiers
// reach their cells as the record's own text.
std::wstring Shown(double value) {
    return cmnCommonFuncs::double2string(value, 1, 0.0, true, false).GetString();
}

// The sum of the values, shown; false when one is missing.
bool Sum(const HydroRecord& record, std::initializer_list<const wchar_t*> keys,
         std::wstring& text) {
    double sum = 0.0;
    for (const wchar_t* key : keys) {
        std::wstring value;
        if (!Find(record, key, value)) return false;
        sum += Number(value);
    }
    // An empty list gives a plain "0" that bypasses Shown, as for a node. A consumer with Gso 1.5,
    // Gsv 0 and Ggv 0.5 gets Shown(2.0).
    text = keys.size() == 0 ? L"0" : Shown(sum);
    return true;
}

// On false the row is left partly filled, which does no harm because CollectData then gives up the
// whole table.
bool PointRow(const PointKind& kind, const HydroRecord& record, const std::wstring& id,
              const CTraceGraph* graph, ExcelRow& row) {
    row.cells[1] = L"";
    // A pump station inside an edge stands on no vertex and has no position.
    if (const CVertex* vertex =
            graph != nullptr ? graph->GetVertex(zuluRunner::TextToInt(id)) : nullptr;
        vertex != nullptr) {
        CString x;
        CString y;
        x.Format(L"%.4f", vertex->GetPos().x);
        y.Format(L"%.4f", vertex->GetPos().y);
        row.cells[2] = x.GetString();
        row.cells[3] = y.GetString();
    }
    row.cells[4] = kind.title;
    if (kind.nameIsKey) {
        if (!Find(record, kind.name, row.cells[5])) return false;
    } else {
        row.cells[5] = kind.name;
    }
    if (!Find(record, kind.supplyHead, row.cells[6]) ||
        !Find(record, kind.returnHead, row.cells[7]))
        return false;
    if (!Sum(record, kind.flows, row.cells[8])) return false;
    row.cells[9] = id;
    return true;
}

bool SegmentRow(const HydroRecord& record, ExcelRow& row) {
    row.cells[1] = L"";
    if (!Find(record, L"Begin_uch", row.cells[11]) || !Find(record, L"End_uch", row.cells[12]) ||
        !Find(record, L"L", row.cells[13]))
        return false;
    std::wstring value;
    // Both diameters are multiplied by 1000 for the sheet, so a Dpod of 0.2 is shown as 200.
    for (const auto& [column, key] : {std::pair{14, L"Dpod"}, std::pair{15, L"Dobr"}}) {
        if (!Find(record, key, value)) return false;
        row.cells[column] = Shown(Number(value) * 1000.0);
    }
    for (const auto& [column, key] : {std::pair{16, L"dH_pod"}, std::pair{17, L"dH_obr"},
                                      std::pair{18, L"Gpod"}, std::pair{19, L"Gobr"}}) {
        if (!Find(record, key, value)) return false;
        row.cells[column] = Shown(Number(value));
    }
    return true;
}

}  // namespace

bool CHydroReportCreator::Create() {
    try {
        ReportGroups data;
        // The records are collected before the template is opened, so a record lacking a key ends
        // the run before any workbook is involved.
        if (m_templatePath == nullptr || m_objects == nullptr ||
            !CollectData(*m_objects, m_graph, data))
            return false;
        if (!OpenTemplate(m_templatePath->GetString())) return false;
        if (!FillTemplate(data, kFirstRow)) {
            CloseTemplate();
            return false;
        }
        return ShowExcel();
    } catch (const std::exception&) {
        return false;
    }
}

bool CHydroReportCreator::CollectData(const HydroRecords& objects, const CTraceGraph* graph,
                                      ReportGroups& data) {
    ExcellRowsStruct points;
    ExcellRowsStruct segments;
    for (const HydroRecord& record : objects) {
        std::wstring type;
        std::wstring id;
        if (!Find(record, L"ObjType", type) || !Find(record, L"ID", id)) return false;
        const int kind = zuluRunner::TextToInt(type);
        if (kind == kSegment) {
            // The number is worked out before operator[] inserts the row, so each set counts 1, 2,
            // 3 without gaps.
            ExcelRow& row = segments.rows[static_cast<int>(segments.rows.size()) + 1];
            if (!SegmentRow(record, row)) return false;
            continue;
        }
        for (const PointKind& point : kPointKinds) {
            if (point.type != kind) continue;
            ExcelRow& row = points.rows[static_cast<int>(points.rows.size()) + 1];
            if (!PointRow(point, record, id, graph, row)) return false;
        }
    }
    // Sorting must come before merging, which pairs rows by number alone. Column 9 holds the
    // point's ID and column 11 the segment's Begin_uch, both present in each row that got this
    // far.
    if (!SortRows(points, 9) || !SortRows(segments, 11)) return false;
    ExcellRowsStruct merged;
    MergeRows(points, segments, merged);
    // emplace would keep a group already stored under the empty name, so data should come in
    // without one.
    data.emplace(L"", std::move(merged));
    return true;
}

bool CHydroReportCreator::SortRows(ExcellRowsStruct& rows, int column) {
    std::vector<ExcelRow*> slots;
    std::vector<int> keys;
    for (auto& [number, row] : rows.rows) {
        const auto cell = row.cells.find(column);
        if (cell == row.cells.end()) return false;
        // The pointers stay valid because nothing is inserted or erased while the rows' contents
        // are swapped.
        slots.push_back(&row);
        keys.push_back(zuluRunner::TextToInt(cell->second));
    }
    // The order of a selection sort that swaps the first smallest into place, in which rows
    // of one number may change places, from the rows yet to place by number and then place.
    std::set<std::pair<int, std::size_t>> unplaced;
    for (std::size_t at = 0; at < slots.size(); ++at) unplaced.emplace(keys[at], at);
    for (std::size_t position = 0; position < slots.size(); ++position) {
        // Rows A, B, C with keys 2, 2, 1: C is the smallest and swaps with A, giving C, B, A. B
        // then already stands in place, so the two equal keys end up in reversed order.
        const std::size_t smallest = unplaced.begin()->second;
        unplaced.erase(unplaced.begin());
        if (smallest == position) continue;
        // The row displaced from this position moves to the slot just vacated, so its entry in the
        // set must move with it; otherwise later picks would point at the wrong slot.
        unplaced.erase({keys[position], position});
        unplaced.emplace(keys[position], smallest);
        std::swap(*slots[position], *slots[smallest]);
        std::swap(keys[position], keys[smallest]);
    }
    return true;
}

void CHydroReportCreator::MergeRows(const ExcellRowsStruct& points,
                                    const ExcellRowsStruct& segments, ExcellRowsStruct& result) {
    // With three points and two segments, rows 1 and 2 gain the segment columns and row 3 keeps
    // only its point. In the report the two sides share just column 1, empty in both, so it makes
    // no difference which one overwrites the other.
    const bool pointsFirst = points.rows.size() >= segments.rows.size();
    result = pointsFirst ? points : segments;
    for (const auto& [number, row] : (pointsFirst ? segments : points).rows) {
        const auto [target, added] = result.rows.try_emplace(number, row);
        if (added) continue;
        for (const auto& [column, text] : row.cells) target->second.cells[column] = text;
    }
}

}  // namespace wl
