/*
 * Keeps the process-wide pointer to the host's renamer, null until one is set.
 */
#include "project/model/ProjectEvents.h"

namespace kest::project {

namespace {
IFileRename* g_renamer = nullptr;
}

void SetFileRenamer(IFileRename* renamer) { g_renamer = renamer; }

IFileRename* GetFileRenamer() { return g_renamer; }

}  // namespace kest::project
