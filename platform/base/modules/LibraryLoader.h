#pragma once
// Win32 library loading over the system's dynamic loader. A library keeps its Windows file
// name on disk: "ru-RU.dll" is a shared object of that very name, and a name without an
// extension gets ".dll" as on Windows. The file is found by the product's one search rule
// (LibrarySearch.h); a bare name it does not find is left to the dynamic loader
// (LD_LIBRARY_PATH, the library's run path, the system folders). The handle is the module
// record named by the library's file name, the record whose string table the library
// fills at load.

#include "platform/base/system/Types.h"

using FARPROC = void (*)();

// Null, with ERROR_MOD_NOT_FOUND as the last error, when the library cannot be loaded, and
// with ERROR_DLL_INIT_FAILED when its attach refuses the load.
HMODULE LoadLibraryW(LPCWSTR fileName);
// Each successful load is undone by one call; the last one unloads the library.
BOOL FreeLibrary(HMODULE module);
// The address of an export under its undecorated name; null with ERROR_PROC_NOT_FOUND when
// the library has no such export, with ERROR_MOD_NOT_FOUND for a module not loaded.
FARPROC GetProcAddress(HMODULE module, const char* procName);

namespace platform {

// Watches the libraries opened on this thread while it lives: a library whose attach
// refuses the load says so through RefuseAttach, and the opener closes it again.
// Watches nest, as a library's attach may load others.
class AttachWatch {
public:
    AttachWatch();
    ~AttachWatch();
    AttachWatch(const AttachWatch&) = delete;
    AttachWatch& operator=(const AttachWatch&) = delete;

    bool refused() const { return m_refused; }

private:
    friend void RefuseAttach();
    bool m_refused = false;
    AttachWatch* m_outer;
};

// Called by the attach code of the library being opened when its entry point refused.
void RefuseAttach();

}  // namespace platform
