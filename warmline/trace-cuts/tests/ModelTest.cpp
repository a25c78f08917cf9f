/*
 * Checks the trace-cut model in memory, with no drawing involved. Devices hold their parameters as
 * text; a net turns those of its pipe and insulation into numbers, and a project lays its nets
 * side by side, finds neighbours and adds up widths. The other tests cover who owns what after a
 * copy or an assignment, which table entries a set touches, and how number texts are recognised
 * and shortened. Each test builds its own objects, so none depends on another having run.
 */
#include <gtest/gtest.h>

#include "warmline/trace-cuts/TraceCutNumbers.h"
#include "warmline/trace-cuts/tests/TraceCutBuild.h"

using namespace wl;
using cuttest::Device;
using cuttest::Net;

namespace {

// One net and the values expected from it. Unless the pipe states a casing, the casing is the
// diameter plus the insulation on both sides: 57 + 2 × 40.5 = 138.
struct PipeCase {
    const char* what;
    std::vector<TraceCutDevice> devices;
    double diameter, insulation, casing;
    bool ownInsulation;
};

// Thickness is taken from the pipe's own parameter first and from the insulation device otherwise.
// Missing or unreadable text counts as 0, and so does a value that merely repeats its key.
TEST(TraceCutNet, PipeValuesComeFromThePipeThenTheInsulationDevice) {
    const std::vector<PipeCase> cases = {
        {"pipe with a decimal comma",
         {Device(kPipePurpose, {{L"D, мм", L"57"}, {L"si, мм", L"40,5"}})},
         57,
         40.5,
         138,
         true},
        {"insulation device",
         {Device(kPipePurpose, {{L"D, мм", L"57"}}),
          Device(kInsulationPurpose, {{L"si, мм", L"50"}})},
         57,
         50,
         157,
         false},
        {"casing of its own",
         {Device(kPipePurpose, {{L"D, мм", L"57"}, {L"Dк, мм", L"160"}})},
         57,
         0,
         160,
         false},
        {"no pipe, insulation only",
         {Device(kInsulationPurpose, {{L"si, мм", L"50"}})},
         0,
         50,
         100,
         false},
        {"nothing", {}, 0, 0, 0, false},
        {"value equal to its key is missing",
         {Device(kPipePurpose, {{L"D, мм", L"D, мм"}})},
         0,
         0,
         0,
         false},
        {"text that is no number", {Device(kPipePurpose, {{L"D, мм", L"abc"}})}, 0, 0, 0, false},
    };
    for (const PipeCase& c : cases) {
        TraceCutNetProp net;
        for (const TraceCutDevice& device : c.devices) net.AppendDevice(device);
        EXPECT_DOUBLE_EQ(net.GetPipeDiameter(), c.diameter) << c.what;
        EXPECT_DOUBLE_EQ(net.GetInsulationThickness(), c.insulation) << c.what;
        EXPECT_DOUBLE_EQ(net.GetCasingDiameter(), c.casing) << c.what;
        // Only a thickness on the pipe itself counts here. The "insulation device" case has a
        // thickness of 50 and still expects false.
        EXPECT_EQ(net.PipeHasInsulation(), c.ownInsulation) << c.what;
    }
}

TEST(TraceCutNet, DnAndWallOfThePipe) {
    TraceCutNetProp net;
    // The wall text has a decimal comma and spaces around it; both must be accepted to give 4.5.
    net.AppendDevice(Device(kPipePurpose, {{L"DN, мм", L"100"}, {L"s, мм", L" 4,5 "}}));
    EXPECT_DOUBLE_EQ(net.GetPipeDN(), 100);
    EXPECT_DOUBLE_EQ(net.GetPipeWall(), 4.5);
}

TEST(TraceCutNet, MarkingMakesABaseNetWithTheLandedDefaults) {
    TraceCutNetProp net;
    EXPECT_EQ(net.GetMarking(), L"");
    // The pair name acts as a sentinel: GetFlags has no result to report the missing base net, so
    // the caller's struct simply stays as it was.
    BaseModel::NetFlags flags{false, false, false, L"x"};
    net.GetFlags(flags);
    EXPECT_EQ(flags.m_PairName, L"x");  // untouched without a base-model net
    net.SetProjectionTemperature(150);  // does nothing yet
    // The first marking creates the base net and also becomes its description, with agent -1 and
    // default flags. The temperature set earlier is not carried over and stays 0.
    net.SetMarking(L"Т1");
    ASSERT_NE(net.GetNet(), nullptr);
    EXPECT_EQ(net.GetNet()->GetDescription(), L"Т1");
    EXPECT_EQ(net.GetNet()->GetAgentId(), -1);
    EXPECT_EQ(net.GetNet()->GetFlags(), BaseModel::NetFlags{});
    EXPECT_DOUBLE_EQ(net.GetNet()->GetProjectionTemperature(), 0);
    // From now on a base net exists, so only the marking changes. The description keeps the text
    // of the first call.
    net.SetMarking(L"Т2");
    EXPECT_EQ(net.GetNet()->GetDescription(), L"Т1");
    EXPECT_EQ(net.GetMarking(), L"Т2");
    EXPECT_TRUE(net.IsNotSupport());
    EXPECT_FALSE(Net(kSupportMarking).IsNotSupport());
}

TEST(TraceCutNet, ACopyOwnsItsBaseNetAndFillers) {
    TraceCutNetProp net = Net(L"Т1", 100, 200);
    net.SetNetNumber(3);
    net.AppendDevice(Device(kPipePurpose));
    TraceCutNetProp copy(net);
    // The base net is held by pointer, so a copy that shared it would let SetMarking on one net
    // rename the other. The id is equal all the same, because it is copied as a value.
    EXPECT_NE(copy.GetNet(), net.GetNet());
    EXPECT_EQ(copy.GetMarking(), L"Т1");
    EXPECT_EQ(copy.GetNet()->GetId(), net.GetNet()->GetId());
    EXPECT_EQ(copy.GetNetNumber(), 3);
    EXPECT_DOUBLE_EQ(copy.GetRight(), 200);
    EXPECT_EQ(copy.GetDevices().size(), 1u);
    // The tree filler names its item after the marking of the net, so the copy needs a filler of
    // its own.
    EXPECT_EQ(copy.GetTreeFiller()->GetItemName(), L"Т1");
    EXPECT_NE(copy.GetTreeFiller(), net.GetTreeFiller());
    copy.SetMarking(L"Т2");
    EXPECT_EQ(net.GetMarking(), L"Т1");
}

TEST(TraceCutNet, SetNetCopiesIntoTheOwnedNet) {
    TraceCutNetProp net;
    const BaseModel::CNet model(L"Т1", L"подача", 3, 150, 1.6, BaseModel::NetFlags{}, 77);
    net.SetNet(model);
    const BaseModel::CNet* owned = net.GetNet();
    EXPECT_EQ(owned->GetId(), 77);
    // The argument is a temporary, so the net must copy it. It copies into the object it already
    // owns, which keeps a pointer from an earlier GetNet valid and showing the new values.
    net.SetNet(BaseModel::CNet(L"Т2", L"обратка", 4, 70, 1.0, BaseModel::NetFlags{}, 78));
    EXPECT_EQ(net.GetNet(), owned);
    EXPECT_EQ(net.GetMarking(), L"Т2");
}

TEST(TraceCutDevice, AssignKeepsTheEntityAndAllValues) {
    TraceCutDevice device = Device(kPipePurpose, {{L"D, мм", L"57"}});
    device.gost = L"ГОСТ 10704";
    device.x = 1;
    device.view2d = L"Вид";
    device.readOnly = 0;
    TraceCutDevice copy;
    // This entry must be gone after Assign: the parameter map is replaced as a whole, not merged.
    copy.parameters[L"old"] = L"1";
    copy.Assign(device);
    EXPECT_EQ(copy.parameters, device.parameters);
    EXPECT_EQ(copy.gost, L"ГОСТ 10704");
    EXPECT_EQ(copy.view2d, L"Вид");
    EXPECT_EQ(copy.readOnly, 0);
    EXPECT_DOUBLE_EQ(copy.x, 1);
    // LacksGost looks for the key among the parameters and ignores the gost field, which is
    // already filled at this point.
    EXPECT_TRUE(copy.LacksGost());
    copy.parameters[L"ГОСТ"] = L"x";
    EXPECT_FALSE(copy.LacksGost());
    const TraceCutDevice five(L"Опора", L"Опора", L"ТС", L"2d", L"3d");
    EXPECT_EQ(five.readOnly, 1);
    EXPECT_EQ(five.view3d, L"3d");
}

// With a support, the nets before it take 100 + 200 = 300, the support's own distances and the
// nets after it 50 + 50 + 300 + 100 = 500, and its width of 120 makes 920. The drawn width leaves
// out the two outermost distances: 920 - 100 - 100 = 720, split into 200 left of the support and
// 400 right of it. Without a support, 700 - 200 = 500 is halved around the centre.
TEST(TraceCutProject, MeasureWidthsFromTheSupportOrCentred) {
    const struct {
        const char* what;
        std::vector<TraceCutNetProp> nets;
        double supportWidth, total;
        TraceCutWidths widths;
    } cases[] = {
        {"with a support",
         {Net(L"Т1", 100, 200), Net(kSupportMarking, 50, 50), Net(L"Т2", 300, 100)},
         120,
         920,
         {300, 500, 720, 200, 400}},
        {"without a support",
         {Net(L"Т1", 100, 200), Net(L"Т2", 300, 100)},
         0,
         700,
         {700, 0, 500, 250, 250}},
    };
    for (const auto& c : cases) {
        CTraceCutProject project;
        project.SetSupportWidth(c.supportWidth);
        project.GetNets() = c.nets;
        TraceCutWidths widths;
        EXPECT_DOUBLE_EQ(project.MeasureWidths(widths), c.total) << c.what;
        EXPECT_DOUBLE_EQ(widths.before, c.widths.before) << c.what;
        EXPECT_DOUBLE_EQ(widths.from, c.widths.from) << c.what;
        EXPECT_DOUBLE_EQ(widths.width, c.widths.width) << c.what;
        EXPECT_DOUBLE_EQ(widths.leftExtent, c.widths.leftExtent) << c.what;
        EXPECT_DOUBLE_EQ(widths.rightExtent, c.widths.rightExtent) << c.what;
    }
}

TEST(TraceCutProject, MeasureWidthsWithoutNetsLeavesTheOutputs) {
    CTraceCutProject project;
    project.SetSupportWidth(120);
    // Five different values show that nothing is written when there are no nets, even with a
    // support width set. Callers must therefore initialise the struct or check for a 0 result.
    TraceCutWidths widths{1, 2, 3, 4, 5};
    EXPECT_DOUBLE_EQ(project.MeasureWidths(widths), 0);
    EXPECT_DOUBLE_EQ(widths.width, 3);
    EXPECT_DOUBLE_EQ(widths.leftExtent, 4);
}

TEST(TraceCutProject, NeighbourPipeNetLooksRightThenLeft) {
    CTraceCutProject project;
    project.AppendNet(cuttest::PipeNet(L"Т1", L"108"));
    project.AppendNet(cuttest::PipeNet(L"Т2", L"0.5"));
    project.AppendNet(cuttest::PipeNet(L"Т3", L"0"));
    project.AppendNet(Net(L"Т4"));
    // The argument is a net number counted from 1, not an index, so 0 and -2 match no net.
    EXPECT_EQ(FindNeighbourPipeNet(project, 0), nullptr);
    EXPECT_EQ(FindNeighbourPipeNet(project, -2), nullptr);
    // For net 3 the right side offers only Т4, which has no pipe. The search turns left, passes
    // the diameter 0.5 as too small to count and ends at Т1. The result points into the project's
    // own list.
    EXPECT_EQ(FindNeighbourPipeNet(project, 3), &project.GetNets()[0]);
    EXPECT_EQ(FindNeighbourPipeNet(project, 1), nullptr);
    project.GetNets()[3] = cuttest::PipeNet(L"Т4", L"57");
    // The assignment replaced the whole net together with its number, so the number has to be set
    // again.
    project.GetNets()[3].SetNetNumber(4);
    EXPECT_EQ(FindNeighbourPipeNet(project, 1), &project.GetNets()[3]);
}

TEST(TraceCutProject, LookupsAndPlacement) {
    CTraceCutProject project;
    project.GetNets() = {Net(L"Т1"), Net(L"Т1", 5)};
    // Two nets share the marking; the left distance of 0 instead of 5 identifies the first.
    EXPECT_DOUBLE_EQ(project.FindNet(L"Т1")->GetLeft(), 0);
    EXPECT_EQ(project.FindNet(L"Т9"), nullptr);
    project.GetBuildingDevices().push_back(Device(L"Лоток"));
    EXPECT_NE(project.FindBuildingDevice(L"Лоток", L"Лоток"), nullptr);
    EXPECT_EQ(project.FindBuildingDevice(L"Лоток", L"Плита"), nullptr);
    CTraceCutTable plain, main1, main2;
    main1.main = main2.main = true;
    main1.name = L"first";
    // A table that isn't marked main is passed over, and of several main ones the first wins.
    project.GetTables() = {plain, main1, main2};
    EXPECT_EQ(project.GetMainTable()->name, L"first");

    CTraceCutProject other;
    other.SetProjectNumber(L"12");
    other.SetScale(0.02);
    other.SetPosition(AcGePoint3d(1, 2, 3));
    other.SetSupportWidth(99);
    project.SetSupportWidth(5);
    // Placement covers the project number, scale and position. The support width belongs to the
    // content and keeps its 5.
    project.CopyPlacement(other);
    EXPECT_EQ(project.GetProjectNumber(), L"12");
    EXPECT_DOUBLE_EQ(project.GetScale(), 0.02);
    EXPECT_DOUBLE_EQ(project.GetPosition().z, 3);
    EXPECT_DOUBLE_EQ(project.GetSupportWidth(), 5);
    EXPECT_DOUBLE_EQ(CTraceCutProject().GetScale(), 0.05);
}

// A field is what makes a name settable. Its variable is updated along with it when one exists,
// but none is created for B, and an unknown name such as C adds no field and returns false.
TEST(TraceCutTable, SetFieldValueFollowsAVariableOfTheName) {
    CTraceCutTable table;
    table.fields = {{L"A", L"1", false, L""}, {L"B", L"2", false, L""}};
    table.variables = {{L"A", L"1"}};
    EXPECT_TRUE(table.SetFieldValue(L"A", L"5"));
    EXPECT_EQ(table.variables[L"A"], L"5");
    EXPECT_TRUE(table.SetFieldValue(L"B", L"6"));
    // Uses count because operator[] would insert the very entry that must be absent.
    EXPECT_EQ(table.variables.count(L"B"), 0u);
    EXPECT_FALSE(table.SetFieldValue(L"C", L"7"));
    EXPECT_EQ(table.fields.size(), 2u);
    EXPECT_EQ(table.GetFieldValue(L"B"), L"6");
    EXPECT_EQ(table.GetFieldValue(L"C"), L"");
}

TEST(TraceCutNumbers, NumberTextsAndTheirShortForm) {
    // A lone minus passes as a number, spaces around the digits are ignored, and either comma or
    // point may separate the decimals, but only once. A leading plus and an empty text are
    // refused.
    for (const wchar_t* number : {L"-", L"12,5", L"-0.75", L" 7 ", L"3.00"})
        EXPECT_TRUE(IsNumberText(number)) << CString(number).GetString();
    for (const wchar_t* other : {L"1.2.3", L"1,2.3", L"+5", L"12a", L"", L"Ø530", L"1,2,3"})
        EXPECT_FALSE(IsNumberText(other)) << CString(other).GetString();
    // Numbers get a decimal point and lose trailing zeros, so "12,50" becomes "12.5", and a lone
    // minus becomes "0". Text that is no number is returned unchanged, commas included.
    const std::pair<const wchar_t*, const wchar_t*> forms[] = {
        {L"12,50", L"12.5"}, {L"3.00", L"3"},    {L"-", L"0"},         {L"0,50", L"0.5"},
        {L"100", L"100"},    {L"Ø530", L"Ø530"}, {L"1,2,3", L"1,2,3"}, {L"3.10", L"3.1"},
    };
    for (const auto& [text, form] : forms) EXPECT_EQ(NormaliseNumberText(text), form) << form;
    EXPECT_EQ(ShortNumber(500), L"500");
    // Rounding comes before the zeros are cut, so a value this small leaves a plain "0" with no
    // sign or decimals.
    EXPECT_EQ(ShortNumber(0.004), L"0");
    EXPECT_EQ(ShortNumber(75.5), L"75.5");
}

}  // namespace
