/*
 * Keeps the layer configurations by name and makes drawing layers from them. The map belongs to
 * the caller and is shared by reference, so additions show there at once. Creation first looks for
 * the layer in the drawing and uses a configuration only when it is missing.
 */
#include "options/layers/LayerOptHolder.h"

#include <algorithm>

#include "plinth/common/NameChecks.h"
#include "plinth/database/Layers.h"

std::shared_ptr<CLayerOptConfig> CLayerOptHolder::GetLayer(const CString& name) const {
    const auto found = m_layers.find(name);
    return found != m_layers.end() ? found->second : nullptr;
}

bool CLayerOptHolder::AddLayer(const std::shared_ptr<CLayerOptConfig>& config) {
    if (!config) return false;
    // emplace leaves an existing entry alone, so the first configuration under a name stays and
    // the result is false.
    return m_layers.emplace(config->name, config).second;
}

Acad::ErrorStatus CLayerOptHolder::CreateLayer(const CString& name, AcDbObjectId& id,
                                               AcDbDatabase* database) const {
    return CreateLayer(name, GetLayer(name), id, database);
}

Acad::ErrorStatus CLayerOptHolder::CreateLayer(const CString& name,
                                               const std::shared_ptr<CLayerOptConfig>& config,
                                               AcDbObjectId& id, AcDbDatabase* database) {
    // Cleared first, so a refused name does not leave the caller with an old id.
    id.setNull();
    // The check gets a copy that it may alter, and the lookup and creation below use that copy
    // instead of the name passed in.
    CString checked = name;
    if (!cmnCommonFuncs::isValidLayerName(checked, false)) return Acad::eInvalidInput;
    // An existing layer is returned as it is; the configuration does not change its properties.
    if (cmnAcadDB::checkLayer(checked, id, database) == Acad::eOk) return Acad::eOk;
    const CLayerOptConfig defaults;
    const CLayerOptConfig& made = config ? *config : defaults;
    AcCmTransparency transparency;
    // Clamped before narrowing to eight bits: 300 becomes 255, where the cast alone would give 44,
    // and -5 becomes 0.
    transparency.setAlpha(static_cast<Adesk::UInt8>(std::clamp(made.opacity, 0, 255)));
    return cmnAcadDB::createLayer(
        id, checked, made.linetype, made.color, static_cast<AcDb::LineWeight>(made.lineWeight),
        made.plottable, made.hidden, made.locked, made.off, made.frozen, database, transparency);
}
