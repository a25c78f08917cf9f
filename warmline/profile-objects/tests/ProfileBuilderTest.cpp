// A network model plotted onto a new profile frame, brought again onto the profile, read back
// into a model, and the choice of a profile's cellar template.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "dezudi/DezudiEntry.h"
#include "dezudi/cellar/Dezudi.h"
#include "dezudi/templates/DezudiTmpl.h"
#include "dezudi/templates/DwgSerialize.h"
#include "options/records/HatchOptItem.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/Ellipse.h"
#include "platform/db/filing/MemoryDwgFiler.h"
#include "platform/db/objects/DatabaseReactor.h"
#include "platform/db/objects/XDataApps.h"
#include "platform/db/tables/SortentsTable.h"
#include "platform/ed/CommandLine.h"
#include "plinth/blocks/DynBlocks.h"
#include "plinth/xdata/HandleText.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/profile-objects/builder/ProfilePlotting.h"
#include "warmline/profile-objects/charpoint/ProfCharPntCollection.h"
#include "warmline/profile-objects/compensator/ProfCompensatorCollection.h"
#include "warmline/profile-objects/connect/ProfConnectCollection.h"
#include "warmline/profile-objects/house/ProfAbonentCollection.h"
#include "warmline/profile-objects/intersect/ProfIntersectCollection.h"
#include "warmline/profile-objects/pump/ProfPumpPlantCollection.h"
#include "warmline/profile-objects/support/ProfFixedSupportCollection.h"
#include "warmline/profile-objects/support/ProfSupportCollection.h"
#include "warmline/profile-objects/well/ProfCameraCollection.h"
#include "warmline/profile-trace/TraceStations.h"
#include "warmline/profile-trace/strip/StripCollection.h"
#include "warmline/profile-trace/tests/TraceDrawing.h"
#include "warmline/session/tests/ScopedOption.h"

