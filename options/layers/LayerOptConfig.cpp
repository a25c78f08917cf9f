#include "options/layers/LayerOptConfig.h"

#include "options/text/FieldText.h"

void CLayerOptConfig::VisitFields(options::FieldVisitor& fields) {
    fields(L"layer-color", color);
    fields(L"layer-doprint", plottable);
    // The stored files name the hidden flag so.
    fields(L"layer-is-visible", hidden);
    fields(L"layer-is-locked", locked);
    fields(L"layer-is-off", off);
    fields(L"layer-is-freez", frozen);
    fields(L"ent-line-weight", lineWeight);
    fields(L"ent-line-type", linetype);
    fields(L"layer-opasity", opacity);
}

CString CLayerOptConfig::ToString() const {
    options::FieldWriter writer;
    // The writer only reads the fields.
    const_cast<CLayerOptConfig*>(this)->VisitFields(writer);
    return writer.Result();
}

void CLayerOptConfig::FromString(const CString& text) {
    options::FieldReader reader(text);
    VisitFields(reader);
}
