#include "platform/db/objects/XDataHandles.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/objects/XDataApps.h"

namespace platform::db {

namespace {

// The application's items with their handles translated; false when none changes.
bool Translated(const std::vector<GroupValue>& items, const HandleTranslation& translate,
                std::vector<GroupValue>& out) {
    const auto isHandle = [](const GroupValue& item) { return item.code == AcDb::kDxfXdHandle; };
    if (std::none_of(items.begin(), items.end(), isHandle)) return false;
    bool changed = false;
    out = items;
    for (GroupValue& item : out) {
        auto* text = std::get_if<std::wstring>(&item.value);
        AcDbHandle named;
        if (!isHandle(item) || text == nullptr || !ParseHandle(*text, named)) continue;
        const AcDbHandle translated = translate(named);
        if (translated == named) continue;
        *text = HandleText(translated);
        changed = true;
    }
    return changed;
}

}  // namespace

Acad::ErrorStatus TranslateXDataHandles(AcDbObjectId object, const HandleTranslation& translate) {
    AcDbObjectPointer<AcDbObject> opened(object, AcDb::kForRead);
    if (opened.openStatus() != Acad::eOk) return opened.openStatus();
    std::vector<std::pair<std::wstring, std::vector<GroupValue>>> changed;
    for (const XDataApp& app : XDataApps(*opened)) {
        std::vector<GroupValue> items;
        if (Translated(app.items, translate, items))
            changed.emplace_back(app.name.c_str(), std::move(items));
    }
    if (changed.empty()) return Acad::eOk;
    if (const Acad::ErrorStatus es = opened->upgradeOpen(); es != Acad::eOk) return es;
    for (auto& [name, items] : changed)
        if (const Acad::ErrorStatus es = SetXDataItems(*opened, name.c_str(), items);
            es != Acad::eOk)
            return es;
    return Acad::eOk;
}

}  // namespace platform::db