namespace {

using kest::geometry::CPoint2d;
using wl::AbonentInfo;
using wl::CharPointInfo;
using wl::profile::CProfObject;
namespace laying = wl::HeatingMainType;

// The buildings' hatch is given whole, because the option it goes into has no default of its own
// in these tests.
CHatchOptItem HouseHatch() {
    CHatchOptItem hatch;
    hatch.layer = L"ВЛ_ПРОФИЛЬ_АБОНЕНТ";
    hatch.patternName = L"ANSI31";
    hatch.patternScale = 0.2;
    return hatch;
}

// The name serves as the ordinate's text as well. The mark of 0 is a filler, since these points
// are plotted by their station.
CharPointInfo CharPoint(double station, const wchar_t* name) {
    CharPointInfo info;
    info.SetName(name);
    info.SetOrdinateText(name);
    info.SetBlockName(L"ВЛ_ХТ");
    info.SetProfPos(CPoint2d(station, 0.0));
    return info;
}

// Consumers and sources are made alike; the list of the model a record is put into decides which
// of the two it is when the profile is read back.
AbonentInfo House(double station, const wchar_t* name) {
    AbonentInfo info;
    info.SetName(name);
    info.SetOrdinateText(name);
    info.SetProfPos(CPoint2d(station, 100.0));
    info.SetConsructDepth(2.0);
    info.SetConsructHeight(5.0);
    info.SetDepth(1.0);
    info.SetDepthHeightMark(wl::ProfInfoType::kDepth);
    return info;
}

// The search moves on by one character after each find, so overlapping finds count too: "aa"
// occurs twice in "aaa".
std::size_t Occurrences(const std::wstring& text, const std::wstring& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::wstring::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// The cellar module's host with the data folder's templates; a cellar stores only under one.
struct CellarTemplates : dezudi::IDezudiInit {
    dezudi::CDezudiTemplateHolder file;
    dezudi::CDezudiTemplateHolder drawing;

    CellarTemplates() {
        // The order counts: the template added first is the one given when a name is not known.
        for (const wchar_t* name : {L"Первый", L"Второй"}) {
            auto tmpl = std::make_shared<DezudiTmpl>();
            tmpl->name = name;
            tmpl->version = 3;
            file.AddNewTemplate(tmpl);
        }
        // The module keeps a pointer to this object until it is given another, so the object has
        // to outlive every use of a cellar in the test. Tests declare it before they build a frame
        // with a cellar.
        dezudi::InitDezudiDLL(this);
        // The node's class must be registered before a drawing can store templates and read them
        // back.
        dezudi::CDezudiDwgNode::rxInit();
    }
    ~CellarTemplates() {
        deleteAcRxClass(dezudi::CDezudiDwgNode::desc());
        // Giving null takes away the pointer to an object that is about to be gone.
        dezudi::InitDezudiDLL(nullptr);
    }
    // The module knows the one object that registered itself; a copy's destructor would take the
    // host away from under it.
    CellarTemplates(const CellarTemplates&) = delete;
    CellarTemplates& operator=(const CellarTemplates&) = delete;

    dezudi::CDezudiTemplateHolder* GetTemplateHolder() override { return &file; }
    dezudi::CDezudiTemplateHolder* GetDrawingTemplateHolder() override { return &drawing; }
    dezudi::IDezudiInterface* GetDezudiInterface(const CString&) override { return nullptr; }
    CString GetDefaultTemplateName() override { return CString(); }
    void ReleaseDezudiInterface(const CString&) override {}
};

// Holds a model of one pipe from station 0 to 300 and the options that laying it reads. A test
// adds records, builds the model onto a new frame, and then looks at the draft's collections and
// at what the command line was told.
class ProfileBuilder : public tracetest::TraceDrawing {
protected:
    ProfileBuilder() {
        wl::CHeatMainSegment pipe(laying::kChannelless, {0, 0}, {300, 0});
        // Both ends have mark 0: plotting replaces the marks by laying the pipe under the ground,
        // and takes from here only how far it runs.
        pipe.GetProfStart4M() = CPoint2d(0, 0);
        pipe.GetProfEnd4M() = CPoint2d(300, 0);
        pipe.SetSectionNumber(L"1");
        model.GetSegments().push_back(pipe);
        // Tests search the whole command line, so whatever was said while the drawing was set up
        // must not be in it.
        platform::ed::clearCommandLine();
    }

    // A frame of the sample profile made for the builder to take over.
    static CKestObject* NewFrame() {
        // The frame is made with no owner: BuildProfile takes it over when it runs in a session,
        // and otherwise the caller still has to free it.
        auto* frame = new CProfObject;
        CProfInfo info = profiletest::GroundProfile();
        info.basePoint = AcGePoint2d(1000.0, 2000.0);
        frame->Set(info, wl::GetProfOpt());
        // Without a cellar there is no section for the unfolded plan, so the tests that use this
        // frame need neither templates nor a strip.
        frame->GetProfView()->SetDezudi(nullptr);
        return frame;
    }

    // The model built onto a new frame; null when the build failed.
    CKestObject* Build(CKestObject* profile = NewFrame()) {
        // The default argument is evaluated at each call, so every plain Build gets a frame of its
        // own. BuildProfile takes the pointer by reference and may clear it, which is why a test
        // of a failure calls it directly.
        return wl::profile::BuildProfile(profile, model) ? profile : nullptr;
    }

    // A new frame whose cellar has the unfolded plan's section under a section of marks.
    static CKestObject* NewFrameWithPlan() {
        // Meant for tests that hold a CellarTemplates, since storing the frame stores its cellar
        // as well.
        auto* frame = static_cast<CProfObject*>(NewFrame());
        const CProfInfo& info = frame->GetProfView()->GetProfInfo();
        auto cellar = std::make_unique<CDezudi>(CellarMark(), L"", info.GetBasePoint(), 300.0,
                                                info.GetBaseLineVec());
        cellar->AddPart(L"Отметки", 10.0);
        // The section's name has to equal the planHead option below, by which the strip's place in
        // the cellar is found.
        cellar->AddPart(L"Развернутый план", 30.0);
        // The frame's view takes the cellar over, hence the release.
        frame->GetProfView()->SetDezudi(cellar.release());
        return frame;
    }

    // The cellar keeps its mark by reference.
    static const CString& CellarMark() {
        // A static lives longer than any frame; a temporary string would be gone while the cellar
        // still referred to it.
        static const CString mark(L"KEST_WARMLINE");
        return mark;
    }

    // The strip's trace lines that carry the frame's handle.
    std::size_t StripTraces(CKestObject* profile) {
        // The strip's lines know their frame by its handle and not by a pointer, so the handles
        // are compared.
        std::size_t count = 0;
        for (const auto& line : draft->GetProfPLineTraceCollection().GetObjects())
            if (line->profile == profile->getObjectId().handle()) ++count;
        return count;
    }

    // The pipe's traces on the profile, the vertical ones left out as the strip leaves them.
    std::size_t SlopedTraces(CKestObject* profile) {
        std::size_t count = 0;
        for (const auto& trace : Traces().GetProfileTraceList(profile))
            if (!wl::profile::IsVerticalTrace(*trace->GetSegment())) ++count;
        return count;
    }

    // The frame's strip lines and strip dimensions by their two points, in the collections'
    // order.
    std::vector<std::pair<AcGePoint2d, AcGePoint2d>> StripSpans(CKestObject* profile) {
        // Lines come before dimensions, so the first pair's first point is the start of the strip,
        // from which the rescaling test measures.
        std::vector<std::pair<AcGePoint2d, AcGePoint2d>> spans;
        const AcDbHandle handle = profile->getObjectId().handle();
        for (const auto& line : draft->GetProfPLineTraceCollection().GetObjects())
            if (line->profile == handle) spans.emplace_back(line->startPt, line->endPt);
        for (const auto& dimension : draft->GetProfPLineDimCollection().GetObjects())
            if (dimension->profile == handle)
                spans.emplace_back(dimension->startPt, dimension->endPt);
        return spans;
    }

    // The entities of model space erased so far that were strip lines or strip dimensions,
    // which both store under the strip line's name.
    std::size_t ErasedStripEntities() {
        AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
        std::size_t erased = 0;
        for (const AcDbObjectId& id : space->entityIds()) {
            // The block's list still names erased entities, and these are the ones wanted here.
            if (!id.isErased()) continue;
            // The last argument allows an erased entity to be opened; without it each of these
            // would fail to open and the count would stay 0.
            AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead, true);
            if (entity.openStatus() == Acad::eOk &&
                platform::db::HasXData(*entity, L"WL_TRACE_PLANLINE"))
                ++erased;
        }
        return erased;
    }

    std::vector<double> CharPointStations(CKestObject* profile) {
        std::vector<CharPointInfo> points;
        // The answer is not looked at: with no points the list stays empty, which is what the
        // callers compare.
        draft->GetProfCharPntCollection().GetProfileObjects(profile, &points, nullptr);
        std::vector<double> stations;
        for (const auto& point : points) stations.push_back(point.GetProfPos().x);
        return stations;
    }

    std::vector<std::shared_ptr<wl::profile::CProfAbonent>> Houses(CKestObject* profile) {
        std::vector<std::shared_ptr<wl::profile::CProfAbonent>> houses;
        draft->GetProfAbonentCollection().GetProfileObjects(profile, nullptr, &houses);
        return houses;
    }

    using Real = wltest::ScopedOption<double>;
    // This depth fixes the marks checked below: the ground at 105 and at 108 puts the pipe's ends
    // at 104.2 and 107.2.
    Real channelless{L"pipe-layout", L"no-canal-depth", 0.8};
    Real through{L"pipe-layout", L"canal-pass-depth", 0.8};
    Real reach{L"pipe-layout", L"abonent-well-offset", 5.0};
    Real slope{L"pipe-layout", L"abonent-well-incline", 0.002};
    wltest::ScopedOption<bool> crossings{L"pipe-layout", L"consider-intersect", false};
    Real houseWidth{L"prof-house", L"house-width", 1.0};
    wltest::ScopedOption<CHatchOptItem> hatch{L"prof-house", L"house-hatch", HouseHatch()};
    wltest::ScopedOption<CString> planHead{L"prof-plan-line", L"plan-line-cellar-head-name",
                                           L"Развернутый план"};
    // With dimensions on, the strip has a dimension for each line, which the count of its spans
    // relies on.
    wltest::ScopedOption<bool> planDimensions{L"prof-plan-line", L"plan-line-draw-lineDim", true};
    wl::CPlanModel model;
};

TEST_F(ProfileBuilder, AModelWithoutObjectsGivesTheFrameAndItsPipeUnderTheGround) {
    CKestObject* profile = Build();
    ASSERT_NE(profile, nullptr);
    ASSERT_EQ(Frames().GetObjects().size(), 1u);
    EXPECT_EQ(Frames().GetObjects()[0].get(), profile);
    const wl::profile::TraceList traces = Traces().GetProfileTraceList(profile);
    ASSERT_FALSE(traces.empty());
    // 0.8 under the design line, which runs 105 → 110 → 108.
    EXPECT_NEAR(traces.front()->GetSegment()->GetProfStart().x, 0, 1e-9);
    // The design line starts at 105, and 105 - 0.8 = 104.2. The model's own mark of 0 is gone.
    EXPECT_NEAR(traces.front()->GetSegment()->GetProfStart().y, 104.2, 1e-6);
    EXPECT_NEAR(traces.back()->GetSegment()->GetProfEnd().x, 300, 1e-9);
    EXPECT_NEAR(traces.back()->GetSegment()->GetProfEnd().y, 107.2, 1e-6);
    for (const auto& trace : traces) EXPECT_FALSE(trace->getObjectId().isNull());
    EXPECT_TRUE(CharPointStations(profile).empty());
    // The failure messages these tests know share this opening, so one search rules them all out.
    EXPECT_EQ(platform::ed::commandLineText().find(L"Не удалось"), std::wstring::npos);
}

// The frame's store at the end of the plot draws the strip again from the pipe as laid, so
// each trace the pipe was laid in gets its line.
TEST_F(ProfileBuilder, TheUnfoldedPlanIsDrawnUnderTheFrameWithALineForEachSegment) {
    const CellarTemplates templates;
    CKestObject* profile = Build(NewFrameWithPlan());
    ASSERT_NE(profile, nullptr);
    // Laying cuts the model's one segment into several traces. With a single trace the equality
    // below would not tell a line per trace from a line per segment.
    EXPECT_GT(SlopedTraces(profile), 1u);
    EXPECT_EQ(StripTraces(profile), SlopedTraces(profile));
    EXPECT_EQ(platform::ed::commandLineText().find(L"Не удалось"), std::wstring::npos)
        << platform::ed::commandLineText();
}

// The plot leaves its strip to the frame's closing store: nothing is drawn to be erased, and
// a store of the unchanged frame lays the same strip again.
TEST_F(ProfileBuilder, APlotDrawsItsStripOnceAsTheFramesStoreLaysIt) {
    const CellarTemplates templates;
    CKestObject* profile = Build(NewFrameWithPlan());
    ASSERT_NE(profile, nullptr);
    const auto plotted = StripSpans(profile);
    // A line for each sloped trace and a dimension between each two stops.
    EXPECT_EQ(plotted.size(), 2 * SlopedTraces(profile));
    // Erased entities stay listed in model space, so a strip drawn earlier in the plot and then
    // replaced would be counted here.
    EXPECT_EQ(ErasedStripEntities(), 0u);
    // A store called for outside a plot lays everything again, the strip included.
    ASSERT_TRUE(Frames().UpdateObject(static_cast<CProfObject*>(profile)));
    const auto stored = StripSpans(profile);
    ASSERT_EQ(stored.size(), plotted.size());
    // The pairs are compared by place, so the collections must hold the new lines and dimensions
    // in the same order as the old ones.
    for (std::size_t i = 0; i < stored.size(); ++i) {
        EXPECT_TRUE(stored[i].first.isEqualTo(plotted[i].first)) << i;
        EXPECT_TRUE(stored[i].second.isEqualTo(plotted[i].second)) << i;
    }
    EXPECT_EQ(platform::ed::commandLineText().find(L"Не удалось"), std::wstring::npos);
}

// A frame changed after its plot gets its strip laid again: at twice the scale, each point
// lies twice as far along from the strip's start.
TEST_F(ProfileBuilder, AFrameRescaledAfterItsPlotHasItsStripLaidAgain) {
    const CellarTemplates templates;
    auto* frame = static_cast<CProfObject*>(Build(NewFrameWithPlan()));
    ASSERT_NE(frame, nullptr);
    const auto plotted = StripSpans(frame);
    // There must be a start to measure from and at least one more line or dimension to see the
    // scale at work.
    ASSERT_GT(plotted.size(), 1u);
    // A copy is changed and set back on the view; the drawing itself follows only when the frame
    // is stored.
    CProfInfo info = frame->GetProfView()->GetProfInfo();
    info.SetHorScale(info.GetHorScale() * 2.0);
    ASSERT_TRUE(frame->GetProfView()->Set(info, frame->GetProfView()->GetProfOpt()));
    ASSERT_TRUE(Frames().UpdateObject(frame));
    const auto rescaled = StripSpans(frame);
    ASSERT_EQ(rescaled.size(), plotted.size());
    const AcGePoint2d start = plotted.front().first;
    ASSERT_TRUE(rescaled.front().first.isEqualTo(start));
    for (std::size_t i = 0; i < rescaled.size(); ++i) {
        // A point 40 from the start now lies 80 from it. Doubling the whole vector works because
        // the points are level with the start, so the difference in height stays 0.
        EXPECT_TRUE(rescaled[i].first.isEqualTo(start + (plotted[i].first - start) * 2.0)) << i;
        EXPECT_TRUE(rescaled[i].second.isEqualTo(start + (plotted[i].second - start) * 2.0)) << i;
    }
}

// The strip's point has no block in any template, while the profile's point is an ordinate.
TEST_F(ProfileBuilder, AStripThatCannotBeDrawnIsToldAndThePlotStands) {
    const CellarTemplates templates;
    model.GetCharPoints().push_back(CharPoint(50, L"ХТ1"));
    CKestObject* profile = Build(NewFrameWithPlan());
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(
        Occurrences(platform::ed::commandLineText(), L"\nНе удалось нанести развернутый план!"),
        1u);
    // The profile's own point needs no block and is plotted although the same record failed on the
    // strip.
    EXPECT_EQ(CharPointStations(profile), std::vector<double>{50});
    // The failed point does not take the strip's lines with it.
    EXPECT_GT(StripTraces(profile), 0u);
    EXPECT_EQ(Frames().GetObjects().size(), 1u);
}

TEST_F(ProfileBuilder, AnUpdateDrawsTheUnfoldedPlanAnewForTheNewSegments) {
    const CellarTemplates templates;
    CKestObject* profile = Build(NewFrameWithPlan());
    ASSERT_NE(profile, nullptr);
    ASSERT_EQ(StripTraces(profile), SlopedTraces(profile));
    // Copied before the first segment is shortened, so the second keeps the end at 300 and the two
    // meet at 120.
    wl::CHeatMainSegment second = model.GetSegments()[0];
    model.GetSegments()[0].GetProfEnd4M().x = 120;
    second.GetProfStart4M().x = 120;
    model.GetSegments().push_back(second);
    // A copy and not a reference, because the update writes to the view that this comes from.
    const CProfInfo info = static_cast<CProfObject*>(profile)->GetProfView()->GetProfInfo();
    ASSERT_TRUE(wl::profile::UpdateProfile(profile, model, info));
    EXPECT_EQ(StripTraces(profile), 2u);
    // An update takes the model's segments as they stand and does not lay them under the ground
    // again: two segments give two traces in place of the earlier pieces.
    EXPECT_EQ(Traces().GetProfileTraceList(profile).size(), 2u);
}

TEST_F(ProfileBuilder, APipeThatCannotBeLaidIsToldOnceAndNothingIsPlotted) {
    model.GetSegments().clear();
    // The point could be plotted at 50 if there were a pipe; its absence below shows that the plot
    // stopped after the laying failed.
    model.GetCharPoints().push_back(CharPoint(50, L"ХТ1"));
    CKestObject* profile = NewFrame();
    // Called directly, because Build would hide the pointer that still leads to the frame left in
    // the drawing.
    EXPECT_FALSE(wl::profile::BuildProfile(profile, model));
    EXPECT_EQ(Occurrences(platform::ed::commandLineText(), L"\nНе удалось проложить трассу."), 1u);
    // The frame stays drawn, empty.
    ASSERT_EQ(Frames().GetObjects().size(), 1u);
    EXPECT_EQ(Frames().GetObjects()[0].get(), profile);
    EXPECT_TRUE(Traces().GetProfileTraceList(profile).empty());
    EXPECT_TRUE(CharPointStations(profile).empty());
}

TEST_F(ProfileBuilder, WithoutASessionTheFrameIsNotTakenOver) {
    host.currentDraft = nullptr;
    // The frame is not taken over in this case, so the test owns it and frees it at the end.
    std::unique_ptr<CKestObject> frame(NewFrame());
    CKestObject* profile = frame.get();
    EXPECT_FALSE(wl::profile::BuildProfile(profile, model));
    EXPECT_EQ(profile, frame.get());
    EXPECT_TRUE(platform::ed::commandLineText().empty());
    // The session is put back before the collections are asked.
    host.currentDraft = draft.get();
    EXPECT_TRUE(Frames().GetObjects().empty());
}

// The frame's block is in no template: the frame is gone, and so is the caller's pointer to it.
TEST_F(ProfileBuilder, AFrameThatCannotBeDrawnIsDestroyedAndThePointerCleared) {
    auto* frame = static_cast<CProfObject*>(NewFrame());
    // The path leads to a drawing that is not there, so the frame's block cannot be found.
    frame->GetProfView()->GetProfOptRef().templatePath = folder.Wide("Нет такого.dwg").c_str();
    CKestObject* profile = frame;
    EXPECT_FALSE(wl::profile::BuildProfile(profile, model));
    // The pointer was passed by reference and is now null; the variable it was copied from still
    // holds the old address and must not be used.
    EXPECT_EQ(profile, nullptr);
    EXPECT_TRUE(Frames().GetObjects().empty());
    EXPECT_TRUE(Traces().GetObjects().empty());
    // The word belongs to the message about a pipe that could not be laid; without a frame the
    // laying is not reached.
    EXPECT_EQ(platform::ed::commandLineText().find(L"трассу"), std::wstring::npos);
}

TEST_F(ProfileBuilder, AnObjectOffThePipeIsToldByNameAndStationAndThePlotGoesOn) {
    wl::CompensatorInfo jack;
    jack.SetName(L"К-7");
    jack.SetWidth(4.0);
    jack.SetHeight(1.5);
    // The pipe ends at 300, so at station 500 there is nothing for the compensator to stand on.
    jack.SetProfPos(CPoint2d(500, 0));
    model.GetCompensators().push_back(jack);
    model.GetCharPoints().push_back(CharPoint(50, L"ХТ1"));
    model.GetCharPoints().push_back(CharPoint(150, L"ХТ2"));
    CKestObject* profile = Build();
    ASSERT_NE(profile, nullptr);
    const std::wstring told = platform::ed::commandLineText();
    const auto byName = told.find(L"\nНе удалось нанести компенсатор К-7!");
    ASSERT_NE(byName, std::wstring::npos) << told;
    // The message with the station must begin where the one with the name ends, so nothing comes
    // between the two.
    EXPECT_EQ(told.find(L"\nНе удалось нанести компенсатор в ординате 500.00"),
              byName + std::wstring(L"\nНе удалось нанести компенсатор К-7!").size());
    // Two messages for one compensator and none for the points: the failure of one object does not
    // spread.
    EXPECT_EQ(Occurrences(told, L"Не удалось"), 2u);
    EXPECT_EQ(CharPointStations(profile), (std::vector<double>{50, 150}));
    EXPECT_TRUE(draft->GetProfCompensatorCollection().GetObjects().empty());
}

// The kinds go on in their fixed order: the points before the buildings.
TEST_F(ProfileBuilder, ObjectsOfTwoKindsAtOneStationAreBothPlottedInTheKindsOrder) {
    // The building goes into the model before the point, so the order found below cannot come from
    // the order of adding.
    model.GetAbonents().push_back(House(100, L"Дом 1"));
    model.GetCharPoints().push_back(CharPoint(100, L"ХТ1"));
    CKestObject* profile = Build();
    ASSERT_NE(profile, nullptr);
    ASSERT_EQ(CharPointStations(profile), std::vector<double>{100});
    ASSERT_EQ(Houses(profile).size(), 1u);
    // A drawing gives out rising handles, so the smaller of two belongs to the entity made first.
    const AcDbHandle point =
        draft->GetProfCharPntCollection().GetObjects()[0]->getObjectId().handle();
    const AcDbHandle house = Houses(profile)[0]->getObjectId().handle();
    EXPECT_LT(point, house);
}

TEST_F(ProfileBuilder, AProfileReadBackGivesItsRecordsWithConsumersAndSourcesApart) {
    // The points are added with the later station first, which lets the check below tell the order
    // of plotting from the order of stations.
    model.GetCharPoints().push_back(CharPoint(150, L"ХТ2"));
    model.GetCharPoints().push_back(CharPoint(50, L"ХТ1"));
    model.GetAbonents().push_back(House(100, L"Дом 1"));
    model.GetSources().push_back(House(200, L"Котельная"));
    CKestObject* profile = Build();
    ASSERT_NE(profile, nullptr);

    wl::CPlanModel read;
    CProfInfo info;
    ASSERT_TRUE(wl::profile::ReadProfileModel(profile, read, info));
    // Reading sets this state on the model; a model that could not be read keeps 0.
    EXPECT_EQ(read.GetState(), 4);
    EXPECT_EQ(info.GetName(), CString(L"Профиль 1"));
    // The model notes where it came from: under the drawing's path it lists the handle of the
    // frame's view as text.
    const CString handle =
        utlXData::handleToStr(static_cast<CProfObject*>(profile)->GetProfView()->getHandle());
    const auto& sources = read.GetProfileSources();
    ASSERT_EQ(sources.count(draft->GetPath()), 1u);
    EXPECT_EQ(sources.at(draft->GetPath()), std::vector<CString>{handle});

    const wl::profile::TraceList traces = Traces().GetProfileTraceList(profile);
    // The counts must agree before the segments are compared with the traces by place.
    ASSERT_EQ(read.GetSegments().size(), traces.size());
    for (std::size_t i = 0; i < traces.size(); ++i) {
        EXPECT_NEAR(read.GetSegments()[i].GetProfStart().x,
                    traces[i]->GetSegment()->GetProfStart().x, 1e-9);
        EXPECT_NEAR(read.GetSegments()[i].GetProfEnd().y, traces[i]->GetSegment()->GetProfEnd().y,
                    1e-9);
    }
    // In the order they were plotted.
    ASSERT_EQ(read.GetCharPoints().size(), 2u);
    EXPECT_EQ(CString(read.GetCharPoints()[0].GetName()), CString(L"ХТ2"));
    ASSERT_EQ(read.GetAbonents().size(), 1u);
    EXPECT_EQ(CString(read.GetAbonents()[0].GetName()), CString(L"Дом 1"));
    EXPECT_FALSE(read.GetAbonents()[0].IsSource());
    ASSERT_EQ(read.GetSources().size(), 1u);
    EXPECT_EQ(CString(read.GetSources()[0].GetName()), CString(L"Котельная"));
    // Sources and consumers lie together in the profile's one collection of buildings; each
    // record's own mark sorts them into two lists again.
    EXPECT_TRUE(read.GetSources()[0].IsSource());
    EXPECT_TRUE(read.GetCompensators().empty());
}

TEST_F(ProfileBuilder, AnUpdateWithEmptyKindsErasesThemAndKeepsThePipe) {
    model.GetCharPoints().push_back(CharPoint(50, L"ХТ1"));
    model.GetAbonents().push_back(House(100, L"Дом 1"));
    CKestObject* profile = Build();
    ASSERT_NE(profile, nullptr);
    // More than one piece now makes the single trace after the update a sign that the old ones
    // were replaced.
    ASSERT_GT(Traces().GetProfileTraceList(profile).size(), 1u);

    model.GetCharPoints().clear();
    model.GetAbonents().clear();
    CProfInfo info = static_cast<CProfObject*>(profile)->GetProfView()->GetProfInfo();
    info.SetName(L"Профиль 2");
    // The update takes the new frame data along with the model, so the changed name reaches the
    // view in the same call.
    ASSERT_TRUE(wl::profile::UpdateProfile(profile, model, info));
    EXPECT_TRUE(CharPointStations(profile).empty());
    EXPECT_TRUE(Houses(profile).empty());
    // The model's one segment replaces the laid pieces.
    const wl::profile::TraceList traces = Traces().GetProfileTraceList(profile);
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_NEAR(traces[0]->GetSegment()->GetProfStart().x, 0, 1e-9);
    EXPECT_NEAR(traces[0]->GetSegment()->GetProfEnd().x, 300, 1e-9);
    EXPECT_EQ(static_cast<CProfObject*>(profile)->GetProfView()->GetProfInfo().GetName(),
              CString(L"Профиль 2"));

    // No segments take the pipe away too.
    model.GetSegments().clear();
    ASSERT_TRUE(wl::profile::UpdateProfile(profile, model, info));
    EXPECT_TRUE(Traces().GetProfileTraceList(profile).empty());
}

TEST_F(ProfileBuilder, ConsumersWithoutSourcesAreOneListForTheBuildings) {
    model.GetAbonents().push_back(House(100, L"Дом 1"));
    model.GetSources().push_back(House(200, L"Котельная"));
    CKestObject* profile = Build();
    ASSERT_NE(profile, nullptr);
    ASSERT_EQ(Houses(profile).size(), 2u);
    // The entity at station 100 is remembered, to show later that it was kept and not drawn
    // afresh.
    const AcDbObjectId kept = Houses(profile)[0]->getObjectId();

    model.GetSources().clear();
    // The first record lies at the old station with a new name, the second at a station of its
    // own. The building at 200 matches neither and is erased.
    model.GetAbonents() = {House(100, L"Дом 1а"), House(250, L"Дом 2")};
    const CProfInfo info = static_cast<CProfObject*>(profile)->GetProfView()->GetProfInfo();
    ASSERT_TRUE(wl::profile::UpdateProfile(profile, model, info));
    const auto houses = Houses(profile);
    ASSERT_EQ(houses.size(), 2u);
    // The match goes by station: the same entity at 100 takes the new record's name.
    EXPECT_EQ(houses[0]->getObjectId(), kept);
    EXPECT_EQ(CString(houses[0]->GetInfo().GetName()), CString(L"Дом 1а"));
    EXPECT_FALSE(houses[0]->GetInfo().IsSource());
    EXPECT_NEAR(houses[1]->GetStation(), 250, 1e-9);
}

TEST_F(ProfileBuilder, NothingIsUpdatedOrReadWithoutAFrame) {
    // The functions take the pointer by reference, so null has to be passed in a variable.
    CKestObject* none = nullptr;
    CProfInfo info;
    EXPECT_FALSE(wl::profile::UpdateProfile(none, model, info));
    EXPECT_FALSE(wl::profile::ReadProfileModel(none, model, info));
    EXPECT_EQ(model.GetState(), 0);
}

TEST_F(ProfileBuilder, AnUnknownTemplateNameGivesTheCellarTheFirstTemplate) {
    const CellarTemplates templates;
    // With the dialog off, the settings are applied without waiting for anyone to answer.
    const wltest::ScopedOption<bool> quiet{L"dezudi-opt", L"show-tmpl-dlg", false};
    // The cellar refers to this string for as long as it lives, so the string is a named variable
    // declared before it.
    const CString mark(L"KEST_WL");
    CDezudi cellar(mark);
    CProfInfo info = profiletest::GroundProfile();
    info.SetShowDezudiHead(false);
    info.SetShowDezudiUnion(true);
    CString name = L"Нет такого";
    // The name goes in as asked for and comes back as the template in fact applied.
    ASSERT_TRUE(wl::profile::EditDezudiSettings(&cellar, info, name));
    EXPECT_EQ(name, CString(L"Первый"));
    // The choices are also kept as text among the frame's added data. The union switch was set to
    // true above and is still stored as false.
    const struct {
        const wchar_t* key;
        const wchar_t* value;
    } expected[] = {{L"Dezudi_template", L"Первый"},
                    {L"Show_dezudi_head", L"false"},
                    {L"Show_dezudi_union", L"false"}};
    for (const auto& entry : expected) {
        CString value;
        EXPECT_TRUE(info.GetAddData(entry.key, value)) << entry.key;
        EXPECT_EQ(value, CString(entry.value)) << entry.key;
    }
    // The union switch follows the cellar, which the template set.
    EXPECT_FALSE(info.GetShowDezudiUnion());
    // The drawing keeps the template applied.
    dezudi::CDezudiTemplateHolder saved;
    // Read from the drawing's own store, not from the host's holders, so this shows that the
    // template was saved.
    ASSERT_TRUE(dezudi::CDezudiDwgSerialize::Load(saved, db));
    EXPECT_NE(saved[L"Первый"], nullptr);

    // With no session the settings are refused, even though the name is by now a known one.
    host.currentDraft = nullptr;
    EXPECT_FALSE(wl::profile::EditDezudiSettings(&cellar, info, name));
    host.currentDraft = draft.get();
}

// An erased frame takes every object plotted on it out of the session: nothing of it is left
// for a later frame's plot to walk, or to be taken for that frame's own.
TEST_F(ProfileBuilder, AnErasedFrameLeavesNoneOfItsObjectsInTheSession) {
    const CellarTemplates templates;
    model.GetAbonents().push_back(House(100, L"Дом 1"));
    // Whole collections are counted, not one frame's share, so objects left behind by a frame
    // already gone show up too.
    const auto held = [&] {
        return std::vector<std::size_t>{Traces().GetCount(),
                                        draft->GetProfAbonentCollection().GetCount(),
                                        draft->GetProfPLineTraceCollection().GetCount()};
    };
    const std::vector<std::size_t> none(3, 0);
    ASSERT_EQ(held(), none);
    // The second round plots into a session that has seen a frame erased; anything left by the
    // first would raise its counts.
    for (int plot = 0; plot < 2; ++plot) {
        auto* profile = static_cast<CProfObject*>(Build(NewFrameWithPlan()));
        ASSERT_NE(profile, nullptr);
        ASSERT_GT(Traces().GetCount(), 1u);
        ASSERT_EQ(draft->GetProfAbonentCollection().GetCount(), 1u);
        // The strip's lines must match this frame's traces exactly, so a line kept from the
        // earlier plot would break the equality.
        ASSERT_EQ(draft->GetProfPLineTraceCollection().GetCount(), SlopedTraces(profile));
        ASSERT_TRUE(Frames().EraseObject(profile));
        EXPECT_EQ(held(), none) << "after plot " << plot;
    }
}

// A plot of the kinds whose placing reads only their record, the frame, the options and the
// pipes, with the templates of those drawn as blocks.
class PlotStores : public ProfileBuilder {
protected:
    // A change of the frame or of the pipe under it after the plot; the pipe lowered moves only
    // what stands on it.
    struct FrameChange {
        // Goes into the failure messages, since one loop runs through all the changes.
        const char* change;
        // Changes the frame or its pipes but does not store the frame: the test does that
        // afterwards. A fatal assertion inside leaves only the function itself.
        std::function<void(CProfObject&)> apply;
        // True when just the pipe was changed; objects placed by the ground or by a mark of their
        // own are then not expected to move.
        bool onlyOnThePipe;
    };

