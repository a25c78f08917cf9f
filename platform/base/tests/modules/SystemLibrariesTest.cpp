// Libraries of the system itself: found by name in any case and with or without ".dll",
// their exports by name or ordinal; a library on disk is never asked for an ordinal.

#include <gtest/gtest.h>

#include "platform/base/modules/SystemLibraries.h"
#include "platform/base/system/LastError.h"
#include "platform/base/system/SystemFolders.h"

namespace {

int Answer() { return 42; }

TEST(SystemLibraries, FoundByNameTheirExportsByNameOrOrdinal) {
    platform::RegisterSystemLibrary(L"KestSys.dll",
                                    {{"Answer", 3, reinterpret_cast<FARPROC>(&Answer)},
                                     {"", 9, reinterpret_cast<FARPROC>(&Answer)}});
    HMODULE module = LoadLibraryW(L"kestsys");
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(GetModuleHandleW(L"KESTSYS.DLL"), module);
    EXPECT_EQ(GetProcAddress(module, "Answer"), reinterpret_cast<FARPROC>(&Answer));
    EXPECT_EQ(GetProcAddress(module, MAKEINTRESOURCEA(3)), reinterpret_cast<FARPROC>(&Answer));
    EXPECT_EQ(GetProcAddress(module, MAKEINTRESOURCEA(9)), reinterpret_cast<FARPROC>(&Answer));
    // An export by ordinal alone has no name, not even the empty one.
    EXPECT_EQ(GetProcAddress(module, ""), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_PROC_NOT_FOUND);
    EXPECT_TRUE(FreeLibrary(module));
    EXPECT_EQ(GetModuleHandleW(L"kestsys"), module);
}

TEST(SystemLibraries, AModuleNotLoadedHasNoHandle) {
    SetLastError(0);
    EXPECT_EQ(GetModuleHandleW(L"no-such-library"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);
    EXPECT_EQ(GetModuleHandleW(nullptr), nullptr);
}

TEST(SystemLibraries, ALibraryOnDiskHasAHandleWhileLoadedAndNoOrdinals) {
    HMODULE module = LoadLibraryW(L"KestTestLibrary.dll");
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(GetModuleHandleW(L"KestTestLibrary"), module);
    SetLastError(0);
    EXPECT_EQ(GetProcAddress(module, MAKEINTRESOURCEA(1)), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_PROC_NOT_FOUND);
    EXPECT_TRUE(FreeLibrary(module));
    EXPECT_EQ(GetModuleHandleW(L"KestTestLibrary"), nullptr);
}

TEST(SystemFolders, TheWindowsFolderIsADrivePathAndAShortBufferGetsTheSizeNeeded) {
    wchar_t folder[32] = {};
    EXPECT_EQ(GetWindowsDirectoryW(folder, 32), 10u);
    EXPECT_STREQ(folder, L"C:\\Windows");
    wchar_t tiny[4] = {L'x', 0, 0, 0};
    EXPECT_EQ(GetWindowsDirectoryW(tiny, 4), 11u);
    EXPECT_EQ(tiny[0], L'x');
}

}  // namespace
