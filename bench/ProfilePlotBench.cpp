// A model plotted onto a new 5 km profile at 1:500: 1,000 pipe segments laid under the ground,
// 1,000 characteristic points, consumer buildings, fixed and sliding supports, and 250 each of
// compensators, chambers, crossings, connections, sources, pump stations and drops put on it
// (their blocks from the built data folder's templates), the unfolded plan drawn under it, then
// the frame's one store, which lays every object again. Against a bare loop adding the same
// entities, each a copy with its extended data, to the drawing. Every record gives its object,
// and both sides give as many entities of each type, before the times are printed.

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
#include "platform/db/tables/DimStyleTable.h"
#include "platform/testing/TempFolder.h"
#include "plinth/database/SpaceEntities.h"
#include "profile/tests/SampleProfile.h"
#include "warmline/cellar-data/DezudiInformer.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/profile-objects/builder/ProfilePlotting.h"
#include "warmline/profile-objects/charpoint/ProfCharPntCollection.h"
#include "warmline/profile-objects/compensator/ProfCompensatorCollection.h"
#include "warmline/profile-objects/connect/ProfConnectCollection.h"
#include "warmline/profile-objects/frame/ProfObjectCollection.h"
#include "warmline/profile-objects/house/ProfAbonentCollection.h"
#include "warmline/profile-objects/intersect/ProfIntersectCollection.h"
#include "warmline/profile-objects/pump/ProfPumpPlantCollection.h"
#include "warmline/profile-objects/support/ProfFixedSupportCollection.h"
#include "warmline/profile-objects/support/ProfSupportCollection.h"
#include "warmline/profile-objects/well/ProfCameraCollection.h"
#include "warmline/profile-trace/strip/StripCollection.h"
#include "warmline/session/WLDraft.h"

