// The diagram builder on plans written by ezdxf (scheme_plan.py): the pipe lines it collects
// from the cross-sections, the objects it assigns to fragments, where the layout puts them,
// the joins at the vertices and what a whole build leaves in the drawing.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "model/network/graph/TraceGraph.h"
#include "notes/KestNotes/PipesPropertiesNote.h"
#include "platform/testing/RunProgram.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/scheme/builder/SchemeBuilder.h"
#include "warmline/scheme/charpoint/SchCharPointCollection.h"
#include "warmline/scheme/compensator/SchCompensatorCollection.h"
#include "warmline/scheme/fixsup/SchFixSupCollection.h"
#include "warmline/scheme/overfall/SchOverfall.h"
#include "warmline/scheme/scompensator/SchSCompensator.h"
#include "warmline/scheme/tests/SchemeDrawing.h"
#include "warmline/scheme/tunit/SchTUnit.h"
#include "warmline/session/tests/ScopedOption.h"
#include "warmline/trace-cut-drawing/tests/SampleSection.h"

namespace {

using kest::geometry::CPoint2d;
using kest::geometry::CVector2d;
using wl::scheme::CSchemeBuilder;
using wl::scheme::NetInfo;
using wl::scheme::SchNetData;

// Tolerance for coordinates that come out of sums, unit vectors and intersections, where exact
// equality can't be expected.
constexpr double kEps = 1e-9;

// A net of the cross-section: its pipe's place across it, or the support.
struct CutNet {
    const wchar_t* marking;
    // Read for pipes alone; Cut ignores it for a support, so the 0 given there has no effect.
    double x;
};

// Builds the section numbered "1", which the collected nets are later checked to carry. Supports
// take a number in the same run as the pipes: Т1, Опора, Т2 become 1, 2 and 3.
wl::CTraceCutProject Cut(const std::vector<CutNet>& nets) {
    wl::CTraceCutProject cut;
    cut.SetProjectNumber(L"1");
    int number = 0;
    for (const CutNet& net : nets) {
        // Going through std::wstring compares the text of the marking, not the address of the
        // literal.
        if (std::wstring(net.marking) == wl::kSupportMarking) {
            wl::TraceCutNetProp support;
            support.SetMarking(wl::kSupportMarking);
            support.SetNetNumber(++number);
            cut.GetNets().push_back(support);
        } else {
            cut.GetNets().push_back(sectiontest::PipeNet(net.marking, ++number, net.x));
        }
    }
    return cut;
}

class SchemeBuilderTest : public schemetest::SchemeDrawing {
protected:
    // The plan loaded into the session, the model over it with the cross-section.
    void Plan(const std::string& name, const std::vector<CutNet>& nets) {
        // The script writes the named plan as a DXF file into the test's own folder, from where it
        // is opened like any other drawing.
        const std::filesystem::path file = folder / (name + ".dxf");
        const auto written = kest::testing::RunProgram(
            {"/usr/bin/python3",
             (std::filesystem::path(KEST_TEST_DATA).parent_path().parent_path().parent_path() /
              "scheme" / "tests" / "scheme_plan.py")
                 .string(),
             "write", name, file.string()},
            std::chrono::seconds(120));
        ASSERT_EQ(written.exitCode, 0) << written.output << written.errors;
        // Reopen replaces the draft, so the model gets its pointer afterwards; one taken earlier
        // would point to the dropped session.
        Reopen(file);
        cut = Cut(nets);
        model.SetDraft(draft.get());
        model.SetState(wl::CPlanModel::kTraceCuts);
        // The model holds the address of the fixture's section, not a copy, so a test may still
        // change the section between Plan and CollectData.
        model.GetTraceCuts() = {&cut};
    }

    // Finds the fragment's index in the trace graph by the plan coordinates of its two vertices,
    // so the tests don't depend on the order in which the graph numbers its edges.
    std::size_t EdgeOf(CPoint2d a, CPoint2d b) const {
        const wl::CTraceGraph* graph = draft->GetTraceGraph();
        return graph->FindEdge(graph->FindVertex(a), graph->FindVertex(b));
    }

