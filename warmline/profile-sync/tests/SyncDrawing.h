#pragma once
// A plan at 1:500 whose route runs along a profile's contour, with design marks at its
// vertices and branches leaving it; the complete plan model of it, and the model of the
// profile along the contour on a frame at (1000, 2000) with the pipe at a mark inside it.

#include <gtest/gtest.h>

#include <vector>

#include "model/network/graph/TraceGraph.h"
#include "plinth/module/GeConversions.h"
#include "profile/info/ProfInfo.h"
#include "profile/tests/SampleProfile.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/plan-model/builder/PlanModelBuilder.h"
#include "warmline/plan-model/tests/ProjectHost.h"
#include "warmline/plan-traces/tests/MarkTesting.h"
#include "warmline/plan-traces/trace/TraceCollection.h"
#include "warmline/session/tests/ScopedOption.h"

namespace synctest {

struct Leg {
    double sx, sy, ex, ey;
    const wchar_t* section = L"";
};

class SyncDrawing : public marktest::MarkDrawing {
protected:
    ~SyncDrawing() override { wl::SetSessionHost(&host); }

    // The legs join the path's vertices in order; the profile's pipe lies at `pipeMark`.
    void Draw(const std::vector<AcGePoint2d>& path, const std::vector<Leg>& legs,
              const std::vector<double>& levels, const std::vector<Leg>& branches = {},
              double pipeMark = 100.0) {
        for (const Leg& leg : legs) AddTrace(leg.sx, leg.sy, leg.ex, leg.ey);
        for (const Leg& leg : branches) AddTrace(leg.sx, leg.sy, leg.ex, leg.ey);
        draft->Apply(L"");
        for (const auto& object : draft->GetTraceCollection().GetObjects())
            for (const Leg& leg : legs)
                if (object->GetSegment().GetStart() == kest::geometry::CPoint2d(leg.sx, leg.sy) &&
                    object->GetSegment().GetEnd() == kest::geometry::CPoint2d(leg.ex, leg.ey))
                    object->GetSegment().SetSectionNumber(leg.section);
        draft->ResetTraceGraph();
        for (std::size_t i = 0; i < levels.size(); ++i)
            ASSERT_NE(Create(marktest::Record(path[i].x, path[i].y, levels[i])), nullptr);
        for (const Leg& leg : branches)
            ASSERT_NE(Create(marktest::Record(leg.ex, leg.ey, 90.0)), nullptr);
        project.ServeOnly(*draft);
        wl::SetSessionHost(&project);
        ASSERT_TRUE(wl::CPlanModelBuilder().BuildFullModel(plan));
        const wl::CTraceGraph* graph = draft->GetTraceGraph();
        ASSERT_NE(graph, nullptr);
        std::vector<std::size_t> edges;
        for (std::size_t i = 0; i + 1 < path.size(); ++i)
            edges.push_back(graph->FindEdge(graph->FindVertex(kest::cad::ToKest(path[i])),
                                            graph->FindVertex(kest::cad::ToKest(path[i + 1]))));
        for (const AcGePoint2d& p : path) contour.append(p);
        ASSERT_TRUE(
            wl::CPlanModelBuilder().BuildProfileModel(plan, edges, contour, profileModel, profile));
        for (wl::CHeatMainSegment& segment : profileModel.GetSegments()) {
            segment.GetProfStart4M().y = pipeMark;
            segment.GetProfEnd4M().y = pipeMark;
        }
    }

    wltest::ScopedOption<bool> markObjects{L"mark-opt", L"use-dynamic-DTM", false};
    planmodeltest::ProjectHost project;
    wl::CPlanModel plan;
    wl::CPlanModel profileModel;
    CProfInfo profile = profiletest::MakeProfile();
    AcGePoint2dArray contour;
};

}  // namespace synctest