    std::vector<FrameChange> FrameChanges() {
        return {
            {"twice the horizontal scale",
             [](CProfObject& frame) {
                 CProfInfo info = frame.GetProfView()->GetProfInfo();
                 // The horizontal scale alone is doubled, so objects move along the profile and
                 // keep their heights.
                 info.SetHorScale(info.GetHorScale() * 2.0);
                 ASSERT_TRUE(frame.GetProfView()->Set(info, frame.GetProfView()->GetProfOpt()));
             },
             false},
            {"the base point moved",
             [](CProfObject& frame) {
                 CProfInfo info = frame.GetProfView()->GetProfInfo();
                 info.SetBasePoint(info.GetBasePoint() + AcGeVector2d(25.0, -10.0));
                 ASSERT_TRUE(frame.GetProfView()->Set(info, frame.GetProfView()->GetProfOpt()));
             },
             false},
            {"the pipe half a metre lower",
             [this](CProfObject& frame) {
                 for (const auto& trace : Traces().GetProfileTraceList(&frame)) {
                     // Both ends go down by the same amount, so the slope stays and what stands on
                     // the pipe only sinks.
                     trace->GetSegment()->GetProfStart4M().y -= 0.5;
                     trace->GetSegment()->GetProfEnd4M().y -= 0.5;
                     // Stores the trace by itself. The objects on the pipe keep their old place
                     // until the frame is stored, which the test relies on when it records them in
                     // between.
                     ASSERT_TRUE(Traces().UpdateObjectDirect(trace.get()));
                 }
             },
             true},
        };
    }

