// The sliding supports' rows as the nets pass them, and the report's refusals before any
// support is read.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bom/construction/device/Armature.h"
#include "warmline/reports/ReportKinds.h"
#include "warmline/reports/tests/ReportFolders.h"

namespace {

// One row and the exact cells expected of it. The name becomes the suffix of the test's name, so
// it must be unique and made of letters, digits or underscores.
struct CellsCase {
    const char* name;
    wl::SLSupportRow row;
    std::map<int, std::wstring> cells;
};

class SLSupportCells : public testing::TestWithParam<CellsCase> {};

TEST_P(SLSupportCells, ReadAsTheRowSays) {
    // The whole map is compared, so a cell left out and a cell with empty text are not the same.
    // The 4 is the row's number and goes to column 1.
    EXPECT_EQ(wl::SLSupportCells(GetParam().row, 4).cells, GetParam().cells);
}

// Column 12 is the mark of column 9 less the height, which is given in thousandths of the mark's
// unit: 98.2 - 350 / 1000 = 97.8500. Column 11 shows the height as a whole number, but the
// subtraction uses the unrounded one: 125.4 is shown as 125, and 4.75 - 0.1254 = 4.6246, where
// 0.125 would give 4.6250. The name comes last in the row but stands before the height in the
// cells. An empty name still gets its cell, unlike the missing mark, whose column 6 is absent.
INSTANTIATE_TEST_SUITE_P(
    Rows, SLSupportCells,
    testing::Values(
        CellsCase{"BothMarks",
                  {10.0, 2.5, 10.0, 3.25, 99.5, 100.125, 98.4, 98.2, 350.0, L"СО-1"},
                  {{1, L"4"},
                   {2, L"10.0000"},
                   {3, L"2.5000"},
                   {4, L"10.0000"},
                   {5, L"3.2500"},
                   {6, L"99.5000"},
                   {7, L"100.1250"},
                   {8, L"98.4000"},
                   {9, L"98.2000"},
                   {10, L"СО-1"},
                   {11, L"350"},
                   {12, L"97.8500"}}},
        // Only the model's own missing mark leaves a cell out; a mark near it is written.
        CellsCase{"MissingMarks",
                  {0.0, 0.0, 1.0, 1.0, wl::kMissingMark, -19999.5, 5.0, 4.75, 125.4, L""},
                  {{1, L"4"},
                   {2, L"0.0000"},
                   {3, L"0.0000"},
                   {4, L"1.0000"},
                   {5, L"1.0000"},
                   {7, L"-19999.5000"},
                   {8, L"5.0000"},
                   {9, L"4.7500"},
                   {10, L""},
                   {11, L"125"},
                   {12, L"4.6246"}}}),
    [](const testing::TestParamInfo<CellsCase>& info) { return info.param.name; });

class SLSupportReport : public reporttest::ReportFolders {
protected:
    void SetUp() override {
        ReportFolders::SetUp();
        // With the template in place, neither refusal can come from a missing file. Plain bytes
        // are enough, as neither run is expected to reach a workbook.
        reporttest::WriteBytes(data / "Отчеты" / "Скользящие опоры - новый.xls", "шаблон");
    }
    // The argument is what the model callback answers; the callback for the drawing gives null in
    // both cases. It is the last parameter, so the two empty arguments before it have to stay.
    bool Run(bool built) {
        const std::unique_ptr<wl::CWLReportCreator> creator = wl::CreateReportCreator(
            L"скОльзящиеопоры2", &project, [built](wl::CPlanModel&) { return built; }, {}, {},
            [] { return static_cast<wl::CWLDraft*>(nullptr); });
        return creator != nullptr && creator->CreateReport();
    }
};

// The order of the checks shows in the messages: both runs lack a drawing, but the first is told
// only of the model, which is asked for before the drawing. The texts differ, so the first message
// cannot satisfy the second search.
TEST_F(SLSupportReport, WithoutAModelOrADrawingNothingIsRead) {
    EXPECT_FALSE(Run(false));
    EXPECT_NE(Printed().find("Не удалось собрать модель данных."), std::string::npos) << Printed();
    EXPECT_FALSE(Run(true));
    EXPECT_NE(Printed().find("Не удалось получить текущий чертеж!"), std::string::npos)
        << Printed();
}

}  // namespace

// The drawn-device form: rows from the supports' anchors, and its refusals.