namespace {

using kest::geometry::CPoint2d;

// Also the count of each dense kind: FiveKilometres makes one characteristic point, consumer
// building, fixed support and sliding support per segment. With seven sparse kinds of 250 that is
// 4 * 1000 + 7 * 250 = 5750 objects, the figure printed in main's title.
constexpr int kSegments = 1000;
// The kinds a profile holds fewer of, one every 20 m.
constexpr int kSparse = 250;
// 1000 * 5.0 / 250 = 20 m. The 5.0 repeats kSegmentLength, which is declared only below, so a new
// segment length has to be entered in both places.
constexpr double kSparseStep = kSegments * 5.0 / kSparse;
constexpr double kSegmentLength = 5.0;
constexpr double kLength = kSegments * kSegmentLength;
constexpr double kSectionHeight = 30.0;
constexpr const wchar_t* kPath = L"c:\\plot.dwg";
const CString kCellarMark = L"KEST_WARMLINE";

// The index makes the names within a kind distinct: a prefix ТК with 7 gives ТК7.
CString Numbered(const wchar_t* prefix, int i) {
    return CString(prefix) + std::to_wstring(i).c_str();
}

// A building 5 m high on a 2 m foundation, at 100 m and 1 m deep, named on its ordinate.
wl::AbonentInfo Building(const CString& name, double station) {
    // Serves consumers and sources alike, as the model keeps both as the same record type; only
    // the name and the station differ between calls.
    wl::AbonentInfo building;
    building.SetName(name);
    building.SetOrdinateText(name);
    building.SetProfPos(CPoint2d(station, 100.0));
    building.SetConsructDepth(2.0);
    building.SetConsructHeight(5.0);
    building.SetDepth(1.0);
    building.SetDepthHeightMark(wl::ProfInfoType::kDepth);
    return building;
}

// One of each sparse kind in the 20 m from `from`, each off the stations of the dense kinds.
void AddSparseObjects(wl::CPlanModel& model, int i, double from) {
    // The offsets from `from` run from 2.9 to 19.4 m, inside the 20 m step, so neighbouring groups
    // do not overlap. The last group starts at 249 * 20 = 4980 m and its drop stands at 4999.4 m,
    // still within the 5000 m profile; a longer offset or step would push it off the end.
    wl::CompensatorInfo compensator;
    compensator.SetName(Numbered(L"К", i));
    compensator.SetType(wl::CompensatorInfoType::kUShaped);
    compensator.SetSide(wl::CompensatorInfoType::kUp);
    compensator.SetWidth(2.0);
    compensator.SetHeight(1.5);
    compensator.SetProfPos(CPoint2d(from + 7.0, 0.0));
    model.GetCompensators().push_back(compensator);
    wl::CameraInfo camera;
    camera.SetName(Numbered(L"ТК", i));
    camera.SetType(wl::CameraType::kCavity);
    camera.SetState(wl::CameraType::kProjected);
    camera.SetForma(wl::CameraType::kRect);
    camera.SetLength(3.0);
    camera.SetWidth(2.0);
    camera.SetRadius(1.0);
    camera.SetDepth(2.5);
    camera.SetProfPos(CPoint2d(from + 12.5, 0.0));
    model.GetCameras().push_back(camera);
    wl::IntersectInfo crossing;
    crossing.SetIntersectType(L"Газопровод");
    crossing.SetName(Numbered(L"Г", i));
    crossing.SetDiameter(219.0);
    crossing.SetDiameterCase(325.0);
    crossing.SetMinDistanceInLight(0.2);
    crossing.SetProfPos(CPoint2d(from + 2.9, 104.0));
    model.GetIntersects().push_back(crossing);
    wl::ConnectInfo connect;
    connect.SetName(Numbered(L"П", i));
    connect.SetAngle(0.5);
    connect.SetProfPos(CPoint2d(from + 15.6, 99.0));
    model.GetConnects().push_back(connect);
    // A source goes in as a building, so on the profile it lands in the same collection as the
    // consumers; EveryRecordPlotted adds the two counts for that reason.
    model.GetSources().push_back(Building(Numbered(L"Котельная ", i), from + 17.1));
    wl::PumpPlantInfo plant;
    plant.SetName(Numbered(L"НС", i));
    plant.SetPodPress(30.0);
    plant.SetObrPress(12.5);
    plant.SetProfPos(CPoint2d(from + 11.1, 0.0));
    model.GetPumpPlants().push_back(plant);
    // Down and up in turn, so the pipes stay at their depth.
    wl::OverfallInfo drop;
    // Even indices get true and odd ones false. kSparse is even, so 125 drops of 0.2 one way
    // cancel 125 the other way; an odd count would leave one drop unbalanced.
    drop.SetDirection(i % 2 == 0);
    drop.SetHeight(0.2);
    drop.SetProfPos(CPoint2d(from + 19.4, 0.0));
    model.GetOverfalls().push_back(drop);
}

// Builds the whole model anew on each call. PlotProfile calls it inside the timed part, so its
// cost counts towards the plot.
wl::CPlanModel FiveKilometres() {
    wl::CPlanModel model;
    // Segments run end to end along the x axis, so plan x and profile station are the same number.
    // The end of segment i and the start of segment i + 1 come from the same product, for example
    // 3 * 5.0 = 15.0, and so meet exactly, with no rounding gap.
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
        // Within each 5 m the point stands at 1.25, the building at 3.75 and the sliding support
        // at 4.25. For the last index, 999, these are 4996.25, 4998.75 and 4999.25, all short of
        // the profile's end.
        const double station = i * kSegmentLength + 1.25;
        const CString name = Numbered(L"ХТ", i);
        wl::CharPointInfo point;
        point.SetName(name);
        point.SetOrdinateText(name);
        // Has to match the block that the PlotDrawing constructor writes into the characteristic
        // points' template.
        point.SetBlockName(L"ВЛ_ХТ");
        point.SetProfPos(CPoint2d(station, 0.0));
        model.GetCharPoints().push_back(point);
        model.GetAbonents().push_back(Building(Numbered(L"Дом ", i), station + 2.5));
        // The step is 4.99 and not 5 to keep the supports between the first building at 3.75 and
        // the last at 4998.75. The first support stands at 3.8 and the last at 3.8 + 999 * 4.99 =
        // 4988.81; a step of 5 would put the last at 4998.8, past the last building.
        wl::FixedSupportInfo fixed;
        fixed.SetName(Numbered(L"Н", i));
        // Where a pipe runs: from the first building to the last.
        fixed.SetProfPos(CPoint2d(3.8 + i * 4.99, 0.0));
        model.GetFixedSupports().push_back(fixed);
        wl::SLSupportInfo sliding;
        // The same name as the support-block-name option set by PlotDrawing, so both have to
        // change together.
        sliding.SetBlockName(L"ВЛ_ОПОРА");
        sliding.SetProfPos(CPoint2d(station + 3.0, 0.0));
        model.GetSLSupports().push_back(sliding);
    }
    for (int i = 0; i < kSparse; ++i) AddSparseObjects(model, i, i * kSparseStep);
    return model;
}

