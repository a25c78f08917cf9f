// A working module without an entry point; it records its attach and detach.

#include "loader/tests/modules/WorkingLog.h"

namespace {

const platform::rx::ProcessAttachment g_attachment("NoExportWorking",
                                                   &loader::testing::LogAttachment);

}  // namespace
