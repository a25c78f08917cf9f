/*
 * Reads the version of modules on disk through ReadModuleVersion and compares the text, including
 * for a module that gives none and for a path that does not exist.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/base/strings/Utf8.h"
#include "warmline/shell/ModuleVersion.h"

namespace {

TEST(ModuleVersion, TheFileVersionOfTheRecordOrNothing) {
    struct Case {
        const char* module;
        const wchar_t* version;
    };
    const Case cases[] = {
        {KEST_VERSIONED_MODULE, L"2.0.15.3"},
        {KEST_WARMLINE, L"2.0.0.0"},
        {KEST_REFUSING_MODULE, L""},
        {"/no/such/module.dll", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.module);
        CString version;
        wl::ReadModuleVersion(CString(platform::Utf8ToWide(c.module).c_str()), version);
        EXPECT_EQ(version, c.version);
    }
}

// A version text that is already there stays when the module has none to give.
TEST(ModuleVersion, AModuleWithoutARecordLeavesTheTextAsItWas) {
    CString version = L"1.2.3.4";
    wl::ReadModuleVersion(CString(platform::Utf8ToWide(KEST_REFUSING_MODULE).c_str()), version);
    EXPECT_EQ(version, L"1.2.3.4");
}

}  // namespace
