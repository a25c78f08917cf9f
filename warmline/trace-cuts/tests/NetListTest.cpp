/*
 * Checks the net list of a trace cut project: the text of its rows, the list control that shows
 * them, and the operations that reorder and copy nets. Projects are built in memory by PipedNet()
 * and Project(), the operations change them in place, and Markings() reduces the outcome to
 * strings that are easy to compare. The control test works on real windows, so it creates an owner
 * first, then the list, then the columns, and only then fills in rows.
 */
#include <gtest/gtest.h>

#include <vector>

#include "warmline/trace-cuts/NetListControl.h"
#include "warmline/trace-cuts/NetListOperations.h"
#include "warmline/trace-cuts/ProjectChanger.h"
#include "warmline/trace-cuts/TraceCutNumbers.h"
#include "warmline/trace-cuts/tests/TraceCutBuild.h"

namespace {

using cuttest::Device;
using cuttest::Net;
using cuttest::Slot;

// The standard goes into the gost field, not among the parameters, and the diameters are text. The
// third device, "Крышка", matches no slot of Template(), which the copying test relies on.
wl::TraceCutNetProp PipedNet(const wchar_t* marking, const wchar_t* gost, const wchar_t* dn,
                             double left = 0.0) {
    wl::TraceCutNetProp net = Net(marking, left);
    wl::TraceCutDevice pipe = Device(wl::kPipePurpose, {{L"DN, мм", dn}, {L"D, мм", L"57"}});
    pipe.gost = gost;
    net.AppendDevice(pipe);
    net.AppendDevice(Device(wl::kInsulationPurpose));
    net.AppendDevice(Device(L"Крышка"));
    return net;
}

wl::CTraceCutProject Project(std::vector<wl::TraceCutNetProp> nets) {
    wl::CTraceCutProject project;
    project.SetName(L"Новый_1");
    for (const wl::TraceCutNetProp& net : nets) project.AppendNet(net);
    return project;
}

// Joins number and marking, as in "2 Т1", so that one comparison pins both the order of the nets
// and their numbering.
std::vector<CString> Markings(const wl::CTraceCutProject& project) {
    std::vector<CString> markings;
    for (const wl::TraceCutNetProp& net : project.GetNets())
        markings.push_back(wl::Formatted(L"%d ", net.GetNetNumber()) + net.GetMarking());
    return markings;
}

// The main table needs at least one field, since the evaluation of a main table without fields is
// refused. The slots cover pipe and insulation only.
wl::CTraceCutTemplate Template() {
    wl::CTraceCutTemplate cutTemplate;
    cutTemplate.name = L"Канал";
    wl::CTraceCutTable table;
    table.name = L"Основная";
    table.main = true;
    table.fields.emplace_back(wl::kSupportWidthField, L"300", false, L"300");
    cutTemplate.tables = {table};
    cutTemplate.dimensions = {{L"Горизонтальный", {{L"L", L"[Ширина опоры]*2"}}}};
    cutTemplate.netDevices = {Slot(wl::kPipePurpose, L"Труба"),
                              Slot(wl::kInsulationPurpose, L"Слой")};
    return cutTemplate;
}

TEST(NetList, RowsShowThePipeOfEveryNetAndOnlyNumberAndMarkingOfTheSupport) {
    // A net without a pipe still shows diameters, as "0.0", while the support's cells stay empty.
    wl::TraceCutNetProp bare = Net(L"Т2");
    const wl::CTraceCutProject project =
        Project({PipedNet(L"Т1", L"ГОСТ 10704", L"50"), Net(wl::kSupportMarking), bare});
    const std::vector<wl::NetListRow> rows = wl::NetListRows(project);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (wl::NetListRow{L"1", L"Т1", L"ГОСТ 10704", L"50", L"57"}));
    EXPECT_EQ(rows[1], (wl::NetListRow{L"2", wl::kSupportMarking, L"", L"", L""}));
    EXPECT_EQ(rows[2], (wl::NetListRow{L"3", L"Т2", L"", L"0.0", L"0.0"}));
}

TEST(NetList, TheListControlHasItsColumnsAndSelectsTheRowAskedOrTheFirst) {
    CWnd owner;
    // The list is a child window and cannot be created without a parent, hence the hidden popup.
    ASSERT_TRUE(owner.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP, CRect(0, 0, 500, 300),
                               nullptr, 0));
    wl::CNetsListCtrl list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL,
                            CRect(0, 0, 480, 200), &owner, 220));
    wl::SetUpNetList(list);
    const int widths[] = {30, 80, 160, 80, 80};
    for (int column = 0; column < 5; ++column)
        EXPECT_EQ(list.GetColumnWidth(column), widths[column]);
    // A width of 5 is below the permitted minimum, so the control must raise it to that minimum.
    list.SetColumnWidth(1, 5);
    EXPECT_EQ(list.GetColumnWidth(1), wl::kNetListMinimumColumnWidth);
    const wl::CTraceCutProject project =
        Project({PipedNet(L"Т1", L"ГОСТ", L"50"), PipedNet(L"Т2", L"ГОСТ", L"80")});
    // With two rows the valid indexes are 0 and 1. Asking for 2, one past the end, or for -1 falls
    // back to row 0.
    const struct { int asked, selected; } cases[] = {{1, 1}, {2, 0}, {-1, 0}};
    for (const auto& c : cases) {
        // Filling the same control again must replace its rows. If it appended them, the count
        // would be 4 on the second pass.
        wl::FillNetList(list, project, c.asked);
        EXPECT_EQ(list.GetItemCount(), 2);
        EXPECT_EQ(wl::SelectedNetRow(list), c.selected);
    }
    EXPECT_EQ(list.GetItemText(1, 3), L"80");
}

