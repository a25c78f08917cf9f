#pragma once
// How a layer is made when an option record names one the drawing lacks.

#include <map>
#include <memory>

#include "platform/base/strings/CString.h"
#include "platform/db/ids/AcDb.h"

namespace options {
class FieldVisitor;
}

class CLayerOptConfig {
public:
    CLayerOptConfig() = default;
    virtual ~CLayerOptConfig() = default;
    CLayerOptConfig(const CLayerOptConfig&) = default;
    CLayerOptConfig& operator=(const CLayerOptConfig&) = default;

    // The string form holds every field but the name, which its owner keeps.
    virtual CString ToString() const;
    virtual void FromString(const CString& text);
    // The fields of the string form in its order, for writing, reading and editing.
    virtual void VisitFields(options::FieldVisitor& fields);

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
};

// Layer configurations by layer name, in the order of their names' UTF-16 code units.
using CLayerOptMap = std::map<CString, std::shared_ptr<CLayerOptConfig>>;
