#pragma once
// The commands that make and edit drawn cross-sections: WL_TRACE_CUT makes a project in the
// editor and places it; WL_LOAD_TRACE_CUT edits a picked section's project and places the
// result as a new section or draws the picked one again with it.

#include "platform/base/strings/CString.h"

namespace wl {

class CTraceCutCollection;
class CTraceCutObj;
class CTraceCutProject;

void TraceCutCommand();
void LoadTraceCutCommand();

// The insertion point asked for and made the project's position; false when it is not given.
bool AskTraceCutPosition(CTraceCutProject* project);
// The point asked for, then the section created at it as its frame's upper-left corner.
bool PlaceTraceCut(CTraceCutProject* project, CTraceCutCollection& collection);

// The project of the current drawing's section of that number; null, with a message, when
// there is no session or no section.
CTraceCutProject* GetTraceCut(const CString& number);
// A section whose frame the user picks; null when the user gives up.
CTraceCutObj* SelectTraceCut(const CString& prompt);

}  // namespace wl
