#pragma once
// For a session that connects through an ODBC data source of SQLite's driver: under the
// sanitizers its allocations are unwound in full, so the driver's own leak at disconnect
// (scripts/sanitize-leaks.supp) is told apart from ours and suppressed alone.

#include <cstdlib>
#include <string>

#include "platform/testing/ScopedEnv.h"

namespace warmlinetest {

class SqliteDriverLeaks {
    static std::string Appended(const char* name, const std::string& option) {
        const char* options = std::getenv(name);
        return (options != nullptr && *options != '\0' ? std::string(options) + ":" : "") + option;
    }

    kest::testing::ScopedEnv m_unwinding{"ASAN_OPTIONS",
                                         Appended("ASAN_OPTIONS", "fast_unwind_on_malloc=0")};
    kest::testing::ScopedEnv m_suppressions{
        "LSAN_OPTIONS", Appended("LSAN_OPTIONS", "suppressions=" KEST_TEST_SCRIPTS
                                                 "/../../scripts/sanitize-leaks.supp")};
};

}  // namespace warmlinetest
