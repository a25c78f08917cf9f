/*
 * Tests how the error list is read from XML, saved and searched by code. Load replaces both the
 * parts, which are ordered by id, and the items, which keep the order of the file and may repeat a
 * code. Saved files are loaded back and also given to xmllint and to a Python script, since a
 * mistake made alike in Save and Load would cancel out in a round trip.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/base/strings/Utf8.h"
#include "platform/ed/CommandLine.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"
#include "project/ui/errors/ErrorList.h"

namespace {

using kest::project::CErrorList;
using kest::project::ErrorItem;

CString Wide(const std::filesystem::path& path) {
    return platform::Utf8ToWide(path.string()).c_str();
}

class ErrorListFile : public testing::Test {
protected:
    // Gives the list back after a failed load too, so the caller can check that it holds nothing.
    // Each call overwrites the same file.
    CErrorList loadText(const std::string& text, bool expected = true) {
        kest::testing::WriteBytes(folder.Path() / "in.xml", text);
        CErrorList list;
        EXPECT_EQ(list.Load(Wide(folder.Path() / "in.xml")), expected) << text;
        return list;
    }

    kest::testing::TempFolder folder;
};

TEST_F(ErrorListFile, ReadsPartsAndItemsAsTheFileGivesThem) {
    CErrorList list;
    ASSERT_TRUE(list.Load(Wide(kest::testing::DataFile("errors/complete.xml"))));
    // The repeated id keeps its first text; a part without an id is skipped.
    ASSERT_EQ(list.parts.size(), 2u);
    EXPECT_EQ(list.parts.at(7), CString(L"Опоры"));
    EXPECT_EQ(list.parts.at(100), CString(L"Трассы"));
    // The item without a code is skipped.
    ASSERT_EQ(list.items.size(), 4u);
    const ErrorItem& first = list.items[0];
    EXPECT_EQ(first.code, 5);
    EXPECT_EQ(first.desc, CString(L"Участок <1> & узел"));
    EXPECT_EQ(first.type, 1);
    EXPECT_TRUE(first.check);
    EXPECT_EQ(first.part, 7);
    EXPECT_EQ(first.priority, 3);
    EXPECT_EQ(list.items[1].type, 2);
    EXPECT_EQ(list.items[1].part, 100);
    EXPECT_EQ(list.items[1].priority, 10);
    // A description before the title reads as missing; case matters in type and check.
    const ErrorItem& last = list.items[3];
    EXPECT_EQ(last.code, -12);
    EXPECT_EQ(last.title, CString(L"Заголовок"));
    EXPECT_EQ(last.desc, CString());
    EXPECT_EQ(last.type, 0);
    EXPECT_FALSE(last.check);
}

TEST_F(ErrorListFile, EdgeCasesOfTheLayout) {
    struct Case {
        const char* xml;
        bool loads;
        size_t parts;
        size_t items;
    };
    // The parts element is required, even if empty, and without it the load fails. An error
    // standing ahead of it is not counted, so the third case gives one item out of two. A part
    // with an id but no description is dropped, while an error whose code is not a number is still
    // kept.
    const Case cases[] = {
        {"<errors><parts/></errors>", true, 0, 0},
        {"<errors><error><code>1</code></error></errors>", false, 0, 0},
        {"<errors><error><code>1</code></error><parts/><error><code>2</code></error></errors>",
         true, 0, 1},
        {"<other><parts/></other>", false, 0, 0},
        {"<errors><parts><part><id>1</id></part></parts></errors>", true, 0, 0},
        {"<errors><parts/><error><code>x</code></error></errors>", true, 0, 1},
    };
    for (const Case& c : cases) {
        const CErrorList list = loadText(c.xml, c.loads);
        EXPECT_EQ(list.parts.size(), c.parts) << c.xml;
        EXPECT_EQ(list.items.size(), c.items) << c.xml;
    }
}

TEST_F(ErrorListFile, AFailedLoadEmptiesWhatWasLoadedBefore) {
    CErrorList list;
    // Filled first, so that the empty lists below show the failed load clearing them.
    ASSERT_TRUE(list.Load(Wide(kest::testing::DataFile("errors/complete.xml"))));
    // The message is compared with the whole command line, so nothing older may remain there.
    platform::ed::clearCommandLine();
    const CString missing = Wide(folder.Path() / "missing.xml");
    EXPECT_FALSE(list.Load(missing));
    EXPECT_TRUE(list.items.empty());
    EXPECT_TRUE(list.parts.empty());
    EXPECT_EQ(platform::ed::commandLineText(),
              std::wstring(L"\nНе найден файл описания ошибок проекта: ") +
                  static_cast<const wchar_t*>(missing));
}

TEST_F(ErrorListFile, SaveWritesTheHeaderLinesAndLoadGivesEveryValueBack) {
    CErrorList list;
    ASSERT_TRUE(list.Load(Wide(kest::testing::DataFile("errors/complete.xml"))));
    // A type that does not survive saving: it comes back as 0, which the loop below allows for.
    list.items[2].type = 7;
    const auto saved = folder.Path() / "saved.xml";
    ASSERT_TRUE(list.Save(Wide(saved)));

    const std::string bytes = kest::testing::ReadBytes(saved);
    const std::string header =
        "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\r\n"
        "<?xml-stylesheet type=\"text/xsl\" href=\"Ошибки.xslt\" ?>\r\n";
    // Compared from the very first byte, so a byte order mark or line ends other than CR LF would
    // fail.
    EXPECT_EQ(bytes.substr(0, header.size()), header);
    EXPECT_EQ(kest::testing::XmllintComplaint(saved), "");

    CErrorList back;
    ASSERT_TRUE(back.Load(Wide(saved)));
    EXPECT_EQ(back.parts, list.parts);
    ASSERT_EQ(back.items.size(), list.items.size());
    for (size_t i = 0; i < list.items.size(); ++i) {
        const ErrorItem& a = list.items[i];
        const ErrorItem& b = back.items[i];
        EXPECT_EQ(b.code, a.code);
        EXPECT_EQ(b.title, a.title);
        EXPECT_EQ(b.desc, a.desc);
        EXPECT_EQ(b.type, a.type == 7 ? 0 : a.type);
        EXPECT_EQ(b.check, a.check);
        EXPECT_EQ(b.part, a.part);
        EXPECT_EQ(b.priority, a.priority);
    }
}

TEST_F(ErrorListFile, AnIndependentReaderSeesTheSavedTree) {
    CErrorList list;
    // Given as 3, 1 and expected in the file as 1, 3, because the parts are ordered by id.
    list.parts = {{3, L"Сети"}, {1, L"Узлы"}};
    // The check, part and priority are left unset, so the file must show the values of a fresh
    // item: false, 100 and 10.
    ErrorItem item;
    item.code = 42;
    // The angle brackets have to be escaped in the file for the title to come back whole.
    item.title = L"Нет <узла>";
    item.type = 2;
    list.items = {item};
    const auto saved = folder.Path() / "saved.xml";
    ASSERT_TRUE(list.Save(Wide(saved)));
    // The script prints the tag of the root's first child and the tags inside the error in order.
    // Both matter to Load, which needs the parts ahead of the errors and the title ahead of the
    // description. Type 2 appears as the word "info".
    const std::string script =
        "import sys, xml.etree.ElementTree as ET\n"
        "root = ET.parse(sys.argv[1]).getroot()\n"
        "parts = [(p.find('id').text, p.find('desc').text) for p in root.find('parts')]\n"
        "e = root.find('error')\n"
        "print(root[0].tag, parts, [c.tag for c in e], e.find('title').text, e.find('type').text,"
        " e.find('check').text, e.find('part').text, e.find('priority').text)\n";
    kest::testing::WriteBytes(folder.Path() / "read.py", script);
    const auto result = kest::testing::RunProgram(
        {"/usr/bin/python3", (folder.Path() / "read.py").string(), saved.string()});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_EQ(result.output,
              "parts [('1', 'Узлы'), ('3', 'Сети')] ['code', 'title', 'desc', 'type', 'check', "
              "'part', 'priority'] Нет <узла> info false 100 10\n");
}

TEST(ErrorListLookup, GetTakesTheFirstMatchAndSetAppendsNothing) {
    CErrorList list;
    ErrorItem a, b;
    a.code = 5;
    a.title = L"first";
    b.code = 5;
    b.title = L"second";
    list.items = {a, b};
    ErrorItem found;
    found.title = L"untouched";
    // A code that is not found returns false and leaves the caller's item as it was.
    EXPECT_FALSE(list.GetError(6, found));
    EXPECT_EQ(found.title, CString(L"untouched"));
    ASSERT_TRUE(list.GetError(5, found));
    EXPECT_EQ(found.title, CString(L"first"));

    ErrorItem changed = b;
    changed.title = L"changed";
    // The item is a copy of the second one, but only the code is matched, so the first item with
    // code 5 is overwritten.
    EXPECT_TRUE(list.SetError(changed));
    EXPECT_EQ(list.items[0].title, CString(L"changed"));
    EXPECT_EQ(list.items[1].title, CString(L"second"));
    changed.code = 9;
    // An unknown code is refused, not added.
    EXPECT_FALSE(list.SetError(changed));
    EXPECT_EQ(list.items.size(), 2u);
}

}  // namespace
