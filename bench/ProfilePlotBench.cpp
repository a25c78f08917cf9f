// A model plotted onto a new 5 km profile at 1:500: 1,000 pipe segments laid under the ground,
// 1,000 characteristic points, consumer buildings, fixed and sliding supports put on it (their
// blocks from the built data folder's templates), the unfolded plan drawn under it, then the
// frame's one store, which lays every object again. Against a bare loop adding the same
// entities, each a copy with its extended data, to the drawing. Both sides give as many
// entities of each type before the times are printed.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BlockTemplate.h"
#include "ProfileBenchDrawing.h"
#include "RatioReport.h"
#include "dezudi/DezudiEntry.h"
#include "dezudi/cellar/Dezudi.h"
#include "dezudi/templates/DezudiTmpl.h"
#include "dezudi/templates/DwgSerialize.h"
#include "options/records/HatchOptItem.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/testing/TempFolder.h"
#include "plinth/database/SpaceEntities.h"
#include "profile/tests/SampleProfile.h"
#include "warmline/cellar-data/DezudiInformer.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/profile-objects/builder/ProfilePlotting.h"
#include "warmline/profile-objects/frame/ProfObjectCollection.h"
#include "warmline/session/WLDraft.h"

namespace {

using kest::geometry::CPoint2d;

constexpr int kSegments = 1000;
constexpr double kSegmentLength = 5.0;
constexpr double kLength = kSegments * kSegmentLength;
constexpr double kSectionHeight = 30.0;
constexpr const wchar_t* kPath = L"c:\\plot.dwg";
const CString kCellarMark = L"KEST_WARMLINE";

wl::CPlanModel FiveKilometres() {
    wl::CPlanModel model;
    for (int i = 0; i < kSegments; ++i) {
        wl::CHeatMainSegment segment(wl::HeatingMainType::kChannelless,
                                     CPoint2d(i * kSegmentLength, 0.0),
                                     CPoint2d((i + 1) * kSegmentLength, 0.0));
        segment.GetProfStart4M() = CPoint2d(i * kSegmentLength, 0.0);
        segment.GetProfEnd4M() = CPoint2d((i + 1) * kSegmentLength, 0.0);
        segment.SetSectionNumber(L"1");
        model.GetSegments().push_back(segment);
    }
    for (int i = 0; i < kSegments; ++i) {
        const double station = i * kSegmentLength + 1.25;
        const CString name = CString(L"ХТ") + std::to_wstring(i).c_str();
        wl::CharPointInfo point;
        point.SetName(name);
        point.SetOrdinateText(name);
        point.SetBlockName(L"ВЛ_ХТ");
        point.SetProfPos(CPoint2d(station, 0.0));
        model.GetCharPoints().push_back(point);
        wl::AbonentInfo house;
        house.SetName(CString(L"Дом ") + std::to_wstring(i).c_str());
        house.SetOrdinateText(house.GetName());
        house.SetProfPos(CPoint2d(station + 2.5, 100.0));
        house.SetConsructDepth(2.0);
        house.SetConsructHeight(5.0);
        house.SetDepth(1.0);
        house.SetDepthHeightMark(wl::ProfInfoType::kDepth);
        model.GetAbonents().push_back(house);
        wl::FixedSupportInfo fixed;
        fixed.SetName(CString(L"Н") + std::to_wstring(i).c_str());
        // Where a pipe runs: from the first building to the last.
        fixed.SetProfPos(CPoint2d(3.8 + i * 4.99, 0.0));
        model.GetFixedSupports().push_back(fixed);
        wl::SLSupportInfo sliding;
        sliding.SetBlockName(L"ВЛ_ОПОРА");
        sliding.SetProfPos(CPoint2d(station + 3.0, 0.0));
        model.GetSLSupports().push_back(sliding);
    }
    return model;
}

// A new frame of the 5 km profile whose cellar has the unfolded plan's section.
CKestObject* NewFrame() {
    auto* frame = new wl::profile::CProfObject;
    CProfInfo info = profiletest::GroundProfile();
    info.length = kLength;
    // Deep enough for the pipes, which the supports sit on.
    info.SetHorizon(90.0, 120.0);
    info.SetPathPntDist({kLength / 2, kLength / 2});
    info.SetAngleVec({0.0, 0.0});
    info.SetRedLineMap(
        {{L"Проект", profiletest::Line({{0, 108}, {kLength / 3, 110}, {kLength, 109}})}});
    info.SetBlackLineMap(
        {{L"Факт", profiletest::Line({{0, 107.5}, {kLength / 2, 109.5}, {kLength, 108}})}});
    if (!frame->Set(info, wl::GetProfOpt())) {
        delete frame;
        return nullptr;
    }
    const CProfInfo& set = frame->GetProfView()->GetProfInfo();
    auto cellar = std::make_unique<CDezudi>(kCellarMark, L"", set.GetBasePoint(),
                                            set.GetProfLength(), set.GetBaseLineVec());
    cellar->AddPart(L"План", kSectionHeight);
    frame->GetProfView()->SetDezudi(cellar.release());
    return frame;
}

// The cellar module's host with one template, which a cellar takes when it names none.
struct CellarHost {
    dezudi::CDezudiTemplateHolder templates;
    wl::CDezudiInformer informer{templates};

