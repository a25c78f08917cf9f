#pragma once
// What both halves of the fitting selection share: their tolerance, the scale an edge gives,
// how a chosen device is named in a record, and the walk over a kind's catalogue rows.

#include "bom/catalogue/CatalogueRows.h"
#include "bom/tracing/graph/NetEdge.h"

namespace tracing {

inline constexpr double kFittingTolerance = 1e-6;

// Drawing units per metre of an edge: its start and end points' distance in plan over its
// plan length; 0 for an edge without a plan length.
double EdgeScale(const CNetEdge& edge);

// The device's key, or its parameters when the register makes none of it.
void Identify(const CAbstructDevice& device, GDevice& record);

// Hands each row of the documents, of the tables named `table` only when given, to `take` as
// a parameter map, in order, until `take` says it is done; true when it did.
template <class Take>
bool WalkRows(const spec::Docs& docs, const CString* table, Take take) {
    for (const auto& [document, tables] : docs) {
        for (const spec::StrTablePair& candidates : tables.tables) {
            if (table != nullptr && candidates.name != *table) continue;
            for (const spec::CatalogueRow& row : candidates.rows) {
                ParamMap params;
                spec::ConvertVecToMap(row, params);
                if (take(params)) return true;
            }
        }
    }
    return false;
}

}  // namespace tracing
