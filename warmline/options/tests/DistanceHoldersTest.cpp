/*
 * Tests two holders of distance tables, each loaded from a small XML file that the test writes
 * into a temporary folder. The first maps an object and a network to a minimum distance and is
 * compared as a whole table. The second is a list of rows searched by temperature, pressure,
 * insulation and diameter. In both, Load must run before a lookup, and its result tells whether
 * the file was accepted.
 */
#include <gtest/gtest.h>

#include "platform/ed/CommandLine.h"
#include "warmline/options/holders/DistConfigHolder.h"
#include "warmline/options/holders/MinDistHolder.h"
#include "warmline/options/tests/OptionsTestSupport.h"

namespace {

using wloptionstest::WriteBytes;

TEST(MinimumDistances, TheTableHoldsEachObjectsNetworks) {
    kest::testing::TempFolder folder;
    // The first "Здание" holds a repeated network and a text that is no number, but none of its
    // values reach the table: the later "Здание" takes the place of the whole object, so its
    // networks are not merged and "Канал" is gone.
    WriteBytes(folder / "min.xml",
               "<table><object name=\"Здание\"><net name=\"Канал\"><dist> 0,5\n</dist></net>"
               "<net name=\"Канал\"><dist>2</dist></net><net name=\"Сеть\"><dist>x</dist></net>"
               "</object><object name=\"Дерево\"><net name=\"Сеть\"><dist>1.25</dist></net>"
               "</object><object name=\"Здание\"><net name=\"Сеть\"><dist>3</dist></net>"
               "</object></table>");
    wl::CMinDistHolder holder(folder.Wide("min.xml").c_str());
    ASSERT_TRUE(holder.Load());
    const wl::CMinDistHolder::Table expected = {
        {L"Дерево", {{L"Сеть", 1.25}}},
        // The repeated object replaces the first.
        {L"Здание", {{L"Сеть", 3.0}}},
    };
    EXPECT_EQ(holder.GetTable(), expected);
}

TEST(MinimumDistances, ACommaIsADecimalPointAndARepeatedNetKeepsTheLast) {
    kest::testing::TempFolder folder;
    WriteBytes(folder / "min.xml",
               "<table><object name=\"Здание\"><net name=\"Канал\"><dist> 0,5\n</dist></net>"
               "<net name=\"Сеть\"><dist>1</dist></net><net name=\"Сеть\"><dist>x</dist></net>"
               "</object></table>");
    wl::CMinDistHolder holder(folder.Wide("min.xml").c_str());
    ASSERT_TRUE(holder.Load());
    // The text " 0,5\n" gives 0.5, so the white space around the number is passed over and the
    // comma read as a point. "Сеть" is first 1 and then "x"; the later entry wins, and a text that
    // is no number counts as 0.
    const wl::CMinDistHolder::Table expected = {{L"Здание", {{L"Канал", 0.5}, {L"Сеть", 0.0}}}};
    EXPECT_EQ(holder.GetTable(), expected);
}

// Object A is complete and stays in the table, while B has a network without a dist element, which
// ends the load with false. A caller that ignores the result would therefore work with a partial
// table. Neither this nor an absent file writes to the command line.
TEST(MinimumDistances, ANetWithoutDistanceStopsTheLoad) {
    kest::testing::TempFolder folder;
    WriteBytes(folder / "min.xml",
               "<table><object name=\"A\"><net name=\"n\"><dist>1</dist></net></object>"
               "<object name=\"B\"><net name=\"n\"/></object></table>");
    wl::CMinDistHolder holder(folder.Wide("min.xml").c_str());
    platform::ed::clearCommandLine();
    EXPECT_FALSE(holder.Load());
    EXPECT_EQ(holder.GetTable().size(), 1u);
    EXPECT_FALSE(wl::CMinDistHolder(folder.Wide("none.xml").c_str()).Load());
    EXPECT_EQ(platform::ed::commandLineText(), L"");
}

// The rows of a parallel-laying file.
std::string DistFile(const std::string& rows) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<table>" + rows + "</table>";
}

// One search: the four numbers and the flag go to FindDistance in this order. A zero insulation
// looks for rows with cover "false" by pressure, a positive one for rows with cover "true" by
// temperature. secondColumn takes b instead of A.
struct DistCase {
    const char* name;
    std::string rows;
    double temperature;
    double pressure;
    double insulation;
    double diameter;
    bool secondColumn;
    double distance;
};

