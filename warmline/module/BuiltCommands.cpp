/*
 * Each body here is one call passed on to the host's help, the options dialogs or the current
 * session, or does nothing at all.
 */
#include "warmline/module/BuiltCommands.h"

#include "options/editors/PropEditors.h"
#include "platform/ed/HelpRequests.h"
#include "warmline/module/App.h"
#include "warmline/session/WLDraft.h"
#include "warmline/shell/Folders.h"

namespace wl {

void OpenHelp() { acedHelp((g_helpFolder.GetPath() + L"index.html").GetString(), L"", 0); }

void ShowLayerOptions() { ShowLayerConfigDlg(GetApp()->GetConfig().GetOptions().GetLayers()); }

void ShowOptions() { GetApp()->ShowOptions(false); }

void ShowAllOptions() { GetApp()->ShowOptions(true); }

void ApplyReactorChanges() {
    // GetCurrentDraft may first load the session; on null nothing is applied.
    if (CWLDraft* draft = GetApp()->GetCurrentDraft()) draft->Apply(L"");
}

void DoNothing() {}

}  // namespace wl