    // The records stay keyed by the plan's edge after the layout too: a net is looked up by plan
    // coordinates even when its own points are already diagram ones. at() throws if the fragment
    // has no net.
    const SchNetData& NetOf(const CSchemeBuilder& builder, CPoint2d a, CPoint2d b) const {
        return builder.Records().nets.at(EdgeOf(a, b));
    }

    // This and the Add functions below fill the model's lists, which the builder reads in
    // CollectData, so they have to be called before it.
    void AddSupport(CPoint2d pos) {
        wl::FixedSupportInfo support;
        support.SetPos(pos);
        model.GetFixedSupports().push_back(support);
    }
    void AddCharPoint(CPoint2d pos) {
        wl::CharPointInfo point;
        point.SetPos(pos);
        model.GetCharPoints().push_back(point);
    }
    void AddCompensator(CPoint2d pos, wl::CompensatorInfoType::Side side,
                        wl::CompensatorInfoType::Type type = wl::CompensatorInfoType::kUShaped) {
        wl::CompensatorInfo compensator;
        compensator.SetPos(pos);
        compensator.SetSide(side);
        compensator.SetType(type);
        compensator.SetWidth(2.0);
        model.GetCompensators().push_back(compensator);
    }
    // The length may be 0, which stands for a chamber without one; the form is rectangular either
    // way.
    void AddChamber(CPoint2d pos, double width, double length) {
        wl::CameraInfo chamber;
        chamber.SetPos(pos);
        chamber.SetForma(wl::CameraType::kRect);
        chamber.SetWidth(width);
        chamber.SetLength(length);
        model.GetCameras().push_back(chamber);
    }
    void AddDrop(CPoint2d pos) {
        wl::OverfallInfo drop;
        drop.SetPos(pos);
        model.GetOverfalls().push_back(drop);
    }

    // The kinds' blocks from the data folder's templates the build writes.
    const wltest::ScopedOption<CString> supportBlocks{
        L"scheme", L"scheme-fix-sup-template-path",
        schemetest::DataFolderTemplate("Схема_неподвижная_опора.dwg")};
    const wltest::ScopedOption<CString> compensatorBlocks{
        L"scheme", L"scheme-comp-template-path",
        schemetest::DataFolderTemplate("Схема_компенсатор.dwg")};
    const wltest::ScopedOption<CString> dropBlocks{
        L"scheme", L"scheme-overfall-template-path",
        schemetest::DataFolderTemplate("Схема_перепад.dwg")};
    const wltest::ScopedOption<CString> unitBlocks{
        L"scheme", L"scheme-tUnit-template-path",
        schemetest::DataFolderTemplate("Схема_тепловой_узел.dwg")};

    // Compares each coordinate within the tolerance, so a failure names the one that is off.
    static void ExpectAt(const CPoint2d& actual, const CPoint2d& expected) {
        EXPECT_NEAR(actual.x, expected.x, kEps);
        EXPECT_NEAR(actual.y, expected.y, kEps);
    }

