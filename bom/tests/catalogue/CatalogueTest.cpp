/*
 * Tests the catalogue from the configuration to the chosen row, using real files in a temporary
 * folder. Loading takes the documents listed for each kind, compares their time stamps with those
 * in the cache file and reads a workbook again when they differ; with a description file the
 * tables come from a database instead. The tests that check the written cache let the CCatalogue
 * go out of scope first, so that anything saved at its end is included. Other tests call the cache
 * functions directly. The fixture fixes the workbook's time and the time zone, since the stamps
 * depend on both.
 */
#include <gtest/gtest.h>
#include <utime.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "bom/catalogue/Catalogue.h"
#include "bom/catalogue/CatalogueCache.h"
#include "bom/catalogue/FileTimeStamp.h"
#include "bom/specification/SpecConfig.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/Utf8.h"
#include "platform/ed/CommandLine.h"
#include "platform/testing/FileSizeLimit.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// 7 March 2013, 14:05:30 UTC.
constexpr std::time_t kWritten = 1362665130;

// Binary mode keeps the line ends as they are, so comparisons are exact to the byte. A file that
// cannot be opened gives an empty string.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The search goes on after the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, or the loop would never end.
void Replace(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Sets the access and the modification time together. A failed ASSERT leaves this helper only; the
// calling test goes on.
void SetWritten(const fs::path& path, std::time_t when) {
    const utimbuf times{when, when};
    ASSERT_EQ(::utime(path.c_str(), &times), 0);
}

// The process's time zone for one test.
class ZoneScope {
public:
    // The old value is copied because setenv may invalidate the pointer that getenv returned.
    // Without tzset, local time conversions could go on using the previous zone.
    explicit ZoneScope(const char* zone) {
        if (const char* old = std::getenv("TZ")) m_old = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    // An empty m_old means there was no TZ to restore, so the variable is removed. Scopes can be
    // nested: the inner one puts back the zone of the outer one.
    ~ZoneScope() {
        if (m_old.empty())
            ::unsetenv("TZ");
        else
            ::setenv("TZ", m_old.c_str(), 1);
        ::tzset();
    }

private:
    std::string m_old;
};

// Gets the expected stamp from a separate program with its own TZ, so the code under test is not
// compared with itself. The format has two spaces between date and time, and end='' keeps a line
// end out of the comparison.
std::wstring PythonStamp(const char* zone, std::time_t when) {
    const auto run = kest::testing::RunProgram(
        {"/usr/bin/env", std::string("TZ=") + zone, "/usr/bin/python3", "-c",
         "import sys, time\nt = time.localtime(int(sys.argv[1]))\n"
         "print('%02d/%02d/%d  %02d:%02d' % (t.tm_mon, t.tm_mday, t.tm_year, t.tm_hour, "
         "t.tm_min), end='')",
         std::to_string(when)});
    EXPECT_TRUE(run.ran && run.exitCode == 0) << run.errors;
    return platform::Utf8ToWide(run.output);
}

class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::copy_file(std::string(KEST_TEST_DATA) + "/workbooks/valves.xls", folder / "valves.xls");
        // A fresh copy would carry some other time; with this one the stamp is known to be
        // 03/07/2013  14:05 in UTC.
        SetWritten(folder / "valves.xls", kWritten);
        platform::Interaction::instance().ClearShownMessages();
    }

    CString Wide(const std::string& name) const { return CString(folder.Wide(name)); }

    // One kind whose GOSTs list the documents.
    static CSpecConfigHolder Config(const CString& kind,
                                    const std::vector<std::vector<CString>>& gosts) {
        CSpecConfigHolder config;
        CSpecConfigHolder::GostMap records;
        for (std::size_t gost = 0; gost < gosts.size(); ++gost) {
            CDeviceConfRecord& record = records[CString(L"ГОСТ ") + CString(std::to_wstring(gost))];
            for (const CString& doc : gosts[gost]) record.AppendDoc(doc);
        }
        config.SetProduct(kind, std::move(records));
        return config;
    }

    // No test creates no-tables.xml, so this path takes the tables from the workbooks and the
    // cache. Tests that need a database call Load themselves.
    bool Load(CCatalogue& catalogue, const CSpecConfigHolder& config) {
        return catalogue.Load(config, Wide("cache.xml"), nullptr, Wide("no-tables.xml"), L"",
                              Wide("filter.xml"));
    }

    kest::testing::TempFolder folder;
    // A member and not a line in SetUp, so the zone holds from the fixture's construction until
    // its destruction.
    const ZoneScope utc{"UTC"};
};

