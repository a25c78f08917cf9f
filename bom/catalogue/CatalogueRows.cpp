/*
 * Copies cells between a catalogue row, which keeps their order, and a map with unique keys.
 */
#include "bom/catalogue/CatalogueRows.h"

namespace spec {

void ConvertMapToVec(const ParamMap& map, CatalogueRow& row) {
    for (const auto& [key, value] : map) row.push_back({key, value});
}

void ConvertVecToMap(const CatalogueRow& row, ParamMap& map) {
    for (const RowData& cell : row) map.emplace(cell.key, cell.value);
}

}  // namespace spec
