/*
 * Stores the layer configurations in an XML table and loads them again, one element per layer with
 * the name as an attribute and the other fields as its text. Both methods work from the markup's
 * current position and step back out of the table when they succeed.
 */
#include "options/layers/LayerOptSerialize.h"

#include "platform/xml/CMarkup.h"

namespace {

constexpr const wchar_t* kTable = L"layer-table";
constexpr const wchar_t* kLayer = L"layer-name";
constexpr const wchar_t* kName = L"name";

}  // namespace

bool CLayerOptSerialize::Save(CMarkup& markup) const {
    // Moves to the last element at this level, so that the table is added after what is already
    // there.
    while (markup.FindElem()) {
    }
    if (!markup.AddElem(kTable) || !markup.IntoElem()) return false;
    for (const auto& [name, config] : m_layers) {
        // Empty configurations are not written, so their names are absent after a reload.
        if (!config) continue;
        if (!markup.AddElem(kLayer, config->ToString()) || !markup.SetAttrib(kName, name))
            return false;
    }
    return markup.OutOfElem();
}

bool CLayerOptSerialize::Load(CMarkup& markup) {
    if (!markup.FindElem(kTable) || !markup.IntoElem()) return false;
    CLayerOptConfig working;
    while (markup.FindElem(kLayer)) {
        working.name = markup.GetAttrib(kName);
        working.FromString(markup.GetData());
        // Loading merges into the map: a name already there, or repeated in the table, gets the
        // later configuration as a new object, and names the table lacks stay.
        m_layers[working.name] = std::make_shared<CLayerOptConfig>(working);
    }
    markup.OutOfElem();
    return true;
}