// A new frame of the 5 km profile whose cellar has the unfolded plan's section.
CKestObject* NewFrame() {
    // Returned as a bare pointer that the caller takes on, or null when the frame cannot be set.
    // It reads the profile options, so TheDrawing() has to exist first: its constructor puts the
    // dimension style into them.
    auto* frame = new wl::profile::CProfObject;
    CProfInfo info = profiletest::GroundProfile();
    info.length = kLength;
    // Deep enough for the pipes, which the supports sit on.
    info.SetHorizon(90.0, 120.0);
    // Two straight stretches of 2500 m that add up to the length, with a zero angle for each. If
    // kLength changes they follow it, as do the ground lines below.
    info.SetPathPntDist({kLength / 2, kLength / 2});
    info.SetAngleVec({0.0, 0.0});
    // Both ground lines reach from 0 to kLength and stay between 107.5 and 110, inside the horizon
    // range of 90 to 120 set above.
    info.SetRedLineMap(
        {{L"Проект", profiletest::Line({{0, 108}, {kLength / 3, 110}, {kLength, 109}})}});
    info.SetBlackLineMap(
        {{L"Факт", profiletest::Line({{0, 107.5}, {kLength / 2, 109.5}, {kLength, 108}})}});
    // The frame is still this function's own when Set fails, so it is deleted here before null
    // goes back.
    if (!frame->Set(info, wl::GetProfOpt())) {
        delete frame;
        return nullptr;
    }
    // The cellar takes its base point, length and base lines from the info read back out of the
    // frame, not from the local `info`, so this has to follow a successful Set.
    const CProfInfo& set = frame->GetProfView()->GetProfInfo();
    auto cellar = std::make_unique<CDezudi>(kCellarMark, L"", set.GetBasePoint(),
                                            set.GetProfLength(), set.GetBaseLineVec());
    // The part's name has to equal the plan-line-cellar-head-name option that PlotDrawing sets to
    // the same text.
    cellar->AddPart(L"План", kSectionHeight);
    // release() ends the unique_ptr's hold: from here on this function no longer deletes the
    // cellar, and the view has the pointer.
    frame->GetProfView()->SetDezudi(cellar.release());
    return frame;
}

// The cellar module's host with one template, which a cellar takes when it names none.
struct CellarHost {
    // Declared before the informer, which is built from it: members are made in order of
    // declaration and destroyed in reverse, so the holder outlasts the informer.
    dezudi::CDezudiTemplateHolder templates;
    wl::CDezudiInformer informer{templates};

    CellarHost() {
        auto only = std::make_shared<DezudiTmpl>();
        only->name = L"Подвал";
        only->version = 3;
        templates.AddNewTemplate(only);
        // The module is handed the informer's address, so the informer must stay where it is until
        // UnInitDezudiDll. The one template is added beforehand, so it is there from the module's
        // start.
        dezudi::InitDezudiDLL(&informer);
        dezudi::CDezudiDwgNode::rxInit();
    }
    ~CellarHost() {
        // Undoes the constructor's steps in reverse order, the node class first and then the
        // module. The destructor's body runs before the members go, so the informer is still alive
        // while the module shuts down.
        deleteAcRxClass(dezudi::CDezudiDwgNode::desc());
        dezudi::UnInitDezudiDll();
    }
    // A copy would hold an informer the module never heard of, and its destructor would shut the
    // module down a second time.
    CellarHost(const CellarHost&) = delete;
    CellarHost& operator=(const CellarHost&) = delete;
};

