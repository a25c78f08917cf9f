#pragma once
// The CAD program's edit box classes: the layer's own edit under the names the dialogs
// bind them by.

#include "platform/ui/controls/Edit.h"

class CAdUiEdit : public CEdit {
    DECLARE_DYNAMIC(CAdUiEdit)
};

class CAcUiEdit : public CAdUiEdit {
    DECLARE_DYNAMIC(CAcUiEdit)
};
