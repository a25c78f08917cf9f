/*
 * Loads the test library through LoadLibraryW by bare name and by path, and checks the handle, the
 * file behind it, the count of loads and the error codes. String 1 of the library serves as proof
 * that its contents were registered on loading. Each test frees what it loaded, because the loads
 * are counted across the whole process.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/base/modules/LibraryLoader.h"
#include "platform/base/modules/ModuleFile.h"
#include "platform/base/modules/Resources.h"
#include "platform/base/strings/Utf8.h"
#include "platform/base/system/LastError.h"

namespace {

// On Linux /proc/self/exe links to the running program, so the folder does not depend on the
// current directory.
std::wstring programFolder() {
    return platform::Utf8ToWide(
        std::filesystem::read_symlink("/proc/self/exe").parent_path().string());
}

std::wstring textOne(HMODULE module) {
    // Zeroed, so a load that writes nothing yields an empty text.
    wchar_t text[32] = {};
    LoadStringW(module, 1, text, 32);
    return text;
}

TEST(LibraryLoader, ABareNameIsFoundBesideTheProgram) {
    for (const wchar_t* name : {L"KestTestLibrary.dll", L"KestTestLibrary"}) {
        HMODULE module = LoadLibraryW(name);
        ASSERT_NE(module, nullptr) << name;
        EXPECT_EQ(textOne(module), L"загружена");
        wchar_t file[4096] = {};
        ASSERT_GT(GetModuleFileNameW(module, file, 4096), 0u);
        EXPECT_EQ(std::wstring(file), programFolder() + L"/KestTestLibrary.dll");
        EXPECT_TRUE(FreeLibrary(module));
    }
}

TEST(LibraryLoader, ANameWithAFolderIsTakenAsGivenWithEitherSeparator) {
    for (const wchar_t separator : {L'/', L'\\'}) {
        const std::wstring path = programFolder() + separator + L"KestTestLibrary.dll";
        HMODULE module = LoadLibraryW(path.c_str());
        ASSERT_NE(module, nullptr);
        // The handle is the record kept under the library's file name, so loading by path leads to
        // the same module as asking for that name.
        EXPECT_EQ(module, platform::DefineModule("KestTestLibrary.dll"));
        EXPECT_TRUE(FreeLibrary(module));
    }
}

TEST(LibraryLoader, EachLoadIsUndoneByOneFree) {
    HMODULE first = LoadLibraryW(L"KestTestLibrary.dll");
    HMODULE second = LoadLibraryW(L"KestTestLibrary.dll");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_TRUE(FreeLibrary(first));
    EXPECT_TRUE(FreeLibrary(second));
    // Both loads are undone by now, so a third free must fail; clearing the error first shows that
    // the code comes from that call.
    SetLastError(0);
    EXPECT_FALSE(FreeLibrary(first));
    EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);
}

TEST(LibraryLoader, FailuresLeaveTheirReason) {
    struct Case {
        const wchar_t* name;
        DWORD error;
    };
    for (const Case c :
         {Case{L"NoSuchLibrary.dll", ERROR_MOD_NOT_FOUND},
          Case{L"/no/such/folder/KestTestLibrary.dll", ERROR_MOD_NOT_FOUND},
          Case{L"", ERROR_INVALID_PARAMETER}, Case{nullptr, ERROR_INVALID_PARAMETER}}) {
        // Cleared for each case, so that a code left by the case before cannot pass for this one.
        SetLastError(0);
        EXPECT_EQ(LoadLibraryW(c.name), nullptr);
        EXPECT_EQ(GetLastError(), c.error);
    }
}

}  // namespace
