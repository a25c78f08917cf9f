/*
 * Builds models in memory, saves them to a temporary folder for a chosen target version and
 * compares the bytes read back with golden files, section counts or the bytes of another save. The
 * whole-model tests mostly go through Saved, which works on a copy, so one model can be written
 * for many targets without changing. The later tests leave the model aside and set single
 * materials, soils and other elements, checking the unit each setter stores and the lines a
 * section writes. Init has to come before a model is saved, because without it the file has no
 * sections at all.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "StartTestSupport.h"
#include "converters/start/STARTModel.h"
#include "converters/start/tests/fillers/KindFillers.h"
#include "platform/base/files/FileAttributes.h"

namespace {

using namespace starttest;
using kest::testing::ReadBytes;
using kest::testing::TempFolder;

// A model with one element of every kind, every key set, one temperature cycle.
std::unique_ptr<start::CSTARTModel> FullModel() {
    // Init runs before the fillers because a model saved without it gives an empty file. The same
    // Values object is passed by reference through each filler in turn, so moving or adding a line
    // here may change the values of later elements and with them the golden files.
    auto model = std::make_unique<start::CSTARTModel>();
    model->Init();
    Values v;
    FillTitle(model->GetTitle4M(), v);
    FillDescrData(model->GetDescription4M(), v);
    // The greatest temperature belongs to the section itself and not to a cycle, so it is set
    // apart from the appended cycle.
    model->GetTHistorySect4M().SetTMax(v.Real());
    model->GetTHistorySect4M().Append(FullCycle(v));
    model->GetPipeLot4M().Append(FullPipeLot(v));
    model->GetRigidElementSect4M().Append(FullRigidElement(v));
    model->GetBendSect4M().Append(FullBend(v));
    model->GetCurvePipeSect4M().Append(FullCurvedRun<start::CCurvePipe>(v));
    model->GetCurvePipe2Sect4M().Append(FullCurvedRun<start::CCurvePipe2>(v));
    model->GetMiterJointSect4M().Append(FullMiterJoint(v));
    model->GetStBranchSect4M().Append(FullStBranch(v));
    model->GetWeldBranchSectM().Append(FullWeldBranch(v));
    model->GetStubinSect4M().Append(FullStubin(v));
    model->GetNSBranchSectM().Append(FullNSBranch(v));
    model->GetArmatureSect4M().Append(FullArmature(v));
    model->GetFlangeSect4M().Append(FullFlange(v));
    model->GetGimbalSect4M().Append(FullGimbal(v));
    model->GetSHCompensatorSect4M().Append(FullSHCompensator(v));
    model->GetExpantionJointSectM().Append(FullExpantionJoint(v));
    model->GetAxialExpGlandsSect4M().Append(FullAxialExpGlands(v));
    model->GetNSCompensatorSect4M().Append(FullNSCompensator(v));
    model->GetCapSect4M().Append(FullCap(v));
    model->GetReducerSect4M().Append(FullReducer(v));
    model->GetReducerExcSect4M().Append(FullReducerExc(v));
    model->GetBallastSect4M().Append(FullBallast(v));
    model->GetFixedSupportSect4M().Append(FullFixedSupport(v));
    model->GetSLSupportSect4M().Append(FullSLSupport(v));
    model->GetESupportSectM().Append(FullESupport(v));
    model->GetEHungerSect4M().Append(FullEHanger(v));
    model->GetGuideSupportSect4M().Append(FullGuideSupport(v));
    model->GetGuideSupport2Sect4M().Append(FullGuideSupport2(v));
    model->GetJointSupportSect4M().Append(FullJointSupport(v));
    model->GetCFSupportSect4M().Append(FullFSupport(v));
    model->GetHangerSect4M().Append(FullHanger(v));
    model->GetNSSupportSect4M().Append(FullNSSupport(v));
    model->GetMarkerSect4M().Append(FullMarker(v));
    model->GetDeformationSectM().Append(FullDeformation(v));
    model->GetNodeSect4M().Append(FullNode(v));
    model->GetMaterialSect4M().Append(FullMaterial(v));
    model->GetGroundSect4M().Append(FullGround(v));
    return model;
}

// What the model saves for the target, read back.
std::string Saved(const start::CSTARTModel& model, const std::wstring& target = L"") {
    // SetVersion changes the model it is called on, so the target is set on a copy and the
    // caller's model keeps its own. With an empty target the copy is saved for whatever version
    // the model already had.
    start::CSTARTModel copy(model);
    if (!target.empty()) {
        EXPECT_TRUE(copy.SetVersion(target));
    }
    TempFolder folder;
    EXPECT_TRUE(copy.Save(folder.Wide("model.ini")));
    // The bytes are read while folder is still in scope, since the file lives inside it.
    return ReadBytes(folder / "model.ini");
}

// Counts header lines, those that begin with '['. The empty test must come first, because front()
// on an empty string is undefined; the resulting bool adds 0 or 1.
std::size_t SectionCount(const std::string& bytes) {
    std::size_t count = 0;
    for (const std::string& line : Lines(bytes)) count += !line.empty() && line.front() == '[';
    return count;
}

// Narrows the target character by character, which works only because targets are plain ASCII:
// "model" and L"4.60" give "model-4.60.ini".
std::string GoldenName(const std::string& what, const std::wstring& target) {
    return what + "-" + std::string(target.begin(), target.end()) + ".ini";
}

// The last argument of AddModel follows the model: 1 for the one with an element of each kind, 0
// for the one with none. ExpectAllPass stands after both loops so that it covers the full and the
// empty models together.
TEST(StartModel, FullAndEmptyModelsPassTheCheckerAndMatchTheirGoldenFiles) {
    const auto full = FullModel();
    start::CSTARTModel empty;
    empty.Init();
    IniChecks checks;
    for (const std::wstring target : {L"4.60", L"4.61", L"4.62", L"4.65", L"4.66", L"4.70", L"4.75",
                                      L"4.77", L"4.78", L"4.82", L"5"}) {
        const std::string bytes = Saved(*full, target);
        checks.AddModel(bytes, target, 1);
        ExpectGolden(bytes, GoldenName("model", target));
    }
    for (const std::wstring target : {L"4.60", L"4.82"}) {
        const std::string bytes = Saved(empty, target);
        checks.AddModel(bytes, target, 0);
        ExpectGolden(bytes, GoldenName("empty-model", target));
    }
    checks.ExpectAllPass();
}

// The section count shows which target a model really has after SetVersion, as it grows in steps:
// 31 at 4.60, 32 at 4.62, 36 at 4.65, 37 at 4.66, 38 at 4.75 and 39 at 4.82. "4.7" is accepted but
// saves nothing, just like "4.50", so it does not mean 4.70.
TEST(StartModel, SetVersionTable) {
    struct Case {
        std::wstring text;
        bool accepted;
        std::size_t sections;  // for the target the model then has
    };
    const std::vector<Case> cases{
        {L"4.60", true, 31}, {L"4.61", true, 31}, {L"4.62", true, 32},  {L"4.64", true, 32},
        {L"4.65", true, 36}, {L"4.66", true, 37}, {L"4.74", true, 37},  {L"4.75", true, 38},
        {L"4.81", true, 38}, {L"4.82", true, 39}, {L"5", true, 39},     {L"4.7", true, 0},
        {L"4.50", true, 0},  {L"", false, 32},    {L"-1.0", false, 32},
    };
    start::CSTARTModel model;
    model.Init();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        start::CSTARTModel probe(model);
        // Starting from 4.62 makes a refused text visible. The probe must still save 32 sections
        // after "" or "-1.0", whereas falling back to the version an initialised model starts with
        // would give 31.
        probe.SetVersion(L"4.62");
        EXPECT_EQ(probe.SetVersion(c.text), c.accepted);
        TempFolder folder;
        EXPECT_TRUE(probe.Save(folder.Wide("m.ini")));
        EXPECT_EQ(SectionCount(ReadBytes(folder / "m.ini")), c.sections);
    }
    // Texts that are no number, or too large for an int, throw instead of returning false. The
    // message is compared word for word, so an error raised with other wording fails here. After
    // both throws the probe must still be at 4.82, hence the 39 sections at the end.
    start::CSTARTModel probe(model);
    probe.SetVersion(L"4.82");
    try {
        probe.SetVersion(L"abc");
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "invalid stoi argument");
    }
    EXPECT_THROW(probe.SetVersion(L"99999999999"), std::out_of_range);
    EXPECT_EQ(SectionCount(Saved(probe)), 39u);
}

// Saved also expects Save to return true, so a model without Init is a successful save of zero
// bytes and not a failure.
TEST(StartModel, WithoutInitTheFileIsEmpty) {
    start::CSTARTModel model;
    EXPECT_EQ(Saved(model), "");
}

// No element is appended, so the indexes into the lines are positions of section headers. Without
// a target the headers are Russian; at 4.66 and 4.82 they are English, and at 4.82 [Rigid_element]
// comes directly after [Section].
TEST(StartModel, NamesOfAnInitialisedModel) {
    start::CSTARTModel model;
    model.Init();
    const auto old = Lines(Saved(model));
    EXPECT_EQ(old.front(), "[Заголовок]");
    EXPECT_EQ(old.back(), "[Грунт]");
    const auto current = Lines(Saved(model, L"4.82"));
    EXPECT_EQ(current.front(), "[Title]");
    EXPECT_EQ(current[3], "[Section]");
    EXPECT_EQ(current[4], "[Rigid_element]");
    EXPECT_EQ(current.back(), "[Soil]");
    const auto between = Lines(Saved(model, L"4.66"));
    EXPECT_EQ(between[1], "[GeneralData]");
    EXPECT_EQ(between[3], "[Section]");
    EXPECT_NE(std::find(between.begin(), between.end(), "[Ballast]"), between.end());
}

TEST(StartModel, SavesRepeatAndClearKeepsEverything) {
    const auto model = FullModel();
    const std::string first = Saved(*model, L"4.82");
    EXPECT_EQ(Saved(*model, L"4.82"), first);
    // Clear does not drop what a save writes: the bytes after it equal those before it. Code that
    // needs an empty model cannot get one this way.
    model->Clear();
    EXPECT_EQ(Saved(*model, L"4.82"), first);
}

// Calling Init again lists the Т_макс key a second time, so one SetTMax gives two equal lines,
// while the number of headers stays at the 31 of a single Init.
TEST(StartModel, ASecondInitListsTheGreatestTemperatureTwice) {
    start::CSTARTModel model;
    model.Init();
    model.Init();
    model.GetTHistorySect4M().SetTMax(120.0);
    const auto lines = Lines(Saved(model));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Т_макс=120"), 2);
    EXPECT_EQ(SectionCount(Saved(model)), 31u);
}

TEST(StartModel, CopiesShareNothing) {
    auto source = FullModel();
    const std::string expected = Saved(*source, L"4.82");
    start::CSTARTModel copy(*source);
    // The source is destroyed before the copy is saved, so a copy that still pointed at the
    // source's keys or sections would fail here.
    source.reset();
    EXPECT_EQ(Saved(copy, L"4.82"), expected);
    start::CCap cap;
    cap.Init();
    cap.SetSnode(L"только в копии");
    start::CSTARTModel other(copy);
    copy.GetCapSect4M().Append(cap);
    EXPECT_EQ(Saved(other, L"4.82"), expected);
    EXPECT_NE(Saved(copy, L"4.82"), expected);
    start::CSTARTModel a;
    start::CSTARTModel b(other);
    // The left side was never initialised, so assignment has to bring over the sections as well as
    // their elements. The changes made to b afterwards must not show in a.
    a = b;
    b.GetTitle4M().SetId(L"changed");
    b.GetNodeSect4M().Append(start::CNode());
    b.SetVersion(L"4.60");
    EXPECT_EQ(Saved(a, L"4.82"), expected);
    // Self-assignment must keep the contents; an assignment that emptied its target before reading
    // the source would lose them.
    a = a;
    EXPECT_EQ(Saved(a, L"4.82"), expected);
    // One cap comes from FullModel and the second was appended to copy alone, so a, which descends
    // from other, still has one.
    EXPECT_EQ(copy.GetCapList().size(), 2u);
    EXPECT_EQ(a.GetCapList().size(), 1u);
}

TEST(StartModel, AFailedSaveLeavesNoFileAndKeepsTheOldOne) {
    const auto model = FullModel();
    TempFolder folder;
    EXPECT_FALSE(model->Save(folder.Wide("missing/model.ini")));
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
    // On Linux /dev/full can be opened but refuses the data with a "no space" error, so this
    // failure shows up only on writing, unlike the missing folder above, where the file cannot be
    // created.
    EXPECT_FALSE(model->Save(L"/dev/full"));
    kest::testing::WriteBytes(folder / "model.ini", "old");
    // This is an ASSERT because the checks below mean nothing unless the file really is read-only.
    ASSERT_TRUE(SetFileAttributesW(folder.Wide("model.ini").c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_FALSE(model->Save(folder.Wide("model.ini")));
    EXPECT_EQ(ReadBytes(folder / "model.ini"), "old");
}

TEST(StartMaterial, TheDatabaseVersionChoosesThePressureUnit) {
    // One tonne-force is 9806.65 N, so 1 MPa is 1e6 / 9806.65, about 101.97 tf/m2.
    const double tfPerM2PerMPa = 1e6 / 9806.65;
    struct Case {
        const wchar_t* version;  // nullptr: never set
        double expected;
    };
    // The version is matched as exact text: only "5", or no version set, stores R1 in MPa, while
    // "05", "5 " and the empty text store tf/m2. Stress_01 is in tf/m2 and the two DataGRP values
    // are in MPa in each of these cases.
    const std::vector<Case> cases{
        {nullptr, 1.0},       {L"5", 1.0},           {L"05", tfPerM2PerMPa},
        {L"", tfPerM2PerMPa}, {L"9", tfPerM2PerMPa}, {L"5 ", tfPerM2PerMPa},
    };
    for (const Case& c : cases) {
        start::CMaterial material;
        if (c.version) material.SetVersion(c.version);
        material.SetR1(In<kest::CMegaPascals>(1));
        material.SetStress_01(In<kest::CMegaPascals>(1));
        material.SetDataGRP1(In<kest::CMegaPascals>(1));
        material.SetDataGRP12(In<kest::CMegaPascals>(1));
        EXPECT_NEAR(material.GetR1(), c.expected, 1e-9 * c.expected)
            << (c.version ? "set" : "unset");
        EXPECT_NEAR(material.GetStress_01(), tfPerM2PerMPa, 1e-9 * tfPerM2PerMPa);
        EXPECT_NEAR(material.GetDataGRP1(), 1.0, 1e-12);
        EXPECT_NEAR(material.GetDataGRP12(), 1.0, 1e-12);
    }
    // The unit is chosen when the value is set. A version given afterwards does not convert what
    // is stored, so Ung stays 1 and does not become 101.97; set the version before the values.
    start::CMaterial later;
    later.SetUng(In<kest::CMegaPascals>(1));
    later.SetVersion(L"9");
    EXPECT_NEAR(later.GetUng(), 1.0, 1e-12);
}

TEST(StartSoil, TheNameKeyPerTarget) {
    struct Case {
        int number;
        std::wstring target;
        std::string line;
    };
    // The key is renamed at 4.61, but its value changes from the soil's name to its number only at
    // 4.67. Number 2 therefore reads "суглинки" up to 4.66 and "2" from 4.67. A number without a
    // name, such as 7, is written as "не удалось определить" before 4.67 and as the plain 7 after.
    const std::vector<Case> cases{
        {2, L"4.60", "Наименование=суглинки"},
        {2, L"4.61", "NumName=суглинки"},
        {2, L"4.66", "NumName=суглинки"},
        {2, L"4.67", "NumName=2"},
        {7, L"4.65", "NumName=не удалось определить"},
        {7, L"4.67", "NumName=7"},
        {0, L"4.60", "Наименование=пески"},
        {4, L"4.66", "NumName=супесь"},
    };
    for (const Case& c : cases) {
        start::CGroundSect section;
        section.Init();
        start::CGround soil;
        soil.Init();
        soil.SetName(c.number);
        soil.SetShortName(L"never written");
        section.Append(soil);
        // The whole output is compared, so this also checks that unset keys, and the short name
        // set above, give no line.
        EXPECT_EQ(Lines(SaveBytes(c.target, {&section})),
                  (std::vector<std::string>{c.target == L"4.60" ? "[Грунт]" : "[Soil]", c.line}));
        EXPECT_EQ(soil.GetName(), c.number);
    }
    start::CGround soil;
    std::vector<const start::CStartTag*> items;
    soil.GetItems(items);
    ASSERT_EQ(items.size(), 12u);
    EXPECT_EQ(items[1]->GetPropValue(), L"не удалось определить");
    // The pointers listed before this call stay valid and show the new name, so the key is updated
    // in place and not replaced. The copy below must own a separate key with the same text.
    soil.SetName(3);
    EXPECT_EQ(items[1]->GetPropValue(), L"торф");
    const start::CGround copy(soil);
    std::vector<const start::CStartTag*> copied;
    copy.GetItems(copied);
    EXPECT_NE(copied[1], items[1]);
    EXPECT_EQ(copied[1]->GetPropValue(), L"торф");
}

// Each setter converts from the unit type passed in to the unit its key stores, so equal-looking
// keys can differ: LinZtest turns 0.01 m into 10 mm, while GapVert turns 20 mm into 0.02 m. AngleX
// is kept in radians, but the gimbal's flexibility goes from radians to degrees, 1 becoming about
// 57.3.
TEST(StartModel, KindsOfTheLastShare) {
    Values v;
    start::CDeformation deformation;
    deformation.SetAngleX(In<kest::CAngleDegree>(90));
    EXPECT_NEAR(deformation.GetAngleX(), std::numbers::pi / 2, 1e-12);
    deformation.SetLinZtest(In<kest::CMetr>(0.01));
    EXPECT_NEAR(deformation.GetLinZtest(), 10.0, 1e-9);
    start::CExpantionJoint joint;
    joint.SetSquare(In<kest::CMetrSquare>(0.01));
    EXPECT_NEAR(joint.GetSquare(), 10000.0, 1e-6);
    start::CGimbal gimbal;
    gimbal.SetLimitDispl(In<kest::CKilogramForce>(0.5));
    EXPECT_NEAR(gimbal.GetLimitDispl(), 0.5, 1e-12);
    gimbal.SetFlexibility(In<kest::CRadiansPerKilogramForcePerCentiMetr>(1));
    EXPECT_NEAR(gimbal.GetFlexibility(), 180 / std::numbers::pi, 1e-9);
    start::CGuideSupport2 guide;
    guide.SetGapVert(In<kest::CMilliMetr>(20));
    EXPECT_NEAR(guide.GetGapVert(), 0.02, 1e-12);
    start::CHanger hanger;
    hanger.SetLrod(In<kest::CMilliMetr>(1200));
    EXPECT_NEAR(hanger.GetLrod(), 1.2, 1e-12);
    start::CGround soil;
    soil.SetCarryAbility(In<kest::CTonneForcePerMetrCubic>(2));
    EXPECT_NEAR(soil.GetCarryAbility(), 2.0, 1e-12);
    // Before Init a miter joint section has an empty name though its type is already known, while
    // a marker section has its name from construction.
    EXPECT_STREQ(start::CMiterJointSect().GetSectionName(), L"");
    EXPECT_EQ(start::CMiterJointSect().GetType(), start::START::MITER_JOINT);
    EXPECT_STREQ(start::CMarkerSect().GetSectionName(), L"Маркер_опора");
    start::CJointSupportSect anchors;
    anchors.Init();
    start::CJointSupport anchor;
    anchor.Init();
    anchor.SetEquipment(1);
    anchor.SetFLx(500.0);
    anchors.Append(anchor);
    EXPECT_EQ(Lines(SaveBytes(L"4.70", {&anchors})),
              (std::vector<std::string>{"[Hinged_anchor]", "Оборудование=1", "FLx=500"}));
    start::CDeformationSect deformations;
    deformations.Init();
    start::CDeformation moved;
    moved.Init();
    moved.SetSNode(L"7");
    moved.SetLinX(5.0);
    moved.SetShortName(L"never written");
    deformations.Append(moved);
    // One section object is saved for two targets in turn: the values stay and only the header and
    // key names change language. The short name appears in neither output.
    EXPECT_EQ(Lines(SaveBytes(L"4.60", {&deformations})),
              (std::vector<std::string>{"[Деформации]", "№узла=7", "Лин_X=5"}));
    EXPECT_EQ(Lines(SaveBytes(L"4.70", {&deformations})),
              (std::vector<std::string>{"[Deformation]", "NodeNum=7", "LinX=5"}));
}

}  // namespace
