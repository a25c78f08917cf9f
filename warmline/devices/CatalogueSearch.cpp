/*
 * Finds a catalogue row by letting the device build its own key from each row and comparing that
 * with the key sought. Every trial writes into the caller's device, so on success it already holds
 * the matching row.
 */
#include "warmline/devices/CatalogueSearch.h"

#include <set>
#include <vector>

#include "bom/catalogue/Catalogue.h"
#include "bom/specification/SpecConfig.h"
#include "bom/tracing/devices/PipeInfo.h"
#include "common/text/Tokens.h"

namespace wl {

namespace {

// A pipe row is completed by the pipe record first; a row it refuses is no pipe at all.
bool CompletePipe(ParamMap& map) {
    tracing::PipeInfo pipe;
    if (!pipe.SetInfoMap(map)) return false;
    pipe.GetInfoMap(map);
    return true;
}

bool RowGivesKey(const spec::CatalogueRow& row, const CString& kind, const CString& key,
                 IDevice& device) {
    ParamMap map;
    spec::ConvertVecToMap(row, map);
    // Pipes are completed before the device sees the row, since its key is built from the
    // completed parameters.
    if (kind == tracing::PipeInfo::s_DevName && !CompletePipe(map)) return false;
    CString rowKey;
    return device.SetInfoMap(map) && device.GetKey(rowKey) && rowKey == key;
}

}  // namespace

bool FindCatalogueDevice(const CString& key, IDevice& device, const CSpecConfigHolder& config,
                         const CCatalogue& catalogue) {
    const std::vector<CString> parts = cmnCommonFuncs::TokenString(key, L";");
    // Kind and standard are both needed below; "Труба" alone is refused, "Труба;ГОСТ 10704-91"
    // passes.
    if (parts.size() < 2) return false;
    const CString& kind = parts[0];
    if (device.GetName() != kind) return false;
    std::set<CString> documents;
    if (!config.GetCatalogSet(kind, parts[1], documents)) return false;
    // The set yields documents in sorted order, and the first match wins.
    for (const CString& document : documents)
        for (const spec::StrTablePair& table : catalogue.GetDevTables(kind, document))
            for (const spec::CatalogueRow& row : table.rows)
                if (RowGivesKey(row, kind, key, device)) return true;
    return false;
}

}  // namespace wl