// A drawing of the built data folder's templates.
CString Template(const wchar_t* name) {
    // Only joins the path, going through UTF-8 because the folder and the file names are Cyrillic;
    // it does not look whether the file exists.
    const std::filesystem::path path =
        std::filesystem::path(KEST_PLAN_DATA) / "Шаблоны" / platform::WideToUtf8(name);
    return platform::Utf8ToWide(path.string()).c_str();
}

// The frame template holds the profile's dimension style, as the data folder's does: the first
// dimension copies it into the drawing and the others find it there. Without it every
// dimension would read the template again in vain.
void AddDimStyle(const CString& templatePath, const wchar_t* name) {
    // The first argument asks for no default drawing, as a database about to be filled by
    // readDwgFile needs; the second keeps it apart from any open document.
    AcDbDatabase drawing(false, true);
    if (drawing.readDwgFile(templatePath, AcDbDatabase::kForReadAndAllShare, false, nullptr) !=
        Acad::eOk)
        return;
    {
        // The enclosing braces matter: the table and the new record are closed when they end,
        // before the drawing is saved.
        AcDbObjectPointer<AcDbDimStyleTable> table(drawing.dimStyleTableId(), AcDb::kForWrite);
        if (table.openStatus() != Acad::eOk) return;
        AcDbObjectPointer<AcDbDimStyleTableRecord> record;
        record.create();
        record->setName(name);
        // Once added, the record belongs to the drawing and its pointer merely closes it. A failed
        // add returns before anything is written, so the template file stays as it was.
        if (table->add(record.object()) != Acad::eOk) return;
    }
    // The changed drawing is saved beside the template under an added .new, and takes its place by
    // rename only after saveAs reports success. A failed save therefore leaves the old template in
    // use. The error_code form of rename reports a failure without throwing.
    const std::wstring written = std::wstring(templatePath.GetString()) + L".new";
    if (drawing.saveAs(written.c_str()) != Acad::eOk) return;
    std::error_code error;
    std::filesystem::rename(platform::WideToUtf8(written),
                            platform::WideToUtf8(templatePath.GetString()), error);
}

// One text option: its group and key, and the value to store. In kSparseTemplates the value is a
// file name that goes through Template() to become a path; in kSparseBlocks it is a block name
// stored as it stands.
struct TextSetting {
    const wchar_t* group;
    const wchar_t* key;
    const wchar_t* text;
};

