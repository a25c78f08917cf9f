/*
 * Checks how CProjectChanger brings a project into line with its template: devices follow slots,
 * nets are arranged across the section, and table fields, dimensions and building devices are
 * evaluated from expressions. The ProjectChanger fixture holds the template, the project and a
 * changer bound to both, and tests fill in the first two before calling the changer. Evaluated
 * table values become the variables that dimensions and device positions refer to as [name]. The
 * last tests cover SyncInsulation, which works on a single net without a changer.
 */
#include <gtest/gtest.h>

#include "warmline/trace-cuts/ProjectChanger.h"
#include "warmline/trace-cuts/TraceCutNumbers.h"
#include "warmline/trace-cuts/tests/TraceCutBuild.h"

namespace {

using cuttest::Device;
using cuttest::Net;
using cuttest::Slot;
using wl::CTraceCutTemplateDevice;

std::vector<CString> Purposes(const std::vector<wl::TraceCutDevice>& devices) {
    std::vector<CString> purposes;
    for (const wl::TraceCutDevice& device : devices) purposes.push_back(device.purpose);
    return purposes;
}

class ProjectChanger : public ::testing::Test {
protected:
    wl::CTraceCutTemplate cutTemplate;
    wl::CTraceCutProject project;
    // Declared last because it is constructed from the two members above. It sees later changes to
    // them, so tests may fill them in after construction.
    wl::CProjectChanger changer{cutTemplate, project};
};

TEST_F(ProjectChanger, DevicesFollowTheSlotsInOrderAndKeepTheirValues) {
    wl::TraceCutDevice insulation = Device(wl::kInsulationPurpose, {{L"si, мм", L"40"}});
    insulation.readOnly = 0;
    insulation.x = 12.0;
    // No pipe is given, there is one insulation for two slots, and "Крышка" has no slot. The
    // result must hold one device per slot, in slot order.
    std::vector<wl::TraceCutDevice> devices{insulation, Device(L"Крышка")};
    const std::vector<CTraceCutTemplateDevice> slots{Slot(wl::kPipePurpose, L"Труба вид"),
                                                     Slot(wl::kInsulationPurpose, L"Слой"),
                                                     Slot(wl::kInsulationPurpose, L"Слой")};
    changer.SyncNetDevices(devices, slots);
    EXPECT_EQ(Purposes(devices), (std::vector<CString>{wl::kPipePurpose, wl::kInsulationPurpose,
                                                       wl::kInsulationPurpose}));
    // No device matched this slot, so the pipe is made from the slot alone: it has the slot's
    // standard and view, no parameters, and is read-only.
    const wl::TraceCutDevice& pipe = devices[0];
    EXPECT_EQ(pipe.gost, L"ГОСТ слота");
    EXPECT_EQ(pipe.view2d, L"Труба вид");
    EXPECT_TRUE(pipe.parameters.empty());
    EXPECT_EQ(pipe.readOnly, 1);
    // Both insulation slots match the same device, so it must be copied for each, not moved. The
    // views come from the slot; parameters, offset and the read-only flag come from the device.
    for (size_t i : {1u, 2u}) {
        EXPECT_EQ(devices[i].view2d, L"Слой");
        EXPECT_EQ(devices[i].view3d, L"Слой 3D");
        EXPECT_EQ(devices[i].parameters.at(L"si, мм"), L"40");
        EXPECT_EQ(devices[i].x, 12.0);
        EXPECT_EQ(devices[i].readOnly, 0);
    }
}

TEST_F(ProjectChanger, NetsLieSideBySideAroundTheSupport) {
    // The support takes -150 to 150. To its left, "Т2" reaches 150 right of its axis, so the axis
    // is at -300 and its left edge at -450, which puts "Т1" at -450 - 150 = -600. To its right,
    // "Т3" is at 150 + 150 = 300.
    project.SetSupportWidth(300.0);
    project.GetNets() = {Net(L"Т1", 100, 150), Net(L"Т2", 150, 150), Net(wl::kSupportMarking),
                         Net(L"Т3", 150, 120)};
    for (wl::TraceCutNetProp& net : project.GetNets()) {
        net.AppendDevice(Device(wl::kPipePurpose));
        net.AppendDevice(Device(wl::kInsulationPurpose));
        // A mark to tell whether devices other than the first are moved: in a pipe net they take
        // the net's axis, in the support net they keep their offset.
        net.GetDevices()[1].x = 7.0;
    }
    project.GetNets()[2].GetDevices()[0].x = 5.0;
    changer.ArrangeNets(project);
    const double axes[] = {-600.0, -300.0, 5.0, 300.0};
    for (size_t i = 0; i < std::size(axes); ++i)
        EXPECT_EQ(project.GetNets()[i].GetDevices()[0].x, axes[i]) << i;
    EXPECT_EQ(project.GetNets()[1].GetDevices()[1].x, -300.0);
    EXPECT_EQ(project.GetNets()[2].GetDevices()[1].x, 7.0);
}

TEST_F(ProjectChanger, WithoutASupportTheNetsAreCentred) {
    // The two nets are 400 wide together, so the row starts at -200 and the axes fall at -200 +
    // 100 = -100 and 0 + 100 = 100.
    project.GetNets() = {Net(L"Т1", 100, 100), Net(L"Т2", 100, 100)};
    for (wl::TraceCutNetProp& net : project.GetNets()) net.AppendDevice(Device(wl::kPipePurpose));
    changer.ArrangeNets(project);
    EXPECT_EQ(project.GetNets()[0].GetDevices()[0].x, -100.0);
    EXPECT_EQ(project.GetNets()[1].GetDevices()[0].x, 100.0);
}

// Adds a main template table, which Field() fills, and an empty project table to receive the
// result. The template table is passed to EvaluateTable directly and is not part of cutTemplate.
class Evaluation : public ProjectChanger {
protected:
    Evaluation() {
        templateTable.name = L"Основная";
        templateTable.main = true;
    }

