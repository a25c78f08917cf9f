#pragma once
// The editor hears of every save of a drawing under a file: before it (and may stop it), after
// it is written, and when it fails.

#include <string>

class AcDbDatabase;

namespace platform::db {

struct SaveWatch {
    // False stops the save before anything is written.
    bool (*begin)(AcDbDatabase& database, const std::wstring& intendedFile);
    void (*complete)(AcDbDatabase& database, const std::wstring& actualFile);
    void (*abort)(AcDbDatabase& database);
};

// One watch, not owned; null stops the notices.
void SetSaveWatch(const SaveWatch* watch);
bool BeginSave(AcDbDatabase& database, const std::wstring& intendedFile);
void CompleteSave(AcDbDatabase& database, const std::wstring& actualFile);
void AbortSave(AcDbDatabase& database);

}  // namespace platform::db
