// The complete plan model of a project of two drawings: a zigzag route of 5 000 segments with
// 2 x 10^4 fixed supports, and a drawing of 20 profile frames, each along 250 of the segments.
// Against a bare loop copying the same records from the same collections of the plan drawing's
// session, the least any build must do. Both sides give the same supports in the same order before
// the times are printed.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "BlockTemplate.h"
#include "ProfileBenchDrawing.h"
#include "RatioReport.h"
#include "TraceSegments.h"
#include "core/params/CoreMapAccess.h"
#include "model/network/graph/TraceGraph.h"
#include "platform/testing/TempFolder.h"
#include "plinth/xdata/HandleText.h"
#include "profile/tests/SampleProfile.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/plan-model/builder/PlanModelBuilder.h"
#include "warmline/plan-nodes/fixedsupport/FixedSupportCollection.h"
#include "warmline/profile-objects/ProfileCollections.h"
#include "warmline/profile-objects/frame/ProfObjectCollection.h"

namespace {

// The counts fit together: 5 000 segments over 20 frames give 250 segments a frame, and four
// supports on each segment give exactly 20 000.
constexpr int kSegments = 5000;
constexpr int kSupports = 20000;
constexpr int kFrames = 20;
constexpr const wchar_t* kBlock = L"ВЛ_НЕПОДВИЖНАЯ_ОПОРА";
constexpr const wchar_t* kProfilesPath = L"c:\\profiles.dwg";
constexpr const wchar_t* kTracesPath = L"c:\\traces.dwg";

// Steps of 36 along and 27 up or down make each segment 45 long, so supports at its fifths lie 9
// apart.
AcGePoint3d Vertex(int i) { return AcGePoint3d(i * 36.0, (i % 2) * 27.0, 0.0); }

// Neighbouring lines share a vertex, which makes the segments one unbroken route.
std::vector<bench::TraceLine> Zigzag() {
    std::vector<bench::TraceLine> lines;
    for (int i = 0; i < kSegments; ++i) lines.push_back({Vertex(i), Vertex(i + 1)});
    return lines;
}

// The project's two drawings, each with its session; the host answers for the project.
class Project : public kest::bench::SessionBenchHost {
public:
    // The order matters: the frames must exist before their handles can be read, the handles
    // before the route's segments can name them, and the route before supports can be placed on
    // it.
    Project() {
        m_frames.FillFrames(kFrames, [](wl::CWLDraft& draft, int index) {
            CProfInfo info = profiletest::GroundProfile();
            // Frames stand 1 000 apart and start at y = -5 000, while the route keeps to y from 0
            // to 27.
            info.basePoint = AcGePoint2d(index * 1000.0, -5000.0);
            auto frame = std::make_shared<wl::profile::CProfObject>();
            // A frame that cannot be set is left out; the count then falls short and
            // BuildFullModel refuses to run.
            if (!frame->Set(info, wl::GetProfOpt())) return;
            frame->GetProfView()->SetDezudi(nullptr);
            draft.GetProfObjectCollection().CreateObject(frame);
        });
        m_frames.Host().draft = &m_profiles;
        m_profiles.Load();
        std::vector<CString> handles;
        for (const auto& frame : m_profiles.GetProfObjectCollection().GetObjects())
            handles.push_back(utlXData::handleToStr(frame->getObjectId().handle()));
        // Each profile runs along its own stretch of the route, from the stretch's first vertex.
        const std::size_t stretch = kSegments / handles.size();
        m_route =
            std::make_unique<bench::TraceRoute>(Zigzag(), [&](std::size_t segment, CoreMap& map) {
                // With 20 handles the stretch is 250: segments 0 to 249 go to profile 0, segment
                // 250 opens profile 1 and segment 4 999 falls to profile 19.
                const std::size_t profile = segment / stretch;
                // The division may leave a remainder. With 19 handles the stretch would be 263,
                // and segments 4 997 to 4 999 would give index 19, past the last handle; they stay
                // without a profile.
                if (profile >= handles.size()) return;
                // Only the segment that opens a stretch gets "#0;": segment 250 carries it, 251 to
                // 499 carry "#2;" with the same handle.
                SetDataToCoreMap(map, L"hm_profIdent",
                                 handles[profile] + (segment % stretch == 0 ? L"#0;" : L"#2;"));
            });
        PlaceSupports();
        // Registered last, once both drawings are filled, since from here on the sessions may be
        // asked for through this object.
        wl::SetSessionHost(this);
    }
    // The host is withdrawn first, so that nothing reaches the project through it while its
    // members are torn down.
    ~Project() {
        wl::SetSessionHost(nullptr);
        m_profiles.Close();
    }
    // The registered host is this object's address, which a copy would not share.
    Project(const Project&) = delete;
    Project& operator=(const Project&) = delete;

    bool GetModelProject(CString&, std::vector<CString>& drawings) override {
        drawings = {kProfilesPath, kTracesPath};
        return true;
    }
    // The project keeps ownership of both sessions; a path that is neither drawing gives null.
    wl::CWLDraft* LoadProjectDraft(const CString& path) override {
        if (path.CompareNoCase(kProfilesPath) == 0) return &m_profiles;
        return path.CompareNoCase(kTracesPath) == 0 ? &m_route->Draft() : nullptr;
    }
    wl::CWLDraft* GetCurrentDraft() override { return &m_route->Draft(); }

