#pragma once
// Win32 library loading over the system's dynamic loader. A library keeps its Windows file
// name on disk: "ru-RU.dll" is a shared object of that very name, and a name without an
// extension gets ".dll" as on Windows. The file is found by the product's one search rule
// (LibrarySearch.h); a bare name it does not find is left to the dynamic loader
// (LD_LIBRARY_PATH, the library's run path, the system folders). The handle is the module
// record named by the library's file name, the record whose string table the library
// fills at load.

#include "platform/base/Types.h"

// Null, with ERROR_MOD_NOT_FOUND as the last error, when the library cannot be loaded.
HMODULE LoadLibraryW(LPCWSTR fileName);
// Each successful load is undone by one call; the last one unloads the library.
BOOL FreeLibrary(HMODULE module);
