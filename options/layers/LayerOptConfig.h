#pragma once
// How a layer is made when an option record names one the drawing lacks.

#include <map>
#include <memory>

#include "platform/base/strings/CString.h"
#include "platform/db/objects/AcDb.h"

class CLayerOptConfig {
public:
    CLayerOptConfig() = default;
    virtual ~CLayerOptConfig() = default;
    CLayerOptConfig(const CLayerOptConfig&) = default;
    CLayerOptConfig& operator=(const CLayerOptConfig&) = default;

    // The string form holds every field but the name, which its owner keeps.
    virtual CString ToString() const;
    virtual void FromString(const CString& text);

    CString name = L"0";
    CString linetype = L"Continuous";
    int color = 7;
    bool plottable = true;
    bool hidden = false;
    bool locked = false;
    bool off = false;
    bool frozen = false;
    int lineWeight = AcDb::kLnWtByLwDefault;
    // The alpha of the layer's colour, 255 opaque.
    int opacity = 255;

private:
    template <class Self, class Fields>
    static void Describe(Self& self, Fields& fields);
};

// Layer configurations by layer name, in the order of their names' UTF-16 code units.
using CLayerOptMap = std::map<CString, std::shared_ptr<CLayerOptConfig>>;
