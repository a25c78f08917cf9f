// A language resource library for the tests: its string table names its language, under
// the record of its file name, filled when the library is loaded.

#include "platform/base/modules/Resources.h"

namespace {

[[maybe_unused]] const HINSTANCE kRecord =
    platform::DefineModule(KEST_LANGUAGE_FILE, {{1, KEST_LANGUAGE_NAME}});

}  // namespace