TEST(NetList, MovingANetExchangesOnlyTheNumbersAndTheEndsStay) {
    wl::CTraceCutProject project =
        Project({PipedNet(L"Т1", L"ГОСТ", L"50", 10.0), PipedNet(L"Т2", L"ГОСТ", L"80", 20.0)});
    // The first net cannot go up, the last cannot go down, and index 5 is outside the list. A
    // refused move must leave the order as it was.
    EXPECT_FALSE(wl::MoveNet(project, 0, -1));
    EXPECT_FALSE(wl::MoveNet(project, 1, +1));
    EXPECT_FALSE(wl::MoveNet(project, 5, -1));
    EXPECT_EQ(Markings(project), (std::vector<CString>{L"1 Т1", L"2 Т2"}));
    // The whole net changes place, with its left extent of 20 and its three devices, while the
    // numbers stay with the positions: "Т2" becomes number 1.
    EXPECT_TRUE(wl::MoveNet(project, 1, -1));
    EXPECT_EQ(Markings(project), (std::vector<CString>{L"1 Т2", L"2 Т1"}));
    EXPECT_EQ(project.GetNets()[0].GetLeft(), 20.0);
    EXPECT_EQ(project.GetNets()[0].GetDevices().size(), 3u);
    EXPECT_TRUE(wl::MoveNet(project, 0, +1));
    EXPECT_EQ(Markings(project), (std::vector<CString>{L"1 Т1", L"2 Т2"}));
}

TEST(NetList, CopiedNetsKeepTheSlotsDevicesAndDropASupportTheProjectLacked) {
    const wl::CTraceCutTemplate cutTemplate = Template();
    const std::vector<wl::TraceCutNetProp> source =
        Project({PipedNet(L"Т1", L"ГОСТ", L"50"), Net(wl::kSupportMarking),
                 PipedNet(L"Т2", L"ГОСТ", L"80")})
            .GetNets();
    // This project has no support net, so the support in the source is left out and the remaining
    // nets are numbered 1 and 2 without a gap. The old net "Старая" is replaced, but the project
    // keeps its name.
    wl::CTraceCutProject withoutSupport = Project({Net(L"Старая")});
    ASSERT_TRUE(wl::CopyNetsOfSection(cutTemplate, withoutSupport, source));
    EXPECT_EQ(Markings(withoutSupport), (std::vector<CString>{L"1 Т1", L"2 Т2"}));
    EXPECT_EQ(withoutSupport.GetName(), L"Новый_1");
    // "Крышка" has no slot of the template.
    EXPECT_EQ(withoutSupport.GetNets()[1].GetDevices().size(), 2u);
    EXPECT_EQ(withoutSupport.GetNets()[1].GetPipeDN(), 80.0);

    // A project that had a support takes the one in the source at its place there, between the two
    // pipes.
    wl::CTraceCutProject withSupport = Project({Net(L"Старая"), Net(wl::kSupportMarking)});
    ASSERT_TRUE(wl::CopyNetsOfSection(cutTemplate, withSupport, source));
    EXPECT_EQ(Markings(withSupport), (std::vector<CString>{L"1 Т1", L"2 Опора", L"3 Т2"}));
    // Here the source brings no support, but the project had one, so it is kept and comes after
    // the copied nets.
    wl::CTraceCutProject supportLast = Project({Net(wl::kSupportMarking)});
    ASSERT_TRUE(wl::CopyNetsOfSection(cutTemplate, supportLast,
                                      Project({PipedNet(L"Т1", L"ГОСТ", L"50")}).GetNets()));
    EXPECT_EQ(Markings(supportLast), (std::vector<CString>{L"1 Т1", L"2 Опора"}));
}

TEST(NetList, ANetBecomesItsNearestPipedNeighbourUnderItsOwnNumber) {
    wl::CTraceCutProject project =
        Project({PipedNet(L"Т1", L"ГОСТ", L"50", 12.5), Net(L"Т2"), Net(wl::kSupportMarking)});
    // Index 2 is the support, refused although a piped net stands at index 0. Index 7 is out of
    // range.
    EXPECT_FALSE(wl::CopyNeighbourNet(project, 2));
    EXPECT_FALSE(wl::CopyNeighbourNet(project, 7));
    ASSERT_TRUE(wl::CopyNeighbourNet(project, 1));
    // Marking, extent and pipe come from "Т1", but the number stays 2, so numbers remain unique in
    // the project.
    const wl::TraceCutNetProp& copied = project.GetNets()[1];
    EXPECT_EQ(copied.GetNetNumber(), 2);
    EXPECT_EQ(copied.GetMarking(), L"Т1");
    EXPECT_EQ(copied.GetLeft(), 12.5);
    EXPECT_EQ(copied.GetPipeDN(), 50.0);
    wl::CTraceCutProject alone = Project({PipedNet(L"Т1", L"ГОСТ", L"50")});
    EXPECT_FALSE(wl::CopyNeighbourNet(alone, 0));
}

}  // namespace
