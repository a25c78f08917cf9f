#include "warmline/project/PostedCommands.h"

#include "platform/ed/DocManager.h"

namespace wl {

namespace {

// The drawing is activated when its turn comes; an inactive one is not finished first.
void Post(const wchar_t* text) {
    acDocManager->sendStringToExecute(acDocManager->curDocument(), text, true, false, true);
}

}  // namespace

void PostStampCommand() { Post(L"WL_STAMP\n"); }

void PostDrawingListCommand() { Post(L"WL_DRAFT_REPORT\n"); }

}  // namespace wl
