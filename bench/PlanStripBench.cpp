// The unfolded plan of a 5 km profile at 1:500 drawn from its model: 1,000 pipe segments, a
// channel along every other one and drainage along every fourth, and a dimension between each
// two stops, each object created through its kind's collection of a drawing session. Against
// a bare loop that adds the same lines and dimensions with the same extended data. Both sides
// give the same entities, in order, before the times are printed.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <tuple>
#include <vector>

#include "ProfileBenchDrawing.h"
#include "RatioReport.h"
#include "core/drivers/CodeStamp.h"
#include "core/params/CoreMapAccess.h"
#include "core/xdata/ParamXData.h"
#include "dezudi/cellar/Dezudi.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/entities/Dimension.h"
#include "platform/db/entities/Line.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/DimStyleTable.h"
#include "plinth/database/SpaceEntities.h"
#include "plinth/xdata/AppXdata.h"
#include "plinth/xdata/HandleText.h"
#include "profile/tests/SampleProfile.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/profile-objects/frame/ProfObjectCollection.h"
#include "warmline/profile-objects/strip/PlanStrip.h"
#include "warmline/profile-trace/strip/StripCollection.h"
#include "warmline/session/WLDraft.h"

namespace {

constexpr int kSegments = 1000;
constexpr double kSegmentLength = 5.0;
constexpr double kSectionHeight = 30.0;
constexpr const wchar_t* kPath = L"c:\\strip.dwg";
const CString kCellarMark = L"KEST_WARMLINE";

// Code, start and end of a strip entity, in model-space order.
using Entities = std::vector<std::tuple<int, double, double, double, double>>;

wl::CPlanModel FiveKilometres() {
    wl::CPlanModel model;
    for (int i = 0; i < kSegments; ++i) {
        wl::CHeatMainSegment segment;
        segment.SetLaying(i % 2 == 0 ? 1 : 0);
        segment.SetIsDrainage(i % 4 == 1);
        segment.GetProfStart4M() = kest::geometry::CPoint2d(i * kSegmentLength, 100.0);
        segment.GetProfEnd4M() = kest::geometry::CPoint2d((i + 1) * kSegmentLength, 100.0);
        model.GetSegments().push_back(segment);
    }
    return model;
}

class StripDrawing : public kest::bench::ProfileBenchDrawing {
public:
    StripDrawing() : ProfileBenchDrawing(kPath), m_model(FiveKilometres()) {
        wl::OptionValue<CString>(L"prof-plan-line", L"plan-line-cellar-head-name") = L"План";
        wl::OptionValue<bool>(L"prof-plan-line", L"plan-line-draw-lineDim") = true;
        // As a user has them: the dimension styles lent by the data folder's template.
        const std::filesystem::path styles =
            std::filesystem::path(KEST_PLAN_DATA) / "Шаблоны" / "Развернутый план.dwg";
        wl::OptionValue<CString>(L"prof-plan-line", L"plan-line-template-path") =
            platform::Utf8ToWide(styles.string()).c_str();
        wl::OptionValue<CString>(L"prof-plan-line", L"plan-line-line-dimStyle") =
            L"ВЛ_Р_ПЛАН_РАЗМЕР";
        wl::OptionValue<CString>(L"prof-plan-line", L"plan-line-angle-DimStyle") =
            L"ВЛ_Р_ПЛАН_РАЗМЕР_УГОЛ";
        FillFrames(1, [](wl::CWLDraft& draft, int) {
            CProfInfo info = profiletest::GroundProfile();
            info.length = kSegments * kSegmentLength;
            // A straight path: no turn marks.
            info.SetAngleVec({0.0, 0.0});
            auto frame = std::make_shared<wl::profile::CProfObject>();
            if (!frame->Set(info, wl::GetProfOpt())) return;
            frame->GetProfView()->SetDezudi(nullptr);
            draft.GetProfObjectCollection().CreateObject(frame);
        });
    }

    // In a session of the drawing, the frame given its plan section.
    template <class Use>
    bool WithFrame(Use use) {
        return InSession([&](wl::CWLDraft& draft) {
            auto& frames = draft.GetProfObjectCollection();
            if (frames.GetCount() != 1) return;
            wl::profile::CProfObject* frame = frames.GetObjects().front().get();
            const CProfInfo& info = frame->GetProfView()->GetProfInfo();
            auto cellar = std::make_unique<CDezudi>(kCellarMark, L"", info.GetBasePoint(),
                                                    info.GetProfLength(), info.GetBaseLineVec());
            cellar->AddPart(L"План", kSectionHeight);
            frame->GetProfView()->SetDezudi(cellar.release());
            use(*frame);
        });
    }