TEST(ParallelDistances, TheFirstFittingRowGivesTheDistance) {
    // Covers pressures from 0 to 1.6, as the range takes a decimal comma. Its A of "0,5" does not,
    // so that cell reads as 0.
    const std::string pressureRow =
        "<pipe-param cover=\"false\" con-type=\"noflange\" work-param=\"P\" from=\"0\" "
        "to=\"1,6\"><Dy diam=\"50\" A=\"100\" b=\"150\"/><Dy diam=\"100\" A=\"0,5\" "
        "b=\"250\"/></pipe-param>";
    const std::string temperatureRow =
        "<pipe-param cover=\"true\" con-type=\"noflange\" work-param=\"T\" from=\"0\" "
        "to=\"150\"><Dy diam=\"50\" A=\"10\" b=\"20\"/></pipe-param>";
    // With diameter 60 the entry for 50 is too small and the one for 100 gives its b, 250. A row
    // of the same cover, con-type and work-param whose range overlaps an earlier one hands over
    // its diameters but not its range: 0 to 1.6 followed by 1 to 3 still ends at 1.6, so pressure
    // 1 gives 8 and pressure 2 gives 0. A range from 1.6 to 3 only touches the first, stays a row
    // of its own and gives 8 at pressure 2.
    const DistCase cases[] = {
        {"the range includes its end", pressureRow, 0, 1.6, 0, 40, true, 150},
        {"beyond the range", pressureRow, 0, 1.7, 0, 40, true, 0},
        {"the first diameter not below", pressureRow, 0, 1, 0, 60, true, 250},
        {"the first column", pressureRow, 0, 1, 0, 50, false, 100},
        {"A takes no comma", pressureRow, 0, 1, 0, 100, false, 0},
        {"larger than every diameter", pressureRow, 0, 1, 0, 200, true, 0},
        {"insulated pipes by temperature", pressureRow + temperatureRow, 150, 1, 0.05, 50, true,
         20},
        {"\"True\" is not insulated",
         "<pipe-param cover=\"True\" work-param=\"T\" from=\"0\" to=\"150\"><Dy diam=\"50\" "
         "A=\"1\" b=\"2\"/></pipe-param>",
         100, 0, 0.05, 50, true, 0},
        {"temperatures of bare pipes never match",
         "<pipe-param cover=\"false\" work-param=\"T\" from=\"0\" to=\"150\"><Dy diam=\"50\" "
         "A=\"1\" b=\"2\"/></pipe-param>",
         100, 100, 0, 50, true, 0},
        {"a row without a diameter passes the search on",
         "<pipe-param cover=\"false\" work-param=\"P\" from=\"0\" to=\"2\"><Dy diam=\"10\" "
         "A=\"1\" b=\"2\"/></pipe-param>" +
             pressureRow,
         0, 1, 0, 50, true, 150},
        {"an overlapping row of the same kind replaces the diameters",
         pressureRow +
             "<pipe-param cover=\"false\" con-type=\"noflange\" work-param=\"P\" from=\"1\" "
             "to=\"3\"><Dy diam=\"50\" A=\"7\" b=\"8\"/></pipe-param>",
         0, 2, 0, 50, true, 0},
        {"the replaced row keeps its range",
         pressureRow +
             "<pipe-param cover=\"false\" con-type=\"noflange\" work-param=\"P\" from=\"1\" "
             "to=\"3\"><Dy diam=\"50\" A=\"7\" b=\"8\"/></pipe-param>",
         0, 1, 0, 50, true, 8},
        {"rows that only touch stay apart",
         pressureRow +
             "<pipe-param cover=\"false\" con-type=\"noflange\" work-param=\"P\" from=\"1,6\" "
             "to=\"3\"><Dy diam=\"50\" A=\"7\" b=\"8\"/></pipe-param>",
         0, 2, 0, 50, true, 8},
    };
    for (const DistCase& c : cases) {
        SCOPED_TRACE(c.name);
        kest::testing::TempFolder folder;
        WriteBytes(folder / "dist.xml", DistFile(c.rows));
        wl::CDistConfigHolder holder(folder.Wide("dist.xml").c_str());
        ASSERT_TRUE(holder.Load());
        // A result of 0 can mean that no row fits or that the cell itself reads as 0, as with
        // "0,5"; the caller cannot tell the two apart.
        EXPECT_EQ(holder.FindDistance(c.temperature, c.pressure, c.insulation, c.diameter,
                                      c.secondColumn),
                  c.distance);
    }
}

// An absent file is named with its full path on the command line, unlike with the minimum
// distances. After the failed load a search finds no rows and returns 0.
TEST(ParallelDistances, AMissingFileIsToldAndGivesNothing) {
    kest::testing::TempFolder folder;
    const CString path = folder.Wide("dist.xml").c_str();
    platform::ed::clearCommandLine();
    wl::CDistConfigHolder holder(path);
    EXPECT_FALSE(holder.Load());
    EXPECT_EQ(platform::ed::commandLineText(),
              L"\nНе найден файл минимальных расстаний для труб при паралельной прокладке: " +
                  std::wstring(path.GetString()));
    EXPECT_EQ(holder.FindDistance(0, 1, 0, 50, true), 0.0);
    // The file now exists and is well formed, but its root is not "table", so Load refuses it too.
    WriteBytes(folder / "dist.xml", "<rows/>");
    EXPECT_FALSE(holder.Load());
}

}  // namespace
