#pragma once
// Creating component objects: a class is registered under
// HKEY_CLASSES_ROOT\CLSID\{class id}\InprocServer32, whose default value names the shared
// library that serves it; the library is loaded once and stays loaded, and its
// DllGetClassObject hands out the class's factory. A class served once is not looked up
// again in the same registry store.

#include "platform/com/Unknown.h"

inline constexpr DWORD CLSCTX_INPROC_SERVER = 0x1;
inline constexpr DWORD CLSCTX_INPROC_HANDLER = 0x2;
inline constexpr DWORD CLSCTX_LOCAL_SERVER = 0x4;
inline constexpr DWORD CLSCTX_REMOTE_SERVER = 0x10;
inline constexpr DWORD CLSCTX_ALL =
    CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER;

// What a served library exports under the name "DllGetClassObject".
using DllGetClassObjectFunction = HRESULT (*)(REFCLSID clsid, REFIID iid, void** object);

// REGDB_E_CLASSNOTREG when the class has no library; CO_E_DLLNOTFOUND when it cannot be
// loaded; CO_E_ERRORINDLL when it exports no DllGetClassObject.
HRESULT CoGetClassObject(REFCLSID clsid, DWORD context, void* serverInfo, REFIID iid,
                         void** object);
HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID iid, void** object);
// Objects served in the process run as soon as they exist.
HRESULT OleRun(IUnknown* object);
