/*
 * Turns a typed double-click entry into a selection and a reactor event. The entry is recognised
 * by its prefix, its point parsed and taken to world coordinates, and the entity found there
 * selected before the reactors are told.
 */
#include "platform/ed/DoubleClick.h"

#include "platform/base/strings/CString.h"
#include "platform/db/database/Database.h"
#include "platform/db/database/HostServices.h"
#include "platform/db/ids/AdsName.h"
#include "platform/ed/CurrentUcs.h"
#include "platform/ed/EditorReactor.h"
#include "platform/ed/Input.h"
#include "platform/ed/selection/EntityPick.h"
#include "platform/ed/selection/SelectionSets.h"

namespace platform::ed {

namespace {

constexpr std::wstring_view kWord = L"DBLCLICK ";

// The entity becomes the only pickfirst entity; a null id clears the selection.
void SelectFirst(const AcDbObjectId& id) {
    ads_name entity = {0, 0};
    ads_name set = {0, 0};
    // Each step needs the one before it; a failure in either clears the selection, as a null id
    // does.
    if (id.isNull() || acdbGetAdsName(entity, id) != Acad::eOk ||
        acedSSAdd(entity, nullptr, set) != RTNORM) {
        acedSSSetFirst(nullptr, nullptr);
        return;
    }
    acedSSSetFirst(set, nullptr);
    acedSSFree(set);
}

}  // namespace

bool IsDoubleClick(const std::wstring& entry) {
    // Something must follow the blank: "dblclick 5,3" passes and leaves "5,3" as the point.
    return entry.size() > kWord.size() &&
           CString(entry.substr(0, kWord.size()).c_str()).CompareNoCase(kWord.data()) == 0;
}

bool DoubleClick(const std::wstring& entry) {
    ads_point typed = {0.0, 0.0, 0.0};
    // The prefix test comes first because substr throws when the entry is shorter than the word.
    if (!IsDoubleClick(entry) || !ParseTypedPoint(entry.substr(kWord.size()), typed)) return false;
    const AcGePoint3d world = UcsToWorld(typed);
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    SelectFirst(database != nullptr ? TopmostEntityAt(database, world) : AcDbObjectId());
    acedEditor->notify(&AcEditorReactor::beginDoubleClick, world);
    return true;
}

}  // namespace platform::ed
