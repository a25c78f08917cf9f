/*
 * Loads and saves real files through CMarkup and compares bytes, to check that encoding,
 * byte-order mark and layout survive and that a failure gives a reason. Tests that write do so in
 * a TempFolder of their own; the fixtures from DataFile are only read. Checks on failed saves also
 * look at the disk, where the old file must be unchanged or no file must have appeared.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/base/strings/TextEncoding.h"
#include "platform/base/strings/Utf8.h"
#include "platform/xml/CMarkup.h"
#include "platform/xml/tests/XmlTestSupport.h"

namespace {

using xmltest::DataFile;
using xmltest::ReadBytes;
using xmltest::TempFolder;
using xmltest::Wide;
using xmltest::WriteBytes;

// The same route in every encoded fixture.
void ExpectRoute(CMarkup& xml) {
    // An ASSERT in here leaves only this function, so after a failure the calling test still goes
    // on to save and compare.
    ASSERT_TRUE(xml.FindElem(L"трасса")) << xmltest::Narrow(xml.GetError());
    EXPECT_EQ(xml.GetAttrib(L"имя"), L"Участок №1");
    ASSERT_TRUE(xml.IntoElem());
    ASSERT_TRUE(xml.FindElem(L"труба"));
    EXPECT_EQ(xml.GetAttrib(L"d"), L"219");
    EXPECT_EQ(xml.GetData(), L"Сталь & изоляция");
}

class EncodedFile : public testing::TestWithParam<const char*> {};

// The parameter is a fixture's file name. Reading the elements first shows that the text was
// decoded rightly; equal bytes alone would also come from a wrong decoding undone on saving.
TEST_P(EncodedFile, LoadsAndSavesBackByteForByte) {
    const std::filesystem::path source = DataFile(GetParam());
    CMarkup xml;
    ASSERT_TRUE(xml.Load(Wide(source).c_str())) << xmltest::Narrow(xml.GetError());
    ExpectRoute(xml);
    TempFolder folder;
    const std::filesystem::path copy = folder / "copy.xml";
    ASSERT_TRUE(xml.Save(Wide(copy).c_str())) << xmltest::Narrow(xml.GetError());
    EXPECT_EQ(ReadBytes(copy), ReadBytes(source));
}

INSTANTIATE_TEST_SUITE_P(Markup, EncodedFile,
                         testing::Values("utf16le-bom.xml", "utf16be-bom.xml", "windows-1251.xml"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // Test names may not hold dots or dashes, so "utf16le-bom.xml"
                             // becomes "utf16le_bom_xml".
                             std::string name = info.param;
                             for (char& c : name) {
                                 // isalnum is undefined for negative values, which a plain char
                                 // can have.
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

// Quoting, blanks inside tags, an empty element with an end tag, references, a document
// type, instructions and mixed line ends all survive a load and a save.
TEST(FileText, ForeignLayoutComesBackByteForByte) {
    const std::filesystem::path source = DataFile("roundtrip.xml");
    CMarkup xml;
    ASSERT_TRUE(xml.Load(Wide(source).c_str())) << xmltest::Narrow(xml.GetError());
    // The document's text is the file's own, with line ends and references as written; nothing is
    // normalized on loading.
    EXPECT_EQ(xml.GetDoc(), platform::Utf8ToWide(ReadBytes(source)));
    TempFolder folder;
    ASSERT_TRUE(xml.Save(Wide(folder / "copy.xml").c_str())) << xmltest::Narrow(xml.GetError());
    EXPECT_EQ(ReadBytes(folder / "copy.xml"), ReadBytes(source));
}

TEST(FileText, EditedWindows1251FileStaysInItsEncoding) {
    TempFolder folder;
    const std::filesystem::path path = folder / "edited.xml";
    CMarkup xml;
    ASSERT_TRUE(xml.Load(Wide(DataFile("windows-1251.xml")).c_str()));
    // Without a name FindElem takes the next element, here the root, so the new element becomes
    // its child.
    ASSERT_TRUE(xml.FindElem() && xml.IntoElem());
    ASSERT_TRUE(xml.AddElem(L"опора", L"Неподвижная"));
    ASSERT_TRUE(xml.Save(Wide(path).c_str())) << xmltest::Narrow(xml.GetError());
    const std::string bytes = ReadBytes(path);
    // One byte for each letter, as windows-1251 has it; UTF-8 would take two. The end of the start
    // tag, the data and the start of the end tag are searched for together.
    EXPECT_NE(bytes.find("\xEE\xEF\xEE\xF0\xE0>\xCD\xE5\xEF\xEE\xE4\xE2\xE8\xE6\xED\xE0\xFF</"),
              std::string::npos);
    // Loading again shows that the declaration still matches the bytes.
    CMarkup again;
    ASSERT_TRUE(again.Load(Wide(path).c_str())) << xmltest::Narrow(again.GetError());
    ASSERT_TRUE(again.FindElem() && again.IntoElem() && again.FindElem(L"опора"));
    EXPECT_EQ(again.GetData(), L"Неподвижная");
}

// A UTF-16 file needs its byte-order mark; without a declaration only the mark says how the
// file is encoded, and it is written back in that encoding and byte order.
TEST(FileText, Utf16FileWithoutADeclarationSavesBackByteForByte) {
    const struct {
        const char* name;
        const char* encoding;
        // Put before the encoded body by hand, so the file is known byte by byte.
        std::string mark;
    } cases[] = {
        {"little-endian", "UTF-16LE", "\xFF\xFE"},
        {"big-endian", "UTF-16BE", "\xFE\xFF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const platform::TextConversion<std::string> body = platform::EncodeText(
            L"<сеть a=\"1\">\r\n<труба>Ø 100</труба>\r\n</сеть>\r\n", c.encoding);
        ASSERT_TRUE(body.ok());
        const std::string bytes = c.mark + body.value;
        WriteBytes(folder / "in.xml", bytes);
        CMarkup xml;
        ASSERT_TRUE(xml.Load(Wide(folder / "in.xml").c_str())) << xmltest::Narrow(xml.GetError());
        ASSERT_TRUE(xml.FindElem() && xml.IntoElem() && xml.FindElem(L"труба"));
        EXPECT_EQ(xml.GetData(), L"Ø 100");
        ASSERT_TRUE(xml.Save(Wide(folder / "out.xml").c_str()));
        // Nothing in the text tells the byte order, so it must have been remembered from the load.
        EXPECT_EQ(ReadBytes(folder / "out.xml"), bytes);
        // A second parser has to accept the result; the test needs xmllint on the machine.
        const xmltest::ProgramResult lint =
            xmltest::RunProgram({"xmllint", "--noout", (folder / "out.xml").string()});
        EXPECT_EQ(lint.exitCode, 0) << lint.errors;
    }
}

// Unlike the mark of UTF-16, this one is dropped: the output is the body alone, three bytes
// shorter than the input.
TEST(FileText, Utf8MarkIsReadAndNotWritten) {
    TempFolder folder;
    const std::string body = "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<a>Ж</a>\r\n";
    WriteBytes(folder / "bom.xml", "\xEF\xBB\xBF" + body);
    CMarkup xml;
    ASSERT_TRUE(xml.Load(Wide(folder / "bom.xml").c_str())) << xmltest::Narrow(xml.GetError());
    ASSERT_TRUE(xml.FindElem(L"a"));
    EXPECT_EQ(xml.GetData(), L"Ж");
    ASSERT_TRUE(xml.Save(Wide(folder / "out.xml").c_str()));
    EXPECT_EQ(ReadBytes(folder / "out.xml"), body);
}

struct BadFileCase {
    const char* name;
    std::string bytes;
    // Searched for as a substring, so the rest of the message may change freely.
    const wchar_t* reason;  // part of the error text
};

void PrintTo(const BadFileCase& c, std::ostream* out) { *out << c.name; }

// Each row breaks one rule. The line in Malformed counts from the start of the file, declaration
// included. In InvalidUtf8 the byte 0xC3 opens a two-byte character that 0x28 cannot continue. In
// Utf16DeclaredOverAsciiBytes the declaration can be read one byte at a time, which contradicts
// the encoding it names.
const BadFileCase kBadFiles[] = {
    {"Malformed", "<?xml version=\"1.0\"?>\n<a><b></a>", L"not well-formed: line 2"},
    {"TwoRoots", "<a/><b/>", L"2 root elements"},
    {"NoRoot", "<?xml version=\"1.0\"?>\n", L"no root element"},
    {"TextOutsideTheRoot", "<a/>tail", L"outside the root"},
    {"InvalidUtf8", "<a>\xC3\x28</a>", L"not valid UTF-8"},
    {"UnknownEncoding", "<?xml version=\"1.0\" encoding=\"x-unheard-of\"?><a/>",
     L"unknown encoding"},
    {"Utf16DeclaredOverAsciiBytes", "<?xml version=\"1.0\" encoding=\"UTF-16\"?><a/>",
     L"declared UTF-16"},
};

class BadFile : public testing::TestWithParam<BadFileCase> {};

TEST_P(BadFile, FailsWithAnEmptyDocumentAndAReason) {
    TempFolder folder;
    WriteBytes(folder / "bad.xml", GetParam().bytes);
    // Starts with a document, so that the empty one below shows that the failed load dropped it.
    CMarkup xml(L"<old/>");
    EXPECT_FALSE(xml.Load(Wide(folder / "bad.xml").c_str()));
    EXPECT_EQ(xml.GetDoc(), L"");
    // Find returns -1 when the part is not there. The message must name the file as well as the
    // reason.
    EXPECT_NE(xml.GetError().Find(GetParam().reason), -1) << xmltest::Narrow(xml.GetError());
    EXPECT_NE(xml.GetError().Find(L"bad.xml"), -1) << xmltest::Narrow(xml.GetError());
}

INSTANTIATE_TEST_SUITE_P(Markup, BadFile, testing::ValuesIn(kBadFiles),
                         [](const testing::TestParamInfo<BadFileCase>& info) {
                             return info.param.name;
                         });

TEST(FileText, MissingFileIsReported) {
    TempFolder folder;
    CMarkup xml;
    EXPECT_FALSE(xml.Load(Wide(folder / "absent.xml").c_str()));
    EXPECT_NE(xml.GetError().Find(L"No such file"), -1) << xmltest::Narrow(xml.GetError());
}

TEST(FileText, BackslashesInAPathAreSeparators) {
    TempFolder folder;
    std::filesystem::create_directory(folder / "Данные");
    WriteBytes(folder / "Данные" / "Модель.xml", "<model/>");
    CMarkup xml;
    // Only the part below the temporary folder is joined with backslashes, so the path mixes both
    // separators.
    const std::wstring path = Wide(folder.Path()) + L"\\Данные\\Модель.xml";
    ASSERT_TRUE(xml.Load(path.c_str())) << xmltest::Narrow(xml.GetError());
    ASSERT_TRUE(xml.FindElem(L"model"));
    // Save must read the path as Load did.
    ASSERT_TRUE(xml.Save(path.c_str())) << xmltest::Narrow(xml.GetError());
}

TEST(Saving, ReplacesTheFileKeepingItsPermissionsAndLeavesNothingBeside) {
    TempFolder folder;
    const std::filesystem::path path = folder / "data.xml";
    WriteBytes(path, "<old/>");
    // Set explicitly so that the check below does not depend on the mode a new file gets here.
    chmod(path.c_str(), 0640);
    // A declaration without a root is accepted as a document; the root is added afterwards, and
    // only Save insists on one.
    CMarkup xml(L"<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n");
    ASSERT_TRUE(xml.AddElem(L"new"));
    ASSERT_TRUE(xml.Save(Wide(path).c_str())) << xmltest::Narrow(xml.GetError());
    // The LF after the declaration stays as given, while the added element ends with CR LF.
    EXPECT_EQ(ReadBytes(path), "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<new/>\r\n");
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    // st_mode also holds the file type, which the mask removes.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    // Counts the entries of the folder; a temporary file left behind would make it 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(Saving, CharacterTheEncodingLacksFailsAndKeepsTheOldFile) {
    TempFolder folder;
    const std::filesystem::path path = folder / "data.xml";
    WriteBytes(path, "<old/>");
    // The declared encoding has no such character, though the document itself holds it without
    // trouble.
    CMarkup xml(L"<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n<a>中</a>");
    EXPECT_FALSE(xml.Save(Wide(path).c_str()));
    EXPECT_NE(xml.GetError().Find(L"U+4E2D"), -1) << xmltest::Narrow(xml.GetError());
    // The text must be encoded before the old file is replaced, or a failure would cost its
    // content.
    EXPECT_EQ(ReadBytes(path), "<old/>");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(Saving, DocumentAFileCannotHoldIsNotWritten) {
    TempFolder folder;
    const std::filesystem::path path = folder / "data.xml";
    // No root, a declaration alone, and two roots: CMarkup takes all three in memory, but none is
    // a whole XML document.
    for (const wchar_t* doc : {L"", L"<?xml version=\"1.0\"?>\n", L"<a/><b/>"}) {
        CMarkup xml(doc);
        EXPECT_FALSE(xml.Save(Wide(path).c_str())) << doc;
        EXPECT_FALSE(xml.GetError().IsEmpty());
    }
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(Saving, MissingFolderFails) {
    TempFolder folder;
    CMarkup xml(L"<a/>");
    // The folder "no" does not exist, and Save is expected to fail, not to create it.
    EXPECT_FALSE(xml.Save(Wide(folder / "no" / "such.xml").c_str()));
    EXPECT_NE(xml.GetError().Find(L"No such file"), -1) << xmltest::Narrow(xml.GetError());
}

TEST(Saving, WriteTextFileWritesTheTextInItsDeclaredEncoding) {
    TempFolder folder;
    const CString text = L"<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n<a>Я</a>\r\n";
    // Called without a CMarkup object; the text's own declaration chooses the encoding, so the
    // letter below is the single byte 0xDF.
    ASSERT_TRUE(CMarkup::WriteTextFile(Wide(folder / "t.xml").c_str(), text));
    EXPECT_EQ(ReadBytes(folder / "t.xml"),
              "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n<a>\xDF</a>\r\n");
    EXPECT_FALSE(CMarkup::WriteTextFile(Wide(folder / "no" / "t.xml").c_str(), text));
}

TEST(Saving, NewUtf16DocumentGetsAByteOrderMark) {
    TempFolder folder;
    CMarkup xml(L"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n<a>Ж</a>\r\n");
    ASSERT_TRUE(xml.Save(Wide(folder / "w.xml").c_str())) << xmltest::Narrow(xml.GetError());
    const std::string bytes = ReadBytes(folder / "w.xml");
    // The length is given because the fourth byte is zero, where a plain string literal would end.
    // The "<" as 3C 00 shows little-endian order.
    EXPECT_EQ(bytes.substr(0, 4), std::string("\xFF\xFE<\0", 4));
    CMarkup again;
    ASSERT_TRUE(again.Load(Wide(folder / "w.xml").c_str())) << xmltest::Narrow(again.GetError());
    // The mark was read as a sign of the encoding and is not part of the text.
    EXPECT_EQ(again.GetDoc(), xml.GetDoc());
}

}  // namespace
