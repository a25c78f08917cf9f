/*
 * Returns the constant parameter name XDATASAVE; it holds no state.
 */
#include "bom/construction/DeviceDataKey.h"

CString GetFieldName() { return L"XDATASAVE"; }
