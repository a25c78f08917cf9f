/*
 * Keeps one flag for the whole module, read and written without locking.
 */
#include "import/credo/CredoSwitch.h"

namespace credo {
namespace {

bool g_allowCredoIII = true;

}  // namespace

bool IsCredoIIIAllowed() { return g_allowCredoIII; }

void AllowCredoIII(bool allow) { g_allowCredoIII = allow; }

}  // namespace credo
