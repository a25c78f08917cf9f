// Hand-written files read by three parsers: xmllint, Python's xml.etree and CMarkup must
// accept the same files with the same text and refuse the same files; and CMarkup refuses to
// write what XML does not allow, leaving the file on disk as it was.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/xml/CMarkup.h"
#include "platform/xml/tests/XmlTestSupport.h"

namespace {

using xmltest::ReadBytes;
using xmltest::RunProgram;
using xmltest::TempFolder;
using xmltest::Wide;
using xmltest::WriteBytes;

constexpr std::chrono::seconds kLimit{30};

// Prints the root's tag and its text, or exits non-zero for a file it refuses.
constexpr const char* kEtree =
    "import sys, xml.etree.ElementTree as ET\n"
    "root = ET.parse(sys.argv[1]).getroot()\n"
    "sys.stdout.buffer.write((root.tag + '|' + ''.join(root.itertext())).encode('utf-8'))\n";

struct Verdicts {
    bool xmllint = false;
    bool etree = false;
    std::string etreeText;  // "tag|text" when etree accepted
};

Verdicts Independent(const std::filesystem::path& file) {
    Verdicts v;
    v.xmllint = RunProgram({"xmllint", "--noout", file.string()}, kLimit).exitCode == 0;
    const xmltest::ProgramResult etree =
        RunProgram({"/usr/bin/python3", "-c", kEtree, file.string()}, kLimit);
    v.etree = etree.exitCode == 0;
    v.etreeText = etree.output;
    return v;
}

struct HandWritten {
    const char* name;
    std::string bytes;
    bool wellFormed;
};

const HandWritten kFiles[] = {
    {"plain", "<d>plain</d>", true},
    {"references", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><d a=\"1\">x &amp; y &#x41;&#66;</d>",
     true},
    {"standalone and brackets", "<?xml version=\"1.0\" standalone=\"yes\"?><d>]] ]> ]</d>", true},
    {"comment with single hyphens", "<d>a<!-- a - b -->b</d>", true},
    {"cyrillic", "<?xml version='1.0' encoding='utf-8'?><труба>тепло</труба>", true},
    {"replacement character", "<d>&#xFFFD;\xEF\xBF\xBD</d>", true},
    {"undefined entity", "<d>&foo;</d>", false},
    {"undefined html entity", "<d>&nbsp;</d>", false},
    {"undefined entity in an attribute", "<d a=\"&foo;\"/>", false},
    {"cdata end in text", "<d>a]]>b</d>", false},
    {"raw control character", "<d>a\x01z</d>", false},
    {"raw control character in an attribute", "<d a=\"\x1b\"/>", false},
    {"raw U+FFFE", "<d>\xEF\xBF\xBE</d>", false},
    {"reference to a control character", "<d>&#1;</d>", false},
    {"double hyphen in a comment", "<d><!-- x -- y --></d>", false},
    {"comment ending in a hyphen", "<d><!-- x ---></d>", false},
    {"declaration without a version", "<?xml encoding=\"UTF-8\"?><d/>", false},
    {"declaration with an unknown pseudo-attribute", "<?xml version=\"1.0\" foo=\"bar\"?><d/>",
     false},
    {"declaration in the wrong order", "<?xml encoding=\"UTF-8\" version=\"1.0\"?><d/>", false},
    {"standalone neither yes nor no", "<?xml version=\"1.0\" standalone=\"maybe\"?><d/>", false},
    {"declaration not first", " <?xml version=\"1.0\"?><d/>", false},
    {"mismatched tags", "<d><e></d>", false},
    {"repeated attribute", "<d a=\"1\" a=\"2\"/>", false},
    {"unclosed", "<d>", false},
};

// Writes the file, expects both independent readers to give its verdict, and loads it.
bool LoadJudged(const TempFolder& folder, const HandWritten& file, CMarkup& xml,
                Verdicts& independent) {
    const std::filesystem::path path = folder / "file.xml";
    WriteBytes(path, file.bytes);
    independent = Independent(path);
    EXPECT_EQ(independent.xmllint, file.wellFormed) << "xmllint";
    EXPECT_EQ(independent.etree, file.wellFormed) << "etree";
    const bool loaded = xml.Load(Wide(path).c_str());
    EXPECT_EQ(loaded, file.wellFormed) << xmltest::Narrow(xml.GetError());
    return loaded;
}

TEST(WellFormedness, CMarkupAcceptsAndRefusesWhatIndependentReadersDo) {
    TempFolder folder;
    for (const HandWritten& file : kFiles) {
        SCOPED_TRACE(file.name);
        CMarkup xml;
        Verdicts independent;
        if (!LoadJudged(folder, file, xml, independent)) {
            EXPECT_EQ(xml.GetDoc(), L"") << "a refused file leaves the document empty";
            continue;
        }
        ASSERT_TRUE(xml.FindElem());
        const std::string ours =
            xmltest::Narrow(xml.GetTagName()) + "|" + xmltest::Narrow(xml.GetData());
        EXPECT_EQ(ours, independent.etreeText);
    }
}

// With a document type, an entity it declares may be referred to and one it does not declare
// may not. CMarkup keeps such a reference as written, so only the verdicts are compared.
TEST(WellFormedness, EntitiesAreThoseTheDocumentTypeDeclares) {
    const HandWritten files[] = {
        {"declared entity", "<!DOCTYPE d [<!ENTITY foo \"bar\">]><d>&foo;</d>", true},
        {"declared entity in an attribute", "<!DOCTYPE d [<!ENTITY foo \"bar\">]><d a=\"&foo;\"/>",
         true},
        {"another entity than the declared one", "<!DOCTYPE d [<!ENTITY foo \"bar\">]><d>&baz;</d>",
         false},
        {"a document type that declares none", "<!DOCTYPE d><d>&foo;</d>", false},
    };
    TempFolder folder;
    for (const HandWritten& file : files) {
        SCOPED_TRACE(file.name);
        CMarkup xml;
        Verdicts independent;
        LoadJudged(folder, file, xml, independent);
    }
}

// Each refused write names the character and leaves the saved file as it was.
TEST(WellFormedness, CharactersXmlDoesNotAllowAreNotWritten) {
    TempFolder folder;
    const std::filesystem::path path = folder / "saved.xml";
    CMarkup xml(L"<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n");
    ASSERT_TRUE(xml.AddElem(L"root"));
    ASSERT_TRUE(xml.IntoElem());
    ASSERT_TRUE(xml.AddElem(L"item", L"ok"));
    ASSERT_TRUE(xml.Save(Wide(path).c_str()));
    const std::string saved = ReadBytes(path);

    const struct {
        const char* what;
        bool (*write)(CMarkup&);
        const wchar_t* named;
    } cases[] = {
        {"element text with a bell", [](CMarkup& x) { return x.AddElem(L"bell", L"bell\x07"); },
         L"U+0007"},
        {"attribute with an escape", [](CMarkup& x) { return x.SetAttrib(L"key", L"a\x1b"); },
         L"U+001B"},
        {"data with U+FFFE", [](CMarkup& x) { return x.SetData(L"\xFFFE"); }, L"U+FFFE"},
        {"markup holding a raw U+0001", [](CMarkup& x) { return x.SetElemContent(L"a\x01z"); },
         L"U+0001"},
        {"comment holding a double hyphen",
         [](CMarkup& x) { return x.SetElemContent(L"<!-- a -- b -->"); }, L"--"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(c.write(xml));
        EXPECT_NE(xml.GetError().Find(c.named), -1) << xmltest::Narrow(xml.GetError());
        ASSERT_TRUE(xml.Save(Wide(path).c_str()));
        EXPECT_EQ(ReadBytes(path), saved);
    }
    EXPECT_FALSE(CMarkup::WriteTextFile(Wide(path).c_str(), L"<d>\x01</d>"));
    EXPECT_EQ(ReadBytes(path), saved);
    EXPECT_EQ(RunProgram({"xmllint", "--noout", path.string()}, kLimit).exitCode, 0);
}

// What the class writes from any printable text, markup characters included, every other
// reader takes.
TEST(WellFormedness, WrittenFilesPassXmllint) {
    TempFolder folder;
    const std::filesystem::path path = folder / "written.xml";
    CMarkup xml(L"<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n");
    ASSERT_TRUE(xml.AddElem(L"root"));
    ASSERT_TRUE(xml.SetAttrib(L"tabs", L"\t\r\n\"'<>&"));
    ASSERT_TRUE(xml.IntoElem());
    ASSERT_TRUE(xml.AddElem(L"text", L"]]> & <tag> \xFFFD \x10FFFF \xD7FF \xE000"));
    ASSERT_TRUE(xml.SetElemContent(L"<!-- a - b --><![CDATA[ raw <x> ]]>"));
    ASSERT_TRUE(xml.Save(Wide(path).c_str()));
    const xmltest::ProgramResult lint = RunProgram({"xmllint", "--noout", path.string()}, kLimit);
    EXPECT_EQ(lint.exitCode, 0) << lint.errors << ReadBytes(path);
    CMarkup back;
    EXPECT_TRUE(back.Load(Wide(path).c_str())) << xmltest::Narrow(back.GetError());
}

// A character at every offset of a long line, so that it falls at every place of the
// reader's steps over many bytes at once.
TEST(WellFormedness, EveryOffsetOfALongLineIsChecked) {
    const struct {
        const char* what;
        std::string bytes;
        const wchar_t* reason;  // part of the error text; null when the file is well-formed
    } kinds[] = {
        {"cyrillic", "\xD0\x96", nullptr},
        {"replacement character", "\xEF\xBF\xBD", nullptr},
        {"line break", "\r\n", nullptr},
        {"control character", "\x01", L"U+0001"},
        {"U+FFFF", "\xEF\xBF\xBF", L"U+FFFF"},
        {"surrogate", "\xED\xA0\x80", L"not valid UTF-8"},
        {"cut short", "\xD0", L"not valid UTF-8"},
        {"cyrillic words", "\xD0\x96\xD1\x8F \xD0\x96\xD0\x96\xD0\x96\xD0\x96\xD0\x96", nullptr},
        {"lead before ASCII", "\xD0z", L"not valid UTF-8"},
        {"lone continuation", "\xD0\x96\x96", L"not valid UTF-8"},
        {"overlong", "\xC1\xBF", L"not valid UTF-8"},
    };
    TempFolder folder;
    const std::filesystem::path path = folder / "long.xml";
    for (const auto& kind : kinds) {
        for (std::size_t offset = 0; offset < 80; ++offset) {
            SCOPED_TRACE(std::string(kind.what) + " at " + std::to_string(offset));
            const std::string text = std::string(offset, 'a') + kind.bytes + std::string(80, 'b');
            WriteBytes(path, "<d>" + text + "</d>");
            CMarkup xml;
            const bool loaded = xml.Load(Wide(path).c_str());
            ASSERT_EQ(loaded, kind.reason == nullptr) << xmltest::Narrow(xml.GetError());
            if (loaded) {
                ASSERT_TRUE(xml.FindElem(L"d"));
                EXPECT_EQ(xmltest::Narrow(xml.GetData()), text);
            } else {
                EXPECT_NE(xml.GetError().Find(kind.reason), -1) << xmltest::Narrow(xml.GetError());
            }
        }
    }
}

}  // namespace
