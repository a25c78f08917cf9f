#pragma once
// Module records and string resources: each module's texts are the string tables of its
// embedded resources, and the lookup walks the resource chain as MFC does (the current
// resource handle first, then the extension modules in the order they joined).

#include <string>
#include <vector>

#include "platform/base/system/Types.h"

struct KestModuleRecord {
    std::string name;
};

namespace platform {

// The record of module `name`, created on first use; the handle stays valid
// for the life of the process. Its resources are found once it binds its file.
HINSTANCE DefineModule(const std::string& name);

// The text `id` of one module, or nullptr when the module has none.
const std::wstring* FindModuleString(HINSTANCE module, UINT id);

// The text `id` along the resource chain, or nullptr.
const std::wstring* FindChainString(UINT id);

// The modules whose resources are searched, in order: the current resource handle, then
// the extension modules in the order they joined.
std::vector<HMODULE> ResourceSearchOrder();

}  // namespace platform

// The program's own module until a module sets another.
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE module);

// Win32 LoadString: copies at most bufferSize - 1 characters and a terminator;
// returns the number copied, 0 when the text is missing.
int LoadStringW(HINSTANCE module, UINT id, wchar_t* buffer, int bufferSize);

namespace platform {

// Makes a module's resources the current ones for the scope and gives back those current
// before, as a library does around its dialogs.
class ResourceHandleScope {
public:
    explicit ResourceHandleScope(HINSTANCE module) : m_previous(AfxGetResourceHandle()) {
        AfxSetResourceHandle(module);
    }
    ~ResourceHandleScope() { AfxSetResourceHandle(m_previous); }
    ResourceHandleScope(const ResourceHandleScope&) = delete;
    ResourceHandleScope& operator=(const ResourceHandleScope&) = delete;

private:
    HINSTANCE m_previous;
};

}  // namespace platform

struct AFX_EXTENSION_MODULE {
    BOOL bInitialized = FALSE;
    HMODULE hModule = nullptr;
    HMODULE hResource = nullptr;
};

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module);
void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state);

// Joins an extension module to the resource chain while it lives.
class CDynLinkLibrary {
public:
    explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state);
    ~CDynLinkLibrary();
    CDynLinkLibrary(const CDynLinkLibrary&) = delete;
    CDynLinkLibrary& operator=(const CDynLinkLibrary&) = delete;

    HMODULE m_hModule;
    HMODULE m_hResource;
};