TEST_F(CatalogueTest, AStampIsTheLocalTimeToTheMinute) {
    // The file's time is 14:05:30; the seconds are cut off.
    EXPECT_EQ(spec::GetFileTimeStamp(Wide("valves.xls")), CString(L"03/07/2013  14:05"));
    // As the data folder's paths name it.
    EXPECT_EQ(spec::GetFileTimeStamp(CString(folder.Wide("valves.xls", L'\\'))),
              CString(L"03/07/2013  14:05"));
    // One zone lies east and the other west of UTC, so an offset applied with the wrong sign would
    // show.
    for (const char* zone : {"Asia/Yekaterinburg", "America/New_York"}) {
        const ZoneScope local(zone);
        EXPECT_EQ(spec::GetFileTimeStamp(Wide("valves.xls"))->str(), PythonStamp(zone, kWritten))
            << zone;
    }
    // Neither a missing file nor the folder itself has a stamp.
    EXPECT_FALSE(spec::GetFileTimeStamp(Wide("missing.xls")));
    EXPECT_FALSE(spec::GetFileTimeStamp(CString(folder.Wide(""))));
    EXPECT_TRUE(spec::CheckSumm(L"03/07/2013  14:05", Wide("valves.xls")));
    EXPECT_FALSE(spec::CheckSumm(L"03/07/2013  14:06", Wide("valves.xls")));
    // An empty stamp must not count as equal to the absent stamp of a missing file, or a lost
    // workbook would pass as up to date.
    EXPECT_FALSE(spec::CheckSumm(L"", Wide("missing.xls")));
}

TEST_F(CatalogueTest, ReadWorkbooksGoToTheCacheAsTheGoldenFile) {
    {
        CCatalogue catalogue;
        ASSERT_TRUE(Load(catalogue, Config(L"Арматура", {{Wide("valves.xls")}})));
        const auto& tables = catalogue.GetDevTables(L"Арматура", Wide("valves.xls"));
        ASSERT_EQ(tables.size(), 2u);
        EXPECT_EQ(tables[0].rows.size(), 2u);
        EXPECT_EQ(catalogue.GetDocs(L"Арматура").at(Wide("valves.xls")).check,
                  CString(L"03/07/2013  14:05"));
    }
    std::string written = ReadText(folder / "cache.xml");
    EXPECT_EQ(kest::testing::XmllintComplaint(folder / "cache.xml"), "");
    // The temporary folder has a different path on each run, so it is replaced by the fixed word
    // that the expected file uses.
    Replace(written, folder.Path().string(), "FOLDER");
    EXPECT_EQ(written, ReadText(std::string(KEST_TEST_DATA) + "/catalogue/cache.xml"));
}

