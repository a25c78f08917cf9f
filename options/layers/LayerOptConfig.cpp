/*
 * Converts a layer configuration to its string form and back. Both directions run the same field
 * list, Describe, so they cannot differ in names or order.
 */
#include "options/layers/LayerOptConfig.h"

#include "options/text/FieldText.h"

// Self is deduced as const for writing and non-const for reading, so one list serves both. A field
// added here enters both directions; the layer's name is left out because it is kept beside the
// string.
template <class Self, class Fields>
void CLayerOptConfig::Describe(Self& self, Fields& fields) {
    fields(L"layer-color", self.color);
    fields(L"layer-doprint", self.plottable);
    // The stored files name the hidden flag so.
    fields(L"layer-is-visible", self.hidden);
    fields(L"layer-is-locked", self.locked);
    fields(L"layer-is-off", self.off);
    fields(L"layer-is-freez", self.frozen);
    fields(L"ent-line-weight", self.lineWeight);
    fields(L"ent-line-type", self.linetype);
    fields(L"layer-opasity", self.opacity);
}

CString CLayerOptConfig::ToString() const {
    return options::WriteFields([this](auto& fields) { Describe(*this, fields); });
}

void CLayerOptConfig::FromString(const CString& text) {
    options::ReadFields(text, [this](auto& fields) { Describe(*this, fields); });
}
