/*
 * Checks how one section of a pipeline is filled with line devices (pipe pieces, flanges,
 * insulation, casing pieces) and point devices (couplings, supports). Each test writes a rules
 * file, builds an edge with its pipe and any cover or devices on it, and runs the tracer over that
 * edge. The rules must be written before tracing, and they are applied in their order, so
 * couplings and flanges find joints only once the pipe rule has cut the pieces. Results are read
 * back from the edge, and messages from the captured command line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bom/fitting/LineTracer.h"
#include "bom/tests/fitting/FittingFixture.h"
#include "bom/tracing/devices/DeviceKinds.h"

namespace {

using namespace tracing;
using fitting_testing::FittingFixture;
using fitting_testing::kGost;

const std::string kPipeRule = R"(<device name="Труба" gost="А"/>)";
// The field element ties the coupling's D to the pipe's Dн, which is how a pipe with Dн 159 comes
// to the catalogue row with D 159.
const std::string kCouplingRule =
    R"(<device name="Муфта" gost="ГОСТ М"><field><device field="D"/><system field="Dн"/></field></device>)";
const std::string kFlangeRule =
    R"(<device name="Фланец" gost="ГОСТ Ф"><field><device field="D"/><system field="Dн"/></field></device>)";

// Rules act in the order in which the device elements are joined here.
std::string Line(const std::string& devices) { return "<line>" + devices + "</line>"; }

class LineTracerTest : public FittingFixture {
protected:
    // The coupling tables hold two decoys: a row of the right diameter under another standard, 900
    // long, and a row of the right standard for diameter 57. Only the 100 mm row fits both the
    // rule and the pipe, so a wrong choice shows in the coupling's end points.
    LineTracerTest() {
        spec::DevicesMap devices;
        devices[L"Муфта"][L"m.xls"].tables = {
            {L"ГОСТ Д", {{{L"D", L"159"}, {L"ГОСТ", L"ГОСТ Д"}, {L"L", L"900"}}}},
            {L"ГОСТ М",
             {{{L"D", L"57"}, {L"ГОСТ", L"ГОСТ М"}, {L"L", L"60"}},
              {{L"D", L"159"}, {L"ГОСТ", L"ГОСТ М"}, {L"L", L"100"}}}},
        };
        devices[L"Фланец"][L"f.xls"].tables = {
            {L"ГОСТ Ф", {{{L"D", L"159"}, {L"ГОСТ", L"ГОСТ Ф"}, {L"L", L"80"}}}}};
        LoadCatalogue(devices);
    }

    // A straight section along x from the origin, `metres` long at `scale` units per metre.
    static CNetEdge Edge(double metres, double scale, const CString& pieceLength = L"12000") {
        // The edge's length is in metres while its points are in drawing units: 10 m at scale 2
        // ends at x = 20. The standard piece length is text in millimetres, 12000 for 12 m.
        CNetEdge edge(metres);
        PipeInfo pipe;
        pipe.SetInfoMap({{L"ГОСТ", kGost}, {L"Dн", L"159"}, {L"L", pieceLength}});
        edge.SetPipeInfo(pipe);
        const AcGePoint3d end(metres * scale, 0, 0);
        // The pipe end and the section's end start out equal. A test that needs a shortened pipe
        // moves only the pipe end afterwards.
        edge.SetPipeEnd(end);
        edge.SetEndPoint(end);
        edge.SetPlanEdgeLen(metres);
        return edge;
    }

    bool Trace(CNetEdge& edge, double scale) const {
        // The tracer is built per call, so rules and a catalogue loaded again within a test are
        // the ones used.
        return CLineTracer(rules, *catalogue, scale).TraceEdge(edge);
    }
};

struct CuttingCase {
    double scale;
    double metres;
    std::vector<double> pieceEnds;  // metres from the pipe start
};

TEST_F(LineTracerTest, PiecesOfStandardLengthAndCouplingsAtTheirJoints) {
    WriteRules(Line(kPipeRule + kCouplingRule));
    // A 10 m pipe is shorter than one standard piece and stays whole. One of 25 m is cut into 12,
    // 12 and a remainder of 1. The scale must change only the coordinates, so at scale 2 the ends
    // lie at 24, 48 and 50.
    const std::vector<CuttingCase> cases{
        {1, 10, {10}}, {2, 10, {10}}, {1, 25, {12, 24, 25}}, {2, 25, {12, 24, 25}}};
    for (const CuttingCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.metres << " m at scale " << c.scale);
        CNetEdge edge = Edge(c.metres, c.scale);
        ASSERT_TRUE(Trace(edge, c.scale));
        const std::vector<LineDevice>& pieces = edge.GetLineDevices();
        ASSERT_EQ(pieces.size(), c.pieceEnds.size());
        double start = 0;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_EQ(pieces[i].name, L"Труба");
            EXPECT_EQ(pieces[i].key, L"Труба;159");
            EXPECT_EQ(pieces[i].params, (ParamMap{{L"Труба", L"Ребра"}}));
            // Each piece must begin where the one before it ended, without gap or overlap.
            EXPECT_NEAR(pieces[i].start.x, start * c.scale, 1e-9);
            EXPECT_NEAR(pieces[i].end.x, c.pieceEnds[i] * c.scale, 1e-9);
            start = c.pieceEnds[i];
        }
        const std::vector<PointDevice>& couplings = edge.GetPointDevices();
        // Couplings belong to inner joints only, so there is one fewer than there are pieces, and
        // none for a single piece.
        ASSERT_EQ(couplings.size(), c.pieceEnds.size() - 1);
        for (std::size_t i = 0; i < couplings.size(); ++i) {
            // At scale 2 the first joint is at 24, and the 100 mm coupling reaches from 23.9 to
            // 24.1.
            const double joint = c.pieceEnds[i] * c.scale;
            EXPECT_EQ(couplings[i].name, L"Муфта");
            EXPECT_EQ(couplings[i].key, L"Муфта;159");
            EXPECT_NEAR(couplings[i].pos.x, joint, 1e-9);
            // Half the coupling's 100 mm either side, in drawing units.
            EXPECT_NEAR(couplings[i].points.at(L"D1").x, joint - 0.05 * c.scale, 1e-9);
            EXPECT_NEAR(couplings[i].points.at(L"D2").x, joint + 0.05 * c.scale, 1e-9);
        }
    }
}

TEST_F(LineTracerTest, JointsAreThoseOfThePiecesCutBeforeTheirRule) {
    // The coupling rule runs while the edge has no pieces yet, so it finds no joints. The pipe
    // rule then still cuts all three.
    WriteRules(Line(kCouplingRule + kPipeRule));
    CNetEdge edge = Edge(25, 1);
    ASSERT_TRUE(Trace(edge, 1));
    EXPECT_EQ(edge.GetLineDevices().size(), 3u);
    EXPECT_TRUE(edge.GetPointDevices().empty());
}

TEST_F(LineTracerTest, FlangesLieAcrossTheJoints) {
    WriteRules(Line(kPipeRule + kFlangeRule));
    CNetEdge edge = Edge(25, 2);
    ASSERT_TRUE(Trace(edge, 2));
    const std::vector<LineDevice>& devices = edge.GetLineDevices();
    ASSERT_EQ(devices.size(), 5u);
    // Flanges are line devices appended after the three pieces, hence indexes 3 and 4. Half of 80
    // mm at scale 2 is 0.08 units, which puts the first flange from 23.92 to 24.08.
    for (const auto& [index, joint] : {std::pair{3u, 24.0}, std::pair{4u, 48.0}}) {
        EXPECT_EQ(devices[index].name, L"Фланец");
        EXPECT_EQ(devices[index].key, L"Фланец;159");
        EXPECT_NEAR(devices[index].start.x, joint - 0.08, 1e-9);
        EXPECT_NEAR(devices[index].end.x, joint + 0.08, 1e-9);
    }
}

// A pipe keyed by its display entries, as a section's library may key it, gives its pieces
// the key its section registered it by.
TEST_F(LineTracerTest, PiecesTakeTheKeyTheSectionsOwnSizesGive) {
    // This key pattern reads the display entries, which the pipe made by Edge does not have, so
    // the test sets a pipe that carries both spellings.
    sink.Configure(L"Труба", kGost, L"Труба;[D, мм];[L, мм]", L"Труба");
    WriteRules(Line(kPipeRule));
    CNetEdge edge = Edge(25, 1);
    PipeInfo pipe;
    pipe.SetInfoMap({{L"ГОСТ", kGost},
                     {L"Dн", L"159"},
                     {L"L", L"12000"},
                     {L"D, мм", L"159"},
                     {L"L, мм", L"12000"}});
    edge.SetPipeInfo(pipe);
    ASSERT_TRUE(Trace(edge, 1));
    ASSERT_EQ(edge.GetLineDevices().size(), 3u);
    // The key keeps the standard length 12000 even for the last piece, which is only 1 m long.
    // Using the cut length would give that piece a different key.
    for (const LineDevice& piece : edge.GetLineDevices()) EXPECT_EQ(piece.key, L"Труба;159;12000");
}

TEST_F(LineTracerTest, PipesWithoutAStandardLengthGetNoPieces) {
    WriteRules(Line(kPipeRule + kCouplingRule));
    // A zero and an empty length are treated alike: nothing is cut, so there are no joints for
    // couplings, and the edge still succeeds.
    for (const CString& length : {CString(L"0"), CString(L"")}) {
        CNetEdge edge = Edge(25, 1, length);
        ASSERT_TRUE(Trace(edge, 1));
        EXPECT_TRUE(edge.GetLineDevices().empty());
        EXPECT_TRUE(edge.GetPointDevices().empty());
    }
}

TEST_F(LineTracerTest, PiecesPastThePulledBackEndAreClampedOrDropped) {
    WriteRules(Line(kPipeRule));
    CNetEdge edge = Edge(25, 1);
    // The section stays 25 m long while its pipe ends at 13. The second piece, due to end at 24,
    // is cut to 13, and the third would begin at 24, past the end, so it is dropped.
    edge.SetPipeEnd(AcGePoint3d(13, 0, 0));
    ASSERT_TRUE(Trace(edge, 1));
    const std::vector<LineDevice>& pieces = edge.GetLineDevices();
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_NEAR(pieces[1].start.x, 12, 1e-9);
    EXPECT_NEAR(pieces[1].end.x, 13, 1e-9);
}

TEST_F(LineTracerTest, AScaleBelowTheToleranceIsTakenFromTheEdgeInPlan) {
    WriteRules(Line(kPipeRule));
    CNetEdge edge(25);
    PipeInfo pipe;
    pipe.SetInfoMap({{L"ГОСТ", kGost}, {L"Dн", L"159"}, {L"L", L"12000"}});
    edge.SetPipeInfo(pipe);
    // 50 units in plan over 25 m; the rise does not count.
    edge.SetEndPoint(AcGePoint3d(30, 40, 7));
    edge.SetPipeEnd(AcGePoint3d(30, 40, 0));
    edge.SetPlanEdgeLen(25);
    ASSERT_TRUE(Trace(edge, 0));
    const std::vector<LineDevice>& pieces = edge.GetLineDevices();
    ASSERT_EQ(pieces.size(), 3u);
    // The plan distance of 50 units over 25 m gives 2 units per metre, so a 12 m piece is 24 units
    // long. Counting the rise of 7 would make it about 24.2.
    EXPECT_NEAR(pieces[0].start.distanceTo(pieces[0].end), 24, 1e-9);

    // Without a plan length there is no scale to cut by.
    CNetEdge flat = edge;
    // The copy brings along the pieces of the first trace, which have to be cleared for the empty
    // result to mean anything.
    flat.SetLineDevices({});
    flat.SetPlanEdgeLen(0);
    ASSERT_TRUE(Trace(flat, 0));
    EXPECT_TRUE(flat.GetLineDevices().empty());
}

TEST_F(LineTracerTest, MissingRulesFailTheEdgeAndUnknownNamesAreTold) {
    WriteRules(R"(<line><device name="Труба" gost="А"/></line>)");
    CNetEdge other = Edge(10, 1);
    PipeInfo pipe;
    // The rules file describes only the system for "А", so this pipe's standard finds no rules,
    // which fails the edge and prints a message.
    pipe.SetInfoMap({{L"ГОСТ", L"Б"}, {L"L", L"12000"}});
    other.SetPipeInfo(pipe);
    EXPECT_FALSE(Trace(other, 1));
    EXPECT_NE(Printed().find(L"\nНе найдены правила трассировки изделий для сети с трубой по Б"),
              std::wstring::npos);

    WriteRules(
        Line(R"(<device name="Кран" gost="К"/><device name="Заглушка" gost="З"/>)" + kPipeRule));
    CNetEdge edge = Edge(10, 1);
    EXPECT_TRUE(Trace(edge, 1));
    EXPECT_NE(Printed().find(L"\nНе известное изделие: Кран"), std::wstring::npos);
    // Of the two names before the pipe rule only the first is reported, and the pipe rule after
    // them is still applied. The printed text is not cleared between the two traces, so this
    // covers the output of both.
    EXPECT_EQ(Printed().find(L"Заглушка"), std::wstring::npos);
    EXPECT_EQ(edge.GetLineDevices().size(), 1u);
}

TEST_F(LineTracerTest, NoCatalogueOrNoFittingRowPlacesNoCouplings) {
    WriteRules(Line(kPipeRule + kCouplingRule));
    // This replaces the catalogue loaded by the constructor with an empty one. Missing couplings
    // are reported but do not fail the edge.
    LoadCatalogue({});
    CNetEdge edge = Edge(25, 1);
    EXPECT_TRUE(Trace(edge, 1));
    EXPECT_TRUE(edge.GetPointDevices().empty());
    EXPECT_NE(Printed().find(L"\nНе найден каталог изделий по Муфта"), std::wstring::npos);
    EXPECT_NE(Printed().find(L"\nНе удалось подобрать муфту для трубы Труба 159"),
              std::wstring::npos);

    spec::DevicesMap devices;
    // Here the flange catalogue exists but has no row for 159, which leads to the message about
    // the choice while the three pipe pieces stay.
    devices[L"Фланец"][L"f.xls"].tables = {{L"ГОСТ Ф", {{{L"D", L"57"}}}}};
    LoadCatalogue(devices);
    WriteRules(Line(kPipeRule + kFlangeRule));
    CNetEdge flanged = Edge(25, 1);
    EXPECT_TRUE(Trace(flanged, 1));
    EXPECT_EQ(flanged.GetLineDevices().size(), 3u);
    EXPECT_NE(Printed().find(L"\nНе удалось подобрать фланец для трубы Труба 159"),
              std::wstring::npos);
}

TEST_F(LineTracerTest, InsulationCarriesThePipesOuterSurface) {
    WriteRules(Line(kPipeRule));
    CNetEdge edge = Edge(100, 1);
    CoverInfo cover;
    cover.SetInfoMap({{L"ГОСТ", L"Г"}, {L"Мк", L"ППУ"}});
    edge.SetCoverInfo(cover);
    ASSERT_TRUE(Trace(edge, 1));
    // Insulation comes after the pipe pieces and is a single device over the whole pipe, with its
    // surface held in the count.
    const LineDevice& insulation = edge.GetLineDevices().back();
    EXPECT_EQ(insulation.name, L"Изоляция");
    EXPECT_EQ(insulation.key, L"Изоляция;ППУ");
    EXPECT_EQ(insulation.count, 50);  // ceil(0.0795 × 2π × 100)
    EXPECT_TRUE(insulation.start.isEqualTo(edge.GetPipeStart()));
    EXPECT_TRUE(insulation.end.isEqualTo(edge.GetPipeEnd()));
}

TEST_F(LineTracerTest, InsulationNeedsAConfigurationButNotAnOptionForIt) {
    WriteRules(Line(kPipeRule));
    CoverInfo unconfigured;
    // Only the insulation standard "Г" is configured in the fixture. Any other finds a
    // configuration without an option for it, and the edge succeeds without insulation.
    unconfigured.SetInfoMap({{L"ГОСТ", L"Без толщины"}});
    CNetEdge edge = Edge(100, 1);
    edge.SetCoverInfo(unconfigured);
    ASSERT_TRUE(Trace(edge, 1));
    // 100 m make eight pieces of 12 m and one of 4 m.
    EXPECT_EQ(edge.GetLineDevices().size(), 9u);  // pipe pieces only

    // With no configuration at all, the same cover makes the edge fail.
    sink.withConfig = false;
    CNetEdge without = Edge(100, 1);
    without.SetCoverInfo(unconfigured);
    EXPECT_FALSE(Trace(without, 1));
}

TEST_F(LineTracerTest, CasingsAreCutBetweenTheirEndsAndNeedTheirLength) {
    WriteRules(Line(kPipeRule + kCouplingRule));
    const ParamMap casingPipe{{L"ГОСТ", kGost}, {L"Dн", L"530"}, {L"L", L"6000"}};
    DeviceOnNet casing;
    // The casing runs from x = 2 to x = 10 and is 8 m long, so its 6 m pieces are 2 to 8 and 8 to
    // 10.
    casing.CreateCase(casingPipe, AcGePoint3d(5, 0, 0), AcGePoint3d(2, 0, 0), AcGePoint3d(10, 0, 0),
                      8);
    DeviceOnNet withoutStart = casing;
    // A casing without its start point is skipped and the edge goes on. A casing without its
    // length, tried at the end of this test, fails the edge.
    withoutStart.points.erase(L"Начало");
    CNetEdge edge = Edge(10, 1);
    edge.AddDeviceOnNet(withoutStart);
    edge.AddDeviceOnNet(casing);
    ASSERT_TRUE(Trace(edge, 1));
    const std::vector<LineDevice>& pieces = edge.GetLineDevices();
    // One piece is the section's own 10 m pipe, and the other two belong to the complete casing.
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[1].key, L"Труба;530");
    EXPECT_NEAR(pieces[1].start.x, 2, 1e-9);
    EXPECT_NEAR(pieces[1].end.x, 8, 1e-9);
    EXPECT_NEAR(pieces[2].end.x, 10, 1e-9);
    // The casing's couplings are chosen for the casing's own pipe.
    EXPECT_TRUE(edge.GetPointDevices().empty());
    EXPECT_NE(Printed().find(L"\nНе удалось подобрать муфту для трубы Труба 530"),
              std::wstring::npos);

    DeviceOnNet withoutLength = casing;
    withoutLength.values.clear();
    CNetEdge failing = Edge(10, 1);
    failing.AddDeviceOnNet(withoutLength);
    EXPECT_FALSE(Trace(failing, 1));
}

TEST_F(LineTracerTest, SupportsPointBackAlongTheEdgeAndToItsLeft) {
    WriteRules(Line(kPipeRule));
    SupportInfo support;
    support.SetInfoMap({{L"ГОСТ", L"Оп"}, {L"Тип", L"скользящая"}});
    FixedSupportInfo fixed;
    fixed.SetInfoMap({{L"ГОСТ", L"Оп"}});
    CNetEdge edge = Edge(10, 1);
    edge.AddDeviceOnNet(DeviceOnNet(support, L"Опора", AcGePoint3d(4, 0, 0)));
    edge.AddDeviceOnNet(DeviceOnNet(fixed, L"Неподвижная опора", AcGePoint3d(6, 0, 0)));
    // This device carries support data under another name and gives no support, so the name
    // decides and not the attached data.
    edge.AddDeviceOnNet(DeviceOnNet(support, L"Вентиль", AcGePoint3d(7, 0, 0)));
    ASSERT_TRUE(Trace(edge, 1));
    const std::vector<PointDevice>& supports = edge.GetPointDevices();
    ASSERT_EQ(supports.size(), 2u);
    EXPECT_EQ(supports[0].name, L"Опора");
    EXPECT_EQ(supports[1].name, L"Неподвижная опора");
    EXPECT_TRUE(supports[0].key.IsEmpty());
    EXPECT_EQ(supports[0].params.at(L"Тип"), L"скользящая");
    EXPECT_TRUE(supports[0].pos.isEqualTo(AcGePoint3d(4, 0, 0)));
    // The vector from the edge's end to its start, (-10, 0, 0), is added at full length to the
    // support's position: 4 - 10 = -6.
    EXPECT_TRUE(supports[0].points.at(L"D1").isEqualTo(AcGePoint3d(-6, 0, 0)));
    // Looking from the end towards the start (-x), the left is -y.
    EXPECT_TRUE(supports[0].points.at(L"D2").isEqualTo(AcGePoint3d(4, -10, 0)));
}

}  // namespace
