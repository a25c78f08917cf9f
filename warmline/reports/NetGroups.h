#pragma once
// A group per net in the map's order, a row per record; the running number runs on across
// the groups of one report.

#include <utility>

#include "bom/specification/ReportCreator.h"

namespace wl {

template <class NetMap, class RowOf>
void FillNetGroups(const NetMap& nets, ReportGroups& groups, RowOf rowOf) {
    int number = 0;
    for (const auto& [net, records] : nets) {
        ExcellRowsStruct rows;
        for (const auto& record : records) {
            ++number;
            rows.rows.emplace(number, rowOf(net, record, number));
        }
        groups.emplace(net.GetString(), std::move(rows));
    }
}

}  // namespace wl