TEST_F(CatalogueTest, ACurrentStampKeepsTheCachedTables) {
    spec::DevicesMap cached;
    // The stamp equals the workbook's, while the table Кэш does not come from the workbook.
    // Finding it after the load proves that the tables were taken from the cache.
    cached[L"Арматура"][Wide("valves.xls")] = {L"03/07/2013  14:05",
                                               {{L"Кэш", {{{L"Марка", L"из кэша"}}}}}};
    ASSERT_TRUE(spec::SaveCatalogueCache(Wide("cache.xml"), cached));
    const std::string before = ReadText(folder / "cache.xml");
    {
        CCatalogue catalogue;
        ASSERT_TRUE(Load(catalogue, Config(L"Арматура", {{Wide("valves.xls")}})));
        const auto& tables = catalogue.GetDevTables(L"Арматура", Wide("valves.xls"));
        ASSERT_EQ(tables.size(), 1u);
        EXPECT_EQ(tables[0].rows[0][0].value, CString(L"из кэша"));
    }
    // Nothing was read, so nothing was written.
    EXPECT_EQ(ReadText(folder / "cache.xml"), before);
}

TEST_F(CatalogueTest, AChangedStampReadsTheWorkbookAgain) {
    spec::DevicesMap cached;
    // One minute older than the file's 14:05, which is enough to count as changed. The cache holds
    // one table and the workbook two, so a size of 2 below means the workbook was read.
    cached[L"Арматура"][Wide("valves.xls")] = {L"03/07/2013  14:04", {{L"Кэш", {}}}};
    cached[L"Старое"][L"gone.xls"] = {L"01/01/2001  00:00", {{L"Лист", {{{L"a", L"b"}}}}}};
    ASSERT_TRUE(spec::SaveCatalogueCache(Wide("cache.xml"), cached));
    {
        CCatalogue catalogue;
        ASSERT_TRUE(Load(catalogue, Config(L"Арматура", {{Wide("valves.xls")}})));
        EXPECT_EQ(catalogue.GetDevTables(L"Арматура", Wide("valves.xls")).size(), 2u);
    }
    CCatalogue reloaded;
    // This configuration lists nothing, so whatever the second catalogue holds was saved by the
    // first. That shows the new stamp reached the file along with the tables.
    ASSERT_TRUE(Load(reloaded, CSpecConfigHolder()));
    EXPECT_EQ(reloaded.GetDocs(L"Арматура").at(Wide("valves.xls")).check,
              CString(L"03/07/2013  14:05"));
    // What the configuration no longer lists stays.
    EXPECT_EQ(reloaded.GetDevTables(L"Старое", L"gone.xls").size(), 1u);
}

TEST_F(CatalogueTest, AWorkbookThatCannotBeReadIsTriedAgainAtTheNextLoad) {
    // Plain text under an .xls name exists and has a time, but cannot be read as a workbook. Its
    // time is that of the test run, so it never equals the cached stamp from 2001.
    std::ofstream(folder / "newer.xls") << "not a workbook";
    spec::DevicesMap cached;
    cached[L"Арматура"][Wide("newer.xls")] = {L"01/01/2001  00:00",
                                              {{L"Лист", {{{L"Марка", L"старая"}}}}}};
    ASSERT_TRUE(spec::SaveCatalogueCache(Wide("cache.xml"), cached));
    const auto config = Config(L"Арматура", {{Wide("newer.xls")}, {Wide("newer.xls")}});
    // The second pass shows that a failure is not recorded as a successful read: the old stamp
    // stays in the cache, differs again, and the message is printed once more.
    for (int load = 0; load < 2; ++load) {
        // The command line text keeps growing, so the length before the load marks where this
        // load's output begins. Comparing the whole remainder also catches a message printed
        // twice.
        const std::size_t printed = platform::ed::commandLineText().size();
        CCatalogue catalogue;
        ASSERT_TRUE(Load(catalogue, config));
        const std::wstring message =
            L"\nНе удалось загрузить каталог Арматура(" + Wide("newer.xls").str() + L")";
        // Once per load, though two GOSTs list it.
        EXPECT_EQ(platform::ed::commandLineText().substr(printed), message) << load;
        const auto& document = catalogue.GetDocs(L"Арматура").at(Wide("newer.xls"));
        // The old tables stay usable with their old stamp. Storing the new stamp here would make
        // them look current and stop further attempts.
        EXPECT_EQ(document.check, CString(L"01/01/2001  00:00"));
        ASSERT_EQ(document.tables.size(), 1u);
        EXPECT_EQ(document.tables[0].rows[0][0].value, CString(L"старая"));
    }
}

