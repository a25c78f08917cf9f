#include "dezudi/dialogs/LayerDefaults.h"

namespace {

void ApplyLayer(const CString& name, const CLayerOptConfig& config,
                const std::vector<CEntOptItem*>& items) {
    for (CEntOptItem* item : items) {
        item->layer = name;
        item->FromString(config.ToString());
    }
}

}  // namespace

void ApplyLayerDefaults(const CLayerOptMap& layers, const std::vector<CEntOptItem*>& frames,
                        const std::vector<CEntOptItem*>& others) {
    if (layers.size() < 2) return;
    bool first = true;
    for (const auto& [name, config] : layers) {
        ApplyLayer(name, config != nullptr ? *config : CLayerOptConfig(), first ? frames : others);
        first = false;
    }
}
