/*
 * Holds the module records, the current resource handle and the chain of extension modules in one
 * registry, and looks up strings through them. A module handle is the address of its record. One
 * mutex that is not recursive guards the registry, so a function holding it must not call another
 * that locks it. FindChainString takes a snapshot of the search order and then asks each module in
 * turn, with the mutex released.
 */
#include "platform/base/modules/Resources.h"

#include <algorithm>
#include <cwchar>
#include <list>
#include <mutex>
#include <vector>

#include "platform/base/modules/ModuleResources.h"

namespace {

struct Registry {
    std::mutex mutex;
    std::list<KestModuleRecord> modules;  // a list keeps handles stable
    std::vector<HMODULE> chain;
    HINSTANCE current = nullptr;
};

Registry& registry() {
    // Built on the first call, so static initialisers in other files can already use it.
    static Registry r;
    return r;
}

}  // namespace

namespace platform {

HINSTANCE DefineModule(const std::string& name) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    auto it = std::find_if(r.modules.begin(), r.modules.end(),
                           [&](const KestModuleRecord& m) { return m.name == name; });
    if (it == r.modules.end()) {
        r.modules.push_back(KestModuleRecord{name});
        it = std::prev(r.modules.end());
    }
    return &*it;
}

const std::wstring* FindModuleString(HINSTANCE module, UINT id) {
    if (module == nullptr) return nullptr;
    // The returned pointer refers into the module's own table, not to a copy.
    const auto& strings = ResourcesOf(module).strings;
    const auto found = strings.find(id);
    return found != strings.end() ? &found->second : nullptr;
}

std::vector<HMODULE> ResourceSearchOrder() {
    auto& r = registry();
    // AfxGetResourceHandle locks the same mutex, so it has to finish before the lock below is
    // taken. A module that is both current and in the chain appears twice.
    std::vector<HMODULE> order{AfxGetResourceHandle()};
    std::lock_guard lock(r.mutex);
    order.insert(order.end(), r.chain.begin(), r.chain.end());
    return order;
}

const std::wstring* FindChainString(UINT id) {
    for (HMODULE m : ResourceSearchOrder())
        if (const auto* text = FindModuleString(m, id)) return text;
    return nullptr;
}

}  // namespace platform

HINSTANCE AfxGetResourceHandle() {
    {
        // The lock ends with this block, so ProgramModule runs with the mutex free.
        std::lock_guard lock(registry().mutex);
        if (registry().current != nullptr) return registry().current;
    }
    return platform::ProgramModule();
}

void AfxSetResourceHandle(HINSTANCE module) {
    std::lock_guard lock(registry().mutex);
    registry().current = module;
}

int LoadStringW(HINSTANCE module, UINT id, wchar_t* buffer, int bufferSize) {
    if (buffer == nullptr || bufferSize <= 0) return 0;
    const std::wstring* text = platform::FindModuleString(module, id);
    if (text == nullptr) {
        buffer[0] = 0;
        return 0;
    }
    // Leaves room for the terminator: a text of 10 characters and a bufferSize of 5 copy 4
    // characters and put the null at index 4.
    const int count = std::min<int>(static_cast<int>(text->size()), bufferSize - 1);
    std::wmemcpy(buffer, text->data(), count);
    buffer[count] = 0;
    return count;
}

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module) {
    if (module == nullptr) return FALSE;
    state.hModule = module;
    state.hResource = module;
    state.bInitialized = TRUE;
    return TRUE;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    // Takes out every chain entry equal to hModule, while the CDynLinkLibrary destructor takes out
    // a single one.
    std::erase(r.chain, state.hModule);
    state.bInitialized = FALSE;
}

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state)
    : m_hModule(state.hModule), m_hResource(state.hResource) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    r.chain.push_back(m_hResource);
}

CDynLinkLibrary::~CDynLinkLibrary() {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    // The entry may already be gone after AfxTermExtensionModule. Erasing just the first match
    // keeps a module that joined twice in the chain until its second object ends.
    const auto it = std::find(r.chain.begin(), r.chain.end(), m_hResource);
    if (it != r.chain.end()) r.chain.erase(it);
}