// A cache cut off half way: the workbooks are read again in its place, and the cut file, which
// alone holds a workbook gone since, is kept beside before the new cache is written, or, where
// it cannot be kept (a folder stands in the copy's place), left as it is; the user is told.
TEST_F(CatalogueTest, ACacheThatCannotBeReadIsKeptBesideAndTheWorkbooksReadAgain) {
    spec::DevicesMap cached;
    cached[L"Старое"][L"gone.xls"] = {L"01/01/2001  00:00", {{L"Лист", {{{L"a", L"b"}}}}}};
    // This stamp is current, so had the cache been accepted, the document would keep its single
    // table Кэш. The two tables expected below can only come from the workbook.
    cached[L"Арматура"][Wide("valves.xls")] = {L"03/07/2013  14:05", {{L"Кэш", {}}}};
    ASSERT_TRUE(spec::SaveCatalogueCache(Wide("cache.xml"), cached));
    const std::string whole = ReadText(folder / "cache.xml");
    // Half of the file has no closing root element, so it is not well-formed XML.
    const std::string cut = whole.substr(0, whole.size() / 2);
    const std::wstring cache = Wide("cache.xml").str();
    for (const bool keepable : {true, false}) {
        SCOPED_TRACE(keepable);
        // The first pass replaces cache.xml with a new cache, so the cut text has to be put back
        // before the second.
        std::ofstream(folder / "cache.xml", std::ios::binary | std::ios::trunc) << cut;
        fs::remove_all(folder / "cache.xml.bak");
        // A folder at the copy's path makes keeping the file impossible without changing any
        // access rights.
        if (!keepable) fs::create_directory(folder / "cache.xml.bak");
        const std::size_t printed = platform::ed::commandLineText().size();
        {
            CCatalogue catalogue;
            ASSERT_TRUE(Load(catalogue, Config(L"Арматура", {{Wide("valves.xls")}})));
            EXPECT_EQ(catalogue.GetDevTables(L"Арматура", Wide("valves.xls")).size(), 2u);
            // The lost part is not made up: the kind known to the old cache alone is absent from
            // the new catalogue.
            EXPECT_TRUE(catalogue.GetDocs(L"Старое").empty());
        }
        const std::wstring told = platform::ed::commandLineText().substr(printed);
        if (keepable) {
            EXPECT_EQ(told, L"\nНе удалось прочитать каталог изделий \"" + cache +
                                L"\": он прочитан заново из книг каталога, прежний файл "
                                L"сохранен как \"" +
                                cache + L".bak\".");
            EXPECT_TRUE(ReadText(folder / "cache.xml.bak") == cut);
            EXPECT_EQ(kest::testing::XmllintComplaint(folder / "cache.xml"), "");
        } else {
            EXPECT_EQ(told, L"\nНе удалось прочитать каталог изделий \"" + cache +
                                L"\", и его не удалось сохранить как \"" + cache +
                                L".bak\": он прочитан заново из книг каталога, файл оставлен "
                                L"как есть.");
            EXPECT_TRUE(ReadText(folder / "cache.xml") == cut);
        }
    }
}

TEST_F(CatalogueTest, TheChoiceShowsTheTablesOfTheDocument) {
    CCatalogue catalogue;
    ASSERT_TRUE(Load(catalogue, Config(L"Арматура", {{Wide("valves.xls")}})));
    // The second row is picked, and its cells are compared as text: the numbers keep their decimal
    // point and the trailing spaces of "Кран  " are not trimmed.
    platform::Interaction::instance().QueueDialogAnswer({L"OK", {{L"106", L"#2"}}, L"107"});
    std::map<CString, CString> choice;
    ASSERT_TRUE(catalogue.ShowDevices(Wide("valves.xls"), choice));
    EXPECT_EQ(
        choice,
        (std::map<CString, CString>{
            {L"Dn", L"200"}, {L"Длина", L"0.125"}, {L"Масса", L"55.75"}, {L"Марка", L"Кран  "}}));
    platform::Interaction::instance().QueueDialogAnswer({L"Cancel", {}, L"107"});
    EXPECT_FALSE(catalogue.ShowDevices(Wide("valves.xls"), choice));
}

