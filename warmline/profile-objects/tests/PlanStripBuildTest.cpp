// The unfolded plan drawn from a model into the frame's cellar: every kind at its station
// along the plan section's axis, read back by ezdxf in the strip's terms; a strip rebuilt and
// erased by its profile's handle; a strip that stops at the first object it cannot create.

#include <filesystem>
#include <numbers>
#include <string>

#include "dezudi/cellar/Dezudi.h"
#include "platform/ed/CommandLine.h"
#include "platform/testing/RunProgram.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/profile-objects/charpoint/ProfCharPntCollection.h"
#include "warmline/profile-objects/frame/ProfObjDriver.h"
#include "warmline/profile-objects/frame/ProfObjectCollection.h"
#include "warmline/profile-objects/strip/PlanStrip.h"
#include "warmline/profile-objects/tests/FrameTemplate.h"
#include "warmline/profile-trace/strip/StripCollection.h"
#include "warmline/profile-trace/tests/PlanStripDrawing.h"

namespace {

using kest::geometry::CPoint2d;
using std::numbers::pi;
using namespace wl;
using namespace wl::profile;

const CString kCellarMark = L"KEST_WARMLINE";
constexpr const wchar_t* kPlanSection = L"Развернутый план";

CHeatMainSegment Segment(int laying, CPoint2d start, CPoint2d end) {
    CHeatMainSegment segment;
    segment.SetLaying(laying);
    segment.GetProfStart4M() = start;
    segment.GetProfEnd4M() = end;
    return segment;
}

template <class Record>
Record OnProfile(double station) {
    Record record;
    record.SetProfPos(CPoint2d(station, 100.0));
    return record;
}

class PlanStripBuild : public striptest::PlanStripDrawing {
protected:
    PlanStripBuild() : frame(Draw(L"Профиль 1")) {}

    // Turned by 30°, its path turning by π/4 at 30 m and by π/2 at 120 m, straight at 70 and
    // 90 m.
    CProfObject* Draw(const wchar_t* name) {
        CProfInfo info = profiletest::FrameProfile(30.0);
        info.SetName(name);
        info.SetPathPntDist({30.0, 40.0, 20.0, 30.0});
        info.SetAngleVec({pi / 4, pi, 0.0, pi / 2});
        return proftest::DrawFrame(draft->GetProfObjectCollection(), info);
    }

    // The frame's cellar of the sections given, from the frame's base point along its base
    // line; the last section headed by the plan's name.
    const CPart* GiveCellar(CProfObject& profile,
                            std::initializer_list<std::pair<const wchar_t*, double>> sections) {
        const CProfInfo& info = profile.GetProfView()->GetProfInfo();
        auto cellar = std::make_unique<CDezudi>(kCellarMark, L"", info.GetBasePoint(), 300.0,
                                                info.GetBaseLineVec());
        const CPart* plan = nullptr;
        for (const auto& [head, height] : sections) {
            const CPart* part = cellar->AddPart(head, height);
            if (CString(head) == kPlanSection) plan = part;
        }
        profile.GetProfView()->SetDezudi(cellar.release());
        return plan;
    }

    // The saved drawing's strip as strip_layout.py reads it.
    std::string Layout(const CPart& section) {
        const std::filesystem::path saved = folder / "strip.dxf";
        EXPECT_EQ(db->saveAs(platform::Utf8ToWide(saved.string()).c_str()), Acad::eOk);
        const CProfInfo& info = frame->GetProfView()->GetProfInfo();
        const auto text = [](double value) { return std::to_string(value); };
        const auto read = kest::testing::RunProgram(
            {"/usr/bin/python3", std::string(KEST_PROFILE_OBJECT_TESTS) + "/strip_layout.py",
             saved.string(), text(section.GetBasePoint().x), text(section.GetBasePoint().y),
             text(section.GetHeight()), text(info.GetBaseLineVec().x),
             text(info.GetBaseLineVec().y), text(info.GetHorScale())});
        EXPECT_EQ(read.exitCode, 0) << read.errors;
        return read.output;
    }