    wl::CPlanModel& Model() { return m_model; }

private:
    wl::CPlanModel m_model;
};

StripDrawing& TheDrawing() {
    static StripDrawing drawing;
    return drawing;
}

// The strip entities not erased, from `first` on.
Entities StripEntities(AcDbDatabase* db, std::size_t first) {
    Entities entities;
    AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
    ArxDbgAppXdata mark(L"KEST_WL", db);
    const auto ids = space->entityIds();
    for (std::size_t i = first; i < ids.size(); ++i) {
        AcDbObjectPointer<AcDbEntity> entity(ids[i], AcDb::kForRead);
        int code = 0;
        if (entity.openStatus() != Acad::eOk || !mark.getXdata(entity.object()) ||
            !mark.getInteger(7500, code))
            continue;
        AcGePoint3d start;
        AcGePoint3d end;
        if (const AcDbLine* line = AcDbLine::cast(entity.object())) {
            start = line->startPoint();
            end = line->endPoint();
        } else if (const auto* dimension = AcDbAlignedDimension::cast(entity.object())) {
            start = dimension->xLine1Point();
            end = dimension->xLine2Point();
        }
        entities.emplace_back(code, start.x, start.y, end.x, end.y);
    }
    return entities;
}

std::size_t EntityCount(AcDbDatabase* db) {
    AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
    return space->entityIds().size();
}

// The bare loop: what the session's strip holds, added as entities with the kind's code and
// parameter text.
void AddBare(const Entities& entities, const AcDbHandle& profile) {
    for (const auto& [code, x1, y1, x2, y2] : entities) {
        const AcGePoint3d start(x1, y1, 0.0);
        const AcGePoint3d end(x2, y2, 0.0);
        std::unique_ptr<AcDbEntity> entity;
        if (code == 141)
            entity = std::make_unique<AcDbAlignedDimension>(start, end, start, nullptr,
                                                            AcDbObjectId::kNull);
        else
            entity = std::make_unique<AcDbLine>(start, end);
        AcDbObjectId id;
        if (cmnAcadDB::addToModelSpace(entity.get(), id) != Acad::eOk) continue;
        entity.release();
        AcDbObjectPointer<AcDbEntity> added(id, AcDb::kForWrite);
        kest::core::WriteCodeStamp(added.object(), L"KEST_WL", 7500, code);
        CoreMap map;
        SetDataToCoreMap(map, L"Handle", utlXData::handleToStr(profile));
        SetDataToCoreMap(map, L"StartPt", AcGePoint2d(x1, y1));
        SetDataToCoreMap(map, L"EndPt", AcGePoint2d(x2, y2));
        kest::core::text::StoreParamXData(added.object(), L"WL_TRACE_PLANLINE", 7000, map);
    }
}

Entities SessionStrip() {
    StripDrawing& drawing = TheDrawing();
    Entities entities;
    drawing.WithFrame([&](wl::profile::CProfObject& frame) {
        const std::size_t first = EntityCount(drawing.Db());
        if (!wl::profile::BuildPlanStrip(&frame, drawing.Model())) return;
        entities = StripEntities(drawing.Db(), first);
        wl::profile::ErasePlanStrip(&frame);
    });
    return entities;
}

void SessionBuild(benchmark::State& state) {
    StripDrawing& drawing = TheDrawing();
    std::size_t drawn = 0;
    drawing.WithFrame([&](wl::profile::CProfObject& frame) {
        for (auto _ : state) {
            if (!wl::profile::BuildPlanStrip(&frame, drawing.Model()))
                state.SkipWithError("the strip failed");
            state.PauseTiming();
            drawn = drawing.Host().draft->GetProfPLineTraceCollection().GetCount();
            wl::profile::ErasePlanStrip(&frame);
            state.ResumeTiming();
        }
    });
    state.counters["traces"] = static_cast<double>(drawn);
}

void BareLoop(benchmark::State& state) {
    static const Entities strip = SessionStrip();
    for (auto _ : state) AddBare(strip, AcDbHandle(0x2A));
    state.counters["entities"] = static_cast<double>(strip.size());
}

BENCHMARK(SessionBuild)->Unit(benchmark::kMillisecond)->Threads(1);
BENCHMARK(BareLoop)->Unit(benchmark::kMillisecond)->Threads(1);

// The bare loop's entities are the session's, or the times mean nothing.
bool SameEntities() {
    const Entities ours = SessionStrip();
    // Traces, two channel lines along every other segment, drainage along every fourth and
    // one dimension a segment.
    const std::size_t expected = kSegments + kSegments + kSegments / 4 + kSegments;
    if (ours.size() != expected) return false;
    AcDbDatabase* db = TheDrawing().Db();
    // The template lent the style, as it does a user's drawing.
    {
        AcDbObjectPointer<AcDbDimStyleTable> styles(db->dimStyleTableId(), AcDb::kForRead);
        if (styles.openStatus() != Acad::eOk || !styles->has(L"ВЛ_Р_ПЛАН_РАЗМЕР")) return false;
    }
    const std::size_t first = EntityCount(db);
    AddBare(ours, AcDbHandle(0x2A));
    return StripEntities(db, first) == ours;
}

}  // namespace

int main(int argc, char** argv) {
    if (!SameEntities()) {
        std::fprintf(stderr, "the two sides give different entities\n");
        return 1;
    }
    kest::bench::TimesReporter collector;
    if (!kest::bench::RunBenchmarks(argc, argv, collector)) return 1;
    kest::bench::PrintRatios(
        "the unfolded plan of a 5 km profile, 3 250 entities (aim: within 3x)", "ms", "bare loop",
        {{"strip build, one thread", collector.Time("SessionBuild/threads:1"),
          collector.Time("BareLoop/threads:1"), "lower bound: entities with their data"}});
    benchmark::Shutdown();
    return 0;
}
