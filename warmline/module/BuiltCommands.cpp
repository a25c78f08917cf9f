#include "warmline/module/BuiltCommands.h"

#include "platform/ed/HelpRequests.h"
#include "warmline/module/App.h"
#include "warmline/module/Draft.h"
#include "warmline/shell/Folders.h"

namespace wl {

void OpenHelp() { acedHelp((g_helpFolder.GetPath() + L"index.html").GetString(), L"", 0); }

void ApplyReactorChanges() {
    if (CWLDraft* draft = GetApp()->GetCurrentDraft()) draft->Apply(L"");
}

void DoNothing() {}

}  // namespace wl