    // Gives the model eight records of five kinds, no two at one station: two points, a crossing,
    // two wells, two fixed supports and a pump station.
    PlotStores() {
        for (double station : {40.0, 210.0})
            model.GetCharPoints().push_back(CharPoint(station, L"ХТ"));
        wl::IntersectInfo crossing;
        crossing.SetIntersectType(L"Газопровод");
        crossing.SetName(L"Г1");
        crossing.SetDiameter(219.0);
        crossing.SetDiameterCase(325.0);
        crossing.SetMinDistanceInLight(0.2);
        // The crossing has a real mark of its own, 104, and so does not follow the pipe when that
        // is lowered; the other records leave their mark at 0.
        crossing.SetProfPos(CPoint2d(120.0, 104.0));
        model.GetIntersects().push_back(crossing);
        for (double station : {80.0, 250.0}) {
            wl::CameraInfo well;
            well.SetName(L"ТК");
            well.SetType(wl::CameraType::kCavity);
            well.SetState(wl::CameraType::kProjected);
            well.SetForma(wl::CameraType::kRect);
            well.SetLength(3.0);
            well.SetWidth(2.0);
            well.SetRadius(1.0);
            well.SetDepth(2.5);
            well.SetProfPos(CPoint2d(station, 0.0));
            model.GetCameras().push_back(well);
        }
        for (double station : {30.0, 170.0}) {
            wl::FixedSupportInfo fixed;
            fixed.SetName(L"Н");
            fixed.SetProfPos(CPoint2d(station, 0.0));
            model.GetFixedSupports().push_back(fixed);
        }
        wl::PumpPlantInfo plant;
        plant.SetName(L"НС1");
        plant.SetPodPress(30.0);
        plant.SetObrPress(12.5);
        plant.SetProfPos(CPoint2d(150.0, 0.0));
        model.GetPumpPlants().push_back(plant);
    }

