#include "platform/db/database/SaveWatch.h"

namespace platform::db {

namespace {

// A plain pointer: it outlives every static a watch could be torn down with.
const SaveWatch* g_watch = nullptr;

}  // namespace

void SetSaveWatch(const SaveWatch* watch) { g_watch = watch; }

bool BeginSave(AcDbDatabase& database, const std::wstring& intendedFile) {
    return g_watch == nullptr || g_watch->begin(database, intendedFile);
}

void CompleteSave(AcDbDatabase& database, const std::wstring& actualFile) {
    if (g_watch != nullptr) g_watch->complete(database, actualFile);
}

void AbortSave(AcDbDatabase& database) {
    if (g_watch != nullptr) g_watch->abort(database);
}

}  // namespace platform::db
