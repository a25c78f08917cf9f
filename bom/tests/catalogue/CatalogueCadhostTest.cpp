/*
 * Starts the cadhost program with the KestSpec.dll module and a check module, feeds it a command
 * script and compares the exit code and printed text with the expected choice. SetUp saves a small
 * catalogue cache in a temporary folder; a test builds its script with choose() or by hand, and
 * run() writes it to run.scr and launches a process. Separate runs share nothing but the files in
 * that folder. Lines starting with "=>" in the output report whether a row was chosen and which
 * cells it holds.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "bom/catalogue/CatalogueCache.h"
#include "bom/tests/BesideTests.h"
#include "platform/base/strings/Utf8.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"

namespace {

using spec_testing::Beside;

// The catalogue's choice dialogs shown in the headless session and answered by its script.
class CatalogueCadhost : public testing::Test {
protected:
    void SetUp() override {
        spec::DevicesMap devices;
        devices[L"Арматура"][L"a.xls"].tables = {
            {L"Задвижки",
             {{{L"Марка", L"З-1"}, {L"Dn", L"50"}}, {{L"Марка", L"З-2"}, {L"Dn", L"80"}}}},
            {L"Краны", {{{L"Марка", L"К-1"}, {L"Dn", L"15"}}}},
        };
        ASSERT_TRUE(spec::SaveCatalogueCache(CString(folder.Wide("cache.xml")), devices));
    }

    std::string path(const char* name) const { return (folder / name).string(); }

    // Overwrites run.scr on each call, so one test can run several scripts in turn. The run is
    // given 120 seconds.
    kest::testing::ProgramResult run(const std::string& script) {
        kest::testing::WriteBytes(folder / "run.scr", script);
        return kest::testing::RunProgram(
            {Beside("cadhost").string(), "--load", "KestSpec.dll", "--load",
             KEST_CATALOG_CHECK_MODULE, "--script", path("run.scr")},
            std::chrono::seconds(120));
    }

    // The script lines are the command, the cache path, the document's key in the cache, the
    // filter path and then the answers. Nothing is added after the answers, so they must bring
    // their own line end.
    std::string choose(const std::string& answers) {
        return "SPECCHOOSE\n" + path("cache.xml") + "\na.xls\n" + path("filter.xml") + "\n" +
               answers;
    }

    kest::testing::TempFolder folder;
};

TEST_F(CatalogueCadhost, TheChosenRowOfTheChosenPageComesBack) {
    const auto chosen = run(choose("[OK@107] page=Краны 106=#1\n"));
    ASSERT_EQ(chosen.exitCode, 0) << chosen.output << chosen.errors;
    // The cells are printed in key order, Latin Dn before Cyrillic Марка, although SetUp lists
    // Марка first.
    EXPECT_NE(chosen.output.find("=> chosen 1\n=> cell [Dn]=[15]\n=> cell [Марка]=[К-1]"),
              std::string::npos)
        << chosen.output;

    // Cancelling is a normal end: the exit code stays 0 and the output says "chosen 0", even
    // though a row was picked.
    const auto cancelled = run(choose("[Cancel@107] 106=#2\n"));
    ASSERT_EQ(cancelled.exitCode, 0) << cancelled.output << cancelled.errors;
    EXPECT_NE(cancelled.output.find("=> chosen 0"), std::string::npos) << cancelled.output;
}

// The page's second field combo and the tab control share the id 112: the id names the
// page's combo, the tab is chosen by page=, and the two groups' labels by their group.
TEST_F(CatalogueCadhost, AnIdThePageSharesNamesThePagesControl) {
    // The second field is set to Марка but gets no value, so Dn=80 alone decides, and З-2 is the
    // one row that has it.
    const auto chosen =
        run(choose("[OK@107] page=Задвижки \"Быстрый поиск - 1/Поле\"=Dn 112=Марка "
                   "\"Быстрый поиск - 1/Значение\"=80\n"));
    ASSERT_EQ(chosen.exitCode, 0) << chosen.output << chosen.errors;
    EXPECT_NE(chosen.output.find("=> chosen 1\n=> cell [Dn]=[80]\n=> cell [Марка]=[З-2]"),
              std::string::npos)
        << chosen.output;

    // Without its group the label fits both field combos, so the script fails with exit code 1
    // instead of taking the first match.
    const auto ambiguous = run(choose("[OK@107] Поле=Dn\n"));
    EXPECT_EQ(ambiguous.exitCode, 1);
    EXPECT_NE(ambiguous.errors.find("the name Поле is ambiguous: the controls 111 and 112"),
              std::string::npos)
        << ambiguous.errors;
}

TEST_F(CatalogueCadhost, TheColumnFilterHidesAColumnAndKeepsItInItsFile) {
    // The order of the answers matters: 157 in dialog 107 leads to dialog 136, where -#2 switches
    // off the second column, Dn, and after that 107 is answered again.
    const auto chosen = run(choose("[157@107]\n[OK@136] 158=-#2\n[OK@107] 106=#2\n"));
    ASSERT_EQ(chosen.exitCode, 0) << chosen.output << chosen.errors;
    // A hidden column is still part of the chosen row.
    EXPECT_NE(chosen.output.find("=> chosen 1\n=> cell [Dn]=[80]\n=> cell [Марка]=[З-2]"),
              std::string::npos)
        << chosen.output;
    std::ifstream in(folder / "filter.xml");
    std::stringstream filter;
    filter << in.rdbuf();
    // The text spans two lines of the file, so the CR LF between them has to match as well.
    EXPECT_NE(filter.str().find("<column name=\"Dn\">\r\n<show>false</show>"), std::string::npos)
        << filter.str();
}

TEST_F(CatalogueCadhost, ADatabaseTableIsChosenFirst) {
    kest::testing::WriteBytes(folder / "tables.xml", R"(<?xml version="1.0" encoding="utf-8"?>
<device_columns>
  <device name="Арматура" doc="Задвижки" tname="valves" desc="valves">
    <column_header name="mark" data_type="string">Марка</column_header>
  </device>
  <device name="Арматура" doc="Краны" tname="taps" desc="taps">
    <column_header name="mark" data_type="string">Марка</column_header>
  </device>
</device_columns>
)");
    // The commit is needed: Python's sqlite3 opens a transaction for the inserts and would drop
    // them when the script ends.
    const auto made = kest::testing::RunProgram(
        {"/usr/bin/python3", "-c",
         "import sqlite3, sys\ndb = sqlite3.connect(sys.argv[1])\n"
         "db.execute('CREATE TABLE valves (Id int primary key, mark varchar(255))')\n"
         "db.execute('CREATE TABLE taps (Id int primary key, mark varchar(255))')\n"
         "db.execute(\"INSERT INTO valves VALUES (1, 'З-1')\")\n"
         "db.execute(\"INSERT INTO taps VALUES (1, 'К-1')\")\ndb.commit()\n",
         path("catalogue.db")});
    ASSERT_TRUE(made.ran && made.exitCode == 0) << made.errors;
    // Dialog 116 picks the table before dialog 107 shows its rows. The Id column has no
    // column_header in the description and does not appear among the chosen cells.
    const auto chosen = run("SPECDBCHOOSE\n" + path("tables.xml") +
                            "\nDRIVER=SQLite3;Database=" + path("catalogue.db") + "\n" +
                            path("filter.xml") + "\n[OK@116] 123=taps\n[OK@107] 106=#1\n");
    ASSERT_EQ(chosen.exitCode, 0) << chosen.output << chosen.errors;
    EXPECT_NE(chosen.output.find("=> load 1\n=> chosen 1\n=> cell [Марка]=[К-1]"),
              std::string::npos)
        << chosen.output;
}

}  // namespace
