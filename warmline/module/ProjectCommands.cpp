/*
 * Short command bodies that reach the palettes and the project list through the application
 * object; only the palettes' failure is printed here.
 */
#include "warmline/module/ProjectCommands.h"

#include "platform/ed/CommandLine.h"
#include "warmline/module/App.h"
#include "warmline/project/ProjectList.h"

namespace wl {

void ShowProjectPalettes() {
    if (!GetApp()->CreatePalettes(true, false)) acutPrintf(L"\nОшибка при отображении палитры!");
}

void CreateProjectStamp() { GetApp()->GetProjectList().CreateStamp(); }

void CreateDrawingList() { GetApp()->GetProjectList().CreateList(); }

}  // namespace wl
