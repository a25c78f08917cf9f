#pragma once
// Who keeps something for a drawing's file hears when a database is saved under a file that
// becomes its own, so that it can follow the drawing to it.

#include <functional>
#include <string>

class AcDbDatabase;

namespace platform::db {

using SavedAsObserver = std::function<void(AcDbDatabase& database, const std::wstring& file)>;

// One observer; an empty one stops the notices.
void SetSavedAsObserver(SavedAsObserver observer);
void NotifySavedAs(AcDbDatabase& database, const std::wstring& file);

}  // namespace platform::db
