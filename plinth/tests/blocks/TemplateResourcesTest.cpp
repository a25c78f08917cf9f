/*
 * Checks that a template file missing from disk is written from a resource in the module, and that
 * a file already there is kept. The fixture points the library's module instance at the test
 * program for the duration of each test, because the resource is linked into that program. A
 * separate test covers the resource lookup functions themselves.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/base/modules/BinaryResources.h"
#include "platform/base/modules/ModuleResources.h"
#include "platform/base/strings/Utf8.h"
#include "platform/testing/TempFolder.h"
#include "plinth/blocks/TemplateResources.h"
#include "plinth/common/ModuleInstance.h"

namespace {

using cmnCommonFuncs::RestoreTemplateFromRes;

// Must match the id in the resource script, and the id after it must stay unused, because a test
// below relies on it being absent.
constexpr unsigned int kTemplateId = 301;
// The length is passed because there is a zero byte inside, where construction from the pointer
// alone would stop. The line ends, the zero and the 0xff byte would reveal any text conversion on
// the way to disk.
const std::string kTemplateBytes = std::string("0\r\nSECTION\r\n\0\xff шаблон", 24);

class TemplateResources : public testing::Test {
protected:
    // The template is the program's (PlinthTests.rc), read as the library reads its own.
    TemplateResources() : m_library(PlinthInstance()) {
        // The initializer has already saved the library's own instance, so replacing it here loses
        // nothing. The instance is shared by the whole program, and the destructor has to put it
        // back for other tests.
        SetPlinthInstance(platform::ProgramModule());
    }
    ~TemplateResources() override { SetPlinthInstance(m_library); }

    static CString Wide(const std::filesystem::path& path) {
        return CString(platform::Utf8ToWide(path.string()).c_str());
    }
    // Opened in binary so that line ends are compared as they are on disk. A file that cannot be
    // opened reads as empty.
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void Write(const std::filesystem::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    const HINSTANCE m_library;
    kest::testing::TempFolder temp;
};

TEST_F(TemplateResources, AMissingFileIsWrittenFromTheResourceIntoANewFolder) {
    const auto folder = temp / "Шаблоны";
    const auto file = folder / "узлы.dwt";
    // The last argument asks for a backup of an existing file. There is none here, so the call
    // writes the template, returns true and leaves no ".old" file.
    EXPECT_TRUE(RestoreTemplateFromRes(Wide(file), Wide(folder), kTemplateId, L"DWT", true));
    EXPECT_EQ(Read(file), kTemplateBytes);
    EXPECT_FALSE(std::filesystem::exists(folder / "узлы.dwt.old"));
}

TEST_F(TemplateResources, AnExistingFileIsKeptAndBackedUpOnRequest) {
    const auto file = temp / "узлы.dwt";
    Write(file, "свой");
    Write(temp / "узлы.dwt.old", "старый");
    // The result tells whether the template was written, so both calls return false for a file
    // that is already there. Without the request the earlier backup is untouched; with it the
    // backup is overwritten by the current file.
    EXPECT_FALSE(RestoreTemplateFromRes(Wide(file), Wide(temp.Path()), kTemplateId, L"DWT", false));
    EXPECT_EQ(Read(temp / "узлы.dwt.old"), "старый");
    EXPECT_FALSE(RestoreTemplateFromRes(Wide(file), Wide(temp.Path()), kTemplateId, L"DWT", true));
    EXPECT_EQ(Read(file), "свой");
    EXPECT_EQ(Read(temp / "узлы.dwt.old"), "свой");
}

TEST_F(TemplateResources, AResourceTheModuleLacksWritesNothingButTheFolderIsMade) {
    const auto folder = temp / "новая";
    const auto file = folder / "узлы.dwt";
    // Two ways to miss: an unknown id of the right type, then the known id under another type.
    // Both parts must match.
    EXPECT_FALSE(RestoreTemplateFromRes(Wide(file), Wide(folder), kTemplateId + 1, L"DWT", false));
    EXPECT_FALSE(RestoreTemplateFromRes(Wide(file), Wide(folder), kTemplateId, L"DWG", false));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(BinaryResources, AreFoundByModuleTypeAndId) {
    // The program's resource 7 of type BIN (PlinthTests.rc) holds 1, 2, 3.
    const HMODULE module = platform::ProgramModule();
    const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(7), L"BIN");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(SizeofResource(module, found), 3u);
    const auto* bytes =
        static_cast<const unsigned char*>(LockResource(LoadResource(module, found)));
    EXPECT_EQ(std::vector<unsigned char>(bytes, bytes + 3), (std::vector<unsigned char>{1, 2, 3}));
    // MAKEINTRESOURCEW keeps only the low 16 bits, so 0x10007 becomes 7 and gives the same
    // resource.
    EXPECT_EQ(FindResourceW(module, MAKEINTRESOURCEW(0x10007), L"BIN"), found);
    EXPECT_EQ(FindResourceW(module, MAKEINTRESOURCEW(8), L"BIN"), nullptr);
    EXPECT_EQ(FindResourceW(module, MAKEINTRESOURCEW(7), L"bin2"), nullptr);
    // A null module finds nothing here, so callers have to pass the module they mean.
    EXPECT_EQ(FindResourceW(nullptr, MAKEINTRESOURCEW(7), L"BIN"), nullptr);
    // The functions accept the null result of a failed lookup and answer with zero or null.
    EXPECT_EQ(SizeofResource(module, nullptr), 0u);
    EXPECT_EQ(LockResource(nullptr), nullptr);
}

}  // namespace
