/*
 * Creates a LibraryModule in static storage and checks that its handle is bound to the file
 * holding it and stands on the resource chain until it is destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "platform/base/modules/LibraryModule.h"
#include "platform/base/modules/ModuleFile.h"
#include "platform/base/modules/Resources.h"

namespace {

std::wstring FileOf(HMODULE module) {
    wchar_t file[4096] = {};
    return GetModuleFileNameW(module, file, 4096) != 0 ? file : L"";
}

long TimesChained(HMODULE module) {
    const std::vector<HMODULE> order = platform::ResourceSearchOrder();
    // The first module of the search order is left out, so only entries after it count; the order
    // must therefore not be empty.
    return std::count(order.begin() + 1, order.end(), module);
}

// Static storage of the test program: the module's file is the program's.
std::optional<platform::LibraryModule> g_module;

TEST(LibraryModule, IsBoundToTheFileItLiesInAndOnTheChainWhileItLives) {
    g_module.emplace("LibraryModuleTest");
    const HINSTANCE handle = g_module->Handle();
    EXPECT_EQ(handle, platform::DefineModule("LibraryModuleTest"));
    EXPECT_FALSE(FileOf(handle).empty());
    EXPECT_EQ(FileOf(handle), FileOf(nullptr));
    EXPECT_EQ(TimesChained(handle), 1);
    g_module.reset();
    // The handle is used here only as a value to look for in the order.
    EXPECT_EQ(TimesChained(handle), 0);
}

}  // namespace
