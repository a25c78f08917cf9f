#include "platform/ed/ObjectSelection.h"

#include <algorithm>
#include <string>

#include "platform/base/strings/CString.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/database/Database.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/Input.h"

namespace platform::ed {

namespace {

std::vector<AcDbObjectId>& Previous() {
    static std::vector<AcDbObjectId> previous;
    return previous;
}

std::vector<AcDbObjectId> SpaceEntities() {
    std::vector<AcDbObjectId> entities;
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (database == nullptr) return entities;
    AcDbObjectPointer<AcDbBlockTableRecord> space(database->currentSpaceId(), AcDb::kForRead);
    if (space.openStatus() != Acad::eOk) return entities;
    for (const AcDbObjectId& id : space->entityIds())
        if (id.isValid() && !id.isErased()) entities.push_back(id);
    return entities;
}

std::wstring Upper(std::wstring text) {
    for (wchar_t& c : text) c = KestToUpper(c);
    return text;
}

void Add(std::vector<AcDbObjectId>& chosen, const std::vector<AcDbObjectId>& found) {
    size_t added = 0;
    for (const AcDbObjectId& id : found) {
        if (!id.isValid() || id.isErased() ||
            std::find(chosen.begin(), chosen.end(), id) != chosen.end())
            continue;
        chosen.push_back(id);
        ++added;
    }
    acutPrintf(L"\n%d found", static_cast<int>(found.size()));
    if (added < found.size())
        acutPrintf(L" (%d duplicate)", static_cast<int>(found.size() - added));
}

}  // namespace

int SelectObjects(std::vector<AcDbObjectId>& chosen) {
    chosen.clear();
    for (;;) {
        ACHAR answer[512] = {};
        if (acedGetString(1, L"\nSelect objects: ", answer) != RTNORM) return RTCAN;
        const std::wstring option = Upper(answer);
        if (option.empty()) break;
        if (option == L"ALL") {
            Add(chosen, SpaceEntities());
        } else if (option == L"L" || option == L"LAST") {
            const std::vector<AcDbObjectId> entities = SpaceEntities();
            if (!entities.empty()) Add(chosen, {entities.back()});
        } else if (option == L"P" || option == L"PREVIOUS") {
            Add(chosen, Previous());
        } else {
            acutPrintf(L"\n*Invalid selection*\nExpects Last/ALL/Previous");
        }
    }
    return chosen.empty() ? RTNONE : RTNORM;
}

void RememberSelection(const std::vector<AcDbObjectId>& chosen) { Previous() = chosen; }

}  // namespace platform::ed
