/*
 * Checks the XML exchange file from both sides: what Save writes is compared with golden bytes, a
 * RELAX NG schema, pugixml and Python's parser, and what Load accepts is tried on files made by a
 * Python script. The layout is a zuluBridge root with one obj per record and then a system
 * element, each key being an element name and each value its text. Further tests cover failed
 * saves and loads, where it matters what is left of the old file and of the caller's records.
 * Tests work in a temporary folder owned by the fixture, and some need python3 and xmllint to be
 * installed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "converters/zulu/HydroObjHolder.h"
#include "platform/base/strings/Utf8.h"
#include "platform/testing/ChildProcess.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/FileSizeLimit.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"

namespace {

using zuluRunner::CHydroObjHolder;
namespace fs = std::filesystem;

// The values exercise what a writer can get wrong: an empty text, a decimal comma, all five
// characters XML has predefined entities for, and a Cyrillic key. Any change here has to be
// matched in exchange-golden.xml.
std::vector<WideRecord> GoldenObjects() {
    return {{{L"ObjType", L"3"},
             {L"ID", L"7"},
             {L"error", L""},
             {L"H_geo", L"12,5"},
             {L"Name", L"a<b & c>d \"q\" 'p'"}},
            {{L"Длина", L"30,0"}, {L"ObjType", L"6"}, {L"ID", L"8"}}};
}

WideRecord GoldenSystem() {
    return {{L"taskType", L"2"}, {L"task", L"1"}, {L"error", L"Расчет не выполнен"}};
}

// Every record, one "index<TAB>key<TAB>value" line per pair, "system" for the system record.
std::string Lines(const std::vector<WideRecord>& objects, const WideRecord& system) {
    // Pairs come out in the record's own iteration order, so comparing this text with a parser's
    // output also checks the order of the elements in the file.
    std::string text;
    auto add = [&](const std::string& index, const WideRecord& record) {
        for (const auto& [key, value] : record)
            text += index + "\t" + platform::WideToUtf8(key) + "\t" + platform::WideToUtf8(value) +
                    "\n";
    };
    for (std::size_t i = 0; i < objects.size(); ++i) add(std::to_string(i), objects[i]);
    add("system", system);
    return text;
}

// The script gets its one argument as sys.argv[1], which is a file in one test and a folder in
// another.
kest::testing::ProgramResult Python(const std::string& script, const fs::path& argument) {
    return kest::testing::RunProgram({"/usr/bin/python3", "-c", script, argument.string()});
}

class HydroObjHolderTest : public ::testing::Test {
protected:
    fs::path File(const char* name = "exchange.xml") const { return m_folder.Path() / name; }
    // Each call makes a new holder on the same path, so what Load returns comes from the file and
    // not from the holder that saved it.
    CHydroObjHolder Holder(const char* name = "exchange.xml") const {
        return CHydroObjHolder(File(name).wstring());
    }

    kest::testing::TempFolder m_folder;
};

// The comparison is by bytes, so line ends and the declaration count as well as the content.
TEST_F(HydroObjHolderTest, SavesTheGoldenLayout) {
    ASSERT_TRUE(Holder().Save(GoldenObjects(), GoldenSystem()));
    EXPECT_EQ(kest::testing::ReadBytes(File()),
              kest::testing::ReadBytes(kest::testing::DataFile("exchange-golden.xml")));
}

// Must give the same file as the wide-string overload, and loading it back must return the records
// that were saved.
TEST_F(HydroObjHolderTest, CStringFlavourSavesTheSame) {
    std::vector<CStringRecord> objects;
    CStringRecord system;
    wStr2CStr(GoldenObjects(), objects);
    wStr2CStr(GoldenSystem(), system);
    ASSERT_TRUE(Holder().Save(objects, system));
    EXPECT_EQ(kest::testing::ReadBytes(File()),
              kest::testing::ReadBytes(kest::testing::DataFile("exchange-golden.xml")));
    std::vector<CStringRecord> loadedObjects;
    CStringRecord loadedSystem;
    ASSERT_TRUE(Holder().Load(loadedObjects, loadedSystem));
    EXPECT_EQ(loadedObjects, objects);
    EXPECT_EQ(loadedSystem, system);
}

// The declaration ends in a bare \n while the lines after it end in \r\n; readers of the raw bytes
// see exactly this. The system element is written even when its record is empty.
TEST_F(HydroObjHolderTest, NothingToSaveGivesAnEmptySystem) {
    ASSERT_TRUE(Holder().Save(std::vector<WideRecord>{}, WideRecord{}));
    EXPECT_EQ(kest::testing::ReadBytes(File()),
              "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<zuluBridge>\r\n<system/>\r\n"
              "</zuluBridge>\r\n");
    // Both outputs start filled to show that a successful Load replaces their content instead of
    // adding to it.
    std::vector<WideRecord> objects(2);
    WideRecord system{{L"x", L"y"}};
    ASSERT_TRUE(Holder().Load(objects, system));
    EXPECT_TRUE(objects.empty());
    EXPECT_TRUE(system.empty());
}

TEST_F(HydroObjHolderTest, SavedFilesFollowTheSchemaAndReadBackInPython) {
    std::vector<WideRecord> objects = GoldenObjects();
    // Adds 20 objects with types from 1 to 6 and texts of zero to two ampersands. For i = 5 the
    // record is ObjType 6, ID 105, Q "5,25" and the text "&&", which has to be escaped in the
    // file.
    for (int i = 0; i < 20; ++i)
        objects.push_back({{L"ObjType", std::to_wstring(i % 6 + 1)},
                           {L"ID", std::to_wstring(100 + i)},
                           {L"Q", std::to_wstring(i) + L",25"},
                           {L"Текст", std::wstring(i % 3, L'&')}});
    ASSERT_TRUE(Holder().Save(objects, GoldenSystem()));

    const auto lint = kest::testing::RunProgram({"xmllint", "--noout", "--relaxng",
                                                 kest::testing::DataFile("exchange.rng").string(),
                                                 File().string()});
    // Checked apart from the exit code, so that a missing xmllint is not taken for a schema error.
    ASSERT_TRUE(lint.ran);
    EXPECT_EQ(lint.exitCode, 0) << lint.errors;
    // The schema itself refuses what the format forbids.
    const char* forbidden[] = {
        "<zuluBridge><obj><A b=\"1\">x</A></obj><system/></zuluBridge>",
        "<zuluBridge><system/><obj/></zuluBridge>",
        "<zuluBridge><obj><A><B/></A></obj><system/></zuluBridge>",
        "<zuluBridge><obj/></zuluBridge>",
        "<zulu><system/></zulu>",
    };
    // In order: an attribute, an obj after system, an element nested inside a value, no system at
    // all, and another root name. Without these refusals, a schema that accepts anything would
    // pass the check above.
    for (const char* text : forbidden) {
        SCOPED_TRACE(text);
        kest::testing::WriteBytes(File("forbidden.xml"), text);
        const auto refused = kest::testing::RunProgram(
            {"xmllint", "--noout", "--relaxng", kest::testing::DataFile("exchange.rng").string(),
             File("forbidden.xml").string()});
        EXPECT_NE(refused.exitCode, 0);
    }

    // Prints the same tab-separated lines as Lines(). Writing bytes to stdout.buffer keeps the
    // locale out of the encoding, and "or ''" is needed because ElementTree gives None as the text
    // of an empty element.
    const auto python = Python(R"(
import sys
import xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
assert root.tag == 'zuluBridge' and not root.attrib
for i, obj in enumerate(root.findall('obj')):
    for child in obj:
        sys.stdout.buffer.write(('%d\t%s\t%s\n' % (i, child.tag, child.text or '')).encode('utf-8'))
for child in root.find('system'):
    sys.stdout.buffer.write(('system\t%s\t%s\n' % (child.tag, child.text or '')).encode('utf-8'))
)",
                               File());
    ASSERT_TRUE(python.ran);
    ASSERT_EQ(python.exitCode, 0) << python.errors;
    EXPECT_EQ(python.output, Lines(objects, GoldenSystem()));
}

// Line ends and tabs inside a value come back as they were, in our reader and in another.
TEST_F(HydroObjHolderTest, ValuesWithLineEndsAndTabsReadBackAlikeEverywhere) {
    // An XML parser turns a literal \r\n or \r into \n, so these values survive only if Save
    // writes the carriage return as a character reference. The last two put line ends at the edge
    // of a value, where trimming would lose them.
    const std::wstring values[] = {L"a\r\nb",     L"a\rb", L"a\nb", L"a\tb",
                                   L"a\r\n\r\nb", L"x\r",  L"\r\nx"};
    std::vector<WideRecord> objects;
    for (const std::wstring& value : values) objects.push_back({{L"Name", value}});
    ASSERT_TRUE(Holder().Save(objects, GoldenSystem()));

    std::vector<WideRecord> loaded;
    WideRecord system;
    ASSERT_TRUE(Holder().Load(loaded, system));
    EXPECT_EQ(loaded, objects);

    // The default parsing options normalise line ends, so this second reader would reveal a
    // carriage return written literally.
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(File().c_str()));
    std::vector<std::wstring> read;
    for (pugi::xml_node obj : document.child("zuluBridge").children("obj"))
        read.push_back(platform::Utf8ToWide(obj.child("Name").child_value()));
    EXPECT_EQ(read, std::vector<std::wstring>(std::begin(values), std::end(values)));
}

TEST_F(HydroObjHolderTest, PythonMadeFilesLoadAsTheirElementsSay) {
    const auto python = Python(R"(
import sys, os
folder = sys.argv[1]
def write(name, text):
    open(os.path.join(folder, name), 'wb').write(text.encode('utf-8'))
write('foreign.xml', '<?xml version="1.0"?><zuluBridge><obj><ID>1</ID></obj><note>x</note>'
      '<obj><ID>2</ID></obj><system><error>e</error></system></zuluBridge>')
write('system-first.xml', '<zuluBridge><system><task>1</task></system><obj><A>1</A></obj></zuluBridge>')
write('repeated.xml', '<zuluBridge>\n  <obj>\n    <A>1</A>\n    <A>2</A>\n  </obj>\n  <system/>\n</zuluBridge>')
write('other-root.xml', '<zulu><obj><A>1</A></obj><system/></zulu>')
write('broken.xml', '<zuluBridge><obj><A>1</obj></zuluBridge>')
write('two-roots.xml', '<zuluBridge><system/></zuluBridge><zuluBridge/>')
write('undeclared-entity.xml', '<zuluBridge><obj><A>&nbsp;</A></obj><system/></zuluBridge>')
write('cyrillic.xml', '<?xml version="1.0" encoding="utf-8"?><zuluBridge><obj><Имя>Насос &amp; узел</Имя>'
      '<ObjType>4</ObjType></obj><system><error>Ошибка</error></system></zuluBridge>')
)",
                               m_folder.Path());
    ASSERT_EQ(python.exitCode, 0) << python.errors;
    struct Case {
        const char* file;
        bool loads;
        std::vector<WideRecord> objects;
        WideRecord system;
    };
    // When a load fails, this overload is expected to leave the system record alone but to empty
    // the objects.
    const WideRecord kept{{L"kept", L"1"}};
    // Load is more lenient than the schema: an unknown element such as note is skipped, and of a
    // repeated key the last value stays, so A reads as 2. A system element ahead of the objects is
    // accepted too, but its task does not reach the system record. A wrong root, broken markup, a
    // second root, an undeclared entity or a missing file make it fail.
    const Case cases[] = {
        {"foreign.xml", true, {{{L"ID", L"1"}}, {{L"ID", L"2"}}}, {{L"error", L"e"}}},
        {"system-first.xml", true, {{{L"A", L"1"}}}, {}},
        {"repeated.xml", true, {{{L"A", L"2"}}}, {}},
        {"other-root.xml", false, {}, kept},
        {"broken.xml", false, {}, kept},
        {"two-roots.xml", false, {}, kept},
        {"undeclared-entity.xml", false, {}, kept},
        {"missing.xml", false, {}, kept},
        {"cyrillic.xml",
         true,
         {{{L"ObjType", L"4"}, {L"Имя", L"Насос & узел"}}},
         {{L"error", L"Ошибка"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The old record must be gone after every case, whether the load succeeds or not.
        std::vector<WideRecord> objects{{{L"old", L"1"}}};
        WideRecord system = kept;
        EXPECT_EQ(Holder(c.file).Load(objects, system), c.loads);
        EXPECT_EQ(objects, c.objects);
        EXPECT_EQ(system, c.system);
    }
}

// The CString overload differs from the wide one here: after a failure the objects stay as they
// were, not only the system record.
TEST_F(HydroObjHolderTest, CStringLoadThatFailsLeavesBothOutputs) {
    std::vector<CStringRecord> objects{{{L"a", L"1"}}};
    CStringRecord system{{L"b", L"2"}};
    EXPECT_FALSE(Holder("missing.xml").Load(objects, system));
    EXPECT_EQ(objects.size(), 1u);
    EXPECT_EQ(system.at(L"b"), CString(L"2"));
}

// A file Load would refuse is never written; the file already there stays.
TEST_F(HydroObjHolderTest, RecordsXmlCannotCarryKeepTheOldFile) {
    ASSERT_TRUE(Holder().Save(GoldenObjects(), GoldenSystem()));
    const std::string before = kest::testing::ReadBytes(File());
    // The first three keys are not valid element names: one starts with a digit, one holds a space
    // and one is empty. The last two values hold characters that XML 1.0 excludes even as
    // character references.
    const std::vector<WideRecord> bad[] = {
        {{{L"1abc", L"x"}}},
        {{{L"a b", L"x"}}},
        {{{L"", L"x"}}},
        {{{L"ok", std::wstring(L"bell\u0007")}}},
        {{{L"ok", std::wstring(L"\uFFFE")}}},
    };
    for (const auto& objects : bad) {
        SCOPED_TRACE(platform::WideToUtf8(objects[0].begin()->first));
        EXPECT_FALSE(Holder().Save(objects, WideRecord{}));
        EXPECT_EQ(kest::testing::ReadBytes(File()), before);
    }
    // The system record is held to the same rule: one bad key in it stops the save although the
    // objects are fine.
    EXPECT_FALSE(Holder().Save(GoldenObjects(), WideRecord{{L"<", L""}}));
    EXPECT_EQ(kest::testing::ReadBytes(File()), before);
    // Save does not create the missing folder; it reports failure.
    EXPECT_FALSE(CHydroObjHolder((m_folder.Path() / "none" / "x.xml").wstring())
                     .Save(GoldenObjects(), GoldenSystem()));
}

TEST_F(HydroObjHolderTest, SaveCutShortKeepsTheOldFile) {
    ASSERT_TRUE(Holder().Save(GoldenObjects(), GoldenSystem()));
    const std::string before = kest::testing::ReadBytes(File());
    // Keys and values alone come to 23 bytes a record, or 46,000 bytes for 2000 records, far above
    // the 4096-byte limit, so the write has to break off part way.
    std::vector<WideRecord> many(2000, WideRecord{{L"ObjType", L"6"}, {L"Value", L"123456,789"}});
    // The limited save runs in a child process and only its one-letter answer comes back, which
    // leaves this process to read and list the files without the limit.
    kest::testing::ChildProcess child([&] {
        const kest::testing::FileSizeLimit limit(4096);
        return Holder().Save(many, GoldenSystem()) ? 'T' : 'F';
    });
    EXPECT_EQ(child.Answer(), 'F');
    EXPECT_EQ(kest::testing::ReadBytes(File()), before);
    // The folder may hold nothing but the old file, so a failed save must also remove any partial
    // file it made.
    std::vector<fs::path> left;
    for (const auto& entry : fs::directory_iterator(m_folder.Path())) left.push_back(entry.path());
    EXPECT_EQ(left, std::vector<fs::path>{File()});
}

TEST_F(HydroObjHolderTest, SystemRecordIsFormedFromErrorIdAndTask) {
    const CHydroObjHolder holder = Holder();
    WideRecord system{{L"stale", L"1"}};
    // The target is rebuilt from nothing, so the stale key goes. An id of -1 adds no ID key, while
    // the error key is present even when its text is empty, as the next call shows.
    holder.FormSysMap(system, {{L"taskType", L"2"}}, L"не рассчитано", -1);
    EXPECT_EQ(system, (WideRecord{{L"error", L"не рассчитано"}, {L"taskType", L"2"}}));
    holder.FormSysMap(system, {}, L"", 7);
    EXPECT_EQ(system, (WideRecord{{L"ID", L"7"}, {L"error", L""}}));
    // Keys from the task record win over the arguments: ID ends as 3 and not 7, and the error as
    // "from task" and not "given".
    holder.FormSysMap(system, {{L"error", L"from task"}, {L"ID", L"3"}}, L"given", 7);
    EXPECT_EQ(system, (WideRecord{{L"ID", L"3"}, {L"error", L"from task"}}));

    CStringRecord narrow{{L"stale", L"1"}};
    holder.FormSysMap(narrow, CStringRecord{{L"task", L"4"}}, CString(L"e"), 12);
    EXPECT_EQ(narrow, (CStringRecord{{L"ID", L"12"}, {L"error", L"e"}, {L"task", L"4"}}));
    // Pins the constants, since a changed file name or key would break the exchange with whatever
    // still uses the present ones.
    EXPECT_EQ(CHydroObjHolder::fileName, L"ГидроРасчет.xml");
    EXPECT_EQ(CHydroObjHolder::errorKey, L"error");
}

}  // namespace
