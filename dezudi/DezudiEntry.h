#pragma once
// The module's entry points for the host: the factory it keeps while the host runs, and
// the two calls left for hosts that still make them.

#include "dezudi/DezudiHost.h"

class CDezudi;

namespace dezudi {

// Kept, not owned; null empties the slot.
void InitDezudiDLL(IDezudiInit* init);
// Empties the slot and hands the factory back for the host to delete.
IDezudiInit* UnInitDezudiDll();
IDezudiInit* GetInitDezudiDll();

// Does nothing: filling goes through the cellar's store.
bool Fill(CDezudi* dezudi, IProfInfo* info);
// Does nothing: templates are chosen in the cellar dialog.
bool ShowTemplateDlg();

}  // namespace dezudi