// The sparse kinds' templates in the data folder, on the profile and in the strip, and their
// blocks there.
constexpr TextSetting kSparseTemplates[] = {
    {L"prof-jack-opt", L"jack-template-name", L"Профиль-компенсаторы.dwg"},
    {L"prof-pump-plant", L"pump-plant-template-name", L"Профиль насосная станция.dwg"},
    {L"p-compensator-opt", L"CompensatorTemplatePath", L"Компенсаторы.dwg"},
    {L"thermal-unit-opt", L"ThermalUnitTemplatePath", L"Узлы тепловые.dwg"},
    {L"pumpplant-opt", L"PumpPlantTemplatePath", L"Насосная станция.dwg"},
    {L"intersect-opt", L"IntersectonTemplatePath", L"Пересечение.dwg"},
    {L"source-pnt-opt", L"SourcePointTemplatePath", L"Подключение источника.dwg"},
    {L"overfall-opt", L"OverfallTemplatePath", L"Перепад.dwg"},
};
// Each group in this table also has its template file in the one above, so a new sparse kind needs
// rows in both.
constexpr TextSetting kSparseBlocks[] = {
    {L"prof-jack-opt", L"jack-left-block-name", L"ВЛ_ПРОФ_ПКОМПЕНСАТОР_ВЛЕВО"},
    {L"prof-jack-opt", L"jack-up-block-name", L"ВЛ_ПРОФ_ПКОМПЕНСАТОР_ВВЕРХ"},
    {L"prof-jack-opt", L"jack-right-block-name", L"ВЛ_ПРОФ_ПКОМПЕНСАТОР_ВПРАВО"},
    {L"prof-jack-opt", L"jack-down-block-name", L"ВЛ_ПРОФ_ПКОМПЕНСАТОР_ВНИЗ"},
    {L"prof-jack-opt", L"jack-silf-block-name", L"ВЛ_ПРОФ_СКОМПЕНСАТОР"},
    {L"prof-pump-plant", L"pump-plant-block-name", L"ВЛ_НАСОСНАЯ_СТАНЦИЯ_ПРОФИЛЬ"},
    {L"p-compensator-opt", L"PCompensatorLeftBlockName", L"ВЛ_ПКОМПЕНСАТОР_ВЛЕВО"},
    {L"p-compensator-opt", L"PCompensatorUpBlockName", L"ВЛ_ПКОМПЕНСАТОР_ВВЕРХ"},
    {L"p-compensator-opt", L"PCompensatorRightBlockName", L"ВЛ_ПКОМПЕНСАТОР_ВПРАВО"},
    {L"p-compensator-opt", L"PCompensatorDownBlockName", L"ВЛ_ПКОМПЕНСАТОР_ВНИЗ"},
    {L"p-compensator-opt", L"SCompensatorBlockName", L"ВЛ_СКОМПЕНСАТОР"},
    {L"thermal-unit-opt", L"ThermalUnitBlockNameRect", L"ВЛ_КАМЕРА_ПРЯМОУГОЛЬНАЯ"},
    {L"thermal-unit-opt", L"ThermalUnitBlockNameCircle", L"ВЛ_КАМЕРА_КРУГЛАЯ"},
    {L"thermal-unit-opt", L"ThermalUnitBlockNameRound", L"ВЛ_ПАВИЛЬОН"},
    {L"pumpplant-opt", L"PumpPlantBlockName", L"ВЛ_НАСОСНАЯ_СТАНЦИЯ"},
    {L"intersect-opt", L"IntersectonBlockName", L"ВЛ_ПЕРЕСЕЧЕНИЕ"},
    {L"source-pnt-opt", L"SourcePointBlockName", L"ВЛ_ПОДКЛЮЧЕНИЕ_ИСТОЧНИКА"},
    {L"overfall-opt", L"OverfallBlockName", L"ВЛ_ПЕРЕПАД"},
};

