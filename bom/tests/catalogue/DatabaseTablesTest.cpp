/*
 * Reads a description of database tables from XML, then uses it to load rows from an SQLite file
 * into a devices map. The fixture parses the description into format before each of its tests. A
 * test then builds the database with a Python script in the same folder and passes the connection
 * string, the format and the store to ReadDatabaseTables. Entries in format are keyed by desc,
 * those in the store by device name and then desc. The last two tests need neither file and check
 * the cell formatting and the quoting alone.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "bom/catalogue/DatabaseTables.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/Utf8.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"

namespace {

using database::ColumnFormat;
using database::TFormat;

// The third device repeats the desc "valves" and is dropped, as the first of a key wins. The taps
// table carries the odd values: a missing data_type, "Double" with a capital letter and a
// precision that is no number.
const char kDescription[] = R"(<?xml version="1.0" encoding="utf-8"?>
<device_columns>
  <device name="Арматура" doc="Задвижки" tname="valves &quot;30&quot;" desc="valves">
    <column_header name="mark" data_type="string">Марка</column_header>
    <column_header name="dn" data_type="int">Dn</column_header>
    <column_header name="mass" data_type="double" prec="2">Масса</column_header>
  </device>
  <device name="Арматура" doc="Краны" tname="taps" desc="taps">
    <column_header name="mark">Марка</column_header>
    <column_header name="mass" data_type="Double" prec="x">Масса</column_header>
  </device>
  <device name="Другое" doc="Дубль" tname="other" desc="valves"/>
</device_columns>
)";

class DatabaseTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::ofstream(folder / "tables.xml") << kDescription;
        ASSERT_TRUE(database::ReadDatabaseXML(CString(folder.Wide("tables.xml")), format));
        // Cleared after the description is read, so a test counts only the messages of its own
        // calls.
        platform::Interaction::instance().ClearShownMessages();
    }

    // The script runs between connect and commit, so its lines must start without indentation, and
    // without the commit the inserted rows would be lost. The path goes in as an argument and
    // needs no quoting inside the script.
    void MakeDatabase(const std::string& script) {
        const auto run =
            kest::testing::RunProgram({"/usr/bin/python3", "-c",
                                       "import sqlite3, sys\ndb = sqlite3.connect(sys.argv[1])\n" +
                                           script + "\ndb.commit()\n",
                                       (folder / "catalogue.db").string()});
        ASSERT_TRUE(run.ran && run.exitCode == 0) << run.errors;
    }

    CString Connect() const {
        return L"DRIVER=SQLite3;Database=" + CString(folder.Wide("catalogue.db"));
    }

    kest::testing::TempFolder folder;
    TFormat format;
    spec::DevicesMap store;
};

// The doubled quotes in SQL give the table name valves "30". Row 2 holds NULL in each described
// column. Id is in the table but not in the description.
const char kTables[] = R"py(
db.execute('CREATE TABLE "valves ""30""" (Id int primary key, mark varchar(255), dn int, mass float)')
db.executemany('INSERT INTO "valves ""30""" VALUES (?, ?, ?, ?)',
               [(1, "30с41нж 'A'", 50, 55.75), (2, None, None, None), (3, "Кран", 10, 7)])
db.execute('CREATE TABLE taps (Id int primary key, mark varchar(255), mass varchar(255))')
db.execute("INSERT INTO taps VALUES (1, 'Шаровой', '2.5')")
)py";

TEST_F(DatabaseTablesTest, TheDescriptionKeepsTheFirstOfEachKey) {
    ASSERT_EQ(format.size(), 2u);
    const auto& valves = format.at(L"valves");
    EXPECT_EQ(valves.name, CString(L"Арматура"));
    EXPECT_EQ(valves.doc, CString(L"Задвижки"));
    EXPECT_EQ(valves.tname, CString(L"valves \"30\""));
    ASSERT_EQ(valves.columns.size(), 3u);
    EXPECT_EQ(valves.columns[1].type, ColumnFormat::Int);
    EXPECT_EQ(valves.columns[2].type, ColumnFormat::Double);
    EXPECT_EQ(valves.columns[2].prec, 2);
    EXPECT_EQ(valves.columns[2].header, CString(L"Масса"));
    const auto& taps = format.at(L"taps");
    EXPECT_EQ(taps.columns[0].type, ColumnFormat::String);
    // "Double" does not match the lower-case type name, so the column stays a string, and the
    // precision "x" becomes 0.
    EXPECT_EQ(taps.columns[1].type, ColumnFormat::String);
    EXPECT_EQ(taps.columns[1].prec, 0);
}

TEST_F(DatabaseTablesTest, AnUnreadableDescriptionChangesNothing) {
    std::ofstream(folder / "broken.xml") << "<device_columns><device";
    EXPECT_FALSE(database::ReadDatabaseXML(CString(folder.Wide("broken.xml")), format));
    EXPECT_EQ(format.size(), 2u);
    // Another root element is no error: the call returns true and adds nothing. Broken XML returns
    // false and keeps the two entries as well.
    std::ofstream(folder / "other.xml") << "<columns/>";
    EXPECT_TRUE(database::ReadDatabaseXML(CString(folder.Wide("other.xml")), format));
    EXPECT_EQ(format.size(), 2u);
}

TEST_F(DatabaseTablesTest, TablesAreFiledUnderKindAndDocument) {
    MakeDatabase(kTables);
    // An entry left from before: reading must clear its check text.
    store[L"Арматура"][L"valves"].check = L"old";
    ASSERT_TRUE(database::ReadDatabaseTables(Connect(), format, store));
    const auto& valves = store.at(L"Арматура").at(L"valves");
    EXPECT_TRUE(valves.check.IsEmpty());
    ASSERT_EQ(valves.tables.size(), 1u);
    EXPECT_EQ(valves.tables[0].name, CString(L"valves \"30\""));
    const auto& rows = valves.tables[0].rows;
    ASSERT_EQ(rows.size(), 3u);
    // The mass has two decimals, so 7 is printed as 7.00. An integer is printed plainly, and NULL
    // becomes an empty text, not a zero.
    const struct {
        int row;
        const wchar_t *mark, *dn, *mass;
    } cases[] = {
        {0, L"30с41нж 'A'", L"50", L"55.75"}, {1, L"", L"", L""}, {2, L"Кран", L"10", L"7.00"}};
    for (const auto& sample : cases) {
        const auto& row = rows[sample.row];
        ASSERT_EQ(row.size(), 3u);
        EXPECT_EQ(row[0].key, CString(L"Марка"));
        EXPECT_EQ(row[0].value, CString(sample.mark)) << sample.row;
        EXPECT_EQ(row[1].value, CString(sample.dn)) << sample.row;
        EXPECT_EQ(row[2].value, CString(sample.mass)) << sample.row;
    }
    const auto& taps = store.at(L"Арматура").at(L"taps").tables.at(0);
    // This mass is described as a string, so it is not padded to 2.50.
    EXPECT_EQ(taps.rows.at(0).at(1).value, CString(L"2.5"));
}

// Beside Id, taps has three columns where the description has two. The reading stops there, before
// valves, whose columns match, is filed. No message is shown.
TEST_F(DatabaseTablesTest, AColumnCountMismatchFailsQuietly) {
    MakeDatabase(R"py(
db.execute('CREATE TABLE taps (Id int primary key, mark varchar(255), mass float, extra int)')
db.execute('CREATE TABLE "valves ""30""" (Id int primary key, mark varchar(255), dn int, mass float)')
)py");
    EXPECT_FALSE(database::ReadDatabaseTables(Connect(), format, store));
    EXPECT_TRUE(store.empty());
    EXPECT_TRUE(platform::Interaction::instance().ShownMessages().empty());
}

TEST_F(DatabaseTablesTest, AMissingTableIsShownWithTheDriversText) {
    MakeDatabase(
        "db.execute('CREATE TABLE taps (Id int primary key, mark varchar(255), mass float)')");
    EXPECT_FALSE(database::ReadDatabaseTables(Connect(), format, store));
    // taps was read before valves failed, and its rows stay in the store: a failure does not undo
    // earlier tables.
    EXPECT_EQ(store.at(L"Арматура").at(L"taps").tables.size(), 1u);
    const auto shown = platform::Interaction::instance().ShownMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].text.find(L"no such table"), std::wstring::npos);
}

// Only a non-empty Double is reformatted: 55.75 with no decimals gives 56, and 7 with three gives
// 7.000. Int and String pass unchanged whatever their precision. The key is the header, not the
// column name.
TEST(ColumnFormatTest, DoublesArePrintedWithTheirDecimals) {
    const struct {
        ColumnFormat::DataType type;
        int prec;
        const wchar_t *text, *value;
    } cases[] = {
        {ColumnFormat::Double, 2, L"55.75", L"55.75"}, {ColumnFormat::Double, 0, L"55.75", L"56"},
        {ColumnFormat::Double, 3, L"7", L"7.000"},     {ColumnFormat::Double, 1, L"", L""},
        {ColumnFormat::Int, 2, L"55.75", L"55.75"},    {ColumnFormat::String, 2, L"True", L"True"},
    };
    for (const auto& sample : cases) {
        const ColumnFormat column{L"c", L"Заголовок", sample.type, sample.prec};
        spec::RowData cell;
        column.MakeRowData(sample.text, cell);
        EXPECT_EQ(cell.key, CString(L"Заголовок"));
        EXPECT_EQ(cell.value, CString(sample.value)) << platform::WideToUtf8(sample.text);
    }
}

// Each inner quote is doubled and one pair is put around the whole. The bracket is left alone, and
// an empty name gives just the pair.
TEST(QuoteIdentifierTest, EmbeddedQuotesAreDoubled) {
    EXPECT_EQ(database::QuoteIdentifier(L"a\"b]\""), CString(L"\"a\"\"b]\"\"\""));
    EXPECT_EQ(database::QuoteIdentifier(L""), CString(L"\"\""));
}

}  // namespace