    // The entities of each object of those kinds on the frame, the traces' among them.
    std::vector<AcDbObjectId> Laid(CKestObject* profile) {
        std::vector<AcDbObjectId> ids;
        const auto add = [&](const auto& objects) {
            for (const auto& object : objects) {
                // An object's own entity is followed by its companions, so notes and ordinates are
                // compared as well as the main figure.
                ids.push_back(object->getObjectId());
                const AcDbObjectIdArray more = object->getObjectIdArray();
                ids.insert(ids.end(), more.begin(), more.end());
            }
        };
        const auto of = [&](auto& collection) {
            std::vector<typename std::remove_reference_t<decltype(collection)>::Pointer> objects;
            collection.GetProfileObjects(profile, nullptr, &objects);
            return objects;
        };
        // The order of the kinds is fixed, so two lists can be compared directly: an object made
        // anew would show as another id.
        add(Traces().GetProfileTraceList(profile));
        add(of(draft->GetProfCharPntCollection()));
        add(of(draft->GetProfIntersectCollection()));
        add(of(draft->GetProfCameraCollection()));
        add(of(draft->GetProfFixedSupportCollection()));
        add(of(draft->GetProfPumpPlantCollection()));
        return ids;
    }

    // Each object of the model plotted, one to a record.
    void ExpectEveryRecordPlotted(CKestObject* profile) {
        // An object that cannot be plotted leaves only a message and the plot still succeeds.
        // Without this count the comparisons below could pass over fewer objects than the model
        // has.
        const auto count = [&](auto& collection) {
            std::vector<typename std::remove_reference_t<decltype(collection)>::Pointer> objects;
            collection.GetProfileObjects(profile, nullptr, &objects);
            return objects.size();
        };
        EXPECT_EQ(count(draft->GetProfCharPntCollection()), model.GetCharPoints().size());
        EXPECT_EQ(count(draft->GetProfIntersectCollection()), model.GetIntersects().size());
        EXPECT_EQ(count(draft->GetProfCameraCollection()), model.GetCameras().size());
        EXPECT_EQ(count(draft->GetProfFixedSupportCollection()), model.GetFixedSupports().size());
        EXPECT_EQ(count(draft->GetProfPumpPlantCollection()), model.GetPumpPlants().size());
    }

    // The entity as a drawing file holds it; empty for one erased or not opened.
    std::vector<unsigned char> Filed(const AcDbObjectId& id) {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        // An assertion here could not stop the caller, so an empty result stands for an entity
        // that could not be opened. Tests that compare two results also check that the first is
        // not empty, since two empty ones would be equal.
        if (entity.openStatus() != Acad::eOk) return {};
        // This filer asks the entity for what it would write to a drawing file, which covers its
        // whole stored state and not just chosen properties.
        platform::db::MemoryDwgFiler filer(AcDb::kFileFiler, db);
        EXPECT_EQ(entity->dwgOutFields(&filer), Acad::eOk);
        return filer.bytes();
    }

    // Keyed by handle so that two recordings of the same entities are matched whatever order they
    // were taken in.
    std::map<AcDbHandle, std::vector<unsigned char>> Filed(const std::vector<AcDbObjectId>& ids) {
        std::map<AcDbHandle, std::vector<unsigned char>> filed;
        for (const AcDbObjectId& id : ids) filed[id.handle()] = Filed(id);
        return filed;
    }

    static std::wstring Template(const wchar_t* name) {
        // The name is turned to UTF-8 to build the path under the data folder, and the finished
        // path back to wide text for the options.
        return platform::Utf8ToWide(
            (std::filesystem::path(KEST_PLAN_DATA) / "Шаблоны" / platform::WideToUtf8(name))
                .string());
    }