// Sets up what BuildProfile needs beyond the open drawing: option values, template files and the
// cellar module. The base opens the drawing and the members are made before the constructor's body
// runs, so the temporary folder is ready when the body writes templates into it.
class PlotDrawing : public kest::bench::ProfileBenchDrawing {
public:
    // The options the plot reads, a bench program having no option defaults, and the strip's
    // blocks in their templates.
    PlotDrawing() : ProfileBenchDrawing(kPath) {
        constexpr const wchar_t* kDimStyle = L"ВЛ_ПРОФИЛЬ_РАЗМЕРЫ";
        // The style is put into the template file first and named in the options next; NewFrame
        // hands those options to every frame it sets.
        AddDimStyle(wl::GetProfOpt().templatePath, kDimStyle);
        wl::GetProfOpt().dimStyle = kDimStyle;
        const std::wstring points = m_folder.Wide("ХТ.dwg");
        const std::wstring consumers = m_folder.Wide("Потребители.dwg");
        // Two templates are written here, each with the one block that the options name; the other
        // kinds take theirs from the built data folder.
        bench::WriteBlockTemplate(points, L"ВЛ_ХТ");
        bench::WriteBlockTemplate(consumers, L"ВЛ_ПОДКЛЮЧЕНИЕ_ПОТРЕБИТЕЛЯ");
        wl::OptionValue<CString>(L"char-point-opt", L"CharPointTemplatePath") = points.c_str();
        // One file serves both the sliding and the fixed supports on the profile; the block name
        // options tell them apart.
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
        for (const auto& [group, key, name] : kSparseTemplates)
            wl::OptionValue<CString>(group, key) = Template(name);
        for (const auto& [group, key, block] : kSparseBlocks)
            wl::OptionValue<CString>(group, key) = block;
        wl::OptionValue<bool>(L"prof-camera-opt", L"ordinate-text") = true;
        wl::OptionValue<bool>(L"prof_intersect_opt", L"prof-intersect-mark-note-show") = true;
        wl::OptionValue<bool>(L"prof-connect-opt", L"show-mark-note") = true;
        wl::OptionValue<CString>(L"prof-plan-line", L"plan-line-cellar-head-name") = L"План";
        wl::OptionValue<bool>(L"prof-plan-line", L"plan-line-draw-lineDim") = true;
        wl::OptionValue<double>(L"pipe-layout", L"no-canal-depth") = 0.8;
        wl::OptionValue<double>(L"pipe-layout", L"canal-pass-depth") = 0.8;
        wl::OptionValue<double>(L"pipe-layout", L"abonent-well-offset") = 5.0;
        wl::OptionValue<double>(L"pipe-layout", L"abonent-well-incline") = 0.002;
        wl::OptionValue<bool>(L"pipe-layout", L"consider-intersect") = false;
        wl::OptionValue<double>(L"prof-house", L"house-width") = 1.0;
        // This option holds a whole record, so it is filled in first and stored in one assignment.
        CHatchOptItem hatch;
        hatch.layer = L"ВЛ_ПРОФИЛЬ_АБОНЕНТ";
        hatch.patternName = L"ANSI31";
        hatch.patternScale = 0.2;
        wl::OptionValue<CHatchOptItem>(L"prof-house", L"house-hatch") = hatch;
    }

private:
    // Kept as a member because the options go on pointing at the two template files in it for as
    // long as the drawing is used.
    kest::testing::TempFolder m_folder;
    CellarHost m_cellars;
};

// Made on the first call, which comes from SameEntities inside main, and shared by the check and
// both benchmarks. That sharing is what lets the plot kept by the check serve the bare loop later.
PlotDrawing& TheDrawing() {
    static PlotDrawing drawing;
    return drawing;
}

// The size of this list, taken before a step, marks where that step's entities begin, since new
// ones are appended at the end; LiveFrom takes such a mark.
std::vector<AcDbObjectId> SpaceIds(AcDbDatabase* db) {
    AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
    return space->entityIds();
}

// The entities not erased from `first` on in model space.
std::vector<AcDbObjectId> LiveFrom(AcDbDatabase* db, std::size_t first) {
    // Erased entities can still be listed, and the plot's final store lays the objects again, so
    // ids past the mark are filtered and not merely counted. A mark at the end of the list gives
    // an empty result.
    const std::vector<AcDbObjectId> ids = SpaceIds(db);
    std::vector<AcDbObjectId> live;
    for (std::size_t i = first; i < ids.size(); ++i)
        if (!ids[i].isErased()) live.push_back(ids[i]);
    return live;
}

// How many entities of each type, each with or without extended data.
std::map<std::wstring, int> Census(const std::vector<AcDbObjectId>& ids) {
    // Two lines, one of them with extended data, give one count under AcDbLine and one under
    // AcDbLine+xdata. Only the presence of the data is told apart, not its content, and an entity
    // that cannot be opened is left out.
    std::map<std::wstring, int> census;
    for (const AcDbObjectId& id : ids) {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        if (entity.openStatus() != Acad::eOk) continue;
        resbuf* data = entity->xData();
        std::wstring key = entity->isA()->name();
        if (data != nullptr) key += L"+xdata";
        // xData() hands over a list that the caller must free. The test for null comes before
        // this, since the pointer is no good afterwards.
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
        // The unique_ptr deletes a copy that could not be added; one that was added must be
        // released, or it would be deleted while the drawing holds it.
        std::unique_ptr<AcDbEntity> copy(AcDbEntity::cast(entity->clone()));
        AcDbObjectId added;
        // Added, the copy is the drawing's and closed.
        if (copy != nullptr && cmnAcadDB::addToModelSpace(copy.get(), added) == Acad::eOk)
            copy.release();
    }
}

