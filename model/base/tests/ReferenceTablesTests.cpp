/*
 * Loads four kinds of reference table from XML, namely connection schemes, maximum heat stream,
 * water consumption norms and alpha coefficients, and checks what their holders then answer. The
 * XML comes either from a stored data file, through Data(), or from a small text written to a
 * TempFolder; Load reads it, and the getters and lookups are compared with the expected values.
 * Several tests load twice into one holder, because the holders differ in whether a second load
 * replaces or adds to what is held, and a failed load must leave it alone. The fixtures load their
 * stored file in SetUp, so the lookup tests derived from them start with a filled holder.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "model/base/AlphaCoefValHolder.h"
#include "model/base/IncludingScheme.h"
#include "model/base/MaxHeatStreamHolder.h"
#include "model/base/WaterConsumptionHolder.h"
#include "model/base/tests/BaseModelTestSupport.h"
#include "platform/base/files/PathParts.h"
#include "platform/testing/ScopedEnv.h"

using namespace wl::BaseModel;
using namespace basetest;

namespace {

// The name is widened because the holders take wide file names in Load.
std::wstring Data(const std::string& name) { return Wide(DataFile(name)); }

// ---- connection schemes

TEST(SchemeFile, PathsLieInTheFolderOfTheFile) {
    CIncludingSchemeHolder holder;
    const std::wstring path = Data("schemes.xml");
    ASSERT_TRUE(holder.Load(path.c_str())) << holder.GetError();
    // The folder keeps its closing separator, so the expected paths below are made by plain
    // joining.
    const std::wstring folder = std::wstring(platform::SplitPath(path).folder);
    const CIncludingSchemeHolder::SchemeMap& schemes = holder.GetIncludingSchemes();
    ASSERT_EQ(schemes.size(), 3u);
    EXPECT_EQ(schemes.at(1).GetPath(), folder + L"Схема 1.png");
    EXPECT_TRUE(schemes.at(1).IsClosed());
    EXPECT_EQ(schemes.at(3).GetPath(), folder + L"виды/Схема 3.png");
    EXPECT_TRUE(schemes.at(3).IsClosed());
    // The later scheme 2 wins, and "false" is no "0": it is closed.
    EXPECT_EQ(schemes.at(2).GetPath(), folder + L"Схема 2б.png");
    EXPECT_TRUE(schemes.at(2).IsClosed());
}

// The attribute is compared as text, not as a number: "00" would convert to 0, yet scheme 6 is
// closed. Scheme 6 also has no path attribute and is still held.
TEST(SchemeFile, OnlyZeroMakesASchemeOpen) {
    TempFolder folder;
    const std::wstring path = WriteDocument(
        folder, "s.xml",
        "<schemes ver=\"2\"><scheme num=\"4\" path=\"a\" closed=\"0\"/>"
        "<scheme num=\"5\" path=\"b\" closed=\"\"/><scheme num=\"6\" closed=\"00\"/></schemes>");
    CIncludingSchemeHolder holder;
    ASSERT_TRUE(holder.Load(path.c_str()));
    EXPECT_FALSE(holder.GetIncludingSchemes().at(4).IsClosed());
    EXPECT_TRUE(holder.GetIncludingSchemes().at(5).IsClosed());
    EXPECT_TRUE(holder.GetIncludingSchemes().at(6).IsClosed());
}

TEST(SchemeFile, BelowVersionOneHoldsNoSchemes) {
    TempFolder folder;
    // A root without "ver" is treated like version 0. Both passes write to the same file name, so
    // the second text replaces the first.
    for (const std::string root : {"<schemes ver=\"0\">", "<schemes>"}) {
        const std::wstring path =
            WriteDocument(folder, "s.xml", root + "<scheme num=\"1\" path=\"a\"/></schemes>");
        CIncludingSchemeHolder holder;
        // The holder is filled first, so that an empty map afterwards proves that the second load
        // dropped the old schemes. Too low a version is no error: Load still returns true.
        ASSERT_TRUE(holder.Load(Data("schemes.xml").c_str()));
        EXPECT_TRUE(holder.Load(path.c_str()));
        EXPECT_TRUE(holder.GetIncludingSchemes().empty());
    }
}

// The folder ends at the last separator of either kind, as the file layer reads them.
TEST(SchemeFile, WindowsPathsGiveWindowsSchemePaths) {
    TempFolder drive;
    // The same scheme file is put at two depths, because the cases below open it both in "data"
    // and in "data/sub".
    std::filesystem::create_directories(drive / "data" / "sub");
    const std::string scheme =
        kDeclaration + "<schemes ver=\"1\"><scheme num=\"1\" path=\"scheme1\"/></schemes>";
    WriteBytes(drive / "data" / "s.xml", scheme);
    WriteBytes(drive / "data" / "sub" / "s.xml", scheme);
    struct Case {
        const wchar_t* file;
        const wchar_t* scheme;
    };
    // The folder part is kept as it was typed, with no separator turned into the other kind. In
    // "C:\data\sub/s.xml" the last separator is the slash, so the folder is "C:\data\sub/" and the
    // scheme path becomes "C:\data\sub/scheme1".
    const Case cases[] = {
        {L"C:\\data\\s.xml", L"C:\\data\\scheme1"},
        {L"C:\\data\\sub/s.xml", L"C:\\data\\sub/scheme1"},
        {L"C:/data/sub\\s.xml", L"C:/data/sub\\scheme1"},
    };
    // While this variable is set, paths on C: are looked up below the temporary folder. It has to
    // be set before the first Load, or the files of the cases are not found.
    const kest::testing::ScopedEnv driveC("KEST_DRIVE_C", drive.Path().string());
    for (const Case& c : cases) {
        CIncludingSchemeHolder holder;
        ASSERT_TRUE(holder.Load(c.file)) << holder.GetError();
        // The expected text is wrapped in a std::wstring so that characters are compared and not
        // two pointers.
        EXPECT_EQ(holder.GetIncludingSchemes().at(1).GetPath(), std::wstring(c.scheme));
    }
}

// A bare file name lies in the current folder, and so do its schemes.
TEST(SchemeFile, ABareFileNameHasNoFolder) {
    TempFolder folder;
    WriteDocument(folder, "s.xml",
                  "<schemes ver=\"1\"><scheme num=\"1\" path=\"a.png\"/></schemes>");
    // The current folder belongs to the whole process, so it is put back before the first ASSERT.
    // An ASSERT that fails leaves the test at once, and later tests would then run in a folder
    // that is being removed. For this reason the result of Load is only stored at first and
    // checked after the way back.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    CIncludingSchemeHolder holder;
    const bool loaded = holder.Load(L"s.xml");
    std::filesystem::current_path(before);
    ASSERT_TRUE(loaded) << holder.GetError();
    EXPECT_STREQ(holder.GetIncludingSchemes().at(1).GetPath(), L"a.png");
}

TEST(IncludingSchemes, DefaultsAndCopies) {
    IncludingScheme scheme;
    EXPECT_EQ(scheme.GetNum(), 0);
    EXPECT_TRUE(scheme.IsClosed());
    EXPECT_STREQ(scheme.GetPath(), L"");
    scheme.SetNum(2);
    scheme.SetPath(L"/x");
    const IncludingScheme copy(scheme);
    // Changing the source after the copy was made shows that the copy holds a path of its own.
    scheme.SetPath(L"/y");
    EXPECT_STREQ(copy.GetPath(), L"/x");
    EXPECT_EQ(copy.GetNum(), 2);
}

// ---- maximum heat stream

class HeatStream : public testing::Test {
protected:
    // GoogleTest skips the test body when an ASSERT fails in SetUp, so no test looks into a holder
    // that did not load. Each test gets a new fixture object and so a freshly loaded holder.
    void SetUp() override { ASSERT_TRUE(holder.Load(Data("max-heat-stream.xml").c_str())); }
    CMaxHeatStreamHolder holder;
};

struct HeatStreamCase {
    int storeys;
    int temperature;
    double value;
};

// GoogleTest finds this function through the namespace of its argument, so it must stay beside the
// struct. Without it a failing case would be shown as raw bytes.
void PrintTo(const HeatStreamCase& c, std::ostream* out) {
    *out << c.storeys << " storeys at " << c.temperature << " C";
}

// The parameter comes through WithParamInterface and not TestWithParam, because HeatStream already
// derives from testing::Test and a second such base would be ambiguous.
class HeatStreamLookup : public HeatStream, public testing::WithParamInterface<HeatStreamCase> {};

// The lookup goes down in two steps: first to the highest level whose storeys are not above the
// number asked for, then within it to the highest temperature not above the one asked for. Where
// either step finds no row, as for 0 storeys or for -40 degrees, the result is 0.
TEST_P(HeatStreamLookup, TakesTheRowAtOrBelow) {
    EXPECT_EQ(holder.GetMaxHeatStream(GetParam().storeys, L"Жилой дом", GetParam().temperature),
              GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Rows, HeatStreamLookup,
                         testing::Values(HeatStreamCase{4, -10, 112}, HeatStreamCase{12, -10, 97},
                                         HeatStreamCase{0, -10, 0}, HeatStreamCase{1, -7, 165},
                                         HeatStreamCase{1, 0, 150}, HeatStreamCase{1, -40, 0},
                                         HeatStreamCase{5, -15, 107}));

// The project type must match as a whole: "Жилой" is only the start of "Жилой дом" and gives 0. A
// null type is accepted and counts as unknown.
TEST_F(HeatStream, UnknownProjectTypeGivesZero) {
    EXPECT_EQ(holder.GetMaxHeatStream(3, L"Жилой", -10), 0);
    EXPECT_EQ(holder.GetMaxHeatStream(3, nullptr, -10), 0);
    EXPECT_EQ(holder.GetMaxHeatStream(2, L"Школа", -20), 120.5);
}

TEST_F(HeatStream, ProjectsAreListedInNameOrder) {
    // Before anything is loaded the list itself is null, not an array with only a terminator, so
    // callers have to check the pointer before they walk it.
    EXPECT_EQ(CMaxHeatStreamHolder().GetProjects(), nullptr);
    const wchar_t* const* projects = holder.GetProjects();
    ASSERT_NE(projects, nullptr);
    EXPECT_STREQ(projects[0], L"Жилой дом");
    EXPECT_STREQ(projects[1], L"Школа");
    // The array ends with a null pointer, which is the only mark of its length.
    EXPECT_EQ(projects[2], nullptr);
}

TEST_F(HeatStream, ACopyListsItsOwnProjects) {
    auto original = std::make_unique<CMaxHeatStreamHolder>(holder);
    // The holder keeps the address and not the number, and copies share that address, so the
    // variable must outlive them all.
    const int ambient = -5;
    original->SetAmbientTemperature(&ambient);
    const CMaxHeatStreamHolder copy(*original);
    CMaxHeatStreamHolder assigned;
    assigned = *original;
    // The source is destroyed before the copies are read. A project list that still pointed into
    // the strings of the source would now dangle, so each copy needs a list over its own table.
    original.reset();
    // The cast gives both elements the type pointer to const; a braced list of two different
    // pointer types could not be looped over.
    for (const CMaxHeatStreamHolder* h :
         {&copy, static_cast<const CMaxHeatStreamHolder*>(&assigned)}) {
        ASSERT_NE(h->GetProjects(), nullptr);
        EXPECT_STREQ(h->GetProjects()[1], L"Школа");
        EXPECT_EQ(h->GetAmbientTemperature(), &ambient);
        EXPECT_EQ(h->GetMaxHeatStreamTable(), holder.GetMaxHeatStreamTable());
    }
}

TEST_F(HeatStream, ARepeatedProjectReplacesTheEarlier) {
    TempFolder folder;
    // The second project "A" takes the place of the first as a whole, and levels are not merged.
    // Only the level from 2 storeys is left: 5 storeys at 10 degrees go down to level 2 and t 0
    // and give 4, while 1 storey finds no level and gives 0.
    const std::wstring path = WriteDocument(
        folder, "h.xml",
        "<max-heat-stream><project type=\"A\"><level min=\"1\"><q t=\"0\" val=\"1\"/></level>"
        "<level min=\"1\"><q t=\"-5\" val=\"2\"/><q t=\"-5\" val=\"3\"/></level></project>"
        "<project type=\"A\"><level min=\"2\"><q t=\"0\" val=\"4\"/></level></project>"
        "</max-heat-stream>");
    ASSERT_TRUE(holder.Load(path.c_str()));
    const CMaxHeatStreamHolder::Table& table = holder.GetMaxHeatStreamTable();
    // The fixture had already loaded two projects, so a size of 1 also shows that this load
    // replaced them.
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table.at(L"A").size(), 1u);
    EXPECT_EQ(holder.GetMaxHeatStream(5, L"A", 10), 4);
    EXPECT_EQ(holder.GetMaxHeatStream(1, L"A", 10), 0);
}

// ---- water consumption

TEST(WaterUseFile, ReadsTheNormsOfEveryKind) {
    CWaterConsumptionHolder holder;
    ASSERT_TRUE(holder.Load(Data("water-consumption.xml").c_str())) << holder.GetError();
    // The values are given by position, so their order has to follow the order of the fields in
    // WaterConsumption.
    const WaterConsumption expected{
        L"Жилые дома с ваннами", L"житель", 250, 105, 300, 120, 15.6, 10, 0.3, 300, 0.2, 200};
    EXPECT_EQ(holder.GetConsumption(L"Жилые дома с ваннами"), expected);
    EXPECT_EQ(holder.GetConsumption(L"Административные здания").m_QCohrHohr, 40);
    // An unknown name gives a record of default values, not an error, so the result alone does not
    // tell a missing consumer from an empty one.
    EXPECT_EQ(holder.GetConsumption(L"Нет такого"), WaterConsumption{});
}

TEST(WaterUseFile, LoadsAddUp) {
    TempFolder folder;
    const std::wstring path =
        WriteDocument(folder, "w.xml",
                      "<water-consumption><consumer name=\"Школы\"><meter name=\"учащийся\"/>"
                      "<user><mid-day t=\"10\" h=\"3\"/><max-day t=\"11.5\" h=\"3.5\"/>"
                      "<max-hour t=\"2\" h=\"1.2\"/></user><device><total s=\"0.1\" h=\"60\"/>"
                      "<c-hot s=\"0.07\" h=\"40\"/></device></consumer></water-consumption>");
    CWaterConsumptionHolder holder;
    ASSERT_TRUE(holder.Load(Data("water-consumption.xml").c_str()));
    ASSERT_TRUE(holder.Load(path.c_str())) << holder.GetError();
    // Unlike the scheme and heat stream holders, this one adds to what it holds: two consumers
    // from the stored file and one from the new file make three.
    EXPECT_EQ(holder.GetConsumptionMap().size(), 3u);
    EXPECT_EQ(holder.GetConsumption(L"Школы").m_QHhru, 1.2);
}

TEST(WaterUseFile, AConsumerWithoutDevicesAddsNothing) {
    TempFolder folder;
    const std::wstring path = WriteDocument(
        folder, "w.xml",
        "<water-consumption><consumer name=\"A\"><meter name=\"m\"/><user><mid-day/><max-day/>"
        "<max-hour/></user><device><total/><c-hot/></device></consumer>"
        "<consumer name=\"B\"><meter name=\"m\"/><user><mid-day/><max-day/><max-hour/></user>"
        "</consumer></water-consumption>");
    CWaterConsumptionHolder holder;
    ASSERT_TRUE(holder.Load(Data("water-consumption.xml").c_str()));
    EXPECT_FALSE(holder.Load(path.c_str()));
    // Loading is all or nothing. Consumer "A" is complete and comes before the faulty "B", yet it
    // is not taken over, and the two consumers held before stay.
    EXPECT_EQ(holder.GetConsumptionMap().size(), 2u);
    EXPECT_FALSE(holder.GetConsumptionMap().contains(L"A"));
    EXPECT_NE(holder.GetError().Find(L"consumer 'B' has no <device>"), -1) << holder.GetError();
}

TEST(WaterUseHolder, KeepsTheBoundValuesByPointer) {
    double hot = 55;
    const double cold = 5;
    const double loss = 5;
    CWaterConsumptionHolder holder;
    EXPECT_EQ(holder.GetTHotWatar(), nullptr);
    holder.SetTHotWater(&hot);
    holder.SetTColdWater(&cold);
    holder.SetWaterLoss(&loss);
    const CWaterConsumptionHolder copy(holder);
    // The value is changed after the copy was made, and the copy reads 60: holder and copy both
    // look at the same variable. The bound variables must therefore outlive every holder that was
    // given or has copied them.
    hot = 60;
    EXPECT_EQ(*copy.GetTHotWatar(), 60);
    EXPECT_EQ(copy.GetTColdWater(), &cold);
    EXPECT_EQ(copy.GetWaterLoss(), &loss);
}

// ---- alpha coefficients

class AlphaTables : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(holder.Load(Data("coef.xml").c_str())) << holder.GetError();
    }
    CAlphaCoefValHolder holder;
};

TEST_F(AlphaTables, AreReadInFileOrder) {
    EXPECT_EQ(holder.GetPVec(), (std::vector<double>{0.1, 0.2, 0.3, 0.4}));
    EXPECT_EQ(holder.GetCoefValNLess200().size(), 5u);
    // A row has one coefficient for each value of the P list, four in this file, and is found by
    // its number of devices.
    EXPECT_EQ(holder.GetCoefValNLess200().at(155), (std::vector<double>{0.52, 0.62, 0.72, 0.82}));
    EXPECT_EQ(holder.GetCoefValNMore200().size(), 5u);
    // The rows are ordered by product, so the first one belongs to the smallest product.
    EXPECT_EQ(holder.GetCoefValNMore200().begin()->second, 0.202);
}

struct ListCase {
    const char* text;
    std::vector<double> values;
};

void PrintTo(const ListCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class AlphaLists : public testing::TestWithParam<ListCase> {};

// The last value needs no closing bar.
TEST_P(AlphaLists, ReadEveryValue) {
    TempFolder folder;
    // Both tables have to be present for Load to succeed, but the second may be empty, which keeps
    // this text short.
    const std::wstring path =
        WriteDocument(folder, "c.xml",
                      std::string("<coef><n-less-200><p val=\"") + GetParam().text +
                          "\"/></n-less-200><n-more-200/></coef>");
    CAlphaCoefValHolder holder;
    ASSERT_TRUE(holder.Load(path.c_str())) << holder.GetError();
    EXPECT_EQ(holder.GetPVec(), GetParam().values);
}

// Bars separate the values, and empty pieces between them are skipped, so "|0.1||0.2|" gives two
// values and not five. A blank after the last bar adds nothing either, but a piece that is no
// number, such as "x", counts as 0.
INSTANTIATE_TEST_SUITE_P(Texts, AlphaLists,
                         testing::Values(ListCase{"0.1|0.2", {0.1, 0.2}},
                                         ListCase{"0.1|0.2|", {0.1, 0.2}},
                                         ListCase{"|0.1||0.2|", {0.1, 0.2}},
                                         ListCase{"0.1|0.2| ", {0.1, 0.2}}, ListCase{"", {}},
                                         ListCase{"x|", {0}}));

TEST(AlphaFile, RowsOfNearlyOneProductAreRowsOfTheirOwn) {
    TempFolder folder;
    const std::wstring path =
        WriteDocument(folder, "c.xml",
                      "<coef><n-less-200><p val=\"\"/></n-less-200><n-more-200>"
                      "<npa np=\"1\" a=\"0.5\"/><npa np=\"1.0000001\" a=\"0.6\"/><npa "
                      "np=\"0.9999999\" a=\"0.4\"/>"
                      "<npa np=\"1\" a=\"0.7\"/></n-more-200></coef>");
    CAlphaCoefValHolder holder;
    ASSERT_TRUE(holder.Load(path.c_str()));
    std::vector<double> alphas;
    for (const auto& row : holder.GetCoefValNMore200()) alphas.push_back(row.second);
    // Products are compared exactly and equal ones are kept side by side in file order. Sorted by
    // product, the rows are 0.9999999, 1, 1 and 1.0000001, which gives the alphas 0.4, 0.5, 0.7
    // and 0.6.
    EXPECT_EQ(alphas, (std::vector<double>{0.4, 0.5, 0.7, 0.6}));
}

TEST(AlphaFile, WithoutItsSecondTableLeavesTheTables) {
    TempFolder folder;
    const std::wstring path = WriteDocument(
        folder, "c.xml",
        "<coef><n-less-200><p val=\"0.5|\"/><a n=\"2\" val=\"1|\"/></n-less-200></coef>");
    CAlphaCoefValHolder holder;
    ASSERT_TRUE(holder.Load(Data("coef.xml").c_str()));
    EXPECT_FALSE(holder.Load(path.c_str()));
    // The first table of the new file could be read in full, but nothing of it is taken over: the
    // P list still has its four old values and not the single 0.5.
    EXPECT_EQ(holder.GetPVec().size(), 4u);
    EXPECT_EQ(holder.GetCoefValNMore200().size(), 5u);
    EXPECT_NE(holder.GetError().Find(L"<coef> has no <n-more-200>"), -1) << holder.GetError();
}

struct RowsCase {
    int devices;
    int n;
    int nNext;
};

void PrintTo(const RowsCase& c, std::ostream* out) { *out << c.devices << " devices"; }

class AlphaRows : public AlphaTables, public testing::WithParamInterface<RowsCase> {};

// The field n works in both directions: it carries the number of devices in and the row at or
// below it out, while nNext receives the row above.
TEST_P(AlphaRows, AroundTheNumberOfDevices) {
    CalculationInfoLess200 info;
    info.n = GetParam().devices;
    // A start value that no row can have shows that the call really writes the field.
    info.nNext = -7;
    holder.GetCoefLess200(info);
    EXPECT_EQ(info.n, GetParam().n);
    EXPECT_EQ(info.nNext, GetParam().nNext);
    EXPECT_EQ(info.pVec.size(), 4u);
}

// Rows are 2 apart below 40 and 5 apart from there on, so 39 lies between 38 and 40, and 43
// between 40 and 45. A number that is itself a row is its own lower row: 40 gives 40 and 45. The
// next row is named even past the end of the table, as 205 is for 200.
INSTANTIATE_TEST_SUITE_P(Devices, AlphaRows,
                         testing::Values(RowsCase{7, 6, 8}, RowsCase{43, 40, 45},
                                         RowsCase{200, 200, 205}, RowsCase{1, 0, 2},
                                         RowsCase{39, 38, 40}, RowsCase{40, 40, 45}));

TEST_F(AlphaTables, RowsOfTheTableAreFilledIn) {
    CalculationInfoLess200 info;
    // 152 lies between the rows 150 and 155, whose coefficients are filled in below.
    info.n = 152;
    holder.GetCoefLess200(info);
    EXPECT_EQ(info.coefN, (std::vector<double>{0.5, 0.6, 0.7, 0.8}));
    EXPECT_EQ(info.coefNNext, (std::vector<double>{0.52, 0.62, 0.72, 0.82}));
    // The number has to be set again, because the first call replaced it by its lower row. There
    // is no row 205, so the list left by the first call must be emptied and not kept.
    info.n = 200;
    holder.GetCoefLess200(info);
    EXPECT_EQ(info.coefN.size(), 4u);
    EXPECT_TRUE(info.coefNNext.empty());
}

TEST_F(AlphaTables, NumbersOutsideTheTableFillNothing) {
    for (const int devices : {0, 201, -3}) {
        CalculationInfoLess200 info;
        info.n = devices;
        info.nNext = -7;
        // The lists are cleared even when the number is refused, so this 9 must vanish, while n
        // and nNext keep what the caller put in.
        info.coefN = {9};
        holder.GetCoefLess200(info);
        EXPECT_EQ(info.n, devices);
        EXPECT_EQ(info.nNext, -7);
        EXPECT_TRUE(info.pVec.empty());
        EXPECT_TRUE(info.coefN.empty());
    }
}

TEST_F(AlphaTables, ProductsBetweenRows) {
    CalculationInfoMore200 info;
    // 5 lies between the products 4 and 6. The holder gives both rows with their coefficients and
    // does not interpolate; np is overwritten with the lower product.
    info.np = 5;
    holder.GetCoefMore200(info);
    EXPECT_EQ(info.np, 4);
    EXPECT_EQ(info.npNext, 6);
    EXPECT_EQ(info.coefNp, 2.205);
    EXPECT_EQ(info.coefNpNext, 2.876);
    info = {};
    info.np = 0.05;
    holder.GetCoefMore200(info);
    EXPECT_EQ(info.np, 0.015);
    EXPECT_EQ(info.npNext, 0.1);
}

TEST_F(AlphaTables, ProductsAtOrOutsideTheEndsFillNothing) {
    // 0.015 is the first row itself and still fills nothing, unlike the device table, where a
    // number equal to a row is found. The product has to lie above the first row.
    for (const double product : {0.015, 0.01, 6.5}) {
        CalculationInfoMore200 info;
        info.np = product;
        holder.GetCoefMore200(info);
        EXPECT_EQ(info.np, product);
        EXPECT_EQ(info.npNext, 0);
        EXPECT_EQ(info.coefNp, 0);
    }
}

}  // namespace