    std::size_t StripObjects() {
        auto& d = *draft;
        return d.GetProfPLineTraceCollection().GetCount() +
               d.GetProfPLineCPCollection().GetCount() +
               d.GetProfPLineTermalUnitCollection().GetCount() +
               d.GetProfPLineSLSupCollection().GetCount() +
               d.GetProfPLineFixSupCollection().GetCount() +
               d.GetProfPLinePumpPlantCollection().GetCount() +
               d.GetProfPLineOverfallCollection().GetCount() +
               d.GetProfPLineCompensatorCollection().GetCount() +
               d.GetProfPLineCanalCollection().GetCount() +
               d.GetProfPLineDrainageCollection().GetCount() +
               d.GetProfPLineIntersectCollection().GetCount() +
               d.GetProfPLineSourceCollection().GetCount() +
               d.GetProfPLineCustomerCollection().GetCount() +
               d.GetProfPLineConnectionCollection().GetCount() +
               d.GetProfPLineTurnCollection().GetCount() + d.GetProfPLineDimCollection().GetCount();
    }

    TextOption planHead{L"prof-plan-line", L"plan-line-cellar-head-name", kPlanSection};
    wltest::ScopedOption<bool> drawDimensions{L"prof-plan-line", L"plan-line-draw-lineDim", true};
    TextOption rectBlock{L"thermal-unit-opt", L"ThermalUnitBlockNameRect", striptest::kRectChamber};
    TextOption pavilionBlock{L"thermal-unit-opt", L"ThermalUnitBlockNameRound", L"ВЛ_ПАВИЛЬОН"};
    TextOption wallBlock{L"slsupport-opt", L"SLSupportWallBlockName", L"ВЛ_ОПОРА_НА_СТЕНЕ"};
    TextOption pumpBlock{L"pumpplant-opt", L"PumpPlantBlockName", L"ВЛ_НАСОСНАЯ_СТАНЦИЯ"};
    TextOption intersectBlock{L"intersect-opt", L"IntersectonBlockName", L"ВЛ_ПЕРЕСЕЧЕНИЕ"};
    TextOption sourceBlock{L"source-pnt-opt", L"SourcePointBlockName", L"ВЛ_ПОДКЛЮЧЕНИЕ_ИСТОЧНИКА"};
    // The data folder's, whose blocks take their sizes as dynamic properties.
    TextOption compensatorTemplate{
        L"p-compensator-opt", L"CompensatorTemplatePath",
        CString(platform::Utf8ToWide((std::filesystem::path(KEST_PLAN_DATA) /
                                      platform::WideToUtf8(L"Шаблоны/Компенсаторы.dwg"))
                                         .string())
                    .c_str())};
    TextOption upBlock{L"p-compensator-opt", L"PCompensatorUpBlockName", L"ВЛ_ПКОМПЕНСАТОР_ВВЕРХ"};
    TextOption leftBlock{L"p-compensator-opt", L"PCompensatorLeftBlockName",
                         L"ВЛ_ПКОМПЕНСАТОР_ВЛЕВО"};
    proftest::ScopedFrameTemplate frameTemplate{folder.Wide("Профиль.dwg")};
    CProfObject* frame;
    wl::CPlanModel model;
};

// Pipes from 5 m with a falling drop at 40 m and a gap from 70 to 75 m: channels of layings 1
// and 2, drainage on both sides and none for laying 4.
void AddSegments(wl::CPlanModel& model) {
    auto& segments = model.GetSegments();
    segments.push_back(Segment(0, {5, 100}, {40, 99}));
    segments.push_back(Segment(0, {40, 99}, {40, 98}));
    segments.push_back(Segment(1, {40, 98}, {70, 98}));
    segments.back().SetWallSide(HeatingMainType::kSide0);
    segments.push_back(Segment(6, {75, 98}, {90, 98}));
    segments.back().SetIsDrainage(true);
    segments.back().SetDrainageSide(HeatingMainType::kSide1);
    segments.push_back(Segment(4, {90, 98}, {100, 98}));
    segments.back().SetIsDrainage(true);
    segments.push_back(Segment(2, {100, 98}, {120, 98}));
    segments.back().SetIsDrainage(true);
    segments.back().SetDrainageSide(HeatingMainType::kSide0);
    segments.back().SetWallSide(HeatingMainType::kSide1);
}

void AddObjects(wl::CPlanModel& model) {
    auto point = OnProfile<CharPointInfo>(10.0);
    point.SetBlockName(L"ВЛ_ХТ");
    point.SetName(L"ХТ1");
    model.GetCharPoints().push_back(point);
    const struct {
        double station;
        CameraType::Type type;
        CameraType::Form form;
    } cameras[] = {{20.0, CameraType::kCavity, CameraType::kRound},
                   {30.0, CameraType::kPavilion, CameraType::kRound},
                   {35.0, CameraType::kCavity, CameraType::kRect}};
    for (const auto& c : cameras) {
        auto camera = OnProfile<CameraInfo>(c.station);
        camera.SetType(c.type);
        camera.SetForma(c.form);
        camera.SetName(L"ТК");
        camera.SetLength(3.0);
        camera.SetWidth(2.0);
        camera.SetRadius(1.0);
        model.GetCameras().push_back(camera);
    }
    // The wall support on wall side 0, the same on side 1, and another block on side 0.
    for (const auto& [station, block] :
         {std::pair{50.0, L"ВЛ_ОПОРА_НА_СТЕНЕ"}, std::pair{110.0, L"ВЛ_ОПОРА_НА_СТЕНЕ"},
          std::pair{60.0, L"ВЛ_ОПОРА"}}) {
        auto support = OnProfile<SLSupportInfo>(station);
        support.SetBlockName(block);
        model.GetSLSupports().push_back(support);
    }
    auto fixed = OnProfile<FixedSupportInfo>(10.0000001);
    fixed.SetName(L"Н1");
    model.GetFixedSupports().push_back(fixed);
    model.GetOverfalls().push_back(OnProfile<OverfallInfo>(10.0));
    for (const auto& [station, side] :
         {std::pair{45.0, CompensatorInfoType::kUp}, std::pair{65.0, CompensatorInfoType::kLeft}}) {
        auto compensator = OnProfile<CompensatorInfo>(station);
        compensator.SetName(L"К");
        compensator.SetSide(side);
        compensator.SetType(CompensatorInfoType::kUShaped);
        compensator.SetWidth(2.0);
        compensator.SetHeight(3.0);
        model.GetCompensators().push_back(compensator);
    }
    model.GetPumpPlants().push_back(OnProfile<PumpPlantInfo>(80.0));
    model.GetIntersects().push_back(OnProfile<IntersectInfo>(85.0));
    model.GetSources().push_back(OnProfile<AbonentInfo>(5.0));
    model.GetAbonents().push_back(OnProfile<AbonentInfo>(120.0));
    auto connect = OnProfile<ConnectInfo>(95.0);
    connect.SetAngle(pi / 3);
    model.GetConnects().push_back(connect);
}

TEST_F(PlanStripBuild, EveryKindLiesAtItsStationAlongTheLastPlanSectionsAxis) {
    ASSERT_NE(frame, nullptr);
    const CPart* section =
        GiveCellar(*frame, {{kPlanSection, 20.0}, {L"Отметки", 10.0}, {kPlanSection, 30.0}});
    ASSERT_NE(section, nullptr);
    AddSegments(model);
    AddObjects(model);
    ASSERT_TRUE(BuildPlanStrip(frame, model));
    // Each line from its own start station, so the gap from 70 to 75 m stays; the falling
    // drop turned over; channels 3 either side of the axis (a tenth of the section), the
    // drainage 6 to the right for side 1 and to the left for side 0, none for laying 4; the
    // wall support turned over on wall side 0 only; turns at 30 and 120 m, none for π and 0;
    // the fixed support at 10.0000001 and the drop at 10 one stop, the up compensator's arms
    // at 44 and 46, the left one's only at 65.
    EXPECT_EQ(Layout(*section),
              "123 line 5.000 0.000 to 40.000 0.000\n"
              "123 line 40.000 0.000 to 70.000 0.000\n"
              "123 line 75.000 0.000 to 90.000 0.000\n"
              "123 line 90.000 0.000 to 100.000 0.000\n"
              "123 line 100.000 0.000 to 120.000 0.000\n"
              "124 block ВЛ_ХТ at 10.000 0.000 turn 0.0\n"
              "125 block (dynamic) at 45.000 0.000 turn 0.0\n"
              "125 block (dynamic) at 65.000 0.000 turn 0.0\n"
              "126 block ВЛ_НЕПОДВИЖНАЯ_ОПОРА at 10.000 0.000 turn 0.0\n"
              "127 block ВЛ_ПЕРЕСЕЧЕНИЕ at 85.000 0.000 turn 0.0\n"
              "128 block ВЛ_ПЕРЕПАД at 40.000 0.000 turn 180.0\n"
              "129 block ВЛ_КАМЕРА_КРУГЛАЯ at 20.000 0.000 turn 0.0\n"
              "129 block ВЛ_ПАВИЛЬОН at 30.000 0.000 turn 0.0\n"
              "129 block ВЛ_КАМЕРА_ПРЯМОУГОЛЬНАЯ at 35.000 0.000 turn 0.0\n"
              "130 block ВЛ_НАСОСНАЯ_СТАНЦИЯ at 80.000 0.000 turn 0.0\n"
              "131 block ВЛ_ПОДКЛЮЧЕНИЕ_ПОТРЕБИТЕЛЯ at 120.000 0.000 turn 0.0\n"
              "132 block ВЛ_ОПОРА_НА_СТЕНЕ at 50.000 0.000 turn 180.0\n"
              "132 block ВЛ_ОПОРА at 60.000 0.000 turn 0.0\n"
              "132 block ВЛ_ОПОРА_НА_СТЕНЕ at 110.000 0.000 turn 0.0\n"
              "133 block ВЛ_ПОДКЛЮЧЕНИЕ_ИСТОЧНИКА at 5.000 0.000 turn 0.0\n"
              "134 symbol at 30.000 0.000\n"
              "134 symbol at 120.000 0.000\n"
              "137 symbol at 95.000 0.000\n"
              "138 line 75.000 -6.000 to 90.000 -6.000\n"
              "138 line 100.000 6.000 to 120.000 6.000\n"
              "139 line 40.000 -3.000 to 70.000 -3.000\n"
              "139 line 40.000 3.000 to 70.000 3.000\n"
              "139 line 100.000 -3.000 to 120.000 -3.000\n"
              "139 line 100.000 3.000 to 120.000 3.000\n"
              "141 dimension '5,00' 5.000 0.000 to 10.000 0.000\n"
              "141 dimension '30,00' 10.000 0.000 to 40.000 0.000\n"
              "141 dimension '4,00' 40.000 0.000 to 44.000 0.000\n"
              "141 dimension '2,00' 44.000 0.000 to 46.000 0.000\n"
              "141 dimension '4,00' 46.000 0.000 to 50.000 0.000\n"
              "141 dimension '10,00' 50.000 0.000 to 60.000 0.000\n"
              "141 dimension '5,00' 60.000 0.000 to 65.000 0.000\n"
              "141 dimension '5,00' 65.000 0.000 to 70.000 0.000\n"
              "141 dimension '5,00' 70.000 0.000 to 75.000 0.000\n"
              "141 dimension '15,00' 75.000 0.000 to 90.000 0.000\n"
              "141 dimension '10,00' 90.000 0.000 to 100.000 0.000\n"
              "141 dimension '10,00' 100.000 0.000 to 110.000 0.000\n"
              "141 dimension '10,00' 110.000 0.000 to 120.000 0.000\n");
    std::vector<CString> blocks;
    for (const auto& compensator : draft->GetProfPLineCompensatorCollection().GetObjects())
        blocks.push_back(compensator->BlockName());
    EXPECT_EQ(blocks, (std::vector<CString>{L"ВЛ_ПКОМПЕНСАТОР_ВВЕРХ", L"ВЛ_ПКОМПЕНСАТОР_ВЛЕВО"}));
}

TEST_F(PlanStripBuild, WithoutACellarOrItsPlanSectionNothingIsDrawnAndTheBuildSucceeds) {
    ASSERT_NE(frame, nullptr);
    AddSegments(model);
    EXPECT_TRUE(BuildPlanStrip(frame, model));
    GiveCellar(*frame, {{L"Отметки", 10.0}, {L"развернутый план", 20.0}});
    EXPECT_TRUE(BuildPlanStrip(frame, model));
    EXPECT_EQ(StripObjects(), 0u);
}

TEST_F(PlanStripBuild, WithoutLineDimensionsTheStripStillSucceeds) {
    ASSERT_NE(frame, nullptr);
    GiveCellar(*frame, {{kPlanSection, 30.0}});
    AddSegments(model);
    AddObjects(model);
    wl::OptionValue<bool>(L"prof-plan-line", L"plan-line-draw-lineDim") = false;
    ASSERT_TRUE(BuildPlanStrip(frame, model));
    EXPECT_EQ(draft->GetProfPLineDimCollection().GetCount(), 0u);
    EXPECT_EQ(draft->GetProfPLineTurnCollection().GetCount(), 2u);
}

namespace {

// The unfolded plan's template the data folder ships.
CString DataFolderStripTemplate() {
    const std::filesystem::path path = std::filesystem::path(KEST_PLAN_DATA) /
                                       platform::WideToUtf8(L"Шаблоны/Развернутый план.dwg");
    return CString(platform::Utf8ToWide(path.string()).c_str());
}

}  // namespace

// The data folder's template lends the styles once; every later dimension finds them in the
// drawing, so nothing is reported.
TEST_F(PlanStripBuild, TheDimensionsTakeTheirStylesFromTheDataFoldersTemplate) {
    ASSERT_NE(frame, nullptr);
    TextOption templatePath{L"prof-plan-line", L"plan-line-template-path",
                            DataFolderStripTemplate()};
    TextOption lineStyle{L"prof-plan-line", L"plan-line-line-dimStyle", L"ВЛ_Р_ПЛАН_РАЗМЕР"};
    TextOption angleStyle{L"prof-plan-line", L"plan-line-angle-DimStyle", L"ВЛ_Р_ПЛАН_РАЗМЕР_УГОЛ"};
    GiveCellar(*frame, {{kPlanSection, 30.0}});
    AddSegments(model);
    AddObjects(model);
    const std::wstring printedBefore = platform::ed::commandLineText();
    ASSERT_TRUE(BuildPlanStrip(frame, model));
    EXPECT_EQ(platform::ed::commandLineText(), printedBefore);
    const std::filesystem::path saved = folder / "styles.dxf";
    ASSERT_EQ(db->saveAs(platform::Utf8ToWide(saved.string()).c_str()), Acad::eOk);
    const auto read = kest::testing::RunProgram({"/usr/bin/python3", "-c",
                                                 "import sys, collections, ezdxf\n"
                                                 "doc = ezdxf.readfile(sys.argv[1])\n"
                                                 "styles = collections.Counter(d.dxf.dimstyle for "
                                                 "d in doc.modelspace().query('DIMENSION'))\n"
                                                 "print(sorted(styles.items()))",
                                                 saved.string()});
    ASSERT_EQ(read.exitCode, 0) << read.errors;
    EXPECT_EQ(read.output, "[('ВЛ_Р_ПЛАН_РАЗМЕР', 13), ('ВЛ_Р_ПЛАН_РАЗМЕР_УГОЛ', 2)]\n");
}

// A style the template lacks is looked for once a build, not once a dimension; an unnamed
// one is not looked for. Either way every dimension is drawn in the drawing's current style.
TEST_F(PlanStripBuild, AStyleNeitherDrawingHasIsLookedForOnceABuild) {
    ASSERT_NE(frame, nullptr);
    TextOption templatePath{L"prof-plan-line", L"plan-line-template-path",
                            DataFolderStripTemplate()};
    GiveCellar(*frame, {{kPlanSection, 30.0}});
    AddSegments(model);
    AddObjects(model);
    const struct {
        const wchar_t* lineStyle;
        const wchar_t* angleStyle;
        std::wstring printed;
    } cases[] = {
        {L"ВЛ_НЕТ", L"ВЛ_НЕТ_УГОЛ",
         L"\nНевозможно прочитать размерный стиль: ВЛ_НЕТ_УГОЛ"
         L"\nНевозможно прочитать размерный стиль: ВЛ_НЕТ"},
        {L"", L"", L""},
    };
    for (const auto& [line, angle, printed] : cases) {
        TextOption lineStyle{L"prof-plan-line", L"plan-line-line-dimStyle", line};
        TextOption angleStyle{L"prof-plan-line", L"plan-line-angle-DimStyle", angle};
        const std::size_t before = platform::ed::commandLineText().size();
        ASSERT_TRUE(RebuildPlanStrip(frame, model)) << line;
        EXPECT_EQ(platform::ed::commandLineText().substr(before), printed) << line;
        EXPECT_EQ(draft->GetProfPLineDimCollection().GetCount(), 13u) << line;
    }
}

// The rebuild and the erase find the strip by its frame's handle: the other profile's strip
// stays.
TEST_F(PlanStripBuild, ARebuildAndAnEraseTakeOnlyTheirProfilesStrip) {
    CProfObject* other = Draw(L"Профиль 2");
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(other, nullptr);
    GiveCellar(*frame, {{kPlanSection, 30.0}});
    GiveCellar(*other, {{kPlanSection, 30.0}});
    AddSegments(model);
    ASSERT_TRUE(BuildPlanStrip(frame, model));
    ASSERT_TRUE(BuildPlanStrip(other, model));
    const std::size_t one = StripObjects() / 2;

    wl::CPlanModel shorter;
    shorter.GetSegments().push_back(Segment(0, {0, 100}, {50, 100}));
    ASSERT_TRUE(RebuildPlanStrip(frame, shorter));
    // One trace, one dimension and the path's two turns for the frame, the other's strip as
    // it was.
    EXPECT_EQ(StripObjects(), one + 4);
    const AcDbHandle handle = frame->getObjectId().handle();
    for (const auto& trace : draft->GetProfPLineTraceCollection().GetObjects()) {
        if (trace->profile != handle) continue;
        EXPECT_NEAR(trace->endPt.distanceTo(trace->startPt), 100.0, 1e-9);
    }

    ErasePlanStrip(frame);
    EXPECT_EQ(StripObjects(), one);
    ErasePlanStrip(nullptr);
    EXPECT_FALSE(RebuildPlanStrip(nullptr, model));
    EXPECT_EQ(StripObjects(), one);
}

// A characteristic point whose block no template holds: the traces drawn before stay, the
// kinds after it are not drawn.
TEST_F(PlanStripBuild, AnObjectThatCannotBeCreatedStopsTheStrip) {
    ASSERT_NE(frame, nullptr);
    GiveCellar(*frame, {{kPlanSection, 30.0}});
    AddSegments(model);
    AddObjects(model);
    model.GetCharPoints().front().SetBlockName(L"НЕТ_ТАКОГО_БЛОКА");
    EXPECT_FALSE(BuildPlanStrip(frame, model));
    EXPECT_EQ(draft->GetProfPLineTraceCollection().GetCount(), 5u);
    EXPECT_EQ(draft->GetProfPLineCPCollection().GetCount(), 0u);
    EXPECT_EQ(draft->GetProfPLineTermalUnitCollection().GetCount(), 0u);
    EXPECT_EQ(draft->GetProfPLineDimCollection().GetCount(), 0u);
}

// What the frame's store runs last lays its objects again and draws the strip anew from them:
// one strip object per object on the profile, however often it runs. (A stored frame would
// also draw its cellar, which a cellar made without a template cannot.)
TEST_F(PlanStripBuild, AFramesStoreRebuildsItsStripFromTheObjectsOnIt) {
    // A frame with its ground lines, which the characteristic point stands on.
    CProfInfo info = profiletest::GroundProfile();
    info.basePoint = AcGePoint2d(5000.0, 2000.0);
    frame = proftest::DrawFrame(draft->GetProfObjectCollection(), info);
    ASSERT_NE(frame, nullptr);
    GiveCellar(*frame, {{kPlanSection, 30.0}});
    auto point = std::make_shared<CProfCharPnt>(OnProfile<CharPointInfo>(40.0));
    point->GetInfo().SetBlockName(L"ВЛ_ХТ");
    point->SetProfile(frame);
    ASSERT_TRUE(draft->GetProfCharPntCollection().CreateObject(point));
    auto& strip = draft->GetProfPLineCPCollection();
    for (int store = 0; store < 2; ++store) {
        ASSERT_TRUE(wl::profile::CProfObjDriver::RelayProfile(*frame));
        ASSERT_EQ(strip.GetCount(), 1u);
        EXPECT_EQ(strip.GetObjects().front()->profile, frame->getObjectId().handle());
    }
}

}  // namespace
