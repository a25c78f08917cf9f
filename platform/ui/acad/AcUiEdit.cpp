/*
 * Supplies the MFC run-time class information of both edit classes.
 */
#include "platform/ui/acad/AcUiEdit.h"

IMPLEMENT_DYNAMIC(CAdUiEdit, CEdit)
IMPLEMENT_DYNAMIC(CAcUiEdit, CAdUiEdit)
