#pragma once
// The layer configurations in the options file: the element "layer-table" with one
// "layer-name" element per configuration, its name as attribute and its string form as
// data.

#include "options/layers/LayerOptConfig.h"

class CMarkup;

class CLayerOptSerialize {
public:
    explicit CLayerOptSerialize(CLayerOptMap& layers) : m_layers(layers) {}

    // Adds the table after the last element of the level the markup stands in.
    bool Save(CMarkup& markup) const;
    // Finds the table forward from the markup's position; false, nothing changed, without
    // one. A field missing from an element keeps the value of the element before it.
    bool Load(CMarkup& markup);

private:
    CLayerOptMap& m_layers;
};