    CellarHost() {
        auto only = std::make_shared<DezudiTmpl>();
        only->name = L"Подвал";
        only->version = 3;
        templates.AddNewTemplate(only);
        dezudi::InitDezudiDLL(&informer);
        dezudi::CDezudiDwgNode::rxInit();
    }
    ~CellarHost() {
        deleteAcRxClass(dezudi::CDezudiDwgNode::desc());
        dezudi::UnInitDezudiDll();
    }
    CellarHost(const CellarHost&) = delete;
    CellarHost& operator=(const CellarHost&) = delete;
};

// A drawing of the built data folder's templates.
CString Template(const wchar_t* name) {
    const std::filesystem::path path =
        std::filesystem::path(KEST_PLAN_DATA) / "Шаблоны" / platform::WideToUtf8(name);
    return platform::Utf8ToWide(path.string()).c_str();
}

class PlotDrawing : public kest::bench::ProfileBenchDrawing {
public:
    // The options the plot reads, a bench program having no option defaults, and the strip's
    // blocks in their templates.
    PlotDrawing() : ProfileBenchDrawing(kPath) {
        const std::wstring points = m_folder.Wide("ХТ.dwg");
        const std::wstring consumers = m_folder.Wide("Потребители.dwg");
        bench::WriteBlockTemplate(points, L"ВЛ_ХТ");
        bench::WriteBlockTemplate(consumers, L"ВЛ_ПОДКЛЮЧЕНИЕ_ПОТРЕБИТЕЛЯ");
        wl::OptionValue<CString>(L"char-point-opt", L"CharPointTemplatePath") = points.c_str();
        const CString supports = Template(L"Профиль-опоры.dwg");
        wl::OptionValue<CString>(L"prof-support-opt", L"support-template-name") = supports;
        wl::OptionValue<CString>(L"prof-support-opt", L"support-block-name") = L"ВЛ_ОПОРА";
        wl::OptionValue<CString>(L"prof-support-opt", L"block-rail-count-name") =
            L"КОЛИЧЕСТВО_ТРАВЕРС";
        wl::OptionValue<CString>(L"prof-support-opt", L"block-rail-name") = L"траверс-";
        wl::OptionValue<CString>(L"prof-support-opt", L"block-rail-height-name") = L"ВЫСОТА_";
        wl::OptionValue<double>(L"slsupport-opt", L"def-support-height") = 100.0;
        wl::OptionValue<bool>(L"prof-support-opt", L"show-support-marking") = false;
        wl::OptionValue<CString>(L"prof-fix-support-opt", L"template-name") = supports;
        wl::OptionValue<CString>(L"fixed-support-opt", L"FixedSupportTemplatePath") =
            Template(L"Опоры неподвижные.dwg");
        wl::OptionValue<CString>(L"fixed-support-opt", L"FixedSupportBlockName") =
            L"ВЛ_НЕПОДВИЖНАЯ_ОПОРА";
        wl::OptionValue<CString>(L"prof-fix-support-opt", L"block-name") = L"WL_PROF_FIXED_SUPPORT";
        wl::OptionValue<CString>(L"consumer-pnt-opt", L"ConsumerPointTemplatePath") =
            consumers.c_str();
        wl::OptionValue<CString>(L"consumer-pnt-opt", L"ConsumerPointBlockName") =
            L"ВЛ_ПОДКЛЮЧЕНИЕ_ПОТРЕБИТЕЛЯ";
        wl::OptionValue<CString>(L"prof-plan-line", L"plan-line-cellar-head-name") = L"План";
        wl::OptionValue<bool>(L"prof-plan-line", L"plan-line-draw-lineDim") = true;
        wl::OptionValue<double>(L"pipe-layout", L"no-canal-depth") = 0.8;
        wl::OptionValue<double>(L"pipe-layout", L"canal-pass-depth") = 0.8;
        wl::OptionValue<double>(L"pipe-layout", L"abonent-well-offset") = 5.0;
        wl::OptionValue<double>(L"pipe-layout", L"abonent-well-incline") = 0.002;
        wl::OptionValue<bool>(L"pipe-layout", L"consider-intersect") = false;
        wl::OptionValue<double>(L"prof-house", L"house-width") = 1.0;
        CHatchOptItem hatch;
        hatch.layer = L"ВЛ_ПРОФИЛЬ_АБОНЕНТ";
        hatch.patternName = L"ANSI31";
        hatch.patternScale = 0.2;
        wl::OptionValue<CHatchOptItem>(L"prof-house", L"house-hatch") = hatch;
    }

private:
    kest::testing::TempFolder m_folder;
    CellarHost m_cellars;
};

PlotDrawing& TheDrawing() {
    static PlotDrawing drawing;
    return drawing;
}

std::vector<AcDbObjectId> SpaceIds(AcDbDatabase* db) {
    AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
    return space->entityIds();
}

// The entities not erased from `first` on in model space.
std::vector<AcDbObjectId> LiveFrom(AcDbDatabase* db, std::size_t first) {
    const std::vector<AcDbObjectId> ids = SpaceIds(db);
    std::vector<AcDbObjectId> live;
    for (std::size_t i = first; i < ids.size(); ++i)
        if (!ids[i].isErased()) live.push_back(ids[i]);
    return live;
}

// How many entities of each type, each with or without extended data.
std::map<std::wstring, int> Census(const std::vector<AcDbObjectId>& ids) {
    std::map<std::wstring, int> census;
    for (const AcDbObjectId& id : ids) {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        if (entity.openStatus() != Acad::eOk) continue;
        resbuf* data = entity->xData();
        std::wstring key = entity->isA()->name();
        if (data != nullptr) key += L"+xdata";
        acutRelRb(data);
        ++census[key];
    }
    return census;
}

// The bare loop: each entity copied with its extended data and added to model space.
void AddCopies(const std::vector<AcDbObjectId>& ids) {
    for (const AcDbObjectId& id : ids) {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        if (entity.openStatus() != Acad::eOk) continue;
        std::unique_ptr<AcDbEntity> copy(AcDbEntity::cast(entity->clone()));
        AcDbObjectId added;
        // Added, the copy is the drawing's and closed.
        if (copy != nullptr && cmnAcadDB::addToModelSpace(copy.get(), added) == Acad::eOk)
            copy.release();
    }
}

std::vector<AcDbObjectId> g_plotted;

void PlotProfile(benchmark::State& state) {
    TheDrawing().InSession([&](wl::CWLDraft& draft) {
        for (auto _ : state) {
            wl::CPlanModel model = FiveKilometres();
            CKestObject* profile = NewFrame();
            if (profile == nullptr || !wl::profile::BuildProfile(profile, model)) {
                state.SkipWithError("the plot failed");
                return;
            }
            state.PauseTiming();
            draft.GetProfObjectCollection().EraseObject(
                static_cast<wl::profile::CProfObject*>(profile));
            state.ResumeTiming();
        }
    });
    state.counters["entities"] = static_cast<double>(g_plotted.size());
}

void BareLoop(benchmark::State& state) {
    TheDrawing().InSession([&](wl::CWLDraft&) {
        for (auto _ : state) {
            state.PauseTiming();
            const std::size_t first = SpaceIds(TheDrawing().Db()).size();
            state.ResumeTiming();
            AddCopies(g_plotted);
            state.PauseTiming();
            for (const AcDbObjectId& id : LiveFrom(TheDrawing().Db(), first)) {
                AcDbObjectPointer<AcDbEntity> added(id, AcDb::kForWrite);
                if (added.openStatus() == Acad::eOk) added->erase();
            }
            state.ResumeTiming();
        }
    });
}

BENCHMARK(PlotProfile)->Unit(benchmark::kMillisecond)->Threads(1);
BENCHMARK(BareLoop)->Unit(benchmark::kMillisecond)->Threads(1);

// One plot stays in the drawing for the bare loop to copy; the copies are as many entities of each
// type, with their extended data, or the times mean nothing.
bool SameEntities() {
    bool same = false;
    TheDrawing().InSession([&](wl::CWLDraft&) {
        wl::CPlanModel model = FiveKilometres();
        CKestObject* profile = NewFrame();
        const std::size_t first = SpaceIds(TheDrawing().Db()).size();
        if (profile == nullptr || !wl::profile::BuildProfile(profile, model)) return;
        g_plotted = LiveFrom(TheDrawing().Db(), first);
        const std::size_t copies = SpaceIds(TheDrawing().Db()).size();
        AddCopies(g_plotted);
        const std::vector<AcDbObjectId> copied = LiveFrom(TheDrawing().Db(), copies);
        same = g_plotted.size() > static_cast<std::size_t>(3 * kSegments) &&
               Census(copied) == Census(g_plotted);
        for (const AcDbObjectId& id : copied) {
            AcDbObjectPointer<AcDbEntity> added(id, AcDb::kForWrite);
            if (added.openStatus() == Acad::eOk) added->erase();
        }
    });
    return same;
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
        "a 5 km profile plotted with 4 000 objects, its strip and a store (aim: within 3x)", "ms",
        "bare loop",
        {{"plot, one thread", collector.Time("PlotProfile/threads:1"),
          collector.Time("BareLoop/threads:1"), "lower bound: the entities copied"}});
    benchmark::Shutdown();
    return 0;
}