TEST_F(CatalogueTest, ADocumentTheCatalogueLacksIsReadForTheChoiceAlone) {
    CCatalogue catalogue;
    ASSERT_TRUE(Load(catalogue, Config(L"Опоры", {})));
    // Copied after the load, so the catalogue cannot know the document and has to read it when the
    // choice is shown.
    fs::copy_file(folder / "valves.xls", folder / "other.xls");
    platform::Interaction::instance().QueueDialogAnswer({L"OK", {}, L"107"});
    std::map<CString, CString> choice;
    ASSERT_TRUE(catalogue.ShowDevices(Wide("other.xls"), choice));
    // The answer picks no row, so the first one is taken.
    EXPECT_EQ(choice.at(L"Марка"), CString(L"30с41нж"));
    // Filed under no kind: the last kind the search passed would be a guess.
    EXPECT_TRUE(catalogue.Get().empty());
    // No answer is queued here: a file that cannot be read must fail before a choice is needed.
    EXPECT_FALSE(catalogue.ShowDevices(Wide("missing.xls"), choice));
}

TEST_F(CatalogueTest, UnknownKindsAndDocumentsGiveEmptyResults) {
    CCatalogue catalogue;
    ASSERT_TRUE(Load(catalogue, Config(L"Арматура", {{Wide("valves.xls")}})));
    const spec::Docs& none = catalogue.GetDocs(L"Опоры");
    const auto& noTables = catalogue.GetDevTables(L"Арматура", L"other.xls");
    EXPECT_TRUE(none.empty());
    EXPECT_TRUE(noTables.empty());
    // Comparing addresses shows that an unknown kind and an unknown document share one empty
    // object. The returned references therefore do not point to a temporary.
    EXPECT_EQ(&catalogue.GetDevTables(L"Опоры", Wide("valves.xls")), &noTables);
    EXPECT_EQ(&catalogue.GetDocs(L"Другое"), &none);
    // The old content must be cleared even when the call returns false, or a caller would go on
    // with columns from an earlier request.
    std::vector<CString> columns{L"stale"};
    EXPECT_FALSE(catalogue.GetColunsToShow(L"Арматура", L"Задвижки", columns));
    EXPECT_TRUE(columns.empty());
}

TEST_F(CatalogueTest, ACatalogueNeverLoadedWritesNothing) {
    { CCatalogue catalogue; }
    // The folder starts without these two files, so finding one would mean that creating and
    // destroying a catalogue wrote it.
    EXPECT_FALSE(fs::exists(folder / "cache.xml"));
    EXPECT_FALSE(fs::exists(folder / "filter.xml"));
}

