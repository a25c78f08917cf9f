/*
 * Searches the catalogue's tables for one device per pipe and turns the accepted row into a device
 * key. Select drives the search and asks the derived selector two things: whether a row suits a
 * pipe, and which key the row gives. SelectReplacing wraps it for callers that must keep their
 * earlier choice when nothing is found.
 */
#include "warmline/plan-nodes/catalogue/CatalogueSelector.h"

#include <utility>
#include <vector>

#include "bom/catalogue/Catalogue.h"
#include "bom/tracing/devices/AbstructDevice.h"
#include "common/text/Tokens.h"
#include "warmline/plan-traces/pattern/PlanSession.h"

namespace wl {

namespace {

const std::vector<spec::StrTablePair>* FindTables(const CString& kind, const CString& document) {
    const CCatalogue* catalogue = plan::DeviceCatalogue();
    return catalogue != nullptr ? &catalogue->GetDevTables(kind, document) : nullptr;
}

// The first accepted row in table order, then row order.
template <class Accepts>
bool FindRow(const std::vector<spec::StrTablePair>& tables, ParamMap& row, Accepts accepts) {
    for (const spec::StrTablePair& table : tables) {
        for (const spec::CatalogueRow& cells : table.rows) {
            row.clear();
            spec::ConvertVecToMap(cells, row);
            if (accepts(row)) return true;
        }
    }
    return false;
}

}  // namespace

bool CBaseSelector::Select(SelectedDevices& devices) const {
    devices.clear();
    const std::vector<spec::StrTablePair>* tables = FindTables(*m_document, GetTableName());
    if (tables == nullptr || m_pipes == nullptr) return false;
    for (const auto& pipe : *m_pipes) {
        ParamMap row;
        const bool found = FindRow(
            *tables, row, [&](const ParamMap& candidate) { return IsSuitable(pipe, candidate); });
        CString key;
        // After a failed search row still holds the last rejected row, so found is tested before a
        // key is made. A pipe whose key cannot be made is left out rather than given an empty key.
        if (found && GetDeviceKey(row, key)) devices[pipe.first] = key;
    }
    return !devices.empty();
}

bool CBaseSelector::MakeKey(tracing::CAbstructDevice& device, const ParamMap& row,
                            CString& key) const {
    device.SetName(*m_document);
    return device.SetInfoMap(row) && device.GetKey(key);
}

bool SelectReplacing(const CBaseSelector& selector, SelectedDevices& devices) {
    // Select empties its output before searching, hence the local map.
    SelectedDevices found;
    if (!selector.Select(found)) return false;
    devices = std::move(found);
    return true;
}

CString DeviceKeyCaption(const CString& key) {
    const std::vector<CString> fields = cmnCommonFuncs::TokenString(key, L";");
    // With "A;;B;C" the fields are A, B and C, so the caption is C; "A;B" gives an empty string.
    return fields.size() >= 3 ? fields[2] : CString();
}

}  // namespace wl
