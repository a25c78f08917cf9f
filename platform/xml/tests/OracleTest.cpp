#include <gtest/gtest.h>

#include <chrono>
#include <iterator>
#include <string>

#include "platform/xml/CMarkup.h"
#include "platform/xml/tests/XmlTestSupport.h"

namespace {

using xmltest::RunProgram;
using xmltest::TempFolder;
using xmltest::Wide;

constexpr std::chrono::seconds kLimit{30};

std::string XPath(const std::filesystem::path& file, const std::string& expression) {
    const xmltest::ProgramResult result =
        RunProgram({"xmllint", "--xpath", expression, file.string()}, kLimit);
    EXPECT_EQ(result.exitCode, 0) << expression;
    std::string value = result.output;
    if (value.ends_with('\n')) value.pop_back();  // xmllint ends its answer with a line feed
    return value;
}

// The file written by CMarkup is read by an independent parser, which finds every value
// as it was set.
TEST(IndependentReader, AcceptsWhatCMarkupWritesAndReadsTheSameValues) {
    CMarkup xml(L"<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n");
    ASSERT_TRUE(xml.AddElem(L"проект"));
    ASSERT_TRUE(xml.SetAttrib(L"version", L"2.1"));
    ASSERT_TRUE(xml.SetElemContent(L"<!-- saved by the tests -->"));
    ASSERT_TRUE(xml.IntoElem());
    ASSERT_TRUE(xml.AddElem(L"item", L"a < b && c > d \"q\" 'p' ]]>"));
    ASSERT_TRUE(xml.SetAttrib(L"note", L"say \"hi\" & <go>\r\n\tnext 'x'"));
    ASSERT_TRUE(xml.AddElem(L"empty"));
    ASSERT_TRUE(xml.AddElem(L"group"));
    ASSERT_TRUE(xml.IntoElem());
    ASSERT_TRUE(xml.AddElem(L"n", -42));
    ASSERT_TRUE(xml.InsertSubDoc(L"<instruction><entity type = \"line\"/></instruction>"));
    ASSERT_TRUE(xml.OutOfElem());
    ASSERT_TRUE(xml.OutOfElem());

    TempFolder folder;
    const std::filesystem::path file = folder / "written.xml";
    ASSERT_TRUE(xml.Save(Wide(file).c_str())) << xmltest::Narrow(xml.GetError());

    const xmltest::ProgramResult lint = RunProgram({"xmllint", "--noout", file.string()}, kLimit);
    ASSERT_EQ(lint.exitCode, 0) << "xmllint rejected:\n" << xmltest::ReadBytes(file);
    EXPECT_EQ(XPath(file, "name(/*)"), "проект");
    EXPECT_EQ(XPath(file, "string(/*/item)"), "a < b && c > d \"q\" 'p' ]]>");
    EXPECT_EQ(XPath(file, "string(/*/item/@note)"), "say \"hi\" & <go>\r\n\tnext 'x'");
    EXPECT_EQ(XPath(file, "string(/*/group/n)"), "-42");
    EXPECT_EQ(XPath(file, "string(/*/group/*[1]/entity/@type)"), "line");
    EXPECT_EQ(XPath(file, "count(/*/comment())"), "1");
}

// A CR inside character data would reach other readers as a line end of its own, or with
// the LF after it as one LF; written as a reference it reads back as set everywhere.
TEST(IndependentReader, LineEndsAndTabsInCharacterDataReadBackAsTheyWereSet) {
    const std::wstring values[] = {L"a\r\nb", L"a\rb", L"a\nb", L"a\tb", L"x\r", L"a\r\r\nb"};
    CMarkup xml(L"<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n");
    ASSERT_TRUE(xml.AddElem(L"values"));
    ASSERT_TRUE(xml.IntoElem());
    for (const std::wstring& value : values) ASSERT_TRUE(xml.AddElem(L"v", value.c_str()));
    TempFolder folder;
    const std::filesystem::path file = folder / "written.xml";
    ASSERT_TRUE(xml.Save(Wide(file).c_str())) << xmltest::Narrow(xml.GetError());

    // A document read and saved again keeps them too.
    const std::filesystem::path again = folder / "again.xml";
    CMarkup reread;
    ASSERT_TRUE(reread.Load(Wide(file).c_str()));
    ASSERT_TRUE(reread.Save(Wide(again).c_str())) << xmltest::Narrow(reread.GetError());
    for (const std::filesystem::path& written : {file, again}) {
        CMarkup read;
        ASSERT_TRUE(read.Load(Wide(written).c_str()));
        ASSERT_TRUE(read.FindElem(L"values"));
        ASSERT_TRUE(read.IntoElem());
        for (std::size_t i = 0; i < std::size(values); ++i) {
            SCOPED_TRACE(written.filename().string() + " " + std::to_string(i));
            ASSERT_TRUE(read.FindElem(L"v"));
            EXPECT_EQ(read.GetData(), CString(values[i].c_str()));
            EXPECT_EQ(XPath(written, "string(/*/v[" + std::to_string(i + 1) + "])"),
                      xmltest::Narrow(values[i].c_str()));
        }
    }
}

}  // namespace
