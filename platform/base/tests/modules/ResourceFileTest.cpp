/*
 * Checks the reading of compiled resources in two ways: the program's whole resource file is
 * parsed and compared with the output of a separate Python reader, and single resources are looked
 * up through the Windows calls. OurReading must print the same lines, character for character, as
 * the script. ResourceReader moves forward through the bytes, so fields have to be taken in the
 * order they are stored, including those that are skipped. Further tests cover the search order
 * for strings along the module chain and the refusal of damaged files.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>

#include "platform/base/modules/BinaryResources.h"
#include "platform/base/modules/LibraryLoader.h"
#include "platform/base/modules/ModuleResources.h"
#include "platform/base/modules/ResourceFile.h"
#include "platform/base/modules/StringTable.h"
#include "platform/base/modules/VersionResource.h"
#include "platform/base/strings/Utf8.h"
#include "platform/testing/ResourceReading.h"

namespace {

// An id is either a text or a number, and an empty text marks the number. Texts are quoted, so the
// name "20" cannot be mistaken for the number 20.
std::string IdText(const platform::ResourceId& id) {
    return id.text.empty() ? std::to_string(id.ordinal)
                           : "\"" + platform::WideToUtf8(id.text) + "\"";
}

// The high word of each half comes first: ms 0x00020007 with ls 0x0001033C gives 2.7.1.828.
std::string Version(DWORD ms, DWORD ls) {
    return std::to_string(ms >> 16) + "." + std::to_string(ms & 0xFFFF) + "." +
           std::to_string(ls >> 16) + "." + std::to_string(ls & 0xFFFF);
}

// Pads to four lower-case digits, so 0x419 becomes 0419. The buffer holds 7 characters and the
// closing null, enough for 16-bit values.
std::string Hex4(unsigned value) {
    char text[8];
    std::snprintf(text, sizeof text, "%04x", value);
    return text;
}

// Our reading, in the lines of the independent one (tests/data/read_res.py).
std::string OurReading(const std::vector<platform::ResourceEntry>& entries) {
    std::ostringstream out;
    for (const platform::ResourceEntry& entry : entries) {
        out << "entry " << IdText(entry.type) << " " << IdText(entry.name) << " "
            << Hex4(entry.language) << " " << entry.data.size() << "\n";
        // Types named by text have no known layout, so the entry line is all that is printed for
        // them.
        if (!entry.type.text.empty()) continue;
        if (entry.type.ordinal == platform::kTypeString) {
            // One string entry holds a block of several strings; the map puts them in order of
            // their ids, which fixes the order of the lines.
            std::map<UINT, std::wstring> strings;
            platform::ReadStringBlock(entry, strings);
            for (const auto& [id, text] : strings)
                out << "string " << id << " " << platform::WideToUtf8(text) << "\n";
        } else if (entry.type.ordinal == platform::kTypeVersion) {
            const platform::VersionResource version = platform::ReadVersionResource(entry.data);
            out << "version "
                << Version(version.fixed.dwFileVersionMS, version.fixed.dwFileVersionLS)
                << " product "
                << Version(version.fixed.dwProductVersionMS, version.fixed.dwProductVersionLS)
                << "\n";
            for (const platform::VersionString& text : version.strings)
                out << "text " << platform::WideToUtf8(text.table) << " "
                    << platform::WideToUtf8(text.name) << " " << platform::WideToUtf8(text.value)
                    << "\n";
            for (const auto& [language, codePage] : version.translations)
                out << "translation " << Hex4(language) << " " << Hex4(codePage) << "\n";
        } else if (entry.type.ordinal == platform::kTypeGroupIcon) {
            platform::ResourceReader group(entry.data, "icon group");
            // Skips the reserved word and the kind of group to reach the number of images.
            group.Word();
            group.Word();
            const WORD count = group.Word();
            for (WORD i = 0; i < count; ++i) {
                const int width = group.Byte();
                const int height = group.Byte();
                // Passes over the colour count, a reserved byte and the planes, 1 + 1 + 2 bytes,
                // which are not printed.
                group.Bytes(4);
                const WORD bits = group.Word();
                const DWORD size = group.Dword();
                // The image's id is the last field of the record, so reading it here also brings
                // the reader to the start of the next image.
                out << "icon " << width << "x" << height << " " << bits << " bits " << size
                    << " bytes in " << group.Word() << "\n";
            }
        }
    }
    return out.str();
}

TEST(ResourceFile, EveryEntryReadsAsAnIndependentReaderReadsIt) {
    const std::string bytes = kest::testing::ProgramResources();
    ASSERT_FALSE(bytes.empty());
    const auto python =
        kest::testing::ReadResourcesWithScript(bytes, KEST_TEST_DATA "/read_res.py");
    // A script that failed would leave output not worth comparing, so the test stops here and
    // shows its errors.
    ASSERT_EQ(python.exitCode, 0) << python.errors;
    const std::string ours = OurReading(platform::ReadResourceFile(bytes));
    EXPECT_EQ(ours, python.output);
    // Each kind the script holds is there.
    for (const char* kind :
         {"entry 6 ", "entry 16 ", "entry 10 ", "entry \"DATAFILE\" \"TABLE\" ", "entry 2 ",
          "entry 3 ", "entry 14 ", "string 17 Семнадцать: \"в кавычках\""})
        EXPECT_NE(ours.find(kind), std::string::npos) << kind;
}

TEST(ResourceFile, DataAndBitmapsAreFoundByTypeAndName) {
    const HMODULE program = platform::ProgramModule();
    const HRSRC data = FindResourceW(program, MAKEINTRESOURCEW(20), RT_RCDATA);
    ASSERT_NE(data, nullptr);
    const auto* bytes = static_cast<const char*>(LockResource(LoadResource(program, data)));
    // The length 9 is given because the data ends in null bytes, at which a plain literal would
    // stop: three letters, three bytes of value 1, 2 and 7, and three nulls.
    EXPECT_EQ(std::string(bytes, SizeofResource(program, data)),
              std::string("abc\x01\x02\x07\0\0\0", 9));
    EXPECT_EQ(SizeofResource(program, FindResourceW(program, MAKEINTRESOURCEW(12), RT_RCDATA)),
              21u);
    // Names are found without regard to case, "#n" as the number n.
    EXPECT_NE(FindResourceW(program, L"table", L"DATAFILE"), nullptr);
    EXPECT_EQ(FindResourceW(program, L"#20", RT_RCDATA), data);
    // The number 20 exists only as RT_RCDATA: type and name must both match. A null module is not
    // taken to mean the program either.
    EXPECT_EQ(FindResourceW(program, MAKEINTRESOURCEW(20), RT_BITMAP), nullptr);
    EXPECT_EQ(FindResourceW(program, MAKEINTRESOURCEW(21), RT_RCDATA), nullptr);
    EXPECT_EQ(FindResourceW(nullptr, MAKEINTRESOURCEW(20), RT_RCDATA), nullptr);
    // A bitmap resource is its information header and bits, without the file header.
    const HRSRC bitmap = FindResourceW(program, MAKEINTRESOURCEW(5), RT_BITMAP);
    ASSERT_NE(bitmap, nullptr);
    platform::ResourceReader header(bitmap->data, "bitmap");
    // 40 is the size of the information header, and the width and height follow it. A file header
    // in front would put other bytes here.
    EXPECT_EQ(header.Dword(), 40u);
    EXPECT_EQ(header.Dword(), 5u);
    EXPECT_EQ(header.Dword(), 3u);
}

TEST(ResourceFile, AnIconGroupNamesItsImagesWhichAreIconResourcesOfTheirSizes) {
    const HMODULE program = platform::ProgramModule();
    const HRSRC group = FindResourceW(program, MAKEINTRESOURCEW(9), RT_GROUP_ICON);
    ASSERT_NE(group, nullptr);
    platform::ResourceReader entries(group->data, "icon group");
    // Skips the reserved word that opens the group.
    entries.Word();
    EXPECT_EQ(entries.Word(), 1u);  // icons, not cursors
    const WORD count = entries.Word();
    ASSERT_EQ(count, 1u);
    const int width = entries.Byte();
    // Passes over the height, the colour count, a reserved byte and the planes, 1 + 1 + 1 + 2
    // bytes.
    entries.Bytes(5);
    const WORD bits = entries.Word();
    const DWORD size = entries.Dword();
    // The group holds no pixels, only the number under which the image is stored as a resource of
    // its own.
    const HRSRC image = FindResourceW(program, MAKEINTRESOURCEW(entries.Word()), RT_ICON);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(SizeofResource(program, image), size);
    // The image is a bitmap of twice the icon's height: the colours, then the mask.
    platform::ResourceReader header(image->data, "icon image");
    EXPECT_EQ(header.Dword(), 40u);
    EXPECT_EQ(header.Dword(), static_cast<DWORD>(width));
    // Twice the width is right for the height because this icon is square.
    EXPECT_EQ(header.Dword(), static_cast<DWORD>(2 * width));
    // Skips the planes, which stand before the bits per pixel.
    header.Word();
    EXPECT_EQ(header.Word(), bits);
}

// FindModuleString looks in one given module, while FindChainString goes along the chain and stops
// at the first module that has the id.
TEST(ResourceFile, AStringIsFoundInTheModuleThatHoldsItFirstAlongTheChain) {
    const HMODULE program = platform::ProgramModule();
    HMODULE library = LoadLibraryW(L"KestTestLibrary.dll");
    ASSERT_NE(library, nullptr);
    // Both hold the id 1, each its own text.
    ASSERT_NE(platform::FindModuleString(program, 1), nullptr);
    EXPECT_EQ(*platform::FindModuleString(program, 1), L"из программы");
    EXPECT_EQ(*platform::FindModuleString(library, 1), L"загружена");
    AFX_EXTENSION_MODULE extension;
    ASSERT_TRUE(AfxInitExtensionModule(extension, library));
    {
        // While the link lives, the library stands behind the program on the chain: id 1 is still
        // the program's, and 7001, which the program lacks, comes from the library.
        CDynLinkLibrary link(extension);
        EXPECT_EQ(*platform::FindChainString(1), L"из программы");
        EXPECT_EQ(*platform::FindChainString(7001), L"семь");
        // The resource handle is searched first, so id 1 now gives the library's text. It is set
        // back to null before the library is freed, so that later searches do not start from it.
        AfxSetResourceHandle(library);
        EXPECT_EQ(*platform::FindChainString(1), L"загружена");
        AfxSetResourceHandle(nullptr);
    }
    // The link has left the chain at the end of its scope, so the library's strings are out of
    // reach although it is still loaded.
    EXPECT_EQ(platform::FindChainString(7001), nullptr);
    EXPECT_TRUE(FreeLibrary(library));
}

using Bytes = std::string;

TEST(ResourceFile, ACutOrMalformedFileIsRefusedWithItsOffset) {
    const std::string bytes = kest::testing::ProgramResources();
    ASSERT_GT(bytes.size(), 64u);
    // The byte strings are built with a length because they contain nulls. Bytes 5 to 8 are the
    // header size, lowest byte first, so \xff\0\0\0 is 255, more than the 8 bytes there are, and
    // \x04\0\0\0 is 4, less than the two size fields themselves take up. Three bytes do not even
    // fill the first field.
    const struct {
        const char* what;
        Bytes bytes;
        const char* message;
    } cases[] = {
        {"cut in the data", bytes.substr(0, bytes.size() - 1), "cut off"},
        {"header larger than the file", Bytes("\0\0\0\0\xff\0\0\0", 8), "header size 255"},
        {"header too small", Bytes("\0\0\0\0\x04\0\0\0", 8), "header size 4"},
        {"cut in the sizes", Bytes("\0\0\0", 3), "cut off"},
    };
    for (const auto& c : cases) {
        try {
            platform::ReadResourceFile(c.bytes);
            // Reached only when the damaged file was read without an exception.
            ADD_FAILURE() << c.what;
        } catch (const platform::ResourceFormatError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << c.what << ": " << error.what();
            // The message must also say where in the file the reading stopped.
            EXPECT_NE(std::string(error.what()).find("at offset"), std::string::npos) << c.what;
        }
    }
}

}  // namespace
