#include "warmline/profile-objects/notes/ProfileTraces.h"

namespace wl::profile {

namespace {

IProfileTraceSource* g_source = nullptr;

}  // namespace

void SetProfileTraceSource(IProfileTraceSource* source) { g_source = source; }
IProfileTraceSource* GetProfileTraceSource() { return g_source; }

}  // namespace wl::profile