    // The order of calls matters, since an expression can use the fields added before it. The last
    // argument stays empty because evaluation itself records the expression as the template value.
    void Field(const wchar_t* name, const wchar_t* expression, bool readOnly = false) {
        templateTable.fields.emplace_back(name, expression, readOnly, L"");
    }

    wl::CTraceCutTable templateTable;
    wl::CTraceCutTable projectTable;
};

TEST_F(Evaluation, FieldsReadTheSectionAndTheFieldsBeforeThem) {
    // Each net is 200 + 200 wide, so pipesW is 800, A is 900 and B, which reads A, is 450.
    project.GetNets() = {Net(L"Т1", 200, 200), Net(L"Т2", 200, 200)};
    Field(L"A", L"[pipesW]+100", true);
    Field(L"B", L"[A]/2");
    Field(L"C", L"3.1+0");
    Field(L"D", L"0-0.5");
    // The name is unknown, so E gets neither a field nor a variable, yet the evaluation as a whole
    // succeeds.
    Field(L"E", L"[нет такого]+1");
    ASSERT_TRUE(changer.EvaluateTable(templateTable, projectTable));
    ASSERT_EQ(projectTable.fields.size(), 4u);
    const wl::CTraceCutTableField& a = projectTable.fields[0];
    EXPECT_EQ(a.value, L"900");
    EXPECT_TRUE(a.IsReadOnly());
    EXPECT_EQ(a.GetTemplateValue(), L"[pipesW]+100");
    EXPECT_EQ(projectTable.fields[1].value, L"450");
    EXPECT_EQ(projectTable.fields[2].value, L"3.1");
    EXPECT_EQ(projectTable.fields[3].value, L"-0.5");
    // Section variables are written with two decimals, whereas evaluated fields use the short
    // form, such as "450".
    EXPECT_EQ(projectTable.variables.at(L"pipesW"), L"800.00");
    EXPECT_EQ(projectTable.variables.at(L"B"), L"450");
    EXPECT_EQ(projectTable.variables.count(L"E"), 0u);
}

TEST_F(Evaluation, WithoutNetsTheSectionIsZeroWhateverTheSupportWidth) {
    // Evaluating this field also writes its value to the project as the support width. The section
    // values remain zero because there are no nets to measure.
    Field(wl::kSupportWidthField, L"250");
    ASSERT_TRUE(changer.EvaluateTable(templateTable, projectTable));
    EXPECT_EQ(project.GetSupportWidth(), 250.0);
    for (const wchar_t* key : wl::kSectionKeys) EXPECT_EQ(projectTable.variables.at(key), L"0.00");
}

TEST_F(Evaluation, WithoutTheSupportWidthFieldTheWidthStays) {
    project.SetSupportWidth(120.0);
    // The left side is 100 + 100 = 200. The support net's own 10 + 20 = 30 counts as the right
    // side, and with the support width of 120 the whole is 200 + 120 + 30 = 350.
    project.GetNets() = {Net(L"Т1", 100, 100), Net(wl::kSupportMarking, 10, 20)};
    Field(L"W", L"[pipesW]");
    ASSERT_TRUE(changer.EvaluateTable(templateTable, projectTable));
    EXPECT_EQ(project.GetSupportWidth(), 120.0);
    EXPECT_EQ(projectTable.variables.at(L"LeftW"), L"200.00");
    EXPECT_EQ(projectTable.variables.at(L"RightW"), L"30.00");
    EXPECT_EQ(projectTable.fields[0].value, L"350");
}

TEST_F(Evaluation, ALaterFieldOfANameWinsTheVariableAndBothAreListed) {
    Field(L"A", L"1");
    Field(L"A", L"2");
    ASSERT_TRUE(changer.EvaluateTable(templateTable, projectTable));
    ASSERT_EQ(projectTable.fields.size(), 2u);
    EXPECT_EQ(projectTable.variables.at(L"A"), L"2");
    // The template value is "1" even for the second entry: it is the expression of the first field
    // of that name.
    EXPECT_EQ(projectTable.fields[1].GetTemplateValue(), L"1");
}

TEST_F(Evaluation, AnotherTableIsCopiedAsItIs) {
    // Only a main table is evaluated. Any other keeps its expressions as text and its own
    // variables, and gets no section variables.
    templateTable.main = false;
    Field(L"A", L"[pipesW]+100");
    templateTable.variables[L"k"] = L"v";
    ASSERT_TRUE(changer.EvaluateTable(templateTable, projectTable));
    EXPECT_EQ(projectTable.fields[0].value, L"[pipesW]+100");
    EXPECT_EQ(projectTable.variables.at(L"k"), L"v");
    EXPECT_EQ(projectTable.variables.count(L"pipesW"), 0u);
}

TEST_F(Evaluation, AMainTableWithoutFieldsIsRefused) {
    EXPECT_FALSE(changer.EvaluateTable(templateTable, projectTable));
    // UpdateMainTable works from cutTemplate, which this test leaves as constructed.
    EXPECT_FALSE(changer.UpdateMainTable());
}

// Gives the project a table that is already evaluated, so that dimensions and devices can be
// tested without running EvaluateTable.
class Placement : public ProjectChanger {
protected:
    Placement() {
        wl::CTraceCutTable table;
        table.main = true;
        // W is listed twice and the later value counts, so [W]/2 is 450 and not 400 in the tests
        // below.
        table.fields = {
            {L"W", L"800", false, L""}, {L"H", L"600", false, L""}, {L"W", L"900", false, L""}};
        project.GetTables().push_back(table);
    }
};

// A parameter that cannot be evaluated is left out. A dimension is dropped only when no parameter
// remains, so width keeps two of its three and lost disappears.
TEST_F(Placement, DimensionsKeepWhatEvaluatesAndDropTheRest) {
    wl::CTraceCutDimension width{
        L"line", {{L"end-x", L"[W]/2"}, {L"start-x", L"0-[W]/2"}, {L"posy", L"[нет]+1"}}};
    wl::CTraceCutDimension lost{L"line", {{L"posy", L"[нет]+1"}}};
    cutTemplate.dimensions = {width, lost};
    ASSERT_TRUE(changer.UpdateDimensions());
    ASSERT_EQ(project.GetDimensions().size(), 1u);
    const wl::CTraceCutDimension& evaluated = project.GetDimensions()[0];
    EXPECT_EQ(evaluated.type, L"line");
    EXPECT_EQ(evaluated.parameters.size(), 2u);
    EXPECT_EQ(wl::ReadReal(evaluated.parameters.at(L"end-x")), 450.0);
    EXPECT_EQ(wl::ReadReal(evaluated.parameters.at(L"start-x")), -450.0);
    // A second update replaces the earlier dimensions. When nothing evaluates it reports false and
    // leaves the list empty, not the old result.
    cutTemplate.dimensions = {lost};
    EXPECT_FALSE(changer.UpdateDimensions());
    EXPECT_TRUE(project.GetDimensions().empty());
}

TEST_F(Placement, BuildingDevicesTakeTheirSlotsPlaceAndViews) {
    CTraceCutTemplateDevice channel = Slot(L"Канал", L"Лоток");
    channel.x = L"[W]/2";
    channel.y = L"[H]";
    // A number followed by a unit is accepted as a position and read as 15.
    channel.z = L"15 мм";
    cutTemplate.buildingDevices = {channel};
    wl::TraceCutDevice placed = Device(L"Канал");
    // This device has no slot in the template, so it must keep its own offset and view.
    wl::TraceCutDevice other = Device(L"Крышка");
    other.x = 3.0;
    other.view2d = L"свой";
    project.GetBuildingDevices() = {placed, other};
    ASSERT_TRUE(changer.UpdateBuildingDevices());
    const wl::TraceCutDevice& channelDevice = project.GetBuildingDevices()[0];
    EXPECT_EQ(channelDevice.x, 450.0);
    EXPECT_EQ(channelDevice.y, 600.0);
    EXPECT_EQ(channelDevice.z, 15.0);
    EXPECT_EQ(channelDevice.view2d, L"Лоток");
    EXPECT_EQ(project.GetBuildingDevices()[1].x, 3.0);
    EXPECT_EQ(project.GetBuildingDevices()[1].view2d, L"свой");
    // Without a table there is nothing to resolve [W] and [H] from, so the update is refused.
    project.GetTables().clear();
    EXPECT_FALSE(changer.UpdateBuildingDevices());
}

struct InsulationCase {
    const char* what;
    std::vector<std::pair<const wchar_t*, const wchar_t*>> pipe;
    // Tells the two meanings of an empty map apart: with false no insulation may appear, with true
    // the existing one must stay without parameters.
    bool withInsulation;
    std::map<CString, CString> insulation;  // empty: none expected
};

// The thickness "si, мм" of the pipe decides whether an insulation is added. The new device takes
// that text unchanged, comma included, the pipe's outer "D, мм" as its own inner "d, мм", and the
// standard both as field and as parameter.
TEST(SyncInsulation, TheInsulationFollowsThePipe) {
    const InsulationCase cases[] = {
        {"appended from the pipe",
         {{L"si, мм", L"40,5"}, {L"D, мм", L"57"}},
         false,
         {{L"ГОСТ", L"ГОСТ 8732"}, {L"si, мм", L"40,5"}, {L"d, мм", L"57"}}},
        {"none without the pipe's own", {{L"D, мм", L"57"}}, false, {}},
        {"an empty one keeps empty", {{L"D, мм", L"57"}}, true, {}},
    };
    for (const InsulationCase& c : cases) {
        wl::TraceCutNetProp net = Net(L"Т1");
        wl::TraceCutDevice pipe = Device(wl::kPipePurpose);
        pipe.gost = L"ГОСТ 8732";
        for (const auto& [key, value] : c.pipe) pipe.parameters[key] = value;
        net.AppendDevice(pipe);
        if (c.withInsulation) net.AppendDevice(Device(wl::kInsulationPurpose));
        net.SyncInsulation();
        // Looked up after the synchronisation, which may append a device and so invalidate earlier
        // pointers into the net.
        const wl::TraceCutDevice* insulation =
            net.FindDevice(wl::kInsulationPurpose, wl::kInsulationPurpose);
        // Has to skip to the next case here, since the assertion below would end the whole test on
        // a null pointer.
        if (c.insulation.empty() && !c.withInsulation) {
            EXPECT_EQ(insulation, nullptr) << c.what;
            continue;
        }
        ASSERT_NE(insulation, nullptr) << c.what;
        EXPECT_EQ(insulation->parameters, c.insulation) << c.what;
        if (!c.insulation.empty()) {
            EXPECT_EQ(insulation->gost, L"ГОСТ 8732");
        }
    }
}

TEST(SyncInsulation, AnInsulationWithValuesTakesThePipesDiameter) {
    wl::TraceCutNetProp net = Net(L"Т1");
    net.AppendDevice(Device(wl::kPipePurpose, {{L"D, мм", L"108"}}));
    // The old inner diameter of 57 no longer fits the pipe and becomes 108. The thickness of 50
    // stays, though the pipe has none of its own.
    net.AppendDevice(Device(wl::kInsulationPurpose, {{L"si, мм", L"50"}, {L"d, мм", L"57"}}));
    net.SyncInsulation();
    const wl::TraceCutDevice* insulation =
        net.FindDevice(wl::kInsulationPurpose, wl::kInsulationPurpose);
    EXPECT_EQ(insulation->parameters.at(L"d, мм"), L"108");
    EXPECT_EQ(insulation->parameters.at(L"si, мм"), L"50");
}

}  // namespace