TEST_F(CatalogueTest, CachedRowsThatDoNotFitTheirHeaderAreDropped) {
    // The input holds a device without a name, a row with one cell under two columns, a list with
    // neither header nor rows, and a second file element with the same path but no check. The list
    // Ещё has a header without rows.
    std::ofstream(folder / "cache.xml") << R"(<?xml version="1.0" encoding="utf-8"?>
<cache>
  <device><file check="x" path="p"><table><list name="t"><h><c>a</c></h></list></table></file></device>
  <device name="Арматура">
    <file check="s1" path="a.xls"><table>
      <list name="Лист"><h><c>A</c><c>B</c></h><r><d>1</d><d>2</d></r><r><d>3</d></r><r><d>4</d><d>5</d></r></list>
      <list name="Пустой"/>
    </table></file>
    <file path="a.xls"><table><list name="Ещё"><h><c>X</c></h></list></table></file>
  </device>
</cache>
)";
    spec::DevicesMap devices;
    ASSERT_TRUE(spec::LoadCatalogueCache(Wide("cache.xml"), devices));
    // The device without a name adds no kind.
    ASSERT_EQ(devices.size(), 1u);
    const spec::DocTables& document = devices[L"Арматура"][L"a.xls"];
    // The second file element of the same path adds its tables and its (empty) stamp.
    EXPECT_EQ(document.check, CString());
    // Лист and Ещё remain. A header is enough to keep a table, so Ещё survives without rows, while
    // Пустой has none and is dropped.
    ASSERT_EQ(document.tables.size(), 2u);
    ASSERT_EQ(document.tables[0].rows.size(), 2u);
    // The short row 3 is gone, so index 1 is the row 4, 5.
    EXPECT_EQ(document.tables[0].rows[1][1].value, CString(L"5"));
    EXPECT_EQ(document.tables[1].name, CString(L"Ещё"));
    EXPECT_FALSE(spec::LoadCatalogueCache(Wide("missing.xml"), devices));
}

TEST_F(CatalogueTest, ATableWithoutRowsIsGoneAfterTheNextStart) {
    spec::DevicesMap devices;
    // The column names are stored in a header, and a table without rows has no cells to take them
    // from. It is written as a bare list element, which the next load drops, leaving Полный alone.
    devices[L"Арматура"][L"a.xls"] = {L"s", {{L"Пустой", {}}, {L"Полный", {{{L"a", L"1"}}}}}};
    ASSERT_TRUE(spec::SaveCatalogueCache(Wide("cache.xml"), devices));
    EXPECT_NE(ReadText(folder / "cache.xml").find("<list name=\"Пустой\"/>"), std::string::npos);
    spec::DevicesMap read;
    ASSERT_TRUE(spec::LoadCatalogueCache(Wide("cache.xml"), read));
    ASSERT_EQ(read[L"Арматура"][L"a.xls"].tables.size(), 1u);
    EXPECT_EQ(read[L"Арматура"][L"a.xls"].tables[0].name, CString(L"Полный"));
}

TEST_F(CatalogueTest, AFailedCacheWriteKeepsTheOldFile) {
    spec::DevicesMap devices;
    devices[L"Арматура"][L"a.xls"] = {L"s", {}};
    // On Linux writing to this device fails as if the disk were full, which tests a failed write
    // without filling one.
    EXPECT_FALSE(spec::SaveCatalogueCache(L"/dev/full", devices));
    ASSERT_TRUE(spec::SaveCatalogueCache(Wide("cache.xml"), devices));
    const std::string before = ReadText(folder / "cache.xml");
    // The value of 4000 characters cannot fit into the 1000 bytes allowed below, so the second
    // save is sure to fail after a good file already exists.
    devices[L"Арматура"][L"a.xls"].tables.push_back({L"Лист", {{{L"a", CString(L'x', 4000)}}}});
    {
        // The inner block ends the limit before the file is read back and compared.
        const kest::testing::FileSizeLimit limit(1000);
        EXPECT_FALSE(spec::SaveCatalogueCache(Wide("cache.xml"), devices));
    }
    EXPECT_EQ(ReadText(folder / "cache.xml"), before);
}

// Describes two of the table's columns, mark and mass, and prec="1" sets one decimal for the mass.
// The column Id is left out.
const char kDescription[] = R"(<?xml version="1.0" encoding="utf-8"?>
<device_columns>
  <device name="Арматура" doc="Задвижки" tname="valves" desc="valves">
    <column_header name="mark" data_type="string">Марка</column_header>
    <column_header name="mass" data_type="double" prec="1">Масса</column_header>
  </device>
</device_columns>
)";

