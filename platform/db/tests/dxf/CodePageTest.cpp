// Before 2007 a drawing's texts stand in its code page: a character the code page lacks is
// written as \U+ and its four hexadecimal digits, and both read back as they were. Bytes that
// are no text of the file's encoding read once as U+FFFD.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/strings/TextEncoding.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/database/Database.h"
#include "platform/db/entities/Text.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/LayerTable.h"
#include "platform/db/testing/DbTestSupport.h"
#include "platform/testing/FileBytes.h"

namespace {

struct LayerNameCase {
    const wchar_t* name;
    // How the name stands in the saved file.
    std::string saved;
    // The drawing the layer is added to; empty for one of ezdxf's.
    std::string source;
};

// A drawing of 2000 in Cyrillic's code page that holds nothing but ASCII.
const char* const kAsciiDrawing =
    "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n9\n$DWGCODEPAGE\n3\nANSI_1251\n"
    "0\nENDSEC\n0\nEOF\n";

std::string InCodePage(const wchar_t* text) {
    const auto encoded = platform::EncodeText(text, "windows-1251");
    EXPECT_TRUE(encoded.ok());
    return encoded.value;
}

// A file whose code-page bytes all happen to form UTF-8 would read back as other characters:
// its texts outside ASCII stand as escapes.
TEST(CodePage, TextsOfAnOlderVersionAreWrittenInTheDrawingsCodePageAndReadBack) {
    const LayerNameCase cases[] = {
        {L"Сети 水", InCodePage(L"Сети") + " \\U+6C34", {}},
        {L"Сё", "\\U+0421\\U+0451", kAsciiDrawing},
    };
    for (const LayerNameCase& c : cases) {
        dbtest::TempFolder folder;
        const auto source = folder / "source.dxf";
        if (c.source.empty()) {
            const dbtest::ProgramResult made =
                dbtest::RunScript("make_drawing.py", {"R2000", source.string()});
            ASSERT_EQ(made.exitCode, 0) << made.output;
        } else {
            kest::testing::WriteBytes(source, c.source);
        }
        {
            AcDbDatabase database(false);
            ASSERT_EQ(database.readDwgFile(dbtest::Wide(source).c_str()), Acad::eOk);
            AcDbLayerTable* layers = nullptr;
            ASSERT_EQ(database.getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
            auto* layer = new AcDbLayerTableRecord;
            ASSERT_EQ(layer->setName(c.name), Acad::eOk);
            ASSERT_EQ(layers->add(layer), Acad::eOk);
            layer->close();
            layers->close();
            ASSERT_EQ(database.saveAs(dbtest::Wide(folder / "saved.dxf").c_str()), Acad::eOk);
        }
        const std::string saved = kest::testing::ReadBytes(folder / "saved.dxf");
        EXPECT_NE(saved.find(c.saved), std::string::npos) << c.saved;
        EXPECT_NE(saved.find("ANSI_1251"), std::string::npos);
        AcDbDatabase back(false);
        ASSERT_EQ(back.readDwgFile(dbtest::Wide(folder / "saved.dxf").c_str()), Acad::eOk);
        EXPECT_FALSE(
            platform::db::FindRecord(&back, platform::db::TableKind::kLayer, c.name).isNull());
    }
}

struct BadBytesSource {
    const char* name;
    // What stands before the ENTITIES section.
    std::string before;
};

void PrintTo(const BadBytesSource& c, std::ostream* out) { *out << c.name; }

const BadBytesSource kBadBytesSources[] = {
    {"Utf8Version", "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1032\n0\nENDSEC\n"},
    {"NoHeaderAndNoCodePageText", ""},
};

// The string of each text of model space.
std::vector<std::wstring> TextStrings(const AcDbDatabase& database) {
    AcDbObjectPointer<AcDbBlockTableRecord> space(database.modelSpaceId(), AcDb::kForRead);
    std::vector<std::wstring> strings;
    for (const AcDbObjectId& id : space->entityIds()) {
        AcDbObjectPointer<AcDbText> text(id, AcDb::kForRead);
        if (text.openStatus() == Acad::eOk) strings.emplace_back(text->textStringConst());
    }
    return strings;
}

class BadBytes : public ::testing::TestWithParam<BadBytesSource> {};

TEST_P(BadBytes, AreReadOnceAsTheReplacementCharacterAndSavedAsValidText) {
    dbtest::TempFolder folder;
    const auto source = folder / "source.dxf";
    kest::testing::WriteBytes(source, GetParam().before +
                                          "0\nSECTION\n2\nENTITIES\n"
                                          "0\nTEXT\n8\n0\n10\n0\n20\n0\n40\n1\n1\na\x81z\n"
                                          "0\nTEXT\n8\n0\n10\n0\n20\n0\n40\n1\n1\n\xC3\n"
                                          "0\nENDSEC\n0\nEOF\n");
    const std::vector<std::wstring> expected = {L"a\uFFFDz", L"\uFFFD"};
    AcDbDatabase database(false);
    ASSERT_EQ(database.readDwgFile(dbtest::Wide(source).c_str()), Acad::eOk)
        << database.lastFileError();
    EXPECT_EQ(TextStrings(database), expected);
    EXPECT_EQ(std::count_if(database.readWarnings().begin(), database.readWarnings().end(),
                            [](const std::wstring& w) { return w.find(L"U+FFFD") != w.npos; }),
              1);
    const auto saved = folder / "saved.dxf";
    ASSERT_EQ(database.saveAs(dbtest::Wide(saved).c_str()), Acad::eOk);
    EXPECT_TRUE(platform::IsValidUtf8(kest::testing::ReadBytes(saved)));
    AcDbDatabase back(false);
    ASSERT_EQ(back.readDwgFile(dbtest::Wide(saved).c_str()), Acad::eOk);
    EXPECT_EQ(TextStrings(back), expected);
    EXPECT_TRUE(back.readWarnings().empty());
}

INSTANTIATE_TEST_SUITE_P(Sources, BadBytes, ::testing::ValuesIn(kBadBytesSources),
                         [](const auto& info) { return std::string(info.param.name); });

struct FileTextCase {
    const char* name;
    // What stands before the ENTITIES section.
    std::string before;
    // The bytes of a text's string in the file, and the string read.
    std::string bytes;
    std::wstring read;
};

void PrintTo(const FileTextCase& c, std::ostream* out) { *out << c.name; }

std::string Header(const std::string& variables) {
    return "0\nSECTION\n2\nHEADER\n" + variables + "0\nENDSEC\n";
}

std::string InEncoding(const wchar_t* text, const char* encoding) {
    const auto encoded = platform::EncodeText(text, encoding);
    EXPECT_TRUE(encoded.ok());
    return encoded.value;
}

// The code page is found by its number, as the writer finds it; of two headers the last one's
// counts, as it is the one the drawing keeps; a version from 2007 on keeps UTF-8 only.
const FileTextCase kFileTextCases[] = {
    {"CodePageNamedByItsNumber", Header("9\n$ACADVER\n1\nAC1015\n9\n$DWGCODEPAGE\n3\nDOS866\n"),
     InEncoding(L"Сеть", "CP866"), L"Сеть"},
    {"CodePageOfTheLastHeader",
     Header("9\n$ACADVER\n1\nAC1015\n9\n$DWGCODEPAGE\n3\nANSI_1252\n") +
         Header("9\n$DWGCODEPAGE\n3\nANSI_1251\n"),
     InEncoding(L"Сеть", "CP1251"), L"Сеть"},
    {"BytesOfTheCodePageInAUtf8Version",
     Header("9\n$ACADVER\n1\nAC1032\n9\n$DWGCODEPAGE\n3\nANSI_1252\n"), "caf\xE9", L"caf\uFFFD"},
};

class FileText : public ::testing::TestWithParam<FileTextCase> {};

TEST_P(FileText, IsReadInTheEncodingItIsSavedInAndReadBackAlike) {
    const FileTextCase& c = GetParam();
    dbtest::TempFolder folder;
    const auto source = folder / "source.dxf";
    kest::testing::WriteBytes(source, c.before +
                                          "0\nSECTION\n2\nENTITIES\n"
                                          "0\nTEXT\n8\n0\n10\n0\n20\n0\n40\n1\n1\n" +
                                          c.bytes + "\n0\nENDSEC\n0\nEOF\n");
    AcDbDatabase database(false);
    ASSERT_EQ(database.readDwgFile(dbtest::Wide(source).c_str()), Acad::eOk)
        << database.lastFileError();
    EXPECT_EQ(TextStrings(database), std::vector<std::wstring>{c.read});
    const auto saved = folder / "saved.dxf";
    ASSERT_EQ(database.saveAs(dbtest::Wide(saved).c_str()), Acad::eOk);
    AcDbDatabase back(false);
    ASSERT_EQ(back.readDwgFile(dbtest::Wide(saved).c_str()), Acad::eOk);
    EXPECT_EQ(TextStrings(back), std::vector<std::wstring>{c.read});
}

INSTANTIATE_TEST_SUITE_P(Files, FileText, ::testing::ValuesIn(kFileTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
