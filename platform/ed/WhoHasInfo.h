#pragma once
// Who has a drawing open: the owner record that a session leaves beside each drawing it
// opens (the drawing's name with the extension ".dwl": user, computer and time, one a
// line), readable from any process while the drawing stays open.

#include <string>

#include "platform/ge/Adesk.h"

namespace platform::ed {

// The size of each text buffer acedGetWhoHasInfo fills, terminator included.
inline constexpr int kWhoHasTextSize = 256;

std::wstring OwnerRecordPath(const std::wstring& drawingPath);
// Records this process's user and computer and the present time.
bool WriteOwnerRecord(const std::wstring& drawingPath);
void RemoveOwnerRecord(const std::wstring& drawingPath);

}  // namespace platform::ed

// True, with the three texts, when an owner record lies beside the drawing.
bool acedGetWhoHasInfo(const ACHAR* pathname, ACHAR* name, ACHAR* compName, ACHAR* time);