namespace {

// Builds a device whose product name also serves as its key.
CArmature Device(const CString& name, const CString& net) {
    cdView view;
    view.product = name;
    CArmature device({}, view, L"SPEC", false);
    ParamMap own;
    // An empty net leaves the parameter out altogether instead of storing an empty value.
    if (!net.IsEmpty()) own[spec::CSpecDevice::s_Net] = net;
    device.SetParamMap(own);
    device.SetKey(name);
    return device;
}

// Wraps such a device in the type the grouping takes.
spec::CSpecDevice Drawn(const CString& name, const CString& net) {
    spec::CSpecDevice device;
    device.SetDraftDevice(Device(name, net));
    return device;
}

TEST(SLSupportDevices, OnlySupportsWithANetJoinTheirNetInTheDrawingsOrder) {
    // Three of the six join a net. The valve is no support, one support has no net, and "Опоры"
    // fails because the name must match in full. That leaves one support in С1 and two in С2.
    const std::vector<spec::CSpecDevice> devices = {
        Drawn(L"Опора", L"С2"), Drawn(L"Задвижка", L"С1"), Drawn(L"Опора", L""),
        Drawn(L"Опора", L"С1"), Drawn(L"Опора", L"С2"),    Drawn(L"Опоры", L"С1")};
    wl::SLSupportDevices nets;
    wl::GroupSLSupportDevices(devices, nets);
    // Checked before the lookups below, because indexing the map with an absent net would add an
    // empty one.
    ASSERT_EQ(nets.size(), 2u);
    // The nets are ordered by name: С2 comes first among the devices, yet С1 leads the map.
    EXPECT_EQ(nets.begin()->first, CString(L"С1"));
    EXPECT_EQ(nets[L"С1"].size(), 1u);
    EXPECT_EQ(nets[L"С2"].size(), 2u);
}

// One device as the report sees it. Anchor and design mark are optional, since a device may lack
// either, and a point at zero is still an anchor.
struct DeviceCellsCase {
    const char* name;
    std::optional<AcGePoint3d> anchor;
    std::optional<double> design;
    std::map<int, std::wstring> cells;
};

class SLDeviceCells : public testing::TestWithParam<DeviceCellsCase> {};

TEST_P(SLDeviceCells, ReadAsTheDeviceSays) {
    // The same net, name and number 7 go into each case, so the cases differ only in anchor and
    // mark.
    EXPECT_EQ(wl::SLDeviceCells(L"С1", L"СО-2", GetParam().anchor, GetParam().design, 7).cells,
              GetParam().cells);
}

// The two absences read differently. Without a design mark column 7 is written empty; without an
// anchor columns 4 to 7 are left out and the row ends after the name. An anchor at the origin is
// written as 0.0000 three times, not taken for a missing one.
INSTANTIATE_TEST_SUITE_P(Rows, SLDeviceCells,
                         testing::Values(DeviceCellsCase{"AnchorAndMark",
                                                         AcGePoint3d(12.5, -3.0, 101.25),
                                                         100.0625,
                                                         {{1, L"7"},
                                                          {2, L"С1"},
                                                          {3, L"СО-2"},
                                                          {4, L"12.5000"},
                                                          {5, L"-3.0000"},
                                                          {6, L"101.2500"},
                                                          {7, L"100.0625"}}},
                                         DeviceCellsCase{"NoGroundMark",
                                                         AcGePoint3d(0.0, 0.0, 0.0),
                                                         std::nullopt,
                                                         {{1, L"7"},
                                                          {2, L"С1"},
                                                          {3, L"СО-2"},
                                                          {4, L"0.0000"},
                                                          {5, L"0.0000"},
                                                          {6, L"0.0000"},
                                                          {7, L""}}},
                                         // Nothing is read past the anchor list.
                                         DeviceCellsCase{"NoAnchor",
                                                         std::nullopt,
                                                         std::nullopt,
                                                         {{1, L"7"}, {2, L"С1"}, {3, L"СО-2"}}}),
                         [](const testing::TestParamInfo<DeviceCellsCase>& info) {
                             // The case's name replaces the index in the test's name, so a failure
                             // tells which case it was.
                             return info.param.name;
                         });

class SLDeviceReport : public reporttest::ReportFolders {
protected:
    // The model callback succeeds here, so the null drawing is what stops the run. This keyword
    // selects the drawn-device form; the one ending in 2 selects the form that reads the nets.
    bool Run() {
        const std::unique_ptr<wl::CWLReportCreator> creator = wl::CreateReportCreator(
            L"Скользящиеопоры", &project, [](wl::CPlanModel&) { return true; }, {}, {},
            [] { return static_cast<wl::CWLDraft*>(nullptr); });
        return creator != nullptr && creator->CreateReport();
    }
};

// Without a drawing the devices are missing, which is told before the template is looked for:
// the template in its place is not copied.
TEST_F(SLDeviceReport, MissingDevicesAreToldAndNothingIsCopied) {
    reporttest::WriteBytes(data / "Отчеты" / "Скользящие опоры.xls", "шаблон");
    EXPECT_FALSE(Run());
    EXPECT_NE(Printed().find("Не удалось найти 3D-модель на чертеже!"), std::string::npos)
        << Printed();
    EXPECT_FALSE(
        std::filesystem::exists(folder.Path() / "Проект" / "Прилагаемое" / "Скользящие опоры.xls"));
}

}  // namespace
