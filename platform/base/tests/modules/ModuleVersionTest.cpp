/*
 * Checks how modules are tied to their files and how version data is read from those files.
 * ModuleFile and ProgramFile give the paths, VersionOf reads the fixed version and VersionText a
 * single declared text. A version query takes three steps in order: ask for the size, fill a block
 * of that size, then look up values that point into the block, which must therefore outlive them.
 * The test program serves as a file with a version record and the platform library as one without.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/base/files/FileAttributes.h"
#include "platform/base/modules/FileVersion.h"
#include "platform/base/modules/ModuleFile.h"
#include "platform/base/modules/Resources.h"
#include "platform/base/strings/Utf8.h"
#include "platform/base/tests/FileTestSupport.h"

// The program's version record is in its resources (PlatformBaseTests.rc).

namespace {

// Uses the returned length rather than the closing null, so a failed call, which returns 0, gives
// an empty string.
std::wstring ModuleFile(HMODULE module) {
    wchar_t path[4096] = {};
    const DWORD length = GetModuleFileNameW(module, path, 4096);
    return std::wstring(path, length);
}

std::wstring ProgramFile() {
    return platform::Utf8ToWide(std::filesystem::read_symlink("/proc/self/exe").string());
}

TEST(ModuleFileTest, ProgramAndBoundModulesKnowTheirFiles) {
    EXPECT_EQ(ModuleFile(nullptr), ProgramFile());

    // A new record has no file until it is bound, so its path is empty and the reason is
    // ERROR_MOD_NOT_FOUND.
    const HMODULE library = platform::DefineModule("ModuleFileTest.library");
    EXPECT_EQ(ModuleFile(library), L"");
    EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);
    // Binding goes by an address inside the module: GetFileAttributesW lies in the platform
    // library, while ProgramFile, used further down, lies in the test program itself.
    ASSERT_TRUE(
        platform::BindModuleFile(library, reinterpret_cast<const void*>(&GetFileAttributesW)));
    const std::wstring libraryFile = ModuleFile(library);
    EXPECT_TRUE(libraryFile.ends_with(L"/libPlatformBase.so")) << platform::WideToUtf8(libraryFile);
    EXPECT_TRUE(std::filesystem::exists(libraryFile));

    const HMODULE program = platform::DefineModule("ModuleFileTest.program");
    ASSERT_TRUE(platform::BindModuleFile(program, reinterpret_cast<const void*>(&ProgramFile)));
    EXPECT_EQ(ModuleFile(program), ProgramFile());
    EXPECT_FALSE(platform::BindModuleFile(program, nullptr));
}

TEST(ModuleFileTest, ShortBufferGetsTheCutPath) {
    const std::wstring full = ProgramFile();
    wchar_t path[5] = {};
    // A path that does not fit returns the buffer's size, here 5, but the buffer holds 4
    // characters and the closing null.
    EXPECT_EQ(GetModuleFileNameW(nullptr, path, 5), 5u);
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    EXPECT_EQ(std::wstring(path), full.substr(0, 4));
}

// Gives the fixed file version as four numbers with dots, or an empty string when the size query
// returns 0. The error is of use only in that second case.
std::wstring VersionOf(const std::wstring& file, DWORD& error) {
    // Any value but zero will do: the size query must set it to 0, even when it fails.
    DWORD handle = 7;
    const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &handle);
    // Taken straight after the size query, before later calls can replace it.
    error = GetLastError();
    EXPECT_EQ(handle, 0u);
    if (size == 0) return L"";
    std::vector<BYTE> block(size);
    EXPECT_TRUE(GetFileVersionInfoW(file.c_str(), handle, size, block.data()));
    void* value = nullptr;
    UINT length = 0;
    EXPECT_TRUE(VerQueryValueW(block.data(), L"\\", &value, &length));
    EXPECT_EQ(length, sizeof(VS_FIXEDFILEINFO));
    // The path stops short of a table and a text name, so there is no value to give.
    EXPECT_FALSE(VerQueryValueW(block.data(), L"\\StringFileInfo", &value, &length));
    // Asked again so that value and length come from the fixed record, whatever the failed query
    // left in them.
    VerQueryValueW(block.data(), L"\\", &value, &length);
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
    EXPECT_EQ(fixed->dwSignature, VS_FFI_SIGNATURE);
    return std::to_wstring(HIWORD(fixed->dwFileVersionMS)) + L"." +
           std::to_wstring(LOWORD(fixed->dwFileVersionMS)) + L"." +
           std::to_wstring(HIWORD(fixed->dwFileVersionLS)) + L"." +
           std::to_wstring(LOWORD(fixed->dwFileVersionLS));
}

TEST(FileVersionTest, DeclaredVersionIsReadFromTheFile) {
    DWORD error = 0;
    EXPECT_EQ(VersionOf(ProgramFile(), error), L"2.7.1.828");

    // The library declares none; a text file and a missing file have none either.
    const HMODULE library = platform::DefineModule("FileVersionTest.library");
    ASSERT_TRUE(
        platform::BindModuleFile(library, reinterpret_cast<const void*>(&GetFileAttributesW)));
    EXPECT_EQ(VersionOf(ModuleFile(library), error), L"");
    EXPECT_EQ(error, ERROR_RESOURCE_TYPE_NOT_FOUND);

    filetest::TempFolder folder;
    // The file begins like an ELF program but goes on as plain text, so recognising the first four
    // bytes is not enough. The literal is in two parts because the E would otherwise be read as
    // one more digit of the \x escape.
    std::ofstream(folder.Path() / "notes.txt") << "\x7f"
                                                  "ELF but not really";
    EXPECT_EQ(VersionOf(folder.Wide("notes.txt"), error), L"");
    EXPECT_EQ(error, ERROR_RESOURCE_TYPE_NOT_FOUND);
    EXPECT_EQ(VersionOf(folder.Wide("absent.dll"), error), L"");
    EXPECT_EQ(error, ERROR_FILE_NOT_FOUND);

    // The handle is optional, so a null pointer is accepted for it.
    const DWORD size = GetFileVersionInfoSizeW(ProgramFile().c_str(), nullptr);
    std::vector<BYTE> block(size);
    ASSERT_TRUE(GetFileVersionInfoW(ProgramFile().c_str(), 0, size, block.data()));
    void* value = nullptr;
    UINT length = 0;
    ASSERT_TRUE(
        VerQueryValueW(block.data(), L"\\StringFileInfo\\041904b0\\SpecialBuild", &value, &length));
    EXPECT_EQ(std::wstring(static_cast<const wchar_t*>(value)), L"Сборка для испытаний");
    // Counted in characters with the closing null: 20 letters and spaces, and 1 more.
    EXPECT_EQ(length, 21u);
    // The language is part of the path, and a text declared under 0419 is not offered in place of
    // 0409.
    EXPECT_FALSE(
        VerQueryValueW(block.data(), L"\\StringFileInfo\\040904b0\\SpecialBuild", &value, &length));

    BYTE small[8];
    EXPECT_FALSE(GetFileVersionInfoW(ProgramFile().c_str(), 0, sizeof small, small));
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
}

// The text under the path in the file's version block; empty when the query fails.
std::wstring VersionText(const std::wstring& file, const wchar_t* path) {
    DWORD handle = 0;
    std::vector<BYTE> block(GetFileVersionInfoSizeW(file.c_str(), &handle));
    // A size of 0 leaves the block empty, which means that the file has no version data.
    if (block.empty() || !GetFileVersionInfoW(file.c_str(), handle, block.size(), block.data()))
        return L"";
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(block.data(), path, &value, &length)) return L"";
    const auto* text = static_cast<const wchar_t*>(value);
    EXPECT_EQ(text[length - 1], L'\0');
    // The length includes the closing null, which is cut off: VersionTest has a length of 12 and
    // gives 11 characters.
    return std::wstring(text, length - 1);
}

TEST(FileVersionTest, DeclaredTextsAreFoundUnderTheTranslationTheBlockNames) {
    const std::wstring program = ProgramFile();
    DWORD handle = 0;
    std::vector<BYTE> block(GetFileVersionInfoSizeW(program.c_str(), &handle));
    ASSERT_TRUE(GetFileVersionInfoW(program.c_str(), handle, block.size(), block.data()));
    void* value = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", &value, &length));
    // Counted in bytes, unlike the length of a text: 4 bytes are one pair of language and code
    // page.
    ASSERT_EQ(length, 2 * sizeof(WORD));
    const auto* pair = static_cast<const WORD*>(value);
    // The two words, written as four hexadecimal digits each, make up the table name 041904b0 used
    // in the paths below.
    EXPECT_EQ(pair[0], 0x0419);
    EXPECT_EQ(pair[1], 0x04B0);

    EXPECT_EQ(VersionText(program, L"\\StringFileInfo\\041904b0\\FileDescription"),
              L"Проверка версий.");
    // The table name is matched without regard to case, so 04B0 finds the same table as 04b0.
    EXPECT_EQ(VersionText(program, L"\\StringFileInfo\\041904B0\\InternalName"), L"VersionTest");
    EXPECT_EQ(VersionText(program, L"\\StringFileInfo\\040904b0\\InternalName"), L"");
    EXPECT_EQ(VersionText(program, L"\\StringFileInfo\\041904b0\\CompanyName"), L"");

    // A library without a version block has no texts either.
    const HMODULE library = platform::DefineModule("FileVersionTest.strings");
    ASSERT_TRUE(
        platform::BindModuleFile(library, reinterpret_cast<const void*>(&GetFileAttributesW)));
    EXPECT_EQ(VersionText(ModuleFile(library), L"\\StringFileInfo\\041904b0\\InternalName"), L"");
}

}  // namespace
