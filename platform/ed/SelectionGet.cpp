#include "platform/ed/SelectionGet.h"

#include <memory>
#include <string_view>
#include <vector>

#include "platform/db/objects/AdsName.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/database/Database.h"
#include "platform/db/database/HostServices.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/objects/Stub.h"
#include "platform/ed/ObjectSelection.h"
#include "platform/ed/SelectionFilter.h"
#include "platform/ed/SelectionSets.h"

namespace {

// The entities of model space, then of each layout, of the working drawing.
std::vector<AcDbObjectId> LayoutEntities() {
    std::vector<AcDbObjectId> ids;
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (database == nullptr) return ids;
    AcDbObjectPointer<AcDbBlockTable> table(database->blockTableId(), AcDb::kForRead);
    if (table.openStatus() != Acad::eOk) return ids;
    AcDbBlockTableIterator* raw = nullptr;
    if (table->newIterator(raw) != Acad::eOk) return ids;
    const std::unique_ptr<AcDbBlockTableIterator> walk(raw);
    std::vector<const AcDbBlockTableRecord*> layouts;
    for (; !walk->done(); walk->step()) {
        AcDbObjectId id;
        if (walk->getRecordId(id) != Acad::eOk || !id.stub()->hasObject()) continue;
        const auto* record = AcDbBlockTableRecord::cast(id.stub()->object());
        if (record == nullptr || !record->isLayout()) continue;
        const ACHAR* name = nullptr;
        const bool model = record->getName(name) == Acad::eOk && name != nullptr &&
                           std::wstring_view(name) == L"*Model_Space";
        layouts.insert(model ? layouts.begin() : layouts.end(), record);
    }
    for (const AcDbBlockTableRecord* record : layouts)
        for (const AcDbObjectId& id : record->entityIds())
            if (id.isValid() && !id.isErased() && id.stub()->hasObject()) ids.push_back(id);
    return ids;
}

bool IsWholeDrawing(const ACHAR* mode) {
    const std::wstring_view text = mode == nullptr ? L"" : mode;
    return text == L"_X" || text == L"_x" || text == L"X" || text == L"x";
}

}  // namespace

int acedSSGet(const ACHAR* mode, const void* /*point1*/, const void* /*point2*/,
              const resbuf* filter, ads_name set) {
    if (set == nullptr || (mode != nullptr && !IsWholeDrawing(mode))) return RTERROR;
    std::vector<AcDbObjectId> candidates;
    if (mode == nullptr) {
        const int picked = platform::ed::SelectObjects(candidates);
        if (picked != RTNORM) return picked == RTCAN ? RTCAN : RTERROR;
    } else {
        candidates = LayoutEntities();
    }
    std::vector<AcDbObjectId> chosen;
    for (const AcDbObjectId& id : candidates) {
        const auto* entity = AcDbEntity::cast(id.stub()->object());
        if (entity == nullptr) continue;
        const std::optional<bool> passes = platform::ed::PassesFilter(*entity, filter);
        if (!passes) return RTERROR;
        if (*passes) chosen.push_back(id);
    }
    if (chosen.empty()) return RTERROR;
    if (acedSSAdd(nullptr, nullptr, set) != RTNORM) return RTERROR;
    for (const AcDbObjectId& id : chosen) {
        ads_name name = {0, 0};
        if (acdbGetAdsName(name, id) == Acad::eOk) acedSSAdd(name, set, set);
    }
    return RTNORM;
}