    wl::plan::CFixedSupportCollection& Supports() {
        return m_route->Draft().GetFixedSupportCollection();
    }
    std::size_t Frames() const { return m_profiles.GetProfObjectCollection().GetCount(); }

private:
    // Four supports on each segment, at the fifths of its length.
    void PlaceSupports() {
        // Needs m_route. The two options name the template file and its block, so they are set
        // before the first support is created.
        const std::wstring path = m_folder.Wide("Опоры неподвижные.dwg");
        bench::WriteBlockTemplate(path, kBlock);
        wl::OptionValue<CString>(L"fixed-support-opt", L"FixedSupportTemplatePath") = path.c_str();
        wl::OptionValue<CString>(L"fixed-support-opt", L"FixedSupportBlockName") = kBlock;
        m_route->Draft().SetScale(500);
        // Whichever limit comes first ends the loop; with these constants both are met on the last
        // segment.
        for (int i = 0; Supports().GetCount() < kSupports && i < kSegments; ++i) {
            const AcGePoint3d a = Vertex(i);
            const AcGePoint3d b = Vertex(i + 1);
            for (int k = 1; k <= 4; ++k) {
                wl::FixedSupportInfo info;
                // On segment 0, from (0, 0) to (36, 27), k = 1 gives (7.2, 5.4) and k = 4 gives
                // (28.8, 21.6). The ends are left out, so neighbouring segments never put two
                // supports on their shared vertex.
                info.SetPos(kest::geometry::CPoint2d(a.x + (b.x - a.x) * k / 5.0,
                                                     a.y + (b.y - a.y) * k / 5.0));
                if (!Supports().CreateSupport(info)) return;
            }
        }
    }

    // Members are destroyed in reverse order, so the folder with the block template outlives the
    // sessions.
    kest::testing::TempFolder m_folder;
    kest::bench::ProfileBenchDrawing m_frames{kProfilesPath};
    wl::CWLDraft m_profiles{kProfilesPath};
    std::unique_ptr<bench::TraceRoute> m_route;
};

// Built on the first call, which both benches make before their timed loops, and shared by them.
Project& TheProject() {
    static Project project;
    return project;
}

using Positions = std::vector<kest::geometry::CPoint2d>;

// Each side leaves the positions of its last iteration here for main to compare.
Positions g_built;
Positions g_copied;

template <class Records>
Positions PositionsOf(const Records& records) {
    Positions positions;
    for (const auto& record : records) positions.push_back(record.GetPos());
    return positions;
}

void BuildFullModel(benchmark::State& state) {
    Project& project = TheProject();
    if (project.Supports().GetCount() != kSupports || project.Frames() != kFrames) {
        state.SkipWithError("the project was not built");
        return;
    }
    std::size_t edges = 0;
    for (auto _ : state) {
        // Declared inside the loop, so making and destroying the model are part of the time.
        wl::CPlanModel model;
        if (!wl::CPlanModelBuilder().BuildFullModel(model)) {
            state.SkipWithError("the model was not built");
            return;
        }
        edges = model.GetTraceGraph()->GetEdgeMap().size();
        // Gathering the positions is timed, but CopyRecords does the same, so both sides carry the
        // cost.
        g_built = PositionsOf(model.GetFixedSupports());
    }
    state.counters["edges"] = static_cast<double>(edges);
    state.counters["supports"] = static_cast<double>(g_built.size());
}

void CopyRecords(benchmark::State& state) {
    Project& project = TheProject();
    for (auto _ : state) {
        std::vector<wl::FixedSupportInfo> records;
        // Walks the collection in its own order, which the built model must reproduce for main's
        // comparison to pass.
        for (const auto& support : project.Supports().GetObjects())
            records.push_back(support->GetInfo());
        g_copied = PositionsOf(records);
        benchmark::DoNotOptimize(records.data());
    }
    state.counters["supports"] = static_cast<double>(g_copied.size());
}

BENCHMARK(BuildFullModel)->Unit(benchmark::kMillisecond);
BENCHMARK(CopyRecords)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    kest::bench::TimesReporter collector;
    if (!kest::bench::RunBenchmarks(argc, argv, collector)) return 1;
    // The size is checked as well because two empty lists would be equal, as when both sides were
    // skipped.
    if (g_built.size() != static_cast<std::size_t>(kSupports) || g_built != g_copied) {
        std::fprintf(stderr, "the sides disagree on the supports (%zu against %zu)\n",
                     g_built.size(), g_copied.size());
        return 1;
    }
    kest::bench::PrintRatios(
        "The complete plan model", "ms", "bare copy",
        {{"5 000 edges, 20 000 supports, 20 profiles", collector.Time("BuildFullModel"),
          collector.Time("CopyRecords"), "the plan records copied from the same collections"}});
    benchmark::Shutdown();
    return 0;
}
