#pragma once
// The CAD program's combo box and list box classes: the layer's own controls under the
// names the dialogs bind them by.

#include "platform/ui/controls/ListBox.h"

class CAdUiComboBox : public CComboBox {
    DECLARE_DYNAMIC(CAdUiComboBox)
};

class CAcUiComboBox : public CAdUiComboBox {
    DECLARE_DYNAMIC(CAcUiComboBox)
};

class CAdUiListBox : public CListBox {
    DECLARE_DYNAMIC(CAdUiListBox)
};

class CAcUiListBox : public CAdUiListBox {
    DECLARE_DYNAMIC(CAcUiListBox)
};
