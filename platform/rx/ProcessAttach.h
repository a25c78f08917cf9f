#pragma once
// A module's DllMain runs as the system loader would run it: a static object of the
// module calls it with DLL_PROCESS_ATTACH when the library is loaded and with
// DLL_PROCESS_DETACH when it is unloaded or the process ends. An attach that answers FALSE
// is followed by the detach at once and refuses the load (LoadLibraryW gives null). The
// module's instance handle is its record in the module table, bound to the module's own file.

#include "platform/base/system/Types.h"

constexpr DWORD DLL_PROCESS_DETACH = 0;
constexpr DWORD DLL_PROCESS_ATTACH = 1;
constexpr DWORD DLL_THREAD_ATTACH = 2;
constexpr DWORD DLL_THREAD_DETACH = 3;

namespace platform::rx {

using DllEntryPoint = BOOL (*)(HINSTANCE instance, DWORD reason, void* reserved);

class ProcessAttachment {
public:
    ProcessAttachment(const char* moduleName, DllEntryPoint entry);
    ~ProcessAttachment();
    ProcessAttachment(const ProcessAttachment&) = delete;
    ProcessAttachment& operator=(const ProcessAttachment&) = delete;

    HINSTANCE instance() const { return m_instance; }

private:
    HINSTANCE m_instance;
    DllEntryPoint m_entry;
    bool m_attached;
};

}  // namespace platform::rx