// Ids of the plot that SameEntities leaves in the drawing. BareLoop copies these entities and
// PlotProfile reports their number, so the check has to run before the benchmarks and the plot
// must not be erased.
std::vector<AcDbObjectId> g_plotted;

void PlotProfile(benchmark::State& state) {
    TheDrawing().InSession([&](wl::CWLDraft& draft) {
        // All iterations share one session, so its opening and closing stay outside the timed
        // loop. Building the model and the frame is timed along with the plot.
        for (auto _ : state) {
            wl::CPlanModel model = FiveKilometres();
            CKestObject* profile = NewFrame();
            if (profile == nullptr || !wl::profile::BuildProfile(profile, model)) {
                // The return leaves the whole loop, as a benchmark must stop iterating once it has
                // been skipped with an error.
                state.SkipWithError("the plot failed");
                return;
            }
            state.PauseTiming();
            // Erased off the clock, so that frames of earlier iterations do not pile up. The cast
            // holds because NewFrame makes exactly this type and returns it as its base.
            draft.GetProfObjectCollection().EraseObject(
                static_cast<wl::profile::CProfObject*>(profile));
            state.ResumeTiming();
        }
    });
    // The number comes from the plot kept by SameEntities, not from a count of this run's own
    // plots.
    state.counters["entities"] = static_cast<double>(g_plotted.size());
}

void BareLoop(benchmark::State& state) {
    TheDrawing().InSession([&](wl::CWLDraft&) {
        for (auto _ : state) {
            state.PauseTiming();
            // The mark is taken anew in each iteration and off the clock, because the list may
            // have grown by the copies of the round before.
            const std::size_t first = SpaceIds(TheDrawing().Db()).size();
            state.ResumeTiming();
            AddCopies(g_plotted);
            state.PauseTiming();
            // Only entities past the mark are erased, so the copies go and the plot they were made
            // from stays for the next iteration.
            for (const AcDbObjectId& id : LiveFrom(TheDrawing().Db(), first)) {
                AcDbObjectPointer<AcDbEntity> added(id, AcDb::kForWrite);
                if (added.openStatus() == Acad::eOk) added->erase();
            }
            state.ResumeTiming();
        }
    });
}

// Threads(1) adds "/threads:1" to the reported name, and main looks the times up under that full
// name; without it the lookups would not match.
BENCHMARK(PlotProfile)->Unit(benchmark::kMillisecond)->Threads(1);
BENCHMARK(BareLoop)->Unit(benchmark::kMillisecond)->Threads(1);

