/*
 * Supplies the MFC run-time class data for control classes that add no behaviour here.
 */
#include "platform/ui/acad/AdUiComboBox.h"

IMPLEMENT_DYNAMIC(CAdUiComboBox, CComboBox)
IMPLEMENT_DYNAMIC(CAcUiComboBox, CAdUiComboBox)
IMPLEMENT_DYNAMIC(CAdUiListBox, CListBox)
IMPLEMENT_DYNAMIC(CAcUiListBox, CAdUiListBox)
