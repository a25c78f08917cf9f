#include <gtest/gtest.h>

#include <vector>

#include "model/network/graph/TraceGraph.h"
#include "plinth/xdata/HandleText.h"
#include "warmline/climate/ClimatXml.h"
#include "warmline/climate/ProjectData.h"
#include "warmline/plan-model/PlanModelBuilder.h"
#include "warmline/profile-objects/tests/ProfileDrawing.h"
#include "warmline/session/tests/DraftTestSupport.h"

namespace {

using wl::CPlanModel;
using wl::CPlanModelBuilder;

// A host whose project lists drawings that it has sessions for; a path without one cannot be
// read.
struct ProjectHost : drafttest::RecordingHost {
    bool GetModelProject(CString& additionalData, std::vector<CString>& paths) override {
        if (!hasProject) return false;
        additionalData = projectData;
        paths = drawings;
        return true;
    }
    wl::CWLDraft* LoadProjectDraft(const CString& path) override {
        loaded.push_back(path);
        for (wl::CWLDraft* draft : drafts)
            if (draft->GetPath() == path) return draft;
        return nullptr;
    }

    bool hasProject = true;
    CString projectData;
    std::vector<CString> drawings;
    std::vector<wl::CWLDraft*> drafts;
    std::vector<CString> loaded;
};

class PlanGathering : public drafttest::DraftDrawing {
protected:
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
    project.hasProject = false;
    CPlanModel model;
    EXPECT_FALSE(CPlanModelBuilder().CollectObjects(model));
    EXPECT_FALSE(CPlanModelBuilder().BuildGraph(model));
    EXPECT_FALSE(CPlanModelBuilder().BuildFullModel(model));
    EXPECT_FALSE(CPlanModelBuilder().BuildWithTraceCuts(model));
    EXPECT_EQ(model.GetState(), CPlanModel::kEmpty);
    EXPECT_EQ(model.GetDraft(), nullptr);
}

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
    EXPECT_EQ(cuts.GetState(), CPlanModel::kObjects);
}

TEST_F(PlanGathering, ADrawingThatCannotBeReadIsLeftOut) {
    wl::CWLDraft& plan = Plan();
    project.drawings = {L"c:\\work\\missing.dwg", plan.GetPath()};
    CPlanModel model;
    ASSERT_TRUE(CPlanModelBuilder().CollectObjects(model));
    EXPECT_EQ(model.GetDraft(), &plan);
    EXPECT_EQ(project.loaded, project.drawings);
}

TEST_F(PlanGathering, ADrawingWithoutTracesIsNoPlan) {
    OpenNew();
    Serve({&LoadDraft()});
    CPlanModelBuilder builder;
    EXPECT_TRUE(builder.GatherObjects());
    EXPECT_EQ(builder.GetPlanDraft(), nullptr);
    CPlanModel model;
    EXPECT_FALSE(CPlanModelBuilder().CollectObjects(model));
    EXPECT_EQ(model.GetState(), CPlanModel::kEmpty);
}

struct ClimateCase {
    const char* name;
    CString data;
};

class PlanClimate : public PlanGathering, public testing::WithParamInterface<ClimateCase> {};

TEST_P(PlanClimate, TheClimateIsReadAtTheTopOrInsideClimate) {
    Plan();
    project.projectData = GetParam().data;
    CPlanModel model;
    ASSERT_TRUE(CPlanModelBuilder().CollectObjects(model));
    ASSERT_NE(model.GetCityName(), nullptr);
    EXPECT_EQ(*model.GetCityName(), CString(L"Вологда"));
    ASSERT_NE(model.GetClimatData(), nullptr);
}

CString NestedClimate() {
    wl::CProjectData data;
    data.freezeDepth = 1.5;
    data.climate = wl::CClimatInfo(L"Вологда", wl::CClimatData());
    CString text;
    wl::WriteProjectData(&data, text);
    return text;
}

INSTANTIATE_TEST_SUITE_P(Places, PlanClimate,
                         testing::Values(ClimateCase{"Nested", NestedClimate()},
                                         ClimateCase{"Top", wl::ClimatInfoToXml(wl::CClimatInfo(
                                                                L"Вологда", wl::CClimatData()))}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlanGathering, UnreadableClimateLeavesTheModelWithoutOne) {
    Plan();
    project.projectData = L"<climate><city name=\"\"/></climate>";
    CPlanModel model;
    ASSERT_TRUE(CPlanModelBuilder().CollectObjects(model));
    EXPECT_EQ(model.GetCityName(), nullptr);
    EXPECT_EQ(model.GetClimatData(), nullptr);
}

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
        project.currentDraft = draft.get();
        project.drafts = {draft.get()};
        project.drawings = {draft->GetPath()};
        wl::SetSessionHost(&project);
    }

    ProjectHost project;
};

TEST_F(ProfileGathering, AProfileWithoutTracesIsRecordedOnceUnderItsDrawing) {
    const wl::profile::CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    Serve();
    CPlanModelBuilder builder;
    ASSERT_TRUE(builder.GatherObjects());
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

}  // namespace
