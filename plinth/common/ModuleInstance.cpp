#include "plinth/common/ModuleInstance.h"

namespace {

HINSTANCE g_instance = nullptr;

}  // namespace

HINSTANCE PlinthInstance() { return g_instance; }

void SetPlinthInstance(HINSTANCE instance) { g_instance = instance; }
