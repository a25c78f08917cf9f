#pragma once
// The layer configurations of the options and the making of layers from them.

#include "options/layers/LayerOptConfig.h"
#include "platform/db/database/Database.h"

class CLayerOptHolder {
public:
    explicit CLayerOptHolder(CLayerOptMap& layers) : m_layers(layers) {}

    // The configuration of that name, or an empty one.
    std::shared_ptr<CLayerOptConfig> GetLayer(const CString& name) const;
    // False, nothing changed, for an empty configuration or a name already there.
    bool AddLayer(const std::shared_ptr<CLayerOptConfig>& config);

    // The layer of that name, made from the configuration of the map when the drawing lacks
    // it.
    Acad::ErrorStatus CreateLayer(const CString& name, AcDbObjectId& id,
                                  AcDbDatabase* database = nullptr) const;
    // The same from the configuration given (the defaults when it is empty). A name the
    // drawing refuses as a layer name is refused (eInvalidInput), not repaired (blanks at
    // its ends are dropped); a null
    // database means the working one.
    static Acad::ErrorStatus CreateLayer(const CString& name,
                                         const std::shared_ptr<CLayerOptConfig>& config,
                                         AcDbObjectId& id, AcDbDatabase* database = nullptr);

private:
    CLayerOptMap& m_layers;
};
