/*
 * Keeps the sink in one module-wide slot, which these functions set, empty and read.
 */
#include "bom/construction/NewDeviceNotify.h"

#include "bom/shared/ModuleSlot.h"

namespace {

ModuleSlot<INewDeviceNotify> g_sink;

}  // namespace

void InitSpecDLL(INewDeviceNotify* sink) { g_sink.Set(sink); }
INewDeviceNotify* UnInitSpecDll() { return g_sink.Take(); }
INewDeviceNotify* GetNewDeviceNotify() { return g_sink.Get(); }
