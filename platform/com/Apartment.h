#pragma once
// Joining a thread to a component apartment. The layer's objects need no apartment of
// their own; the calls keep the count and the model per thread as Windows does, so that
// a thread cannot mix models and every successful join is matched by a leave.

#include "platform/base/system/HResult.h"
#include "platform/base/system/Types.h"

inline constexpr DWORD COINIT_MULTITHREADED = 0x0;
inline constexpr DWORD COINIT_APARTMENTTHREADED = 0x2;
inline constexpr HRESULT RPC_E_CHANGED_MODE = MakeHResult(0x80010106);

// S_OK on the thread's first join, S_FALSE on a further one of the same model,
// RPC_E_CHANGED_MODE (no join) for another model.
HRESULT CoInitializeEx(void* reserved, DWORD model);
// Leaves one join; the last leave ends the thread's apartment.
void CoUninitialize();