    using Text = wltest::ScopedOption<CString>;
    // Kinds drawn as blocks take the block by name from a template drawing, so each needs both
    // options. Without them the plot would tell of a failure and the count of records would not
    // hold.
    Text plantTemplate{L"prof-pump-plant", L"pump-plant-template-name",
                       Template(L"Профиль насосная станция.dwg").c_str()};
    Text plantBlock{L"prof-pump-plant", L"pump-plant-block-name", L"ВЛ_НАСОСНАЯ_СТАНЦИЯ_ПРОФИЛЬ"};
    Text fixedTemplate{L"prof-fix-support-opt", L"template-name",
                       Template(L"Профиль-опоры.dwg").c_str()};
    Text fixedBlock{L"prof-fix-support-opt", L"block-name", L"WL_PROF_FIXED_SUPPORT"};
    wltest::ScopedOption<bool> marking{L"prof-support-opt", L"show-support-marking", false};
    wltest::ScopedOption<bool> wellName{L"prof-camera-opt", L"ordinate-text", true};
    wltest::ScopedOption<bool> crossingNote{L"prof_intersect_opt", L"prof-intersect-mark-note-show",
                                            true};
};

// The plot's closing store leaves those kinds as they were laid; a full store of the unchanged
// frame, which lays each of them again, then finds every entity of theirs as it was, bit for
// bit: the plot's store left out only work that would have changed nothing.
TEST_F(PlotStores, WhatThePlotsStoreLeavesAsLaidAFullStoreFindsUnchanged) {
    auto* frame = static_cast<CProfObject*>(Build());
    ASSERT_NE(frame, nullptr);
    ExpectEveryRecordPlotted(frame);
    const std::vector<AcDbObjectId> laid = Laid(frame);
    // The model has 2 + 1 + 2 + 2 + 1 = 8 objects, and the pipe's traces come on top, so more than
    // 8 ids must be found.
    ASSERT_GT(laid.size(), 8u);
    const auto plotted = Filed(laid);
    ASSERT_TRUE(Frames().UpdateObject(frame));
    // The same ids in the same order: the full store updated the entities in place and added or
    // replaced none.
    EXPECT_EQ(Laid(frame), laid);
    const auto stored = Filed(laid);
    for (const auto& [handle, bytes] : plotted) {
        EXPECT_FALSE(bytes.empty()) << utlXData::handleToStr(handle).GetString();
        // The lookup cannot miss, because both recordings were made from the same list of ids.
        EXPECT_TRUE(stored.at(handle) == bytes) << utlXData::handleToStr(handle).GetString();
    }
}

// How often each entity was written back after a change while it was watched.
class Writes : public AcDbDatabaseReactor {
public:
    // The database keeps a pointer to the watcher from here until the destructor takes it off
    // again, so the watcher must go before the database does.
    explicit Writes(AcDbDatabase* db) : m_db(db) { m_db->addReactor(this); }
    ~Writes() override { m_db->removeReactor(this); }
    Writes(const Writes&) = delete;
    Writes& operator=(const Writes&) = delete;

    // The database calls this when an entity changed while open is closed, so several changes
    // under one opening count once.
    void objectModified(const AcDbDatabase*, const AcDbObject* object) override {
        ++m_counts[object->objectId().handle()];
    }

    // Those of the object's entities, its companions among them.
    template <class Object>
    int Of(const Object& object) const {
        // Companions are counted as they are linked at the time of the call, so the question
        // belongs after the plot.
        int count = Count(object.getObjectId());
        for (const AcDbObjectId& id : object.getObjectIdArray()) count += Count(id);
        return count;
    }

private:
    int Count(const AcDbObjectId& id) const {
        // A handle that was never reported has no entry and counts as 0; looking it up with the
        // index operator would insert one, which a const method cannot do.
        const auto found = m_counts.find(id.handle());
        return found == m_counts.end() ? 0 : found->second;
    }

    AcDbDatabase* m_db;
    std::map<AcDbHandle, int> m_counts;
};

// Two records of a kind within the tolerance of one station: each keeps an object of its own,
// the plot's store leaves them as laid as it leaves the others of their kind, and a full store
// after it finds nothing to change.
TEST_F(PlotStores, RecordsSharingAStationKeepAnObjectEachAndAreLaidOnceAsTheOthers) {
    // Per object of the kind on the frame: its name, station and writes.
    using Held = std::vector<std::tuple<CString, double, int>>;
    const auto held = [&](auto& collection, CKestObject* profile, const Writes& writes) {
        std::vector<typename std::remove_reference_t<decltype(collection)>::Pointer> objects;
        collection.GetProfileObjects(profile, nullptr, &objects);
        Held of;
        for (const auto& object : objects)
            of.emplace_back(CString(object->GetInfo().GetName()), object->GetStation(),
                            writes.Of(*object));
        return of;
    };
    auto& points = draft->GetProfCharPntCollection();
    auto& fixed = draft->GetProfFixedSupportCollection();
    // These hold the result of a plot in which each record has a station to itself, as the measure
    // for the shared plot that follows.
    Held alonePoints, aloneFixed;
    {
        // The inner block ends this watch before the second plot, whose writes are counted by a
        // watcher of its own.
        const Writes writes(db);
        auto* frame = static_cast<CProfObject*>(Build());
        ASSERT_NE(frame, nullptr);
        alonePoints = held(points, frame, writes);
        aloneFixed = held(fixed, frame, writes);
        // Done after the counts are taken, since erasing changes the entities too. It also clears
        // the session for the second plot.
        ASSERT_TRUE(Frames().EraseObject(frame));
    }
    ASSERT_EQ(alonePoints.size(), 2u);
    ASSERT_EQ(aloneFixed.size(), 2u);
    // This lies 5e-7 from the point at 40, within the tolerance by which two stations count as
    // one.
    model.GetCharPoints().push_back(CharPoint(40.0000005, L"ХТ2"));
    // Pushing a vector's own element is allowed and copies it. The copy keeps station 30 and gets
    // another name below, so the two can be told apart.
    model.GetFixedSupports().push_back(model.GetFixedSupports().front());
    model.GetFixedSupports().back().SetName(L"Н2");
    const Writes writes(db);
    auto* frame = static_cast<CProfObject*>(Build());
    ASSERT_NE(frame, nullptr);
    ExpectEveryRecordPlotted(frame);
    // The first two objects must come out just as they did alone, and the third, plotted last,
    // with as many writes as the one whose station it shares. More would mean that the pair was
    // laid more than once.
    const Held sharedPoints{
        alonePoints[0], alonePoints[1], {L"ХТ2", 40.0000005, std::get<2>(alonePoints[0])}};
    const Held sharedFixed{aloneFixed[0], aloneFixed[1], {L"Н2", 30.0, std::get<2>(aloneFixed[0])}};
    EXPECT_EQ(held(points, frame, writes), sharedPoints);
    EXPECT_EQ(held(fixed, frame, writes), sharedFixed);
    const std::vector<AcDbObjectId> laid = Laid(frame);
    const auto plotted = Filed(laid);
    ASSERT_TRUE(Frames().UpdateObject(frame));
    // The counts are dropped for this comparison, because the full store writes the objects again
    // and raises them.
    const auto names = [](const Held& objects) {
        std::vector<std::pair<CString, double>> of;
        for (const auto& [name, station, count] : objects) of.emplace_back(name, station);
        return of;
    };
    // Names and stations in the same order show that neither of a pair took over the other's
    // record or was erased for it.
    EXPECT_EQ(names(held(points, frame, writes)), names(sharedPoints));
    EXPECT_EQ(names(held(fixed, frame, writes)), names(sharedFixed));
    const auto stored = Filed(laid);
    for (const auto& [handle, bytes] : plotted)
        EXPECT_TRUE(stored.at(handle) == bytes) << utlXData::handleToStr(handle).GetString();
}

// Every store after the plot lays each of those objects again: the frame rescaled or moved,
// or the pipe under them lowered, each object that follows the change is drawn anew.
TEST_F(PlotStores, EveryStoreAfterThePlotLaysTheObjectsAgain) {
    // Each change starts from a new plot, and the frame is erased at the end of the round, so the
    // changes do not add up.
    for (const FrameChange& c : FrameChanges()) {
        auto* frame = static_cast<CProfObject*>(Build());
        ASSERT_NE(frame, nullptr) << c.change;
        ExpectEveryRecordPlotted(frame);
        c.apply(*frame);
        // Recorded after the change and before the store, so a difference found later is the
        // store's doing. Only the main entity is taken, which is enough to see that the object was
        // drawn again.
        const auto before = [&](const auto& collection) {
            std::vector<typename std::remove_reference_t<decltype(collection)>::Pointer> objects;
            collection.GetProfileObjects(frame, nullptr, &objects);
            std::vector<std::pair<AcDbObjectId, std::vector<unsigned char>>> filed;
            for (const auto& object : objects)
                filed.emplace_back(object->getObjectId(), Filed(object->getObjectId()));
            return filed;
        };
        const auto changed = [&](const auto& filed, const char* kind) {
            for (const auto& [id, bytes] : filed)
                EXPECT_FALSE(Filed(id) == bytes) << c.change << ": " << kind;
        };
        const auto fixed = before(draft->GetProfFixedSupportCollection());
        const auto plants = before(draft->GetProfPumpPlantCollection());
        const auto wells = before(draft->GetProfCameraCollection());
        const auto points = before(draft->GetProfCharPntCollection());
        const auto crossings = before(draft->GetProfIntersectCollection());
        ASSERT_TRUE(Frames().UpdateObject(frame)) << c.change;
        changed(fixed, "fixed support");
        changed(plants, "pump station");
        changed(wells, "well");
        // These two kinds do not stand on the pipe, so lowering it gives them no reason to differ.
        if (!c.onlyOnThePipe) {
            changed(points, "characteristic point");
            changed(crossings, "crossing");
        }
        ASSERT_TRUE(Frames().EraseObject(frame)) << c.change;
    }
}

// Compensators and connections among the kinds a plot leaves as laid. The plot's store lays
// them again whatever the scope: a compensator's block copy is drawn anew by every write of
// its sizes, its record is read back from the block, and it goes on top of the draw order;
// the connections are made anew after the other kinds. A saved drawing keeps all of it.
class PlotJacksAndConnections : public PlotStores {
protected:
    PlotJacksAndConnections() {
        // One compensator for each of the three block options below: U-shaped upwards, bellows,
        // and U-shaped downwards.
        const struct {
            double station;
            wl::CompensatorInfoType::Type type;
            wl::CompensatorInfoType::Side side;
        } jacks[] = {{60.0, wl::CompensatorInfoType::kUShaped, wl::CompensatorInfoType::kUp},
                     {135.0, wl::CompensatorInfoType::kBellows, wl::CompensatorInfoType::kUp},
                     {230.0, wl::CompensatorInfoType::kUShaped, wl::CompensatorInfoType::kDown}};
        for (const auto& jack : jacks) {
            wl::CompensatorInfo compensator;
            compensator.SetName(L"К");
            compensator.SetType(jack.type);
            compensator.SetSide(jack.side);
            // For the U-shaped ones this is the span in metres along the profile, so the one at 60
            // reaches from 59 to 61.
            compensator.SetWidth(2.0);
            compensator.SetHeight(1.5);
            compensator.SetProfPos(CPoint2d(jack.station, 0.0));
            model.GetCompensators().push_back(compensator);
        }
        for (double station : {100.0, 200.0}) {
            wl::ConnectInfo connection;
            connection.SetName(L"П");
            connection.SetAngle(0.5);
            // The connections have marks of their own, 99, and are drawn there and not on the
            // pipe.
            connection.SetProfPos(CPoint2d(station, 99.0));
            model.GetConnects().push_back(connection);
        }
    }

