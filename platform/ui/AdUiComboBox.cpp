/*
 * Defines the runtime class data of the combo and list box classes.
 */
#include "platform/ui/AdUiComboBox.h"

IMPLEMENT_DYNAMIC(CAdUiComboBox, CComboBox)
IMPLEMENT_DYNAMIC(CAcUiComboBox, CAdUiComboBox)
IMPLEMENT_DYNAMIC(CAdUiListBox, CListBox)
