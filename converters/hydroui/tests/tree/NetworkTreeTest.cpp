/*
 * Drives the calculation dialog from scripts and judges it mostly by the exchange file it leaves
 * behind. A test writes a network as maps, runs a session, then reads the file back, and Objects
 * turns it into one line of type and id pairs. The first script line holds the actions in the main
 * dialog and the button to press after them; the later lines answer the windows that open, in
 * order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/hydroui/tests/dialog/CalcSession.h"
#include "converters/zulu/TaskConditions.h"
#include "converters/zulu/termo/Customer.h"
#include "converters/zulu/termo/Node.h"
#include "converters/zulu/termo/TermoSource.h"
#include "converters/zulu/termo/TrassSegment.h"

namespace {

using hydrouitest::CalcSession;
using hydrouitest::Holds;
using hydrouitest::MapOf;
using namespace zuluRunner::termo;

CStringRecord System() {
    TaskConditions conditions;
    conditions.StartID = 0;
    CStringRecord system;
    conditions.ToMap(system);
    return system;
}

CTrassSegment Segment(long begin, long end) {
    CTrassSegment segment;
    segment.SetBegin_uch(begin);
    segment.SetEnd_uch(end);
    return segment;
}

// Source 1, segment 2, consumer 3.
std::vector<CStringRecord> SmallNetwork() {
    // Segment 2 leads from object 1 to object 3, which gives the chain that the tree paths below
    // walk.
    return {MapOf(CTermoSource(), 1), MapOf(Segment(1, 3), 2), MapOf(CCustomer(), 3)};
}

std::wstring Entry(const CStringRecord& map, const wchar_t* key) {
    const auto found = map.find(key);
    return found != map.end() ? std::wstring(static_cast<const wchar_t*>(found->second))
                              : L"<none>";
}

// The object types and ids of the file, "1:1 6:2" in file order.
std::wstring Objects(const CalcSession& session) {
    std::vector<CStringRecord> objects;
    CStringRecord system;
    // An unreadable file becomes a text that matches no expected list, so the comparison fails and
    // shows it.
    if (!session.Read(objects, system)) return L"<unreadable>";
    std::wstring listed;
    for (const CStringRecord& map : objects)
        listed += (listed.empty() ? L"" : L" ") + Entry(map, L"ObjType") + L":" + Entry(map, L"ID");
    return listed;
}

// Tree paths are item texts, name and id, joined by slashes. They fit SmallNetwork and have to
// change with it or with ItemText.
constexpr const char* kSource = "3000=\"Источник [1]\"";
constexpr const char* kSegment = "3000=\"Источник [1]/Участок трассы [2]\"";
constexpr const char* kConsumer = "3000=\"Источник [1]/Участок трассы [2]/Потребитель [3]\"";

TEST(NetworkTree, ObjectsAddedFromAnEmptyTreeAlternateAndReachTheFile) {
    const CalcSession session;
    ASSERT_TRUE(session.Write({}, System()));
    // The first plain 3002= adds a source to the empty tree, the second a segment below it, and
    // the drop-down opens a menu where the consumer is picked. The answers in order: source
    // properties, segment properties, menu, consumer properties, success message, closing.
    const auto run = session.Run(false,
                                 "[Рассчитать] 3002= 3002= 3002=drop-down\n[OK]\n[OK]\n"
                                 "[Потребитель]\n[OK]\n[OK]\n[Закрыть]\n");
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    EXPECT_TRUE(Holds(run.output, "Расчет выполнен успешно!")) << run.output;
    EXPECT_EQ(Objects(session), L"1:1 6:2 3:3");
    std::vector<CStringRecord> objects;
    CStringRecord system;
    ASSERT_TRUE(session.Read(objects, system));
    // The ends follow from the places in the tree: the source above has id 1 and the consumer
    // below id 3, although the consumer was added after the segment.
    EXPECT_EQ(Entry(objects[1], L"Begin_uch"), L"1");
    EXPECT_EQ(Entry(objects[1], L"End_uch"), L"3");
}

TEST(NetworkTree, ACancelledPropertyDialogAddsNothing) {
    const CalcSession session;
    ASSERT_TRUE(session.Write(SmallNetwork(), System()));
    // The source already has its one segment, yet no refusal needs an answer here: the connection
    // rule comes into play only after the property dialog is confirmed.
    const auto run = session.Run(
        false, std::string("[Рассчитать] ") + kSource + " 3002=\n[Отмена]\n[OK]\n[Закрыть]\n");
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    EXPECT_EQ(Objects(session), L"1:1 6:2 3:3");
}

TEST(NetworkTree, TheConnectionRulesRefuseWithTheirMessages) {
    struct Case {
        const char* selected;
        const char* message;
    };
    const Case cases[] = {
        {kConsumer, "Потребитель является тупиковым объектом!"},
        {kSegment, "Концом участка тарссы может быть только 1 объект!"},
        {kSource, "Из источника может выходить только 1 сегмент трассы!"},
    };
    for (const Case& c : cases) {
        const CalcSession session;
        ASSERT_TRUE(session.Write(SmallNetwork(), System()));
        // The three OKs answer the property dialog, the refusal and the success message, so a
        // refusal does not keep the calculation from running.
        const auto run = session.Run(false, std::string("[Рассчитать] ") + c.selected +
                                                " 3002=\n[OK]\n[OK]\n[OK]\n[Закрыть]\n");
        ASSERT_EQ(run.exitCode, 0) << c.selected << run.output << run.errors;
        EXPECT_TRUE(Holds(run.output, c.message)) << run.output;
        EXPECT_EQ(Objects(session), L"1:1 6:2 3:3");
    }
}

TEST(NetworkTree, ABranchingNodeTakesMoreSegmentsAndADiameterChangeOne) {
    struct Case {
        CNode::Regime regime;
        bool refused;
    };
    for (const Case c : {Case{CNode::Branching, false}, Case{CNode::DiameterChange, true}}) {
        CNode node;
        node.SetRegime(c.regime);
        const CalcSession session;
        // Segment 4 ends at id 0, which no object has, so it hangs below node 3 with nothing at
        // its end. Node 3 thus has a child before the script adds another.
        ASSERT_TRUE(session.Write({MapOf(CTermoSource(), 1), MapOf(Segment(1, 3), 2),
                                   MapOf(node, 3), MapOf(Segment(3, 0), 4)},
                                  System()));
        const auto run = session.Run(
            false, "[Рассчитать] 3000=\"Источник [1]/Участок трассы [2]/Узел [3]\" 3002=\n[OK]\n" +
                       std::string(c.refused ? "[OK]\n" : "") + "[OK]\n[Закрыть]\n");
        ASSERT_EQ(run.exitCode, 0) << c.regime << run.output << run.errors;
        EXPECT_EQ(Holds(run.output,
                        "Из узла являющегося сменой диаметра может выхожить только 1 "
                        "участок трассы!"),
                  c.refused)
            << run.output;
        // The accepted segment gets id 5, the next after the highest one in the file.
        EXPECT_EQ(Objects(session), c.refused ? L"1:1 6:2 2:3 6:4" : L"1:1 6:2 2:3 6:4 6:5");
    }
}

TEST(NetworkTree, TheAddMenuOffersWhatAlternatesWithTheSelection) {
    struct Case {
        const char* selected;
        const char* command;
        bool offered;
    };
    // The menu goes by kind alone: it offers a segment for the source even though that source
    // already has the one it can take.
    const Case cases[] = {
        {kSource, "Участок трассы", true}, {kSource, "Узел", false},
        {kSource, "Источник", false},      {kSegment, "Насосная станция", true},
        {kSegment, "Источник", true},      {kSegment, "Участок трассы", false},
    };
    for (const Case& c : cases) {
        const CalcSession session;
        ASSERT_TRUE(session.Write(SmallNetwork(), System()));
        // Picking an offered command opens a property dialog, which needs the extra cancel. A
        // command that is not offered cannot be picked, and the session ends with a non-zero code.
        const auto run =
            session.Run(false, std::string("[Закрыть] ") + c.selected + " 3002=drop-down\n[" +
                                   c.command + "]\n" + (c.offered ? "[Отмена]\n" : ""));
        EXPECT_EQ(run.exitCode == 0, c.offered)
            << c.selected << " " << c.command << run.output << run.errors;
    }
}

TEST(NetworkTree, DeletingAnItemRemovesItsSubtree) {
    const CalcSession session;
    ASSERT_TRUE(session.Write(SmallNetwork(), System()));
    const auto run = session.Run(false, std::string("[Рассчитать] ") + kSegment +
                                            " 3003= " + kSource + "\n[OK]\n[Закрыть]\n");
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    // Consumer 3 goes with segment 2, though only the segment was selected for deletion.
    EXPECT_EQ(Objects(session), L"1:1");
}

TEST(NetworkTree, MapsOfNoKindOrWithoutAnIdArePassedOverAndTheRestKeepTheirValues) {
    CNode node;
    node.SetH_geo(12.5);
    CStringRecord foreign = MapOf(CCustomer(), 9);
    foreign[L"ObjType"] = L"5";
    CStringRecord noId = MapOf(CCustomer(), 0);
    noId.erase(L"ID");
    const CalcSession session;
    // Both odd maps stand before the segment and the node, so reading has to go on past them.
    ASSERT_TRUE(session.Write(
        {MapOf(CTermoSource(), 1), foreign, noId, MapOf(Segment(1, 3), 2), MapOf(node, 3)},
        System()));
    const auto run = session.Run(false, "[Рассчитать]\n[OK]\n[Закрыть]\n");
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    EXPECT_EQ(Objects(session), L"1:1 6:2 2:3");
    std::vector<CStringRecord> objects;
    CStringRecord system;
    ASSERT_TRUE(session.Read(objects, system));
    // The expected text comes from the same conversion, so the test does not depend on how 12.5 is
    // written.
    EXPECT_EQ(Entry(objects[2], L"H_geo"), Entry(MapOf(node, 3), L"H_geo"));
}

// Ids held twice: a segment starts below the item of its start id that the tree's walk meets
// first, which is the one read second here (the walk takes a node's later segments before its
// first).
TEST(NetworkTree, ASegmentStartsBelowTheFirstItemTheWalkMeetsWithItsStartId) {
    CNode branching;
    branching.SetRegime(CNode::Branching);
    const CalcSession session;
    ASSERT_TRUE(session.Write({MapOf(CTermoSource(), 1), MapOf(Segment(1, 3), 2),
                               MapOf(branching, 3), MapOf(Segment(3, 9), 4), MapOf(CNode(), 9),
                               MapOf(Segment(3, 9), 6), MapOf(CNode(), 9), MapOf(Segment(9, 0), 8)},
                              System()));
    const auto run = session.Run(false, "[Рассчитать]\n[OK]\n[Закрыть]\n");
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    // Segments 4 and 6 follow their node 3 directly. Then comes the node 9 met first, with segment
    // 8 below it, and the other node 9 ends the list.
    EXPECT_EQ(Objects(session), L"1:1 6:2 2:3 6:4 6:6 2:9 6:8 2:9");
}

}  // namespace
