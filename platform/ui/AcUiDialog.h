#pragma once
// The CAD program's dialog bases: dialogs made from a template of the current resources,
// modal or modeless.

#include "platform/ui/Dialog.h"

class CAdUiBaseDialog : public CDialog {
    DECLARE_DYNAMIC(CAdUiBaseDialog)

public:
    explicit CAdUiBaseDialog(UINT templateId, CWnd* parent = nullptr,
                             HINSTANCE dialogResource = nullptr);
    // A modeless dialog from the template.
    BOOL Create(UINT templateId, CWnd* parent = nullptr);
};

class CAdUiDialog : public CAdUiBaseDialog {
    DECLARE_DYNAMIC(CAdUiDialog)

public:
    using CAdUiBaseDialog::CAdUiBaseDialog;
};

class CAcUiDialog : public CAdUiDialog {
    DECLARE_DYNAMIC(CAcUiDialog)

public:
    using CAdUiDialog::CAdUiDialog;
};
