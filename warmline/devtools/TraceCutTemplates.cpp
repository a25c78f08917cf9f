#include "warmline/devtools/TraceCutTemplates.h"

#include "platform/ed/CommandLine.h"

namespace wl {

void TestTraceCutTemplates() { acutPrintf(L"\nТест шаблонов сечений трасс еще не построен."); }

}  // namespace wl
