#pragma once
// The spreadsheet program's application object as its automation callers hold it, and its
// start by the program id; the program starts hidden.

#include "platform/com/ComPtr.h"
#include "platform/com/Dispatch.h"

_COM_SMARTPTR_TYPEDEF(IDispatch, IID_IDispatch);

// Null when the program is not registered or cannot be started.
IDispatchPtr StartExcelApplication();
