/*
 * Turns an in-memory template into a project and checks the nets, tables, building devices and
 * names that come out. Template() supplies the input with a chosen support width, and Nets()
 * reduces the result to number, marking and device count, so whole net lists compare at once. The
 * tests run from a full Apply, through a second BuildNets on the same builder, to two failures,
 * where the state left behind is checked along with the false result.
 */
#include <gtest/gtest.h>

#include "warmline/trace-cuts/TemplateToProject.h"
#include "warmline/trace-cuts/tests/TraceCutBuild.h"

namespace {

using cuttest::Slot;

wl::CTraceCutTable MainTable(const wchar_t* supportWidth) {
    wl::CTraceCutTable table;
    table.name = L"Основная";
    table.main = true;
    table.fields.emplace_back(wl::kSupportWidthField, supportWidth, false, supportWidth);
    table.fields.emplace_back(L"Высота", L"250", true, L"250");
    return table;
}

wl::CTraceCutTemplate Template(const wchar_t* supportWidth) {
    wl::CTraceCutTemplate cutTemplate;
    cutTemplate.name = L"Эстакада";
    cutTemplate.tables = {MainTable(supportWidth)};
    // Two net slots, hence the device count of 2 expected in each net below, the support net
    // included.
    cutTemplate.netDevices = {Slot(wl::kPipePurpose, L"Труба вид"),
                              Slot(wl::kInsulationPurpose, L"Слой")};
    cutTemplate.buildingDevices = {Slot(L"Стена", L"Стена вид")};
    cutTemplate.dimensions = {{L"Горизонтальный", {{L"L", L"[Высота]*2"}}}};
    return cutTemplate;
}

struct NetSeen {
    int number;
    CString marking;
    size_t devices;
    // Member-wise equality lets gtest compare whole vectors, so a missing, extra or misplaced net
    // fails just as a wrong value does.
    bool operator==(const NetSeen&) const = default;
};

std::vector<NetSeen> Nets(const wl::CTraceCutProject& project) {
    std::vector<NetSeen> seen;
    for (const wl::TraceCutNetProp& net : project.GetNets())
        seen.push_back({net.GetNetNumber(), net.GetMarking(), net.GetDevices().size()});
    return seen;
}

TEST(TemplateToProject, TheSupportWidthDecidesWhetherTheSupportNetFollowsTheFirstNet) {
    const struct {
        const wchar_t* supportWidth;
        std::vector<NetSeen> nets;
    } cases[] = {
        {L"", {{1, L"", 2}}},
        {L"300", {{1, L"", 2}, {2, wl::kSupportMarking, 2}}},
    };
    for (const auto& c : cases) {
        const wl::CTraceCutTemplate cutTemplate = Template(c.supportWidth);
        wl::CTraceCutProject project;
        EXPECT_TRUE(wl::CTemplateToProject(cutTemplate, project).Apply(L"Новый_1"));
        EXPECT_EQ(Nets(project), c.nets) << c.supportWidth;
        EXPECT_EQ(project.GetName(), L"Новый_1");
        EXPECT_EQ(project.GetTemplateName(), L"Эстакада");
        // A fatal check, because the next line indexes the first table.
        ASSERT_EQ(project.GetTables().size(), 1u);
        EXPECT_EQ(project.GetTables()[0].GetFieldValue(L"Высота"), L"250");
        ASSERT_EQ(project.GetBuildingDevices().size(), 1u);
        const wl::TraceCutDevice& wall = project.GetBuildingDevices()[0];
        EXPECT_EQ(wall.purpose, L"Стена");
        EXPECT_EQ(wall.gost, L"ГОСТ слота");
        EXPECT_EQ(wall.view3d, L"Стена вид 3D");
        const wl::TraceCutDevice& pipe = project.GetNets()[0].GetDevices()[0];
        EXPECT_EQ(pipe.purpose, wl::kPipePurpose);
        EXPECT_EQ(pipe.view2d, L"Труба вид");
        EXPECT_TRUE(pipe.parameters.empty());
    }
}

TEST(TemplateToProject, ANewNetBesideAnExistingSupportIsNumberedAfterTheNets) {
    const wl::CTraceCutTemplate cutTemplate = Template(L"300");
    wl::CTraceCutProject project;
    wl::CTemplateToProject builder(cutTemplate, project);
    ASSERT_TRUE(builder.Apply(L"П"));
    // Apply has already left net 1 and support net 2. This call adds one net numbered 3, and no
    // second support follows although the width is still 300.
    EXPECT_TRUE(builder.BuildNets(cutTemplate.netDevices, project));
    EXPECT_EQ(Nets(project),
              (std::vector<NetSeen>{{1, L"", 2}, {2, wl::kSupportMarking, 2}, {3, L"", 2}}));
}

TEST(TemplateToProject, WithoutTablesApplyFailsLeavingTheProjectEmptiedAndRenamed) {
    wl::CTraceCutTemplate cutTemplate = Template(L"300");
    cutTemplate.tables.clear();
    wl::CTraceCutProject project;
    // Filled from a complete template first, so the empty lists below prove that the failing Apply
    // cleared them. The temporary template lives until the end of this statement, which covers the
    // call.
    ASSERT_TRUE(wl::CTemplateToProject(Template(L"300"), project).Apply(L"Старый"));
    cutTemplate.name = L"Другой";
    EXPECT_FALSE(wl::CTemplateToProject(cutTemplate, project).Apply(L"Новый"));
    EXPECT_EQ(project.GetName(), L"Новый");
    EXPECT_EQ(project.GetTemplateName(), L"Другой");
    EXPECT_TRUE(project.GetNets().empty());
    EXPECT_TRUE(project.GetTables().empty());
    EXPECT_TRUE(project.GetBuildingDevices().empty());
}

TEST(TemplateToProject, WithoutAMainTableBuildingNetsFailsAfterAppendingTheNet) {
    const wl::CTraceCutTemplate cutTemplate = Template(L"300");
    wl::CTraceCutProject project;
    // Apply is skipped, so the project has no table even though the template has one. The false
    // result rolls nothing back: net 1 keeps its two devices, and no support joins it.
    EXPECT_FALSE(
        wl::CTemplateToProject(cutTemplate, project).BuildNets(cutTemplate.netDevices, project));
    EXPECT_EQ(Nets(project), (std::vector<NetSeen>{{1, L"", 2}}));
}

}  // namespace