// Every record gave its object on the profile and its symbol in the strip; a kind that fails
// is told.
bool EveryRecordPlotted(wl::CWLDraft& d, const wl::CPlanModel& m) {
    // Counts what the whole drawing session holds, so the comparison works only while a single
    // plot is in the drawing, as when SameEntities calls it.
    const auto held = [](const auto& collection) { return collection.GetObjects().size(); };
    // On the profile consumers and sources share one collection, 1000 + 250 = 1250 objects, while
    // in the strip each has its own row.
    const std::size_t buildings = m.GetAbonents().size() + m.GetSources().size();
    const struct {
        const char* kind;
        std::size_t held, records;
    } kinds[] = {
        {"compensators", held(d.GetProfCompensatorCollection()), m.GetCompensators().size()},
        {"chambers", held(d.GetProfCameraCollection()), m.GetCameras().size()},
        {"characteristic points", held(d.GetProfCharPntCollection()), m.GetCharPoints().size()},
        {"crossings", held(d.GetProfIntersectCollection()), m.GetIntersects().size()},
        {"connections", held(d.GetProfConnectCollection()), m.GetConnects().size()},
        {"buildings", held(d.GetProfAbonentCollection()), buildings},
        {"sliding supports", held(d.GetProfSupportCollection()), m.GetSLSupports().size()},
        {"fixed supports", held(d.GetProfFixedSupportCollection()), m.GetFixedSupports().size()},
        {"pump stations", held(d.GetProfPumpPlantCollection()), m.GetPumpPlants().size()},
        {"strip compensators", held(d.GetProfPLineCompensatorCollection()),
         m.GetCompensators().size()},
        {"strip chambers", held(d.GetProfPLineTermalUnitCollection()), m.GetCameras().size()},
        {"strip crossings", held(d.GetProfPLineIntersectCollection()), m.GetIntersects().size()},
        {"strip connections", held(d.GetProfPLineConnectionCollection()), m.GetConnects().size()},
        {"strip sources", held(d.GetProfPLineSourceCollection()), m.GetSources().size()},
        {"strip consumers", held(d.GetProfPLineCustomerCollection()), m.GetAbonents().size()},
        {"strip pump stations", held(d.GetProfPLinePumpPlantCollection()),
         m.GetPumpPlants().size()},
    };
    bool all = true;
    for (const auto& kind : kinds) {
        // Too many objects fail as well as too few. The loop carries on after a mismatch so that
        // one run names each kind that is off.
        if (kind.held == kind.records) continue;
        std::fprintf(stderr, "%s: %zu of %zu plotted\n", kind.kind, kind.held, kind.records);
        all = false;
    }
    return all;
}

// One plot stays in the drawing for the bare loop to copy; the copies are as many entities of each
// type, with their extended data, or the times mean nothing.
bool SameEntities() {
    // Stays false on each early return below, so a failed frame, plot or count reads as a
    // mismatch.
    bool same = false;
    TheDrawing().InSession([&](wl::CWLDraft& draft) {
        wl::CPlanModel model = FiveKilometres();
        CKestObject* profile = NewFrame();
        // Taken before BuildProfile, so that g_plotted gets what the plot adds and nothing that
        // stood in the drawing before.
        const std::size_t first = SpaceIds(TheDrawing().Db()).size();
        if (profile == nullptr || !wl::profile::BuildProfile(profile, model)) return;
        if (!EveryRecordPlotted(draft, model)) return;
        g_plotted = LiveFrom(TheDrawing().Db(), first);
        // A second mark, after the plot and before the copying, separates the copies from their
        // originals.
        const std::size_t copies = SpaceIds(TheDrawing().Db()).size();
        AddCopies(g_plotted);
        const std::vector<AcDbObjectId> copied = LiveFrom(TheDrawing().Db(), copies);
        // Two empty censuses would be equal, so the plot must also hold more than 3 * 1000 = 3000
        // entities before the match counts.
        same = g_plotted.size() > static_cast<std::size_t>(3 * kSegments) &&
               Census(copied) == Census(g_plotted);
        // Only the copies are erased; the originals stay for BareLoop.
        for (const AcDbObjectId& id : copied) {
            AcDbObjectPointer<AcDbEntity> added(id, AcDb::kForWrite);
            if (added.openStatus() == Acad::eOk) added->erase();
        }
    });
    return same;
}

}  // namespace

int main(int argc, char** argv) {
    // Must come before the benchmarks, since it also fills g_plotted, without which BareLoop would
    // have nothing to copy.
    if (!SameEntities()) {
        std::fprintf(stderr, "the two sides give different entities\n");
        return 1;
    }
    kest::bench::TimesReporter collector;
    if (!kest::bench::RunBenchmarks(argc, argv, collector)) return 1;
    // The ratio sets the plot's time against the bare loop's, both looked up by the names the
    // benchmarks were registered with.
    kest::bench::PrintRatios(
        "a 5 km profile plotted with 5 750 objects, its strip and a store (aim: within 3x)", "ms",
        "bare loop",
        {{"plot, one thread", collector.Time("PlotProfile/threads:1"),
          collector.Time("BareLoop/threads:1"), "lower bound: the entities copied"}});
    benchmark::Shutdown();
    return 0;
}