    // Declared before the model, and so destroyed after it: the pointer the model keeps to the
    // section stays valid for the model's whole life.
    wl::CTraceCutProject cut;
    wl::CPlanModel model;
    // Far from the plans' own coordinates, so a point the layout left in plan coordinates can't
    // pass for a diagram point.
    CPoint2d insertion{1000.0, 2000.0};
};

struct OffsetCase {
    const char* plan;
    std::vector<CutNet> nets;
    // Across the axis, upwards: the fragment runs along +x.
    std::vector<double> offsets;
    // Counts the section's supports as well as its pipes: Т1, Опора, Т2 give 3, and a lone support
    // gives 1 although it has no pipe line.
    std::size_t maxNetCount;
};

class SchemePipeOffsets : public SchemeBuilderTest,
                          public testing::WithParamInterface<OffsetCase> {};

TEST_P(SchemePipeOffsets, PipeLinesStandWhereTheirPipesStandInTheSection) {
    Plan(GetParam().plan, GetParam().nets);
    CSchemeBuilder builder(&model, &insertion);
    ASSERT_TRUE(builder.CollectData());
    // There has been no layout yet, so the net still lies where the fragment does in the plan,
    // from x = 100 to 200 at y = 50.
    const SchNetData& net = NetOf(builder, {100, 50}, {200, 50});
    EXPECT_EQ(net.sectNum, L"1");
    std::vector<double> offsets;
    for (const NetInfo& line : net.netInfoVec) {
        EXPECT_NEAR(line.p1.x, 100.0, kEps);
        EXPECT_NEAR(line.p2.x, 200.0, kEps);
        EXPECT_NEAR(line.p1.y, line.p2.y, kEps);
        // Without a configuration the pipe's marking string is empty.
        EXPECT_EQ(line.label, line.mark);
        // Taking away the axis height of 50 leaves the signed distance from the axis, positive to
        // the left of a fragment running along +x.
        offsets.push_back(line.p1.y - 50.0);
    }
    // Has to stop the test on a mismatch, as the loop below indexes both lists by one counter. For
    // the lone support both are empty, yet the net itself must exist.
    ASSERT_EQ(offsets.size(), GetParam().offsets.size());
    for (std::size_t i = 0; i < offsets.size(); ++i)
        EXPECT_NEAR(offsets[i], GetParam().offsets[i], kEps) << i;
    EXPECT_EQ(builder.MaxNetCount(), GetParam().maxNetCount);
}

INSTANTIATE_TEST_SUITE_P(
    Sections, SchemePipeOffsets,
    testing::Values(
        OffsetCase{"straight", {{L"Т1", -0.4}, {L"Опора", 0}, {L"Т2", 0.4}}, {1.5, -1.5}, 3},
        OffsetCase{"straight", {{L"Т1", 0.1}, {L"Т2", 0.2}, {L"Т3", 0.3}}, {-1.5, -4.5, -7.5}, 3},
        OffsetCase{"reversed", {{L"Т1", 0.1}, {L"Т2", 0.2}, {L"Т3", 0.3}}, {1.5, 4.5, 7.5}, 3},
        OffsetCase{"straight", {{L"Опора", 0}}, {}, 1}));

TEST_F(SchemeBuilderTest, ANetWithoutItsPipeDeviceFailsTheCollection) {
    Plan("straight", {});
    // A net with a marking and nothing else, added straight to the section the model already
    // points to.
    cut.GetNets().push_back(wl::TraceCutNetProp());
    cut.GetNets().back().SetMarking(L"Т1");
    CSchemeBuilder builder(&model, &insertion);
    EXPECT_FALSE(builder.CollectData());
    model.SetState(wl::CPlanModel::kComplete);
    EXPECT_FALSE(CSchemeBuilder(&model, &insertion).CollectData());
}

TEST_F(SchemeBuilderTest, ObjectsGoToTheFragmentUnderThem) {
    Plan("objects", {{L"Т1", 0.4}});
    AddSupport({10, 0});
    // Lies on neither fragment, one running along y = 0 and the other along x = 100, so it must
    // not turn up in the records.
    AddSupport({50, 30});
    AddCharPoint({40, 0});
    // At 1:500 a loop 2 m wide reaches 2 units either way.
    AddCompensator({60, 0}, wl::CompensatorInfoType::kUp);
    // Of the two U-shaped loops this one stays a compensator. The upward one at 60 becomes a pair
    // of drop points instead, where the pipes leave the level and come back to it.
    AddCompensator({30, 0}, wl::CompensatorInfoType::kRight);
    // The bellows type goes before the side: though it faces up, it gives no drop points and is
    // kept in a list of its own.
    AddCompensator({100, 30}, wl::CompensatorInfoType::kUp, wl::CompensatorInfoType::kBellows);
    AddChamber({100, 50}, 2.0, 4.0);
    AddChamber({100, 10}, 2.0, 0.0);
    AddDrop({80, 0});
    CSchemeBuilder builder(&model, &insertion);
    ASSERT_TRUE(builder.CollectData());
    const std::size_t first = EdgeOf({0, 0}, {100, 0});
    const std::size_t second = EdgeOf({100, 0}, {100, 60});
    const auto& records = builder.Records();
    // Counts the fragments that have supports, the next line the supports on that fragment;
    // together they rule out the stray one.
    ASSERT_EQ(records.fixedSupports.size(), 1u);
    ASSERT_EQ(records.fixedSupports.at(first).size(), 1u);
    ASSERT_EQ(records.charPoints.at(first).size(), 1u);
    ASSERT_EQ(records.compensators.at(first).size(), 1u);
    EXPECT_EQ(records.compensators.at(first)[0].side, 2);
    // Still 0 after the collection: the loop's reach depends on the net's pipe lines and is filled
    // in by the build.
    EXPECT_EQ(records.compensators.at(first)[0].forwardLength, 0.0);
    const std::vector<CPoint2d>& drops = records.dropPoints.at(first);
    // Two from the loop, 60 + 2 and 60 - 2 in that order, then the drop at 80.
    ASSERT_EQ(drops.size(), 3u);
    ExpectAt(drops[0], {62, 0});
    ExpectAt(drops[1], {58, 0});
    ExpectAt(drops[2], {80, 0});
    EXPECT_EQ(records.bellows.at(second).size(), 1u);
    const auto& chambers = records.thermalUnits.at(second);
    ASSERT_EQ(chambers.size(), 2u);
    // The proportion is width over length: 2 / 4 = 0.5.
    EXPECT_DOUBLE_EQ(chambers[0].sideK, 0.5);
    EXPECT_EQ(chambers[0].form, 1);
    // A chamber without length keeps the round proportion.
    EXPECT_DOUBLE_EQ(chambers[1].sideK, 1.0);
}

struct PlacementCase {
    const char* name;
    std::vector<double> supports;
    std::vector<double> charPoints;
    // The fragment's length in the diagram. It follows from what lies on the fragment, not from
    // the 100 units it has in the plan.
    double length;
    // Along the diagram's axis from its start, supports then points.
    std::vector<double> along;
};

class SchemePlacement : public SchemeBuilderTest,
                        public testing::WithParamInterface<PlacementCase> {};

TEST_P(SchemePlacement, ObjectsAreLaidOneAfterAnotherAlongTheFragment) {
    // One pipe line 1.5 to the right of the axis.
    Plan("straight", {{L"Т1", 0.4}});
    for (const double x : GetParam().supports) AddSupport({x, 50});
    for (const double x : GetParam().charPoints) AddCharPoint({x, 50});
    CSchemeBuilder builder(&model, &insertion);
    // CollectData has to come before Layout, which turns the collected plan positions into diagram
    // ones in the same records.
    ASSERT_TRUE(builder.CollectData());
    ASSERT_TRUE(builder.Layout());
    const SchNetData& net = NetOf(builder, {100, 50}, {200, 50});
    ExpectAt(net.startPt, insertion);
    ExpectAt(net.endPt, {insertion.x + GetParam().length, insertion.y});
    ASSERT_EQ(net.netInfoVec.size(), 1u);
    // The pipe line is moved together with its axis and keeps its offset: the pipe at 0.4 stands
    // to the right, which is below a fragment running along +x.
    ExpectAt(net.netInfoVec[0].p1, {insertion.x, insertion.y - 1.5});
    ExpectAt(net.netInfoVec[0].p2, {insertion.x + GetParam().length, insertion.y - 1.5});
    std::vector<CPoint2d> positions;
    // Supports first, then points, to match the order of the expected list. The plan has one
    // fragment, so the lists need no sorting by edge.
    for (const auto& [edge, list] : builder.Records().fixedSupports)
        for (const auto& support : list) positions.push_back(support.pos);
    for (const auto& [edge, list] : builder.Records().charPoints)
        for (const auto& point : list) positions.push_back(point.pos);
    ASSERT_EQ(positions.size(), GetParam().along.size());
    // In TwoSupportsAtOnePlace the supports fill 18 to 23 and 23 to 28, with middles at 20.5 and
    // 25.5, and the closing 15 makes 43. An object on a vertex still lengthens the fragment, 18 +
    // 5 + 15 = 38, but is itself put on that end, at 38 or at 0.
    for (std::size_t i = 0; i < positions.size(); ++i)
        ExpectAt(positions[i], {insertion.x + GetParam().along[i], insertion.y});
}

// g starts at 3 + 15; a support takes 5, a point 3 + 2 + 3 = 8 off the end, 2 + 3 on it.
INSTANTIATE_TEST_SUITE_P(
    Fragments, SchemePlacement,
    testing::Values(PlacementCase{"SupportAndPoint", {110}, {140}, 43, {20.5, 27}},
                    PlacementCase{"SupportOnTheEndVertex", {200}, {}, 38, {38}},
                    PlacementCase{"SupportOnTheStartVertex", {100}, {}, 38, {0}},
                    // Two at one distance each take a stretch of their own.
                    PlacementCase{"TwoSupportsAtOnePlace", {110, 110}, {}, 43, {20.5, 25.5}},
                    PlacementCase{"PointOnTheEndVertex", {}, {200}, 38, {38}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SchemeBuilderTest, AFragmentKeepsItsPlanDirectionAtItsDiagramLength) {
    Plan("northeast", {{L"Т1", -0.4}, {L"Т2", 0.4}});
    CSchemeBuilder builder(&model, &insertion);
    ASSERT_TRUE(builder.CollectData());
    ASSERT_TRUE(builder.Layout());
    const SchNetData& net = NetOf(builder, {0, 0}, {30, 40});
    // Two pipe lines and the room at the ends: 36.
    ExpectAt(net.startPt, insertion);
    // The plan fragment is 50 long, so its direction is (30 / 50, 40 / 50) = (0.6, 0.8), and the
    // end lies 21.6 across and 28.8 up from the insertion point.
    ExpectAt(net.endPt, {insertion.x + 36 * 0.6, insertion.y + 36 * 0.8});
    for (const NetInfo& line : net.netInfoVec) {
        EXPECT_NEAR(line.p1.distanceTo(line.p2), 36.0, kEps);
        const CVector2d along = line.p2 - line.p1;
        const CVector2d axis = net.endPt - net.startPt;
        // A zero cross product means the line is parallel to the axis. The tolerance is wider
        // because the product of two lengths of 36 also magnifies the rounding error.
        EXPECT_NEAR(along.x * axis.y - along.y * axis.x, 0.0, 1e-6);
    }
}

TEST_F(SchemeBuilderTest, ATeeMeetsInOnePointWithItsPipeLinesJoined) {
    Plan("tee", {{L"Т1", -0.4}, {L"Т2", 0.4}});
    CSchemeBuilder builder(&model, &insertion);
    ASSERT_TRUE(builder.CollectData());
    ASSERT_TRUE(builder.Layout());
    // Runs after the layout, since it moves the ends of pipe lines that already stand in their
    // diagram places.
    ASSERT_TRUE(builder.JoinPipeLines());
    const SchNetData& west = NetOf(builder, {0, 0}, {100, 0});
    const SchNetData& east = NetOf(builder, {100, 0}, {200, 0});
    const SchNetData& north = NetOf(builder, {100, 0}, {100, 100});
    // The layout carries the next fragments on from the end of the one before, so all three share
    // this point.
    const CPoint2d joint = west.endPt;
    ExpectAt(east.startPt, joint);
    ExpectAt(north.startPt, joint);
    ExpectAt(joint, {insertion.x + 36, insertion.y});
    // Т1 stands left of each fragment, Т2 right; each corner where the branch meets.
    ExpectAt(west.netInfoVec[0].p2, {joint.x - 1.5, joint.y + 1.5});
    ExpectAt(north.netInfoVec[0].p1, {joint.x - 1.5, joint.y + 1.5});
    ExpectAt(east.netInfoVec[0].p1, {joint.x - 1.5, joint.y + 1.5});
    ExpectAt(west.netInfoVec[1].p2, {joint.x + 1.5, joint.y - 1.5});
    ExpectAt(north.netInfoVec[1].p1, {joint.x + 1.5, joint.y - 1.5});
    ExpectAt(east.netInfoVec[1].p1, {joint.x + 1.5, joint.y - 1.5});
    // The straight continuation stays parallel.
    for (const SchNetData* net : {&west, &east})
        for (const NetInfo& line : net->netInfoVec) EXPECT_NEAR(line.p1.y, line.p2.y, kEps);
}

TEST_F(SchemeBuilderTest, ASecondNetworkIsStackedAboveTheFirst) {
    Plan("two", {{L"Т1", -0.4}, {L"Опора", 0}, {L"Т2", 0.4}});
    CSchemeBuilder builder(&model, &insertion);
    ASSERT_TRUE(builder.CollectData());
    ASSERT_TRUE(builder.Layout());
    // The parts go up in the order they were started, whichever network that is.
    CPoint2d lower = NetOf(builder, {0, 0}, {100, 0}).startPt;
    CPoint2d upper = NetOf(builder, {0, 500}, {100, 500}).startPt;
    if (lower.y > upper.y) std::swap(lower, upper);
    ExpectAt(lower, insertion);
    // 2 × (3 + 1) × 3 + 6.
    ExpectAt(upper, {insertion.x, insertion.y + 30});
}

TEST_F(SchemeBuilderTest, AFragmentWithoutItsSectionIsReportedAndEndsTheLayout) {
    Plan("nosection", {{L"Т1", 0.4}});
    CSchemeBuilder builder(&model, &insertion);
    // A missing section doesn't stop the collection; it is the layout that needs one and gives up.
    ASSERT_TRUE(builder.CollectData());
    EXPECT_FALSE(builder.Layout());
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_EQ(host.errors[0].title, L"Ошибка создания схемы");
    EXPECT_EQ(host.errors[0].text, L"Не задан номер сечения для фрагмента трассы.");
    // The extents are those of the fragment in the plan, where the user has to look, and not of
    // anything in the diagram.
    EXPECT_EQ(host.errors[0].extents.minPoint(), AcGePoint3d(0, 0, 0));
    EXPECT_EQ(host.errors[0].extents.maxPoint(), AcGePoint3d(100, 0, 0));
}

TEST_F(SchemeBuilderTest, ABuildMakesTheObjectsFittedToTheirNets) {
    Plan("objects", {{L"Т1", -0.4}, {L"Т2", 0.4}});
    AddSupport({10, 0});
    AddCharPoint({40, 0});
    AddCompensator({60, 0}, wl::CompensatorInfoType::kLeft);
    AddCompensator({70, 0}, wl::CompensatorInfoType::kDown);
    AddCompensator({100, 30}, wl::CompensatorInfoType::kUp, wl::CompensatorInfoType::kBellows);
    AddChamber({100, 50}, 2.0, 4.0);
    AddDrop({80, 0});
    CSchemeBuilder builder(&model, &insertion);
    ASSERT_TRUE(builder.Build());
    EXPECT_EQ(Nets().GetObjects().size(), 2u);
    const auto& supports = draft->GetSchFixSupCollection().GetObjects();
    ASSERT_EQ(supports.size(), 1u);
    // The net under the support runs along +x, so the support stands across it.
    EXPECT_NEAR(supports[0]->GetInfo().angle, std::numbers::pi / 2, kEps);
    // The new circle holds both pipe lines: 1.5 and half a spacing.
    const auto& points = draft->GetSchCharPointCollection().GetObjects();
    ASSERT_EQ(points.size(), 1u);
    EXPECT_NEAR(points[0]->GetInfo().radius, 3.0, kEps);
    const auto& compensators = draft->GetSchCompensatorCollection().GetObjects();
    // The loop to the left is the one compensator; the downward loop at 70 has gone to the drops.
    ASSERT_EQ(compensators.size(), 1u);
    EXPECT_NEAR(compensators[0]->GetInfo().forwardLength, 3.0, kEps);
    EXPECT_NEAR(compensators[0]->GetInfo().backLength, 1.5, kEps);
    // Both ends of the downward loop and the drop at 80.
    EXPECT_EQ(draft->GetSchOverfallCollection().GetObjects().size(), 3u);
    const auto& units = draft->GetSchTUnitCollection().GetObjects();
    ASSERT_EQ(units.size(), 1u);
    EXPECT_GT(units[0]->GetInfo().radius, 0.0);
    // Here the quarter turn is along the net: the chamber lies on the fragment that runs up.
    EXPECT_NEAR(units[0]->GetInfo().angle, std::numbers::pi / 2, kEps);
    EXPECT_EQ(draft->GetSchSCompensatorCollection().GetObjects().size(), 1u);
    EXPECT_EQ(InModelSpace<CPipesPropertiesNote>().size(), 2u);

    // A second diagram; the notes are drawn again for all four nets, once each.
    CPoint2d second{1000.0, 3000.0};
    // A new builder with its own insertion point, 1000 higher. The first diagram stays in the
    // drawing, so the counts below cover both; notes added without removing the old ones would
    // make 6.
    CSchemeBuilder again(&model, &second);
    ASSERT_TRUE(again.Build());
    EXPECT_EQ(Nets().GetObjects().size(), 4u);
    EXPECT_EQ(InModelSpace<CPipesPropertiesNote>().size(), 4u);
}

}  // namespace
