/*
 * Keeps the bound calculation instructions in one module-wide slot, set on binding, read in
 * between and emptied on release.
 */
#include "bom/tracing/TracingBinding.h"

#include "bom/shared/ModuleSlot.h"

namespace tracing {

namespace {

ModuleSlot<CCalcParamHolder> g_holder;

}  // namespace

void InitSpecDLLTracing(CCalcParamHolder* holder) { g_holder.Set(holder); }
CCalcParamHolder* UnInitSpecDllTracing() { return g_holder.Take(); }
CCalcParamHolder* GetCalcParamHolder() { return g_holder.Get(); }

}  // namespace tracing