    std::vector<std::shared_ptr<wl::profile::CProfCompensator>> Jacks(CKestObject* frame) {
        std::vector<std::shared_ptr<wl::profile::CProfCompensator>> jacks;
        draft->GetProfCompensatorCollection().GetProfileObjects(frame, nullptr, &jacks);
        return jacks;
    }

    std::vector<std::shared_ptr<wl::profile::CProfConnect>> Connections(CKestObject* frame) {
        std::vector<std::shared_ptr<wl::profile::CProfConnect>> connections;
        draft->GetProfConnectCollection().GetProfileObjects(frame, nullptr, &connections);
        return connections;
    }

    // Each connection's ellipse and the vertices of its note's leader, bit for bit.
    std::vector<std::vector<double>> ConnectionShapes(CKestObject* frame) {
        // Shapes are taken in place of the filed bytes because a store makes the connections anew,
        // with other ids. The coordinates are compared exactly, with no tolerance.
        std::vector<std::vector<double>> shapes;
        for (const auto& connection : Connections(frame)) {
            AcDbObjectPointer<AcDbEllipse> ellipse(connection->getObjectId(), AcDb::kForRead);
            EXPECT_EQ(ellipse.openStatus(), Acad::eOk);
            // A function that returns a value cannot use a fatal assertion, so a connection that
            // fails to open is reported and left out.
            if (ellipse.openStatus() != Acad::eOk) continue;
            std::vector<double> shape = {ellipse->center().x, ellipse->center().y,
                                         ellipse->majorAxis().x, ellipse->majorAxis().y,
                                         ellipse->radiusRatio()};
            for (const AcGePoint2d& vertex : Vertices(connection->GetNoteId())) {
                shape.push_back(vertex.x);
                shape.push_back(vertex.y);
            }
            shapes.push_back(shape);
        }
        return shapes;
    }

    // The kinds' objects on the frame in drawing order, each named by its kind and its place
    // in its collection, so that an object made anew keeps its name.
    std::vector<std::string> DrawOrder(CKestObject* frame) {
        // An id names its object only for this one reading; after a store the map has to be built
        // again, as the connections' ids are new.
        std::map<AcDbObjectId, std::string> names;
        const auto name = [&](const auto& collection, const char* kind) {
            std::vector<typename std::remove_reference_t<decltype(collection)>::Pointer> objects;
            collection.GetProfileObjects(frame, nullptr, &objects);
            for (std::size_t i = 0; i < objects.size(); ++i)
                names[objects[i]->getObjectId()] = kind + std::to_string(i);
        };
        name(draft->GetProfCompensatorCollection(), "compensator ");
        name(draft->GetProfConnectCollection(), "connection ");
        name(draft->GetProfCharPntCollection(), "characteristic point ");
        name(draft->GetProfIntersectCollection(), "crossing ");
        name(draft->GetProfCameraCollection(), "well ");
        name(draft->GetProfFixedSupportCollection(), "fixed support ");
        name(draft->GetProfPumpPlantCollection(), "pump station ");
        AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
        AcDbSortentsTable* opened = nullptr;
        // The last argument says not to make a table where there is none, so that looking at the
        // order does not change the drawing.
        EXPECT_EQ(GetSortentsTable(*space.object(), opened, AcDb::kForRead, false), Acad::eOk);
        AcDbObjectPointer<AcDbSortentsTable> table;
        // From here the pointer closes the table when it goes out of scope. Without a table the
        // order stays empty and the count in the test fails.
        if (table.acquire(opened) != Acad::eOk) return {};
        AcDbObjectIdArray ids;
        EXPECT_EQ(table->getFullDrawOrder(ids), Acad::eOk);
        std::vector<std::string> order;
        // Pipes, notes and the frame itself are in the full order too and are skipped, as they
        // have no name here.
        for (const AcDbObjectId& id : ids)
            if (const auto found = names.find(id); found != names.end())
                order.push_back(found->second);
        return order;
    }

    static std::wstring JackTemplate() { return Template(L"Профиль-компенсаторы.dwg"); }

