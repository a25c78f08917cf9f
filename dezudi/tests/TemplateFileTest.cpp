/*
 * Checks how CDezudiTemplateHolder reads and writes template files: the layouts by version, the
 * messages on the command line, what survives a faulty element and how an unreadable file is kept
 * before a save. Some tests go through files, using fixtures or a temporary folder; others hand a
 * CMarkup document straight to LoadData and SaveData. Written saves a holder's content to a file
 * of its own so that independent tools can read it. In current templates a fault costs only the
 * faulty element, while in old ones it can cost the whole template.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "dezudi/templates/TemplateHolder.h"
#include "platform/db/testing/DbTestSupport.h"
#include "platform/ed/CommandLine.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/WideText.h"
#include "platform/xml/CMarkup.h"

namespace {

using kest::testing::Narrow;
using Node = DezudiTmplTree::UTreeNode;

std::filesystem::path Fixture(const char* name) {
    return std::filesystem::path(KEST_TEST_DATA) / name;
}

CString WidePath(const std::filesystem::path& path) { return CString(dbtest::Wide(path).c_str()); }

dezudi::CDezudiTemplateHolder Loaded(const char* fixture) {
    dezudi::CDezudiTemplateHolder holder;
    // An ASSERT cannot be used in a function that returns a value, so a failed load is recorded
    // and the holder is returned as it is.
    EXPECT_TRUE(holder.Load(WidePath(Fixture(fixture))));
    return holder;
}

// The index counts sections alone, across the whole tree and without the unions: in template А of
// the current fixture, 0 and 1 stand under the union and 2 beside it. An index past the end
// throws. The reference points into the template's tree, so the holder has to outlive it.
const PartStyleInfo& SectionAt(const DezudiTmpl& tmpl, std::size_t index) {
    return *tmpl.GetOnlyParts().at(index)->item.GetSection();
}

// The holder written to a file and read by the independent readers.
struct Written {
    explicit Written(const dezudi::CDezudiTemplateHolder& holder) {
        // A second holder bound to the new path does the saving, so the holder under test keeps
        // its own path. The layer map is not part of the templates and has to be handed over
        // separately.
        dezudi::CDezudiTemplateHolder target(WidePath(path));
        for (const auto& tmpl : holder.GetTemplates()) target.AddNewTemplate(tmpl);
        target.GetLayerMap() = holder.GetLayerMap();
        EXPECT_TRUE(target.Save());
    }
    std::string Outline() const {
        // The file is first checked for being well-formed, so that broken XML is reported as such
        // and not as a strange outline.
        const auto lint = kest::testing::RunProgram({"xmllint", "--noout", path.string()},
                                                    std::chrono::seconds(60));
        EXPECT_EQ(lint.exitCode, 0) << lint.errors;
        const auto oracle = dbtest::RunScript("template_oracle.py", {"outline", path.string()});
        EXPECT_TRUE(oracle.ran) << oracle.errors;
        EXPECT_EQ(oracle.exitCode, 0) << oracle.output;
        return oracle.output;
    }
    dbtest::TempFolder folder;
    std::filesystem::path path = folder / "cellars.xml";
};

TEST(TemplateFile, CurrentTemplatesLoadSortedWithTheirTreesAndValues) {
    // The command line text belongs to the process and not to a test. It has to be emptied before
    // any step whose messages are compared, or those of earlier tests would be counted in.
    platform::ed::clearCommandLine();
    const dezudi::CDezudiTemplateHolder holder = Loaded("templates_v3.xml");
    // The fixture has to load without a single message; a skipped element would otherwise be
    // noticed only if a check below happened to touch it.
    EXPECT_EQ(Narrow(platform::ed::commandLineText().c_str()), "");
    ASSERT_EQ(holder.GetNameVec(), (std::vector<CString>{L"А", L"Б"}));
    const DezudiTmpl& a = *holder[L"А"];
    EXPECT_EQ(a.version, 3);
    const Node* root = a.tree.Root();
    ASSERT_EQ(root->children.size(), 2u);
    const UnionStyleInfo& trace = *root->children[0]->item.GetUnion();
    EXPECT_EQ(trace.name, L"Трасса");
    EXPECT_EQ(trace.dataType, 4);
    EXPECT_EQ(trace.object.align, 0);
    ASSERT_EQ(root->children[0]->children.size(), 2u);
    const PartStyleInfo& levels = SectionAt(a, 0);
    EXPECT_EQ(levels.title, L"Отметки земли");
    EXPECT_EQ(levels.precision, 3);
    EXPECT_EQ(levels.precision2, 1);
    EXPECT_DOUBLE_EQ(levels.multiplicity, 0.5);
    EXPECT_TRUE(levels.lastSignDigit);
    // A key with an empty value is kept as an entry of its own and not dropped.
    EXPECT_EQ(levels.addData, (std::map<CString, CString>{{L"k1", L"v"}, {L"k2", L""}}));
    ASSERT_EQ(levels.dataKeys.size(), 1u);
    EXPECT_EQ(levels.workObject.align, 0);
    const PartStyleInfo& depth = SectionAt(a, 1);
    EXPECT_FALSE(depth.part.headShow);
    EXPECT_EQ(depth.workObject.position, 2);
    EXPECT_EQ(SectionAt(a, 2).headType, 8);
    const PartStyleInfo& stations = SectionAt(*holder[L"Б"], 0);
    EXPECT_DOUBLE_EQ(stations.part.height, 12.5);
    EXPECT_EQ(stations.workObject.align, 1);
    EXPECT_EQ(stations.precision, 0);
    EXPECT_EQ(stations.work.border.layer, L"РЕЛ_НВК_ПОДВАЛ");
    EXPECT_EQ(stations.work.border.color, 3);
    const auto& layers = holder.GetLayerMap();
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(layers.begin()->second->color, 5);
}

TEST(TemplateFile, OldTemplatesStandUnderOneUnionNamedAfterTheTemplate) {
    const dezudi::CDezudiTemplateHolder holder = Loaded("templates_v1.xml");
    const DezudiTmpl& old = *holder[L"Старый"];
    EXPECT_EQ(old.version, 1);
    // Old files have no tree: their sections stand side by side with one union for the template.
    // Loading builds the current shape from that, giving the union the template's name and moving
    // the sections under it.
    ASSERT_EQ(old.tree.Root()->children.size(), 1u);
    const Node* owner = old.tree.Root()->children[0].get();
    EXPECT_EQ(owner->item.GetUnion()->name, L"Старый");
    EXPECT_EQ(owner->item.GetUnion()->dataType, 0);
    EXPECT_DOUBLE_EQ(owner->item.GetUnion()->cell.width, 12.0);
    ASSERT_EQ(owner->children.size(), 2u);
    const PartStyleInfo& first = SectionAt(old, 0);
    EXPECT_EQ(first.title, L"P1");
    EXPECT_EQ(first.dataKeys.front().dataType, 4);
    // The section's look replaces the row's in old files.
    EXPECT_EQ(first.dataKeys.front().style.position, 2);
    EXPECT_EQ(first.precision, 2);
}

TEST(TemplateFile, TemplatesWriteBackInTheirOwnLayout) {
    dezudi::CDezudiTemplateHolder holder = Loaded("templates_v3.xml");
    dezudi::CDezudiTemplateHolder old = Loaded("templates_v1.xml");
    // An old template is put beside the current ones to show that the layout is chosen for each
    // template by its version, not once for the file.
    holder.AddNewTemplate(old.GetTemplates().front());
    const Written file(holder);
    // The current template keeps its nesting. The old one goes back to flat sections with its
    // union after them, nameless and without members, because loading takes the name from the
    // template again.
    EXPECT_EQ(file.Outline(),
              "А 3: U(Трасса: P(Отметки земли 10,000000), P(Глубина 15,000000)), "
              "P(Уклон 20,000000)\n"
              "Б 3: P(Пикеты 12,500000)\n"
              "Старый 1: P(P1 10,000000), P(P2 15,000000), U(: )\n"
              "layers: РЕЛ_НВК_ПОДВАЛ\n");
    const std::string text = kest::testing::ReadBytes(file.path);
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // the beginning of the file.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"utf-8\" ?>", 0), 0u);
    // Numbers are written with a comma and at least one decimal, as in 1,0. An empty value in the
    // additional data becomes one blank between the brackets, as k2 shows.
    for (const char* written :
         {"<head-text-offset>1,0</head-text-offset>", "<cell_data_prec>3,0</cell_data_prec>",
          "<head-show>true</head-show>", "<additional_params>[k1][v][k2][ ]</additional_params>"})
        EXPECT_NE(text.find(written), std::string::npos) << written;

    dezudi::CDezudiTemplateHolder back;
    ASSERT_TRUE(back.Load(WidePath(file.path)));
    EXPECT_EQ(back.GetNameVec(), (std::vector<CString>{L"А", L"Б", L"Старый"}));
    EXPECT_EQ(back[L"Старый"]->version, 1);
    EXPECT_EQ(SectionAt(*back[L"А"], 0).addData, SectionAt(*holder[L"А"], 0).addData);
    EXPECT_EQ(SectionAt(*back[L"Старый"], 0).dataKeys.front().dataType, 4);
}

TEST(TemplateFile, AReloadReplacesTheTemplatesItReadBefore) {
    dezudi::CDezudiTemplateHolder holder = Loaded("templates_v3.xml");
    // Without a path the holder reads the file it already has. The names must not appear twice
    // afterwards.
    EXPECT_TRUE(holder.Load(CString()));
    EXPECT_EQ(holder.GetNameVec(), (std::vector<CString>{L"А", L"Б"}));
}

TEST(TemplateFile, AMissingFileIsToldAndLeavesTheDefaultLayers) {
    platform::ed::clearCommandLine();
    dezudi::CDezudiTemplateHolder holder;
    EXPECT_FALSE(holder.Load(L"/nonexistent/cellars.xml"));
    EXPECT_EQ(Narrow(platform::ed::commandLineText().c_str()),
              "\nНе найден файл шаблонов подвала: /nonexistent/cellars.xml");
    // A failed load still leaves the holder usable: it has no templates but does have the two
    // default layers, so a template file can be started from it.
    EXPECT_FALSE(holder.IsAnyTemplate());
    ASSERT_EQ(holder.GetLayerMap().size(), 2u);
    EXPECT_EQ(holder.GetLayerMap().at(L"РЕЛ_НВК_ПОДВАЛ_ДАННЫЕ")->color, 20);
}

// A file cut short is not said to be missing: the message names it, its line and what is
// wrong there.
TEST(TemplateFile, AFileCutShortIsToldWithWhatIsWrongInIt) {
    kest::testing::TempFolder folder;
    const std::string whole = kest::testing::ReadBytes(Fixture("templates_v3.xml"));
    // Half of the text ends inside the open elements, so the file exists and can be opened but is
    // not well-formed.
    kest::testing::WriteBytes(folder / "cut.xml", whole.substr(0, whole.size() / 2));
    platform::ed::clearCommandLine();
    dezudi::CDezudiTemplateHolder holder;
    EXPECT_FALSE(holder.Load(WidePath(folder / "cut.xml")));
    const std::string told = Narrow(platform::ed::commandLineText().c_str());
    EXPECT_EQ(told.rfind("\nНе удалось прочитать файл шаблонов подвала: ", 0), 0u) << told;
    EXPECT_NE(told.find("cut.xml' is not well-formed: "), std::string::npos) << told;
    EXPECT_NE(told.find("line "), std::string::npos) << told;
    EXPECT_FALSE(holder.IsAnyTemplate());
}

// A save after a load that could not read the file keeps the file beside first: the editor
// opened empty must not write the user's templates away; where it cannot be kept, nothing is
// written.
TEST(TemplateFile, AFileThatCouldNotBeReadIsKeptBesideBeforeASaveWritesOverIt) {
    kest::testing::TempFolder folder;
    const std::string whole = kest::testing::ReadBytes(Fixture("templates_v3.xml"));
    const std::string cut = whole.substr(0, whole.size() / 2);
    kest::testing::WriteBytes(folder / "cut.xml", cut);
    dezudi::CDezudiTemplateHolder holder;
    EXPECT_FALSE(holder.Load(WidePath(folder / "cut.xml")));
    // A folder under the name of the copy makes keeping the file impossible. Save then has to fail
    // and leave the cut file exactly as it was; once the folder is gone, the same call succeeds.
    std::filesystem::create_directory(folder / "cut.xml.bak");
    EXPECT_FALSE(holder.Save());
    EXPECT_EQ(kest::testing::ReadBytes(folder / "cut.xml"), cut);
    std::filesystem::remove(folder / "cut.xml.bak");
    EXPECT_TRUE(holder.Save());
    EXPECT_EQ(kest::testing::ReadBytes(folder / "cut.xml.bak"), cut);
    // The file can be read again because it now holds what Save wrote in place of the cut text.
    EXPECT_TRUE(holder.Load(CString()));
    // Written once, the file is the holder's own: a second save keeps the copy as it was.
    EXPECT_TRUE(holder.Save());
    EXPECT_EQ(kest::testing::ReadBytes(folder / "cut.xml.bak"), cut);
}

// A current template with one faulty section between two good ones, or a faulty union.
std::string Document(const std::string& content) {
    // The version number selects the current layout. Tests of the old one write the document
    // themselves and leave the version out.
    return "<cellars><dezudi name=\"T\"><version>3</version>" + content + "</dezudi></cellars>";
}

// Builds a section that loads without a message; naming a tag in skipped leaves it out and so
// makes exactly one fault. The value 1 serves for all tags, since it can be read as a number, a
// switch or an option alike.
std::string Section(const std::string& title, const std::string& skipped = "") {
    std::string text = "<part>";
    if (skipped != "title") text += "<title>" + title + "</title>";
    for (const char* tag :
         {"head-type", "height", "head-dist", "head-show", "work-border-opt", "work-range-delta-x",
          "work-range-delta-y", "work-line-opt", "work-text-opt", "work-text-pos",
          "head-border-opt", "head-cell-width", "head-line-opt", "head-text-opt", "head-text-pos",
          "head-text-align", "head-text-offset"})
        if (skipped != tag) text += std::string("<") + tag + ">1</" + tag + ">";
    return text + "</part>";
}

// The members come first and the union's own look after them, with skipped working as in Section.
// A fault in the look is therefore met when the sections already stand in the text before it.
std::string UnionOf(const std::string& members, const std::string& skipped = "") {
    std::string text = "<union name=\"U\">" + members;
    for (const char* tag : {"union-border-opt", "union-cell-width", "union-line-opt",
                            "union-text-opt", "union-text-pos"})
        if (skipped != tag) text += std::string("<") + tag + ">1</" + tag + ">";
    return text + "</union>";
}

// The printed text is compared in full, so a second message for the same fault would fail the
// case. The sections are the titles left after loading, in their order.
struct FaultCase {
    std::string content;
    const char* printed;
    std::vector<std::string> sections;
};

TEST(TemplateFile, AFaultySectionOrUnionIsToldOnceAndTheRestIsRead) {
    // A faulty section is left out and reading goes on with the next, so A and C remain around B.
    // A faulty union does not take its section A along. An unknown element is different: it ends
    // the reading without a message, and B after it is not read.
    const FaultCase cases[] = {
        {Section("A") + Section("B", "head-type") + Section("C"),
         "\nSYS: Не удалось прочитать тег <cellar><part><head-type>",
         {"A", "C"}},
        {Section("A", "title") + Section("C"),
         "\nSYS: Не удалось прочитать тег <cellar><part><title>",
         {"C"}},
        {Section("A", "height"), "\nSYS: Не удалось прочитать тег <cellar><part><height>", {}},
        {Section("A", "head-text-offset"),
         "\nSYS: Не удалось прочитать тег <cellar><part><head-text-offset>",
         {}},
        {UnionOf(Section("A"), "union-text-pos"),
         "\nSYS: Не удалось прочитать тег <cellar><union><union-text-pos>",
         {"A"}},
        {Section("A") + "<other/>" + Section("B"), "", {"A"}},
    };
    for (const FaultCase& c : cases) {
        platform::ed::clearCommandLine();
        CMarkup doc(CString(Document(c.content).c_str()));
        dezudi::CDezudiTemplateHolder holder;
        ASSERT_TRUE(holder.LoadData(doc)) << c.content;
        EXPECT_EQ(Narrow(platform::ed::commandLineText().c_str()), c.printed) << c.content;
        std::vector<std::string> titles;
        // The template itself has to stay even when no section is left, as in the two cases with
        // an empty list, because it is looked up and used here.
        for (const Node* node : holder[L"T"]->GetOnlyParts())
            titles.push_back(Narrow(node->item.GetSection()->title));
        EXPECT_EQ(titles, c.sections) << c.content;
    }
}

TEST(TemplateFile, ALaterVersionKeepsTheCurrentLayoutAndItsNumber) {
    // Version 5 is read like version 3. The number has to survive the way out and back, so it must
    // not be lowered to that of the layout used.
    CMarkup doc(CString(
        ("<cellars><dezudi name=\"T\"><version>5</version>" + Section("A") + "</dezudi></cellars>")
            .c_str()));
    dezudi::CDezudiTemplateHolder holder;
    ASSERT_TRUE(holder.LoadData(doc));
    CMarkup written;
    holder.SaveData(written);
    dezudi::CDezudiTemplateHolder back;
    ASSERT_TRUE(back.LoadData(written));
    EXPECT_EQ(back[L"T"]->version, 5);
    EXPECT_EQ(back[L"T"]->GetOnlyParts().size(), 1u);
}

TEST(TemplateFile, AnOldTemplateUnderTwoUnionsIsWrittenFlatUnderTheFirstSectionsUnion) {
    auto tmpl = std::make_shared<DezudiTmpl>();
    tmpl->name = L"T";
    tmpl->version = 2;
    // Gives the template the unions U1 with width 11 and U2 with width 22, and under each a
    // section of the same name. AddChild returns the new node, which is what lets the section be
    // hung below its union.
    for (const wchar_t* name : {L"U1", L"U2"}) {
        auto style = std::make_unique<UnionStyleInfo>();
        style->name = name;
        style->cell.width = name[1] == L'1' ? 11.0 : 22.0;
        Node* owner = DezudiTmplTree::AddChild(tmpl->tree.Root(), DezudiTmplItem(std::move(style)));
        auto section = std::make_unique<PartStyleInfo>();
        section->title = name;
        DezudiTmplTree::AddChild(owner, DezudiTmplItem(std::move(section)));
    }
    dezudi::CDezudiTemplateHolder holder;
    holder.AddNewTemplate(tmpl);
    CMarkup doc;
    holder.SaveData(doc);
    dezudi::CDezudiTemplateHolder back;
    ASSERT_TRUE(back.LoadData(doc));
    const Node* root = back[L"T"]->tree.Root();
    // The old layout has room for one union only. It takes the look of U1, the one above the first
    // section, and both sections come back under it, while the width 22 of U2 is lost.
    ASSERT_EQ(root->children.size(), 1u);
    EXPECT_DOUBLE_EQ(root->children[0]->item.GetUnion()->cell.width, 11.0);
    EXPECT_EQ(root->children[0]->children.size(), 2u);
}

TEST(TemplateFile, AnOldSectionWithRowsButNoDataTypeDropsItsTemplate) {
    platform::ed::clearCommandLine();
    // The row has everything but its data type. In an old file that comes from the section, and
    // the section made below has none either.
    const std::string row =
        "<cell_data><merge-by-data>false</merge-by-data><merge-by-up-data>false</merge-by-up-data>"
        "<separator>0</separator></cell_data>";
    std::string section = Section("A");
    // The row goes in before the first look tag, right after the title. The union is complete, so
    // the missing data type is the only fault in the document.
    section.insert(section.find("<head-type>"), row);
    CMarkup doc(CString(
        ("<cellars><dezudi name=\"T\">" + section + UnionOf("") + "</dezudi></cellars>").c_str()));
    dezudi::CDezudiTemplateHolder holder;
    // Loading still succeeds, since the document as such could be read. What is lost is the whole
    // template and not just the section, unlike in the current layout.
    ASSERT_TRUE(holder.LoadData(doc));
    EXPECT_FALSE(holder.IsAnyTemplate());
    EXPECT_EQ(Narrow(platform::ed::commandLineText().c_str()),
              "\nSYS: Не удалось прочитать тег <cellar><part><data-type>");
}

TEST(TemplateFile, AnOldTemplateWithAFaultyUnionIsDropped) {
    platform::ed::clearCommandLine();
    // Without a version this is an old template, whose sections all depend on the one union. A
    // fault in it therefore leaves nothing to keep, whereas a current template keeps the sections
    // of a faulty union.
    const std::string old = "<cellars><dezudi name=\"T\">" + Section("A") +
                            UnionOf("", "union-cell-width") + "</dezudi></cellars>";
    CMarkup doc(CString(old.c_str()));
    dezudi::CDezudiTemplateHolder holder;
    EXPECT_TRUE(holder.LoadData(doc));
    EXPECT_FALSE(holder.IsAnyTemplate());
    EXPECT_EQ(Narrow(platform::ed::commandLineText().c_str()),
              "\nSYS: Не удалось прочитать тег <cellar><union><union-cell-width>");
}

TEST(TemplateFile, ADocumentWithAnotherRootIsRefusedAndChangesNothing) {
    platform::ed::clearCommandLine();
    CMarkup doc(L"<templates/>");
    dezudi::CDezudiTemplateHolder holder;
    EXPECT_FALSE(holder.LoadData(doc));
    // Refusal comes before anything is touched, so not even the default layers are set, which a
    // failed Load from a file does leave behind.
    EXPECT_TRUE(holder.GetLayerMap().empty());
    EXPECT_EQ(Narrow(platform::ed::commandLineText().c_str()),
              "\nSYS: Не удалось прочитать тег <cellars>");
}

TEST(TemplateFile, TheAdditionalDataRoundTripsThroughBlanks) {
    PartStyleInfo info;
    // An empty key and an empty value each have to be told from a missing part, so both are
    // written as one blank and read back as empty. The map puts the empty key first, which gives [
    // ][x][k][ ].
    info.addData = {{L"", L"x"}, {L"k", L""}};
    auto tmpl = std::make_shared<DezudiTmpl>();
    tmpl->name = L"T";
    // The tree takes ownership of its section, so it gets a copy and info stays available for the
    // comparison at the end.
    DezudiTmplTree::AddChild(tmpl->tree.Root(),
                             DezudiTmplItem(std::make_unique<PartStyleInfo>(info)));
    dezudi::CDezudiTemplateHolder holder;
    holder.AddNewTemplate(tmpl);
    CMarkup doc;
    ASSERT_TRUE(holder.SaveData(doc));
    EXPECT_NE(Narrow(doc.GetDoc()).find("<additional_params>[ ][x][k][ ]</additional_params>"),
              std::string::npos);
    dezudi::CDezudiTemplateHolder back;
    ASSERT_TRUE(back.LoadData(doc));
    EXPECT_EQ(SectionAt(*back[L"T"], 0).addData, info.addData);
}

}  // namespace
