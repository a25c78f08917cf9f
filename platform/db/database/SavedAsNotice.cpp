/*
 * Keeps one process-wide observer and passes each notice to it, or does nothing while it is empty.
 */
#include "platform/db/database/SavedAsNotice.h"

#include <utility>

namespace platform::db {

namespace {

SavedAsObserver& observer() {
    static SavedAsObserver current;
    return current;
}

}  // namespace

void SetSavedAsObserver(SavedAsObserver observer) {
    // Qualified, since the parameter hides the function.
    platform::db::observer() = std::move(observer);
}

void NotifySavedAs(AcDbDatabase& database, const std::wstring& file) {
    if (observer()) observer()(database, file);
}

}  // namespace platform::db
