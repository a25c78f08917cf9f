#include "plinth/database/LayerFilters.h"

#include <memory>

#include "platform/db/database/Database.h"
#include "platform/db/tables/LayerFilter.h"
#include "plinth/database/ErrorStatus.h"

namespace cmnAcadDB {

Acad::ErrorStatus createLayersFilter(const AcArray<AcDbObjectId>& layerIds, const CString& name) {
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (database == nullptr) return Acad::eNoDatabase;
    AcLyLayerFilterManager* manager = aclyGetLayerFilterManager(database);
    if (manager == nullptr) return Acad::eInvalidFilter;
    try {
        AcLyLayerFilter* rootFilter = nullptr;
        AcLyLayerFilter* current = nullptr;
        CheckStatus(manager->getFilters(rootFilter, current));
        const std::unique_ptr<AcLyLayerFilter> root(rootFilter);
        if (!root) return Acad::eInvalidFilter;
        auto group = std::make_unique<AcLyLayerGroup>();
        for (int i = 0; i < layerIds.length(); ++i) CheckStatus(group->addLayerId(layerIds[i]));
        CheckStatus(group->setName(name));
        AcLyLayerGroup* added = group.get();
        CheckStatus(root->addNested(group.get()));
        group.release();
        CheckStatus(manager->setFilters(root.get(), added));
    } catch (const CErrorStatus& failure) {
        return failure.GetErrorStatus();
    }
    return Acad::eOk;
}

}  // namespace cmnAcadDB
