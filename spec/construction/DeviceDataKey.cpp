#include "spec/construction/DeviceDataKey.h"

CString GetFieldName() { return L"XDATASAVE"; }
