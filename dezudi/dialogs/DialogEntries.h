#pragma once
// What the host calls to open the cellar dialogs.

#include "platform/base/strings/CString.h"

class CDezudi;
class CWnd;

namespace dezudi {

class CDezudiTemplateHolder;

// Lets the user choose the frozen sections of a cellar; true for OK. A null cellar opens
// nothing and gives false.
bool FreezePartsDlg(CDezudi* cellar);

// Gives the cellar a template: the user's choice among the file's and the drawing's with
// `showDialog`, else the file template of the name (or the first one). False for a null
// cellar, a cancelled dialog or no template.
bool ShowDezudiDlg(CDezudi* cellar, CDezudiTemplateHolder& fileTemplates,
                   CDezudiTemplateHolder& drawingTemplates, CString& name, bool showDialog,
                   bool showUnion);

// Lets the user edit the file templates; true for OK.
bool ShowDezudiPropDlg(CDezudiTemplateHolder& fileTemplates, CWnd* parent);

}  // namespace dezudi

// The section data dialog on a default section and the host's data of the empty key.
void TestPartDataDlg();