    Text jackTemplate{L"prof-jack-opt", L"jack-template-name", JackTemplate().c_str()};
    Text jackUp{L"prof-jack-opt", L"jack-up-block-name", L"ВЛ_ПРОФ_ПКОМПЕНСАТОР_ВВЕРХ"};
    Text jackDown{L"prof-jack-opt", L"jack-down-block-name", L"ВЛ_ПРОФ_ПКОМПЕНСАТОР_ВНИЗ"};
    Text bellows{L"prof-jack-opt", L"jack-silf-block-name", L"ВЛ_ПРОФ_СКОМПЕНСАТОР"};
    // The note has to be drawn, since the vertices of its leader are part of the shapes compared.
    wltest::ScopedOption<bool> connectionNote{L"prof-connect-opt", L"show-mark-note", true};
};

// A full store of the unchanged frame, which lays everything again, finds each compensator's
// block bit for bit as the plot's store left it, each connection drawn again just as it was,
// and the objects in the same draw order: the plot's store did all the laying they take.
TEST_F(PlotJacksAndConnections, AFullStoreOfTheUnchangedFrameFindsThemAsThePlotsStoreLeftThem) {
    auto* frame = static_cast<CProfObject*>(Build());
    ASSERT_NE(frame, nullptr);
    const auto jacks = Jacks(frame);
    // The loops below would pass over an empty list without a word, so the counts are settled
    // first.
    ASSERT_EQ(jacks.size(), model.GetCompensators().size());
    ASSERT_EQ(Connections(frame).size(), model.GetConnects().size());
    std::vector<AcDbObjectId> blocks;
    for (const auto& jack : jacks) blocks.push_back(jack->getObjectId());
    const auto plotted = Filed(blocks);
    const auto shapes = ConnectionShapes(frame);
    const auto order = DrawOrder(frame);
    // The named kinds give 3 compensators, 2 connections, 2 points, 1 crossing, 2 wells, 2 fixed
    // supports and 1 pump station, 13 in all.
    ASSERT_EQ(order.size(), 13u);
    ASSERT_TRUE(Frames().UpdateObject(frame));
    const auto stored = Filed(blocks);
    for (const auto& [handle, bytes] : plotted) {
        EXPECT_FALSE(bytes.empty()) << utlXData::handleToStr(handle).GetString();
        EXPECT_TRUE(stored.at(handle) == bytes) << utlXData::handleToStr(handle).GetString();
    }
    EXPECT_EQ(ConnectionShapes(frame), shapes);
    // The names go by place in the collection, so this holds although the connections have new
    // entities, provided that they are put back into the order where they were.
    EXPECT_EQ(DrawOrder(frame), order);
}

// Every store after the plot lays them at the frame's present geometry: each compensator in
// the middle of its span on the pipe with its back at the present horizontal scale, each
// connection's ellipse centred at its station and mark.
TEST_F(PlotJacksAndConnections, EveryStoreAfterThePlotLaysThemAtThePresentGeometry) {
    for (const FrameChange& c : FrameChanges()) {
        auto* frame = static_cast<CProfObject*>(Build());
        ASSERT_NE(frame, nullptr) << c.change;
        c.apply(*frame);
        ASSERT_TRUE(Frames().UpdateObject(frame)) << c.change;
        // Taken after the store, so the expected places below come from the changed scale or base
        // point and not from those of the plot.
        const CProfInfo& info = frame->GetProfView()->GetProfInfo();
        const wl::profile::TraceList pipes = Traces().GetProfileTraceList(frame);
        const auto jacks = Jacks(frame);
        ASSERT_EQ(jacks.size(), model.GetCompensators().size()) << c.change;
        for (const auto& jack : jacks) {
            // A U-shaped compensator stands on the pipe at two feet, 1 m either side for a width
            // of 2. The bellows has no span, so two stations 2e-6 either side of its own are used.
            const double half = jack->IsUShaped() ? jack->GetInfo().GetWidth() / 2.0 : 2e-6;
            CPoint2d first(jack->GetStation() - half, 0.0), second(jack->GetStation() + half, 0.0);
            // Fills in the pipe's mark at the given station and answers false where there is no
            // pipe.
            ASSERT_TRUE(wl::profile::GetTraceMark(pipes, first, true)) << c.change;
            ASSERT_TRUE(wl::profile::GetTraceMark(pipes, second, true)) << c.change;
            // The middle of the two marks, which differs from the pipe's mark at the station
            // itself if the slope changes between the feet.
            const double mark = (first.y + second.y) / 2.0;
            const AcGePoint2d middle = info.GetProfilePoint(jack->GetStation(), mark);
            AcDbObjectPointer<AcDbBlockReference> block(jack->getObjectId(), AcDb::kForRead);
            ASSERT_EQ(block.openStatus(), Acad::eOk) << c.change;
            EXPECT_NEAR(block->position().x, middle.x, 1e-6) << c.change;
            EXPECT_NEAR(block->position().y, middle.y, 1e-6) << c.change;
            EXPECT_NEAR(jack->GetInfo().GetProfPos().y, mark, 1e-9) << c.change;
            // The block is closed before GetValue, which is given the id and has to open the block
            // for itself.
            block.close();
            double back = 0.0;
            // The bellows has no back whose width could be compared.
            if (!jack->IsUShaped()) continue;
            ASSERT_TRUE(cmnDynBlockFuncs::GetValue(jack->getObjectId(), L"Ширина", back));
            // The width of 2 m is drawn at the horizontal scale, so it doubles along with that
            // scale while the block stays the same.
            EXPECT_NEAR(back, info.GetHorDistancePnt(2.0), 1e-9) << c.change;
        }
        const auto connections = Connections(frame);
        ASSERT_EQ(connections.size(), model.GetConnects().size()) << c.change;
        for (const auto& connection : connections) {
            const CPoint2d& at = connection->GetInfo().GetProfPos();
            const AcGePoint2d centre = info.GetProfilePoint(at.x, at.y);
            AcDbObjectPointer<AcDbEllipse> ellipse(connection->getObjectId(), AcDb::kForRead);
            ASSERT_EQ(ellipse.openStatus(), Acad::eOk) << c.change;
            EXPECT_NEAR(ellipse->center().x, centre.x, 1e-9) << c.change;
            EXPECT_NEAR(ellipse->center().y, centre.y, 1e-9) << c.change;
            // The major axis is a vector from the centre, half the ellipse's length, and it is
            // measured at the vertical scale, so a change of the horizontal one leaves it alone.
            EXPECT_NEAR(ellipse->majorAxis().length(), info.GetVertDistancePnt(0.075), 1e-9)
                << c.change;
        }
        ASSERT_TRUE(Frames().EraseObject(frame)) << c.change;
    }
}

// Sliding supports, one too high above the pipe for a traverse: the plot tells the one without
// a height once, as a store that places them again does, its closing store leaves them as
// laid, and a full store after it finds their entities unchanged.
class PlotSlidingSupports : public PlotStores {
protected:
    PlotSlidingSupports() {
        // The support at 60 has no device height of its own and is left to the default option
        // below; the one at 190 has 50000, too high above the pipe to take a traverse.
        for (const auto& [station, device] : {std::pair{60.0, 0.0}, std::pair{190.0, 50000.0}}) {
            wl::SLSupportInfo support;
            support.SetName(L"НО");
            support.SetBlockName(L"ВЛ_ОПОРА");
            support.SetDeviceHeight(device);
            support.SetProfPos(CPoint2d(station, 0.0));
            model.GetSLSupports().push_back(support);
        }
    }

    Text supportTemplate{L"prof-support-opt", L"support-template-name",
                         Template(L"Профиль-опоры.dwg").c_str()};
    Text supportBlock{L"prof-support-opt", L"support-block-name", L"ВЛ_ОПОРА"};
    Text railCount{L"prof-support-opt", L"block-rail-count-name", L"КОЛИЧЕСТВО_ТРАВЕРС"};
    Text rail{L"prof-support-opt", L"block-rail-name", L"траверс-"};
    Text railHeight{L"prof-support-opt", L"block-rail-height-name", L"ВЫСОТА_"};
    // A device far below the ground: every pipe there takes a traverse.
    wltest::ScopedOption<double> deviceDefault{L"slsupport-opt", L"def-support-height", -1.0e6};
};

TEST_F(PlotSlidingSupports, ThePlotTellsASupportWithoutHeightOnceAsAFullStoreDoes) {
    auto* frame = static_cast<CProfObject*>(Build());
    ASSERT_NE(frame, nullptr);
    std::vector<std::shared_ptr<wl::profile::CProfSupport>> supports;
    draft->GetProfSupportCollection().GetProfileObjects(frame, nullptr, &supports);
    ASSERT_EQ(supports.size(), 2u);
    // The station in the message tells the two supports apart, so each can be searched for
    // separately.
    const std::wstring high = L"\nНе удалось установить высоту опоры в ординате 190.00м";
    const std::wstring low = L"\nНе удалось установить высоту опоры в ординате 60.00м";
    // As the plot places it; its closing store leaves it as laid and says nothing again.
    EXPECT_EQ(Occurrences(platform::ed::commandLineText(), high), 1u)
        << platform::ed::commandLineText();
    EXPECT_EQ(Occurrences(platform::ed::commandLineText(), low), 0u);
    // The support's block and its ordinate are both recorded, because the closing store must leave
    // each of them alone.
    std::vector<AcDbObjectId> laid;
    for (const auto& support : supports) {
        laid.push_back(support->getObjectId());
        laid.push_back(support->GetOrdinateId());
    }
    const auto plotted = Filed(laid);
    // Clearing here separates what the full store says from what the plot said.
    platform::ed::clearCommandLine();
    ASSERT_TRUE(Frames().UpdateObject(frame));
    // Unlike the closing store, a full store places the supports again and so repeats the message,
    // once.
    EXPECT_EQ(Occurrences(platform::ed::commandLineText(), high), 1u);
    EXPECT_EQ(Occurrences(platform::ed::commandLineText(), low), 0u);
    const auto stored = Filed(laid);
    for (const auto& [handle, bytes] : plotted) {
        EXPECT_FALSE(bytes.empty()) << utlXData::handleToStr(handle).GetString();
        // The support that could not get its height must be unchanged as well: failing a second
        // time leaves its block just as the first failure did.
        EXPECT_TRUE(stored.at(handle) == bytes) << utlXData::handleToStr(handle).GetString();
    }
}

}  // namespace
