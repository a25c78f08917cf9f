/*
 * Holds one unowned host pointer for the process, null until set.
 */
#include "warmline/session/SessionHost.h"

namespace wl {

namespace {
ISessionHost* g_host = nullptr;
}

void SetSessionHost(ISessionHost* host) { g_host = host; }

ISessionHost* GetSessionHost() { return g_host; }

}  // namespace wl
