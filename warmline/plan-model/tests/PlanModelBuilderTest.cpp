/*
 * Checks how wl::CPlanModelBuilder turns a project's drawings into a CPlanModel, and what the user
 * is told when it cannot. The fixtures draw traces, profile frames and buildings, load them into
 * drafting sessions and install a ProjectHost that answers for the project and records the errors
 * told. A build then reads the drawings through that host and leaves the model at a state: empty,
 * objects, graph or complete. The drawings must therefore be ready and served before a build
 * starts. Some tests read the builder's gathered lists directly, others the names and reports made
 * from a finished model.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "model/network/HeatMainSegment.h"
#include "model/network/HeatingMainType.h"
#include "model/network/graph/TraceGraph.h"
#include "plinth/xdata/HandleText.h"
#include "warmline/climate/ClimatXml.h"
#include "warmline/climate/ProjectData.h"
#include "warmline/plan-model/ModelReports.h"
#include "warmline/plan-model/SegmentNames.h"
#include "warmline/plan-model/builder/PlanModelBuilder.h"
#include "warmline/plan-model/tests/ProjectHost.h"
#include "warmline/plan-traces/trace/TraceCollection.h"
#include "warmline/profile-objects/house/ProfAbonentCollection.h"
#include "warmline/profile-objects/tests/ProfileDrawing.h"
#include "warmline/session/tests/DraftTestSupport.h"
#include "warmline/session/tests/ScopedOption.h"

namespace {

using wl::CPlanModel;
using wl::CPlanModelBuilder;

using planmodeltest::ProjectHost;

class PlanGathering : public drafttest::DraftDrawing {
protected:
    // The installed host is a member of this fixture; putting the base's host back first keeps the
    // session code from holding a pointer to a destroyed object.
    ~PlanGathering() override { wl::SetSessionHost(&host); }

    // A plan drawing of two traces, the project's only drawing; the project's host answers
    // from then on.
    wl::CWLDraft& Plan() {
        OpenNew();
        AddTrace(0, 0, 10, 0);
        AddTrace(10, 0, 10, 10);
        wl::CWLDraft& plan = LoadDraft();
        Serve({&plan});
        return plan;
    }

    // The first draft becomes the current one, so the list must not be empty. The paths keep the
    // order of the drafts, on which the choice between two plan drawings depends.
    void Serve(const std::vector<wl::CWLDraft*>& drafts) {
        project.currentDraft = drafts.front();
        project.drafts = drafts;
        project.drawings.clear();
        for (wl::CWLDraft* draft : drafts) project.drawings.push_back(draft->GetPath());
        wl::SetSessionHost(&project);
    }

    ProjectHost project;
};

TEST_F(PlanGathering, WithoutAProjectEveryStageFailsAndTheModelStaysEmpty) {
    Plan();
    // Plan has already served a drawing with traces, so the missing project is the one reason left
    // for the builds to fail.
    project.hasProject = false;
    CPlanModel model;
    EXPECT_FALSE(CPlanModelBuilder().CollectObjects(model));
    EXPECT_FALSE(CPlanModelBuilder().BuildGraph(model));
    EXPECT_FALSE(CPlanModelBuilder().BuildFullModel(model));
    EXPECT_FALSE(CPlanModelBuilder().BuildWithTraceCuts(model));
    EXPECT_EQ(model.GetState(), CPlanModel::kEmpty);
    EXPECT_EQ(model.GetDraft(), nullptr);
    // The builds a command asks for say why; the dialogs' quiet look-ups do not.
    ASSERT_EQ(project.errors.size(), 2u);
    for (const drafttest::ErrorEntry& told : project.errors) {
        EXPECT_EQ(told.title, CString(L"Нет активного проекта"));
        EXPECT_EQ(told.kind, 0);
    }
}

// Each build starts from a new builder and an empty model: BuildGraph and BuildFullModel run the
// earlier stages themselves and need no CollectObjects call before them.
TEST_F(PlanGathering, TheStagesFillTheirStates) {
    wl::CWLDraft& plan = Plan();
    CPlanModel objects;
    ASSERT_TRUE(CPlanModelBuilder().CollectObjects(objects));
    EXPECT_EQ(objects.GetState(), CPlanModel::kObjects);
    EXPECT_EQ(objects.GetDraft(), &plan);
    EXPECT_EQ(objects.GetDrawingPath(), plan.GetPath());
    EXPECT_TRUE(objects.Borrows(&plan));
    CPlanModel graph;
    ASSERT_TRUE(CPlanModelBuilder().BuildGraph(graph));
    EXPECT_EQ(graph.GetState(), CPlanModel::kGraph);
    CPlanModel complete;
    ASSERT_TRUE(CPlanModelBuilder().BuildFullModel(complete));
    EXPECT_EQ(complete.GetState(), CPlanModel::kComplete);
    EXPECT_TRUE(complete.GetTraceCuts().empty());
    // Without a trace cut there is no model with trace cuts; the objects stay collected.
    CPlanModel cuts;
    EXPECT_FALSE(CPlanModelBuilder().BuildWithTraceCuts(cuts));
    // False from this build does not mean an empty model, so the state has to be read to learn how
    // far it came.
    EXPECT_EQ(cuts.GetState(), CPlanModel::kObjects);
}

TEST_F(PlanGathering, ADrawingThatCannotBeReadIsLeftOut) {
    wl::CWLDraft& plan = Plan();
    // The unreadable path stands first, so the plan is found only if gathering goes on after a
    // failed load.
    project.drawings = {L"c:\\work\\missing.dwg", plan.GetPath()};
    CPlanModel model;
    ASSERT_TRUE(CPlanModelBuilder().CollectObjects(model));
    EXPECT_EQ(model.GetDraft(), &plan);
    // The host was asked for both paths in the project's order, the missing one included.
    EXPECT_EQ(project.loaded, project.drawings);
}

TEST_F(PlanGathering, ADrawingWithoutTracesIsNoPlan) {
    OpenNew();
    Serve({&LoadDraft()});
    CPlanModelBuilder builder;
    // Gathering itself succeeds without a plan; the null plan draft is what makes CollectObjects
    // fail below.
    EXPECT_TRUE(builder.GatherObjects());
    EXPECT_EQ(builder.GetPlanDraft(), nullptr);
    CPlanModel model;
    EXPECT_FALSE(CPlanModelBuilder().CollectObjects(model));
    EXPECT_EQ(model.GetState(), CPlanModel::kEmpty);
    // CollectObjects fails without a message, while BuildFullModel tells the reason for the same
    // drawing, so the single error below comes from the full build.
    EXPECT_TRUE(project.errors.empty());
    EXPECT_FALSE(CPlanModelBuilder().BuildFullModel(model));
    ASSERT_EQ(project.errors.size(), 1u);
    EXPECT_EQ(project.errors[0].title, CString(L"Нет плана сетей"));
    EXPECT_EQ(project.errors[0].text,
              CString(L"Ни на одном чертеже проекта нет трассы сетей: нанесите трассу на план "
                      L"(ВЛ_ТРАССА)."));
}

TEST_F(PlanGathering, OfTwoPlanDrawingsTheLastIsTakenAndTheOtherIsToldLeftOut) {
    // `first` is served first and is also the current draft, yet the plan comes from `second`: the
    // place in the project's list decides, not which drawing is current.
    wl::CWLDraft& first = Plan();
    OpenNew(L"C:\\Work\\Part.dwg");
    AddTrace(10, 10, 20, 10);
    // The path differs from the opened drawing's in letter case, and Load still finds it. The
    // message below repeats the session's spelling.
    wl::CWLDraft second(L"c:\\work\\part.dwg");
    ASSERT_TRUE(second.Load());
    Serve({&first, &second});
    CPlanModel model;
    EXPECT_TRUE(CPlanModelBuilder().CollectObjects(model));
    EXPECT_EQ(model.GetDraft(), &second);
    // Closed before the next assertion, which could leave the test early.
    second.Close();
    ASSERT_EQ(project.errors.size(), 1u);
    const drafttest::ErrorEntry& told = project.errors[0];
    EXPECT_EQ(told.title, CString(L"План проекта в двух чертежах"));
    EXPECT_EQ(told.text, CString(L"Модель проекта собрана по плану чертежа c:\\work\\part.dwg, "
                                 L"последнего в проекте чертежа с трассами; трасс чертежа "
                                 L"c:\\work\\plan.dwg в ней нет."));
    // The build went through, so this message has kind 1; the failed builds whose kind is checked
    // here give 0.
    EXPECT_EQ(told.kind, 1);
}

// The plan's two segments without a section number, named by their ends in edge order; a
// segment a profile's walk gave a contour is laid.
TEST_F(PlanGathering, TheSegmentsNoProfileLaysAreNamedInOneRow) {
    // Neither trace belongs to a profile, so both segments are reported.
    Plan();
    CPlanModel model;
    ASSERT_TRUE(CPlanModelBuilder().BuildFullModel(model));
    ASSERT_NE(model.GetTraceGraph(), nullptr);
    const auto& edges = model.GetTraceGraph()->GetEdgeMap();
    ASSERT_EQ(edges.size(), 2u);
    std::vector<CString> names;
    for (const auto& [id, edge] : edges) names.push_back(wl::SegmentName(edge.GetSegment()));
    // Edge order is not drawing order: the trace drawn second, from (10, 0) to (10, 10), comes
    // first in the map, and the report lists the names in that same order.
    EXPECT_EQ(names, (std::vector<CString>{L"{10.000000;0.000000}-{10.000000;10.000000}",
                                           L"{0.000000;0.000000}-{10.000000;0.000000}"}));
    ASSERT_TRUE(wl::ReportSegmentsWithoutProfile(model));
    ASSERT_EQ(project.errors.size(), 1u);
    EXPECT_EQ(project.errors[0].title, CString(L"Сегменты трассы без профиля"));
    EXPECT_EQ(project.errors[0].text,
              L"Ни один профиль не прокладывает сегменты трассы " + names[0] + L"; " + names[1] +
                  L", а отметки труб берутся из профилей: постройте профили по этим сегментам "
                  L"(ВЛ_ПРОФИЛЬ).");
    EXPECT_EQ(project.errors[0].kind, 0);
    // Indexing the map creates an empty contour for the first edge. The entry alone marks the
    // segment as laid; it needs no points.
    model.GetEdgeContours()[edges.begin()->first];
    EXPECT_EQ(wl::SegmentsWithoutProfile(model), std::vector<CString>{names[1]});
    model.GetEdgeContours()[edges.rbegin()->first];
    // Both edges now have an entry, so the report returns false and tells nothing: the error count
    // stays at the 1 from before.
    EXPECT_FALSE(wl::ReportSegmentsWithoutProfile(model));
    EXPECT_EQ(project.errors.size(), 1u);
}

TEST(SegmentName, ASectionNumberComesBeforeTheEnds) {
    // With section "12" the name opens with the section and a space; with an empty section that
    // prefix is dropped whole. Coordinates carry six decimals, so 1.5 reads 1.500000.
    for (const auto& [section, name] :
         {std::pair{L"12", L"разрез 12 {1.500000;-2.000000}-{3.000000;4.250000}"},
          std::pair{L"", L"{1.500000;-2.000000}-{3.000000;4.250000}"}}) {
        wl::CHeatMainSegment segment;
        segment.GetStart4M() = kest::geometry::CPoint2d(1.5, -2.0);
        segment.GetEnd4M() = kest::geometry::CPoint2d(3.0, 4.25);
        segment.SetSectionNumber(section);
        EXPECT_EQ(wl::SegmentName(segment), CString(name));
    }
}

// The name becomes the last part of the test's name and the data is the project's text that the
// host hands out.
struct ClimateCase {
    const char* name;
    CString data;
};

class PlanClimate : public PlanGathering, public testing::WithParamInterface<ClimateCase> {};

TEST_P(PlanClimate, TheClimateIsReadAtTheTopOrInsideClimate) {
    Plan();
    // Set before the build, since the climate is read while the objects are collected.
    project.projectData = GetParam().data;
    CPlanModel model;
    ASSERT_TRUE(CPlanModelBuilder().CollectObjects(model));
    // A fatal check, because the next line dereferences the pointer.
    ASSERT_NE(model.GetCityName(), nullptr);
    EXPECT_EQ(*model.GetCityName(), CString(L"Вологда"));
    ASSERT_NE(model.GetClimatData(), nullptr);
}

// Writes the climate as one part of the project's data, next to a freeze depth, so the reader has
// to find it inside the larger text. The "Top" case has the climate's own XML with nothing round
// it.
CString NestedClimate() {
    wl::CProjectData data;
    data.freezeDepth = 1.5;
    data.climate = wl::CClimatInfo(L"Вологда", wl::CClimatData());
    CString text;
    wl::WriteProjectData(&data, text);
    return text;
}

// The last argument names the cases after their `name` field instead of a number. Test names may
// hold only letters, digits and underscores and must not repeat, so a new case needs such a name.
INSTANTIATE_TEST_SUITE_P(Places, PlanClimate,
                         testing::Values(ClimateCase{"Nested", NestedClimate()},
                                         ClimateCase{"Top", wl::ClimatInfoToXml(wl::CClimatInfo(
                                                                L"Вологда", wl::CClimatData()))}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlanGathering, UnreadableClimateLeavesTheModelWithoutOne) {
    Plan();
    // A city with an empty name and no climate values. The collection still succeeds, so code
    // using a model must expect both pointers to be null.
    project.projectData = L"<climate><city name=\"\"/></climate>";
    CPlanModel model;
    ASSERT_TRUE(CPlanModelBuilder().CollectObjects(model));
    EXPECT_EQ(model.GetCityName(), nullptr);
    EXPECT_EQ(model.GetClimatData(), nullptr);
}

// Handles are unique only within one drawing: the same 1F under b.dwg is another profile and gets
// its own entry, while the repeat under a.dwg is dropped.
TEST(PlanModelBuilder, AHandleRecordedTwiceUnderOnePathIsKeptOnce) {
    CPlanModelBuilder builder;
    builder.AddProfileSource(L"c:\\a.dwg", L"1F");
    builder.AddProfileSource(L"c:\\a.dwg", L"1F");
    builder.AddProfileSource(L"c:\\b.dwg", L"1F");
    EXPECT_EQ(builder.GetProfileSources().at(L"c:\\a.dwg"), std::vector<CString>{L"1F"});
    EXPECT_EQ(builder.GetProfileSources().size(), 2u);
    builder.Clear();
    EXPECT_TRUE(builder.GetProfileSources().empty());
}

class ProfileGathering : public proftest::ProfileDrawing {
protected:
    ~ProfileGathering() override { wl::SetSessionHost(&host); }

    void Serve() {
        project.ServeOnly(*draft);
        wl::SetSessionHost(&project);
    }

    // Building the model's graph fails and tells one error, given back.
    drafttest::ErrorEntry TheErrorOfTheGraphsBuild() {
        // Serves the session as it stands now, so a test must finish its drawing and loading
        // before it calls this.
        Serve();
        CPlanModel model;
        EXPECT_FALSE(CPlanModelBuilder().BuildGraph(model));
        EXPECT_EQ(project.errors.size(), 1u);
        // A failed expectation does not stop the helper. With no error told it returns an empty
        // entry, on which the caller's comparisons fail, rather than reading the front of an empty
        // list.
        return project.errors.empty() ? drafttest::ErrorEntry{} : project.errors.front();
    }

    // How an error row names the first profile of the drawing by its frame.
    CString FirstProfileNamed(const CString& handle) const {
        // The part shared by the profile errors: the profile's name, its frame's handle and the
        // drawing's path. Each test adds its own reason after it.
        return L"Профиль \"Профиль 1\" (рамка " + handle + L" чертежа " + draft->GetPath() + L"): ";
    }

    ProjectHost project;
};

TEST_F(ProfileGathering, AProfileWithoutTracesIsRecordedOnceUnderItsDrawing) {
    const wl::profile::CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    Serve();
    CPlanModelBuilder builder;
    ASSERT_TRUE(builder.GatherObjects());
    // A profile is identified by its drawing's path together with its frame's handle as text,
    // since the handle alone could occur in another drawing too.
    const wl::ProfileKey key{draft->GetPath(),
                             utlXData::handleToStr(frame->getObjectId().handle())};
    EXPECT_EQ(builder.GetProfiles(), std::vector<wl::ProfileKey>{key});
    EXPECT_EQ(builder.GetProfileSources().at(key.first), std::vector<CString>{key.second});
    // Its lists are there and empty; without buildings it has neither consumers nor sources.
    ASSERT_EQ(builder.GetProfileSegments().count(key), 1u);
    EXPECT_TRUE(builder.GetProfileSegments().at(key).empty());
    EXPECT_EQ(builder.GetProfileCharPoints().count(key), 1u);
    EXPECT_EQ(builder.GetProfileConsumers().count(key), 0u);
    EXPECT_EQ(builder.GetProfileSourcePoints().count(key), 0u);
    // A drawing without traces is no plan.
    EXPECT_EQ(builder.GetPlanDraft(), nullptr);
    // Gathering again starts afresh.
    ASSERT_TRUE(builder.GatherObjects());
    EXPECT_EQ(builder.GetProfiles().size(), 1u);
}

TEST_F(ProfileGathering, AProfileNoPlanSegmentStartsFailsTheModelAndIsNamed) {
    const wl::profile::CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    // Taken while the frame's session is still open; after DropDraft the test works with this text
    // and no longer with the frame.
    const CString handle = utlXData::handleToStr(frame->getObjectId().handle());
    AddTrace(0, 0, 10, 0);
    // The trace was drawn after the session was opened, so the session is dropped and loaded again
    // to take it in.
    DropDraft();
    LoadDraft();
    const drafttest::ErrorEntry told = TheErrorOfTheGraphsBuild();
    EXPECT_EQ(told.title, CString(L"Профиль не найден на плане"));
    EXPECT_EQ(told.text, FirstProfileNamed(handle) + L"на плане " + draft->GetPath() +
                             L" нет сегмента трассы, с которого начинается путь профиля "
                             L"(сегменты стерты, рамка профиля скопирована или сегменты "
                             L"ссылаются на прежний профиль).");
    EXPECT_EQ(told.kind, 0);
}

TEST_F(ProfileGathering, AProfileWhoseSegmentsCloseARingFailsTheModelAndSaysSo) {
    const wl::profile::CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    const CString handle = utlXData::handleToStr(frame->getObjectId().handle());
    // Four sides of a square, each starting where the one before ended, so the last comes back to
    // (0, 0).
    AddTrace(0, 0, 10, 0);
    AddTrace(10, 0, 10, 10);
    AddTrace(10, 10, 0, 10);
    AddTrace(0, 10, 0, 0);
    DropDraft();
    LoadDraft();
    for (const auto& object : draft->GetTraceCollection().GetObjects()) {
        wl::CHeatMainSegment& segment = object->GetSegment();
        // The starting segment is picked by its coordinates, so the order of the collection does
        // not matter. It alone begins the profile and the other three continue it; without that
        // beginning the build would fail with the error of the test above instead.
        const bool first = segment.GetStart().x == 0 && segment.GetStart().y == 0;
        segment.AddProfIdent(std::wstring(handle), first ? wl::HeatingMainType::kBeginsAtStart
                                                         : wl::HeatingMainType::kContinues);
    }
    const drafttest::ErrorEntry told = TheErrorOfTheGraphsBuild();
    EXPECT_EQ(told.title, CString(L"Профиль замкнут в кольцо"));
    EXPECT_EQ(told.text, FirstProfileNamed(handle) +
                             L"сегменты трассы профиля замыкаются в кольцо, и путь профиля не "
                             L"имеет конца: постройте профиль заново по пути без кольца "
                             L"(ВЛ_ПРОФИЛЬ).");
    EXPECT_EQ(told.kind, 0);
}

// A building flagged as the source goes to the profile's sources, every other to its
// consumers, in the collection's order.
TEST_F(ProfileGathering, ABuildingWithTheSourceFlagIsASourceTheOthersConsumers) {
    const wltest::ScopedOption<double> width{L"prof-house", L"house-width", 1.0};
    wl::profile::CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    // The source stands between the two consumers, so the lists show both that it is taken out and
    // that the order of the rest is kept. The three buildings share position and sizes and differ
    // by name and flag.
    for (const auto& [name, source] :
         {std::pair{L"Дом 1", false}, std::pair{L"Котельная", true}, std::pair{L"Дом 2", false}}) {
        wl::AbonentInfo info;
        info.SetName(name);
        info.SetProfPos(kest::geometry::CPoint2d(40.0, 100.0));
        info.SetConsructDepth(2.0);
        info.SetConsructHeight(5.0);
        info.SetIsSource(source);
        auto house = std::make_shared<wl::profile::CProfAbonent>(info);
        // The building is tied to its frame before it is created in the drawing, which is how it
        // ends up under that profile's key.
        house->SetProfile(frame);
        ASSERT_TRUE(draft->GetProfAbonentCollection().CreateObject(house));
    }
    Serve();
    CPlanModelBuilder builder;
    ASSERT_TRUE(builder.GatherObjects());
    const wl::ProfileKey key{draft->GetPath(),
                             utlXData::handleToStr(frame->getObjectId().handle())};
    const auto names = [](const std::vector<wl::AbonentInfo>& records) {
        std::vector<CString> found;
        for (const wl::AbonentInfo& record : records) found.push_back(record.GetName());
        return found;
    };
    // With buildings on the profile both lists have an entry, and these checks guard the `at`
    // calls below.
    ASSERT_EQ(builder.GetProfileConsumers().count(key), 1u);
    ASSERT_EQ(builder.GetProfileSourcePoints().count(key), 1u);
    EXPECT_EQ(names(builder.GetProfileConsumers().at(key)),
              (std::vector<CString>{L"Дом 1", L"Дом 2"}));
    EXPECT_EQ(names(builder.GetProfileSourcePoints().at(key)), std::vector<CString>{L"Котельная"});
}

}  // namespace