TEST_F(CatalogueTest, ADescriptionFileReadsTheDatabaseAndLeavesTheCacheAlone) {
    std::ofstream(folder / "tables.xml") << kDescription;
    const auto run = kest::testing::RunProgram(
        {"/usr/bin/python3", "-c",
         "import sqlite3, sys\ndb = sqlite3.connect(sys.argv[1])\n"
         "db.execute('CREATE TABLE valves (Id int primary key, mark varchar(255), mass float)')\n"
         "db.execute(\"INSERT INTO valves VALUES (1, 'З-1', 7.26)\")\ndb.commit()\n",
         (folder / "catalogue.db").string()});
    ASSERT_TRUE(run.ran && run.exitCode == 0) << run.errors;
    const CString connect = L"DRIVER=SQLite3;Database=" + Wide("catalogue.db");
    // The kind Кэш is there to be noticed: were this file loaded, the catalogue would hold a
    // second kind and the size check in the loop would fail.
    std::ofstream(folder / "cache.xml") << "<cache><device name=\"Кэш\"/></cache>";
    const std::string cache = ReadText(folder / "cache.xml");
    // Loads twice, so the file is compared after two whole catalogue lifetimes, and the second
    // load would also meet anything the first had stored in it.
    for (int load = 0; load < 2; ++load) {
        CCatalogue catalogue;
        ASSERT_TRUE(catalogue.Load(Config(L"Арматура", {{Wide("valves.xls")}}), Wide("cache.xml"),
                                   nullptr, Wide("tables.xml"), connect, Wide("filter.xml")));
        ASSERT_EQ(catalogue.Get().size(), 1u);
        // The document's key is the table name from the description, not the workbook path that
        // the configuration lists.
        const auto& tables = catalogue.GetDevTables(L"Арматура", L"valves");
        ASSERT_EQ(tables.size(), 1u);
        EXPECT_EQ(tables[0].name, CString(L"valves"));
        ASSERT_EQ(tables[0].rows.size(), 1u);
        // 7.26 is rounded to one decimal, giving 7.3. Index 1 is the mass because the row holds
        // the described columns without Id.
        EXPECT_EQ(tables[0].rows[0][1].value, CString(L"7.3"));
        // Tables from a database have no file time, so the stamp stays empty.
        EXPECT_TRUE(catalogue.GetDocs(L"Арматура").at(L"valves").check.IsEmpty());
    }
    EXPECT_EQ(ReadText(folder / "cache.xml"), cache);
}

TEST_F(CatalogueTest, ADescriptionThatIsNoXmlIsNamedToTheUser) {
    // The root element is never closed, so the file cannot be parsed. Load must return false and
    // name the file in exactly one message.
    std::ofstream(folder / "tables.xml") << "<device_columns>";
    CCatalogue catalogue;
    EXPECT_FALSE(catalogue.Load(CSpecConfigHolder(), Wide("cache.xml"), nullptr, Wide("tables.xml"),
                                L"", Wide("filter.xml")));
    const auto shown = platform::Interaction::instance().ShownMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, L"Проверте формат данных в файле " + Wide("tables.xml").str() + L" !");
}

class CountingProgress : public IProgressDlg {
public:
    void SetRange(int kinds) override { range = kinds; }
    void Step() override { ++steps; }
    // Starts at -1 so that a range of 0 can be told from SetRange never being called.
    int range = -1;
    int steps = 0;
};

TEST_F(CatalogueTest, ProgressCountsTheKinds) {
    CSpecConfigHolder config = Config(L"Арматура", {{Wide("valves.xls")}});
    // The second kind has no documents but still counts: one workbook in two kinds must give a
    // range of 2 and two steps.
    config.SetProduct(L"Опоры", {});
    CountingProgress progress;
    CCatalogue catalogue;
    ASSERT_TRUE(catalogue.Load(config, Wide("cache.xml"), &progress, Wide("no-tables.xml"), L"",
                               Wide("filter.xml")));
    EXPECT_EQ(progress.range, 2);
    EXPECT_EQ(progress.steps, 2);
}

}  // namespace
