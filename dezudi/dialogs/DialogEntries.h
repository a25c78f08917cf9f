#pragma once
// What the host calls to open the cellar dialogs.

class CDezudi;

namespace dezudi {

// Lets the user choose the frozen sections of a cellar; true for OK. A null cellar opens
// nothing and gives false.
bool FreezePartsDlg(CDezudi* cellar);

}  // namespace dezudi
