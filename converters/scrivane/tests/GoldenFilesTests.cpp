// Every element file and the master script against files built by hand, byte for byte.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ScriptTestSupport.h"

namespace {

using namespace scrivanetest;
using CPipe::CPipeModel;
using kest::geometry::CPoint3d;

// The height of 0.08 m has to come out as 80 mm and the mass of 2500 g as 2.5 kg. The result of
// the Add call is not looked at, here or in the other fill functions, so a refused record shows up
// in the compared bytes.
void AddCap(CPipeModel& model) {
    CPipe::CCapData cap;
    cap.SetName(L"C1");
    cap.SetdE(Millimetres(159));
    cap.SetdY(Millimetres(150));
    cap.Setss(Millimetres(4.5));
    cap.SetMaterial(L"20");
    cap.SetHeight(Metres(0.08));
    cap.SetWeight(Grams(2500));
    model.AddCap(cap);
}

void AddCase(CPipeModel& model) {
    CPipe::CCaseData casing;
    casing.SetPipes(L"G1");
    casing.SetName(L"F1");
    casing.SetRingsCount(3);
    casing.SetFricFactor(0.3);
    model.AddCase(casing);
}

void AddLinearWeight(CPipeModel& model) {
    CPipe::CLinearWeightData weight;
    weight.SetNodeFromName(L"N1");
    weight.SetNodeToName(L"N2");
    weight.SetWeight(KilogramsForce(12.5));
    weight.SetAdditionFlag(true);
    model.AddLinearWeight(weight);
}

// Replaces the loads instead of adding to them, so a second call on the same model would not give
// a second set.
void SetLoads(CPipeModel& model) {
    CPipe::CCommonData loads;
    loads.SetTemperature(150);
    loads.SetPressure(MegaPascals(1.6));
    loads.SetProductDensity(KilogramsPerCubicMetre(850));
    loads.SetFillingPercent(100);
    model.SetCommon(loads);
}

void AddElbow(CPipeModel& model) {
    CPipe::CElbowData elbow;
    elbow.SetName(L"E1");
    // Given in metres but stored as 159 millimetres.
    elbow.SetdE(Metres(0.159));
    elbow.SetdY(Millimetres(150));
    elbow.Setss(Millimetres(4.5));
    elbow.SetMaterial(L"St20");
    // Stored as 0.225 metres with Ebend off, since SetEb_radius is not called.
    elbow.SetRadius(Millimetres(225));
    elbow.SetAngle(Degrees(90));
    elbow.SetInsulThick(Millimetres(50));
    model.AddElbow(elbow);
}

void AddFlange(CPipeModel& model) {
    CPipe::CFlangeData flange;
    flange.SetName(L"F1");
    flange.SetDy(Millimetres(150));
    flange.SetDe(Millimetres(159));
    flange.SetLength(Metres(0.1));
    flange.SetWeight(Kilograms(12.4));
    flange.SetMat(L"St20");
    model.AddFlange(flange);
}

void AddMaterial(CPipeModel& model) {
    CPipe::CMaterialData material;
    material.SetName(L"St20");
    material.SetYield(MegaPascals(245));
    material.SetStrength(MegaPascals(410));
    material.SetYoung(MegaPascals(206000));
    material.SetPoisson(0.3);
    material.SetTemper(20);
    material.SetDensity(KilogramsPerCubicMetre(7850));
    model.AddMaterial(material);
}

// Sets neither of the groups. The name has to be valid only during the call, because the record
// keeps its own encoded bytes.
void AddVertex(CPipeModel& model, const wchar_t* name, double dx, double dy, double dz) {
    CPipe::CVertexData vertex;
    vertex.SetDX(Metres(dx));
    vertex.SetDY(Metres(dy));
    vertex.SetDZ(Metres(dz));
    vertex.SetName(name);
    model.AddVertex(vertex);
}

void AddThreeVertices(CPipeModel& model) {
    AddVertex(model, L"P1", 0, 0, 0);
    AddVertex(model, L"P2", 10, 0, 0);
    AddVertex(model, L"P3", 10, 5, 1.5);
}

// Vertex k lies k metres along the x axis.
std::function<void(CPipeModel&)> VerticesAlongX(int count) {
    // The count is captured by value, because the function object is kept in Cases() after this
    // call has returned.
    return [count](CPipeModel& model) {
        // Counting from 1 puts P1 at 1 m and the last vertex at `count` metres, with none at the
        // origin. The temporary wide string lives until AddVertex returns.
        for (int k = 1; k <= count; ++k)
            AddVertex(model, (L"P" + std::to_wstring(k)).c_str(), k, 0, 0);
    };
}

// The insulation weight and density stay unset, so this also covers a record that is filled only
// in part.
void AddPipe(CPipeModel& model) {
    CPipe::CPipeData pipe;
    pipe.SetName(L"T1");
    pipe.SetdE(Millimetres(159));
    pipe.SetdY(Millimetres(150));
    pipe.Setss(Millimetres(4.5));
    pipe.SetMaterial(L"St20");
    pipe.SetPipeWeight(Kilograms(17.15));
    pipe.SetInsulThick(Millimetres(50));
    model.AddPipe(pipe);
}

void AddReducer(CPipeModel& model) {
    CPipe::CReducerData reducer;
    reducer.SetName(L"R1");
    reducer.SetBigDe(Millimetres(219));
    reducer.SetBigSs(Millimetres(6));
    reducer.SetSmDe(Millimetres(159));
    reducer.SetSmSs(Millimetres(4.5));
    reducer.SetMaterial(L"St20");
    reducer.SetIsBig(false);
    // Comes out as 140, since a reducer keeps its length in millimetres.
    reducer.SetLength(Metres(0.14));
    reducer.SetWeight(Kilograms(3.2));
    model.AddReducer(reducer);
}

void AddSoil(CPipeModel& model) {
    CPipe::CSoilData soil;
    soil.SetName(L"S1");
    soil.SetTableType(L"Sand");
    soil.SetNubmber(3);
    model.AddSoil(soil);
}

void AddSoilPipe(CPipeModel& model) {
    CPipe::CSoilPipeData link;
    // Turns Force on and NotForce off in one call.
    link.SetAddGroundForce(true);
    link.SetPipeGroup(L"G1");
    link.SetSoilProp(L"SP1");
    link.SetBackFill(L"B1");
    link.SetTrenchName(L"T1");
    model.AddSoilPipe(link);
}

void AddSupport(CPipeModel& model) {
    CPipe::CSupportData support;
    support.SetName(L"S1");
    support.SetType(CPipe::CSupportData::Sliding);
    support.SetFricS(0.3);
    support.SetGap1(Millimetres(5));
    // Stored as a stiffness of 1 / 0.01 = 100 kilograms-force per millimetre.
    support.SetStiff(MillimetresPerKilogramForce(0.01));
    // Dis1 and Rot3 are turned on; the other four switches are never set, which is not the same
    // call path as setting them to false.
    support.SetDis1(true);
    support.SetRot3(true);
    support.SetAxis(CPipe::CSupportData::PipeAxes);
    model.AddSupport(support);
}

std::function<void(CPipeModel&)> SoilFace(bool fourCorners) {
    return [fourCorners](CPipeModel& model) {
        CPipe::CSoilFaceData face;
        face.SetPnt1(CPoint3d(0, 0, 10));
        face.SetPnt2(CPoint3d(100, 0, 10));
        face.SetPnt3(CPoint3d(100, 50, 12));
        // Without this call nothing is stored for the fourth corner, which differs from storing a
        // corner at the origin.
        if (fourCorners) face.SetPnt4(CPoint3d(0, 50, 12));
        model.AddSoilSurface(face);
    };
}

// The Ss values of the three groups differ (6, 4.5 and 3.5), so a value written under the wrong
// group would change the bytes.
void AddTee(CPipeModel& model) {
    CPipe::CTeeData tee;
    tee.SetName(L"T1");
    tee.SetDe(Millimetres(159));
    tee.SetDy(Millimetres(150));
    tee.SetSs(Millimetres(6));
    tee.SetMat(L"20");
    tee.SetIt(Millimetres(50));
    tee.SetMagDe(Millimetres(159));
    tee.SetMagSs(Millimetres(4.5));
    tee.SetElbDe(Millimetres(89));
    tee.SetElbSs(Millimetres(3.5));
    tee.SetLength(Metres(0.3));
    tee.SetHeight(Metres(0.2));
    tee.SetWeight(Kilograms(12));
    model.AddTee(tee);
}

void AddTrench(CPipeModel& model) {
    CPipe::CTrenchData trench;
    trench.SetName(L"T1");
    trench.SetHc(true);
    trench.SetH(Metres(1.5));
    // Stored as the word false, next to the true of Hc.
    trench.SetBc(false);
    trench.SetB(Metres(0.8));
    trench.SetA(Metres(0.4));
    trench.SetQ(Metres(0.2));
    // Stored as about 0.5236 radians.
    trench.SetW(Degrees(30));
    trench.SetNgor(3);
    model.AddTrench(trench);
}

void AddValve(CPipeModel& model) {
    CPipe::CValveData valve;
    valve.SetName(L"V1");
    valve.SetDy(Millimetres(150));
    valve.SetDe(Millimetres(159));
    valve.SetSs(Millimetres(6));
    valve.SetFs(true);
    valve.SetSupport(L"S1");
    valve.SetMat(L"20");
    valve.SetLength(Metres(0.48));
    valve.SetWeight(Kilograms(95));
    valve.SetInletD(Millimetres(159));
    valve.SetInletS(Millimetres(6));
    // Stored as 200 millimetres, although the length of the valve itself is in metres.
    valve.SetInletL(Millimetres(200));
    model.AddValve(valve);
}

// `fill` puts the example into an empty model, `file` is the output to read after saving, and
// `golden` is the expected content. The two names are separate because several goldens may check
// the same output, as the three geometry ones do.
struct GoldenCase {
    const char* golden;
    const char* file;
    std::function<void(CPipeModel&)> fill;
};

// A dash in a golden's name marks one of several variants for the same output.
// MasterScriptOfEveryKind relies on this to skip them, so a golden for a new kind must have no
// dash unless that test adds the kind itself.
const std::vector<GoldenCase>& Cases() {
    static const std::vector<GoldenCase> cases{
        {"cap.txt", "cap.txt", AddCap},
        {"cases.txt", "cases.txt", AddCase},
        {"fixing.txt", "fixing.txt", AddLinearWeight},
        {"loads.txt", "loads.txt", SetLoads},
        {"elbow.txt", "elbow.txt", AddElbow},
        {"flange.txt", "flange.txt", AddFlange},
        {"material.txt", "material.txt", AddMaterial},
        {"geometry-3.txt", "geometry.txt", AddThreeVertices},
        {"geometry-32.txt", "geometry.txt", VerticesAlongX(32)},
        {"geometry-33.txt", "geometry.txt", VerticesAlongX(33)},
        {"pipe.txt", "pipe.txt", AddPipe},
        {"reducer.txt", "reducer.txt", AddReducer},
        {"soil.txt", "soil.txt", AddSoil},
        {"soilpipe.txt", "soilpipe.txt", AddSoilPipe},
        {"support.txt", "support.txt", AddSupport},
        {"soilsurface-3.txt", "soilsurface.txt", SoilFace(false)},
        {"soilsurface-4.txt", "soilsurface.txt", SoilFace(true)},
        {"tee.txt", "tee.txt", AddTee},
        {"trench.txt", "trench.txt", AddTrench},
        {"valve.txt", "valve.txt", AddValve},
    };
    return cases;
}

std::string Golden(const std::string& name) {
    return kest::testing::ReadBytes(kest::testing::DataFile(name));
}

TEST(ScrivaneGoldenFiles, EachKindsExampleIsWrittenByteForByte) {
    for (const GoldenCase& example : Cases()) {
        // Shows the golden's name, since the output name alone would not tell the geometry or soil
        // surface variants apart.
        SCOPED_TRACE(example.golden);
        // A new model each time, so that the output holds this example alone.
        CPipeModel model;
        example.fill(model);
        const SavedModel saved(model);
        // A failed save ends the test at once, while a mismatch in the next line lets the
        // remaining examples run.
        ASSERT_TRUE(saved.Saved());
        EXPECT_EQ(saved.Bytes(example.file), Golden(example.golden));
    }
}

// Covers the master script when the other containers are empty.
TEST(ScrivaneGoldenFiles, MasterScriptOfCapsOnly) {
    CPipeModel model;
    AddCap(model);
    const SavedModel saved(model);
    ASSERT_TRUE(saved.Saved());
    EXPECT_EQ(saved.Bytes("!export.txt"), Golden("export-caps.txt"));
}

// Every block in the order of writing, with a line end after the "input" line only where
// the block has one.
TEST(ScrivaneGoldenFiles, MasterScriptOfEveryKind) {
    CPipeModel model;
    // The variants are skipped because they would all add to the same geometry or soil surface.
    // That leaves fifteen examples; with one geometry and one surface added below, the model fills
    // seventeen element files, as many as MasterBlocks() has entries.
    for (const GoldenCase& example : Cases())
        if (std::string(example.golden).find('-') == std::string::npos) example.fill(model);
    AddThreeVertices(model);
    SoilFace(false)(model);
    const SavedModel saved(model);
    ASSERT_TRUE(saved.Saved());
    EXPECT_EQ(saved.Bytes("!export.txt"), Golden("export-all.txt"));
    // Both outputs must stay the same as when each kind was saved alone, although the model now
    // holds every other kind too.
    EXPECT_EQ(saved.Bytes("geometry.txt"), Golden("geometry-3.txt"));
    EXPECT_EQ(saved.Bytes("soilsurface.txt"), Golden("soilsurface-3.txt"));
}

}  // namespace
