#pragma once
// The plug-in's calculation instructions, bound to the module while it is loaded. The
// plug-in owns them; the module keeps only the pointer and works without it.

namespace tracing {

class CCalcParamHolder;

// Keeps the holder, replacing the one before; null empties the slot.
void InitSpecDLLTracing(CCalcParamHolder* holder);
// Gives the holder back and empties the slot.
CCalcParamHolder* UnInitSpecDllTracing();
// The holder of the moment, fetched at each use; null while none is bound.
CCalcParamHolder* GetCalcParamHolder();

}  // namespace tracing
