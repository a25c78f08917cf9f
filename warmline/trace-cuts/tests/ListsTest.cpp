#include <gtest/gtest.h>

#include "warmline/trace-cuts/TraceCutHolders.h"
#include "warmline/trace-cuts/tests/TraceCutBuild.h"

using namespace wl;
using cuttest::Net;

namespace {

CTraceCutProject Numbered(std::initializer_list<const wchar_t*> markings) {
    CTraceCutProject project;
    for (const wchar_t* marking : markings) project.AppendNet(Net(marking));
    return project;
}

std::vector<std::pair<int, CString>> Order(const CTraceCutProject& project) {
    std::vector<std::pair<int, CString>> order;
    for (const TraceCutNetProp& net : project.GetNets())
        order.emplace_back(net.GetNetNumber(), net.GetMarking());
    return order;
}

using Order_t = std::vector<std::pair<int, CString>>;

TEST(TraceCutLists, AppendNetNumbersByPlace) {
    CTraceCutProject project = Numbered({L"Т1", L"Т2", L"Т3"});
    TraceCutNetProp net = Net(L"Т4");
    net.SetNetNumber(17);
    EXPECT_TRUE(project.AppendNet(net));
    EXPECT_EQ(Order(project), (Order_t{{1, L"Т1"}, {2, L"Т2"}, {3, L"Т3"}, {4, L"Т4"}}));
}

TEST(TraceCutLists, RemoveNetRenumbers) {
    CTraceCutProject project = Numbered({L"Т1", L"Т2", L"Т3", L"Т4"});
    project.RemoveNet(project.GetNets()[1]);
    EXPECT_EQ(Order(project), (Order_t{{1, L"Т1"}, {2, L"Т3"}, {3, L"Т4"}}));
    project.ClearNets();
    EXPECT_TRUE(project.GetNets().empty());
}

TEST(TraceCutLists, AddNetRefusesAMarkingAndSortsByNumber) {
    CTraceCutProject project;
    TraceCutNetProp first = Net(L"Т1"), third = Net(L"Т3"), second = Net(L"Т2");
    first.SetNetNumber(1);
    third.SetNetNumber(3);
    second.SetNetNumber(2);
    EXPECT_TRUE(project.AddNet(first));
    EXPECT_TRUE(project.AddNet(third));
    EXPECT_FALSE(project.AddNet(Net(L"Т3")));
    EXPECT_TRUE(project.AddNet(second));
    EXPECT_EQ(Order(project), (Order_t{{1, L"Т1"}, {2, L"Т2"}, {3, L"Т3"}}));
}

TEST(TraceCutLists, AddDeviceGivesTheFirstOfThePair) {
    TraceCutNetProp net;
    TraceCutDevice* pipe = net.AddDevice(kPipePurpose, kPipePurpose);
    ASSERT_NE(pipe, nullptr);
    pipe->x = 5;
    TraceCutDevice* again = net.AddDevice(kPipePurpose, kPipePurpose);
    EXPECT_DOUBLE_EQ(again->x, 5);
    EXPECT_EQ(net.GetDevices().size(), 2u);
    EXPECT_EQ(net.GetDevices()[1].readOnly, 1);
}

TEST(TraceCutLists, AddTableUnlessTheNameIsTaken) {
    CTraceCutProject project;
    CTraceCutTable table;
    table.name = L"Основная";
    project.AddTable(table);
    table.main = true;
    project.AddTable(table);
    ASSERT_EQ(project.GetTables().size(), 1u);
    EXPECT_FALSE(project.GetTables()[0].main);
}

TEST(TraceCutLists, ProjectListIsKeyedByTemplateAndName) {
    CTraceCutProjectList list;
    CTraceCutProject a;
    a.SetName(L"1");
    a.SetTemplateName(L"Канал");
    CTraceCutProject b = a;
    b.SetTemplateName(L"Эстакада");
    EXPECT_TRUE(AddTraceCutProject(list, a));
    EXPECT_FALSE(AddTraceCutProject(list, a));
    EXPECT_TRUE(AddTraceCutProject(list, b));
    EXPECT_EQ(FindTraceCutProject(list, L"Эстакада", L"1"), &list.GetProjects()[1]);
    const CTraceCutProjectList& shown = list;
    EXPECT_EQ(FindTraceCutProject(shown, L"Канал", L"2"), nullptr);
    CTraceCutProjectList selected;
    selected.GetProjects().push_back(b);
    SelectTraceCutProjects(list, L"Канал", selected);
    ASSERT_EQ(selected.GetProjects().size(), 1u);
    EXPECT_EQ(selected.GetProjects()[0].GetTemplateName(), L"Канал");
    EXPECT_TRUE(RemoveTraceCutProject(list, L"Канал", L"1"));
    EXPECT_FALSE(RemoveTraceCutProject(list, L"Канал", L"1"));
    EXPECT_EQ(list.GetProjects().size(), 1u);
}

TEST(TraceCutLists, TemplateHolderKeepsTheFirstOfAName) {
    CTraceCutProjectHolder holder;
    CTraceCutTemplate tmpl;
    tmpl.name = L"Канал";
    tmpl.previewPath = L"first";
    EXPECT_TRUE(holder.Add(tmpl));
    tmpl.previewPath = L"second";
    EXPECT_FALSE(holder.Add(tmpl));
    EXPECT_EQ(holder.FindTemplate(L"Канал")->previewPath, L"first");
    EXPECT_EQ(holder.FindTemplate(L"канал"), nullptr);
    EXPECT_TRUE(holder.Remove(L"Канал"));
    EXPECT_FALSE(holder.Remove(L"Канал"));
}

}  // namespace
