#include <gtest/gtest.h>

#include "bom/dialogs/XmlSnippets.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/TempFolder.h"

namespace {

using spec::dialogs::ReadXmlSnippets;
using spec::dialogs::XmlSnippets;
using Snippets = std::map<CString, CString>;

const std::string kOperationsAfterOpt =
    "<commands>"
    "  <command type=\"move\" name=\"Сдвиг\">  <point x=\"0\"/>  </command>"
    "  <command type=\"turn\" name=\"Поворот\"><angle/></command>"
    "</commands>"
    "<user_inputs><user_input type=\"dist\" name=\"Длина\"> <ask/> </user_input></user_inputs>"
    "<if condition=\"Если\"> <then/> </if>"
    "<isnt name=\"Нет\"><x/></isnt>"
    "<var name=\"Переменная\"> <y/> </var>"
    "<while condition=\"Пока\"><z/></while>";

std::string SnippetsFile(const std::string& inner) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<snippets>" + inner + "</snippets>";
}

class XmlSnippetsFile : public ::testing::Test {
protected:
    XmlSnippets Read(const std::string& text) {
        const auto path = folder / "Заготовки.xml";
        kest::testing::WriteBytes(path, text);
        return ReadXmlSnippets(CString(path.string().c_str()));
    }

    kest::testing::TempFolder folder;
};

TEST_F(XmlSnippetsFile, EveryTemplateKeepsItsExactForm) {
    const XmlSnippets snippets = Read(SnippetsFile(
        "<entities><entity type=\"line\" name=\"Линия\">\n  <p1/>\n</entity></entities>"
        "<opt name=\"Настройки\"> <layer/> </opt>" +
        kOperationsAfterOpt));
    EXPECT_EQ(snippets.primitives,
              (Snippets{{L"Линия", L"<entity type= \"line\" name=\"\">\r\n<p1/>\r\n</entity>"},
                        {L"Настройки", L"<opt>\r\n<layer/>\r\n</opt>"}}));
    EXPECT_EQ(
        snippets.operations,
        (Snippets{
            {L"Сдвиг", L"<command type= \"move\" name=\"\">\r\n<point x=\"0\"/>\r\n</command>"},
            {L"Поворот", L"<command type= \"turn\" name=\"\">\r\n<angle/>\r\n</command>"},
            {L"Длина", L"<user_input type= \"dist\" name=\"\">\r\n<ask/>\r\n</user_input>"},
            {L"Если", L"<if condition= \"\">\r\n<then/>\r\n</if>"},
            {L"Нет", L"<isnt name= \"\">\r\n<x/>\r\n</isnt>"},
            {L"Переменная", L"<var name = \"\" val = \"\" />\n<y/>"},
            {L"Пока", L"<while condition = \"\">\r\n<z/>\r\n</while>"},
        }));
}

TEST_F(XmlSnippetsFile, ALaterSnippetOfOneNameReplacesTheEarlier) {
    const XmlSnippets snippets = Read(SnippetsFile(
        "<opt name=\"o\"/>"
        "<entities><entity type=\"a\" name=\"Одна\"/><entity type=\"b\" name=\"Одна\"/></entities>"
        "<commands/><user_inputs/>"));
    EXPECT_EQ(snippets.primitives.at(L"Одна"),
              CString(L"<entity type= \"b\" name=\"\">\r\n\r\n</entity>"));
    EXPECT_TRUE(snippets.operations.empty());
}

TEST_F(XmlSnippetsFile, StatementsBeforeTheUserInputsAreNotRead) {
    const XmlSnippets snippets = Read(
        SnippetsFile("<entities/><opt name=\"o\"/><if condition=\"Рано\"/><commands/><user_inputs/>"
                     "<while condition=\"Поздно\"/>"));
    EXPECT_EQ(snippets.operations.count(L"Рано"), 0U);
    EXPECT_EQ(snippets.operations.count(L"Поздно"), 1U);
}

struct MissingCase {
    const char* what;
    std::string file;
};

class XmlSnippetsMissing : public XmlSnippetsFile,
                           public ::testing::WithParamInterface<MissingCase> {};

TEST_P(XmlSnippetsMissing, GivesNoSnippetsAtAll) {
    const XmlSnippets snippets = Read(GetParam().file);
    EXPECT_TRUE(snippets.primitives.empty()) << GetParam().what;
    EXPECT_TRUE(snippets.operations.empty()) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    RequiredElements, XmlSnippetsMissing,
    ::testing::Values(MissingCase{"no snippets root",
                                  "<other><entities/><opt/><commands/><user_inputs/></other>"},
                      MissingCase{"no entities",
                                  SnippetsFile("<opt name=\"o\"/>" + kOperationsAfterOpt)},
                      MissingCase{"no opt", SnippetsFile("<entities/>" + kOperationsAfterOpt)},
                      MissingCase{"no commands", SnippetsFile("<entities/><opt/><user_inputs/>")},
                      MissingCase{"no user inputs after the commands",
                                  SnippetsFile("<user_inputs/><entities/><opt/><commands/>")},
                      MissingCase{"not XML", "<snippets><entities>"}));

TEST(XmlSnippets, AMissingFileGivesNoSnippets) {
    kest::testing::TempFolder folder;
    const XmlSnippets snippets = ReadXmlSnippets(CString((folder / "нет.xml").string().c_str()));
    EXPECT_TRUE(snippets.primitives.empty());
    EXPECT_TRUE(snippets.operations.empty());
}

}  // namespace
