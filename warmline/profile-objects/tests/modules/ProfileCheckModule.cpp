// A module for the tests: a drawing session of its own on the current drawing, which takes
// the user's edits in at each command's end as the plug-in's session does, and commands that
// draw a profile with an object of each kind on it and list what the session holds.
//   PWDRAW  draws the sample profile on a frame turned by 30° (base point (1000, 2000), 1:500
//           along, 1:50 up) with a characteristic point at 50 m, a connection at 100 m, a
//           consumer building at 60 m and a trace from 10 to 40 m
//   PWLIST  one line an object: code, handle, station (nine decimals), the frame's handle and
//           the hint
//   PWTRACES  one line a trace: handle, the frame's handle, laying, the stations and marks of
//           its ends (nine decimals) and the handles of its upper and lower channel lines
//   PWBORE  asks for the data folder that holds the grounds file, then draws the borehole
//           "СКВ-1" (layers Торф 3.0, Глина 1.5, Песок 2.0) above station 100 of the first frame
//           and prints its handle
//   PWREAD  asks for a borehole's handle and prints the borehole read from its entity: handle,
//           the frame's handle, the marking and the stored layers
//   PWPIPE  asks for the templates folder, then lays an overhead trace from 45 to 95 m at mark
//           111 on the first frame with the sliding support "ОП-1" at 70 m, the fixed support
//           "НО-1" at 80 m and the U-shaped compensator "К-1", 4 m wide and pointing up, at
//           60 m on it, and an air valve at its end whose map gives the net "Т1" a branch pipe
//           and a valve
//   PWTEMPLATES  asks for the templates folder the supports and compensators are drawn from
//           and takes the drawing into the session
//   PWSUPPORTS  one line a support or compensator: code, handle, the frame's handle, the
//           block's station and mark (six decimals), and for a sliding support its first
//           traverse height and traverse count
//   PWVALVES  one line a valve: handle, the frame's handle, station and mark (six decimals),
//           1 for an air valve, the handles of its trace and branch line, the block's station
//           and mark and its valve map, " net=pipe|valve" a net
//   PWEDITVALVE  asks for a valve's handle and opens its dialog as a double-click does, then
//           prints whether the edit was its
//   PWPLOT  plots a model onto a new frame of the sample profile (base point (1000, 2000), not
//           turned): a channelless pipe from 0 to 300 m laid by the depth rules, the
//           characteristic point "ХТ-1" at 50 m, the connection "УТ-1" at 100 m, the consumer
//           "Дом 1" at 60 m and the source "Котельная" at 200 m; prints whether it was built
//   PWPLOTPLAN  plots a pipe in a channel from 0 to 120 m and channelless on to 300 m onto a
//           new frame of the sample profile whose cellar has a section "Отметки" 10 units high
//           and then the unfolded plan's section "Развернутый план" 30 high; prints whether it
//           was built and the plan section's base point and height
//   PWPLOTCELLAR  plots the same pipe onto a new frame whose cellar template the user picks in
//           the cellar dialog, offered "Подземный" (a section "Отметки" 10 high) and
//           "Надземный" (that section and "Развернутый план" 30 high), "Подземный" named;
//           prints whether the choice was taken, the cellar's template and union switch, and
//           whether it was built
//   PWCELLARS  one line a frame: its handle, its cellar's template and the titles of its
//           sections
//   PWCROSS  lays on the first frame the crossing "Газ-1" without a diameter, in a case of
//           500 mm with a clear distance of 0.5 m, at 70 m and mark 103
//   PWCROSSES  one line a crossing: handle, the frame's handle, station, mark and depth (six
//           decimals), then the handles of its fill, case, clear-distance ellipse, note and
//           ordinate
//   PWWELL  lays on the first frame the round well "ТК-1" of radius 1000 mm and no depth at 25 m
//   PWWELLS  one line a well: handle, the frame's handle, station, mark, depth and radius (six
//           decimals), then the handles of its ordinate, note leader and left and right depth
//           texts

#include <cmath>
#include <initializer_list>
#include <memory>
#include <numbers>
#include <utility>

#include "dezudi/DezudiEntry.h"
#include "dezudi/cellar/Dezudi.h"
#include "dezudi/templates/DwgSerialize.h"
#include "dezudi/templates/TemplateHolder.h"
#include "platform/base/modules/LibraryModule.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ed/CommandFlags.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/CommandStack.h"
#include "platform/ed/DocManager.h"
#include "platform/ed/EditorReactor.h"
#include "platform/ed/Input.h"
#include "platform/rx/DynamicLinker.h"
#include "plinth/blocks/DynBlocks.h"
#include "plinth/xdata/HandleText.h"
#include "profile/tests/SampleProfile.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/options/holders/GroundHatchHolder.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/profile-boreholes/ProfBoreholeCollection.h"
#include "warmline/profile-objects/ProfileCollections.h"
#include "warmline/profile-objects/builder/ProfilePlotting.h"
#include "warmline/profile-objects/charpoint/ProfCharPntCollection.h"
#include "warmline/profile-objects/compensator/ProfCompensatorCollection.h"
#include "warmline/profile-objects/connect/ProfConnectCollection.h"
#include "warmline/profile-objects/frame/ProfObjectCollection.h"
#include "warmline/profile-objects/house/ProfAbonentCollection.h"
#include "warmline/profile-objects/intersect/ProfIntersectCollection.h"
#include "warmline/profile-objects/support/ProfFixedSupportCollection.h"
#include "warmline/profile-objects/support/ProfSupportCollection.h"
#include "warmline/profile-objects/valve/ProfValveCollection.h"
#include "warmline/profile-objects/well/ProfCameraCollection.h"
#include "warmline/profile-trace/TraceCollection.h"
#include "warmline/session/SessionHost.h"
#include "warmline/session/WLDraft.h"
#include "warmline/shell/Folders.h"

namespace {

constexpr const wchar_t* kGroup = L"KEST_PROFILE_OBJECTS_TEST";

// Joins the module's templates to the resource chain while it is loaded.
const platform::LibraryModule g_module("WarmlineProfileCheckModule");

class CheckSession : public wl::ISessionHost, public AcEditorReactor {
public:
    void AddError(const CString&, const CString&, int) override {}
    void AddError(const CString&, const CString&, const AcDbObjectId&, int) override {}
    void AddError(const CString&, const CString&, const AcDbExtents&, int) override {}
    bool UpdateNavigatorItem(int, wl::CObjPropBinder*, bool) override { return false; }
    CString GetProjectConfigFile(const CString& path) override { return path; }
    wl::BaseModel::CBaseModel* GetBaseModel() override { return nullptr; }
    wl::CWLDraft* GetCurrentDraft() override { return m_draft.get(); }

    // Made and loaded on the first call, over the current drawing.
    wl::CWLDraft& Draft() {
        if (m_draft == nullptr) {
            m_draft = std::make_unique<wl::CWLDraft>(curDoc()->fileName());
            m_draft->Load();
        }
        return *m_draft;
    }

    void commandEnded(const ACHAR* name) override {
        if (m_draft != nullptr) m_draft->Apply(name);
    }

    void Close() {
        if (m_draft != nullptr) m_draft->Close();
        m_draft.reset();
    }

private:
    std::unique_ptr<wl::CWLDraft> m_draft;
};

CheckSession& Session() {
    static CheckSession session;
    return session;
}

template <class Object, class Collection, class Record>
bool Place(Collection& collection, const Record& record, wl::profile::CProfObject* frame) {
    auto object = std::make_shared<Object>(record);
    object->SetProfile(frame);
    return collection.CreateObject(object);
}

void DrawProfile() {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (profiletest::AddFrameBlock(*db) != Acad::eOk) return;
    wl::CWLDraft& draft = Session().Draft();
    auto frame = std::make_shared<wl::profile::CProfObject>();
    if (!frame->Set(profiletest::GroundProfile(), wl::GetProfOpt())) return;
    frame->GetProfView()->SetDezudi(nullptr);
    auto& frames = draft.GetProfObjectCollection();
    if (!frames.CreateObject(frame)) return;
    // The block turned, and the axes it stores with it.
    const double turn = std::numbers::pi / 6;
    {
        AcDbObjectPointer<AcDbBlockReference> block(frame->getObjectId(), AcDb::kForWrite);
        if (block.openStatus() != Acad::eOk) return;
        block->setRotation(turn);
    }
    CProfInfo& info = frame->GetProfView()->GetProfInfo4M();
    info.baseLineVec = AcGeVector2d(std::cos(turn), std::sin(turn));
    info.ordinateVec = AcGeVector2d(-std::sin(turn), std::cos(turn));
    if (!frames.UpdateObject(frame.get())) return;

    wl::CharPointInfo point;
    point.SetName(L"ХТ-1");
    point.SetOrdinateText(L"ХТ-1");
    point.SetProfPos(kest::geometry::CPoint2d(50.0, 0.0));
    wl::ConnectInfo connection;
    connection.SetName(L"УТ-1");
    connection.SetProfPos(kest::geometry::CPoint2d(100.0, 106.0));
    wl::AbonentInfo house;
    house.SetName(L"Дом 1");
    house.SetOrdinateText(L"Дом 1");
    house.SetProfPos(kest::geometry::CPoint2d(60.0, 106.0));
    house.SetConsructDepth(2.0);
    house.SetConsructHeight(5.0);
    wl::CHeatMainSegment segment(wl::HeatingMainType::kChannelless, {0, 0}, {1, 0});
    segment.GetProfStart4M() = kest::geometry::CPoint2d(10.0, 105.0);
    segment.GetProfEnd4M() = kest::geometry::CPoint2d(40.0, 106.0);
    segment.SetSectionNumber(L"1");
    const bool placed =
        Place<wl::profile::CProfCharPnt>(draft.GetProfCharPntCollection(), point, frame.get()) &&
        Place<wl::profile::CProfConnect>(draft.GetProfConnectCollection(), connection,
                                         frame.get()) &&
        Place<wl::profile::CProfAbonent>(draft.GetProfAbonentCollection(), house, frame.get());
    auto trace = std::make_shared<wl::profile::CProfTrace>(segment, true);
    trace->SetProfile(frame.get());
    const bool traced = draft.GetProfTraceCollection().CreateObject(trace);
    acutPrintf(L"\nDrawn: placed=%d traced=%d", placed, traced);
}

CString HandleOf(const AcDbObjectId& id) {
    return id.isNull() ? CString(L"-") : utlXData::handleToStr(id.handle());
}

CString HandleOf(const CKestObject* object) {
    return object == nullptr ? CString(L"-") : HandleOf(object->getObjectId());
}

// A line erased since it was linked counts as none.
CString LineOf(const AcDbObjectId& id) {
    return id.isNull() || id.isErased() ? CString(L"-") : HandleOf(id);
}

// Without the sign of a value that rounds to zero.
double Printed(double value) { return std::abs(value) < 5e-7 ? 0.0 : value; }

template <class Collection, class StationOf>
void PrintObjects(Collection& collection, StationOf stationOf) {
    for (const auto& object : collection.GetObjects()) {
        CString hint;
        collection.GetObjectHint(object->getObjectId(), hint);
        acutPrintf(L"\nObject %d %s %.9f %s %s", object->GetObjectCode(),
                   HandleOf(object.get()).GetString(), Printed(stationOf(*object)),
                   HandleOf(object->GetProfile()).GetString(), hint.GetString());
    }
}

void ListObjects() {
    wl::CWLDraft& draft = Session().Draft();
    auto& frames = draft.GetProfObjectCollection();
    for (const auto& frame : frames.GetObjects()) {
        CString hint;
        frames.GetObjectHint(frame->getObjectId(), hint);
        acutPrintf(L"\nObject %d %s %s %s", frame->GetObjectCode(),
                   HandleOf(frame.get()).GetString(),
                   frame->GetProfView()->GetProfInfo().GetName().GetString(), hint.GetString());
    }
    const auto station = [](const auto& object) { return object.GetStation(); };
    PrintObjects(draft.GetProfCharPntCollection(), station);
    PrintObjects(draft.GetProfConnectCollection(), station);
    PrintObjects(draft.GetProfAbonentCollection(), station);
    PrintObjects(draft.GetProfSupportCollection(), station);
    PrintObjects(draft.GetProfFixedSupportCollection(), station);
    PrintObjects(draft.GetProfCompensatorCollection(), station);
    PrintObjects(draft.GetProfTraceCollection(), [](const wl::profile::CProfTrace& trace) {
        return trace.GetSegment()->GetProfStart().x;
    });
}

void ListTraces() {
    for (const auto& trace : Session().Draft().GetProfTraceCollection().GetObjects()) {
        const wl::CHeatMainSegment& segment = *trace->GetSegment();
        acutPrintf(L"\nTrace %s %s %d %.9f %.9f %.9f %.9f %s %s", HandleOf(trace.get()).GetString(),
                   HandleOf(trace->GetProfile()).GetString(), int(segment.GetLaying()),
                   Printed(segment.GetProfStart().x), Printed(segment.GetProfStart().y),
                   Printed(segment.GetProfEnd().x), Printed(segment.GetProfEnd().y),
                   LineOf(trace->GetUpLineId()).GetString(),
                   LineOf(trace->GetDownLineId()).GetString());
    }
}

// The grounds file is read from the folder given, as the plug-in reads it from its data root.
bool UseDataFolder() {
    ACHAR folder[1024];
    if (acedGetString(0, L"\nData folder: ", folder) != RTNORM) return false;
    wl::CDataFolder::Reset();
    wl::CDataFolder::SetDefaultRoot(folder);
    wl::CDataFolder::SetRegistryPath(wl::kRegistryDataPath);
    wl::CGroundHatchHolder::Release();
    return wl::CDataFolder::ReadRoot();
}

void DrawBorehole() {
    if (!UseDataFolder()) return;
    wl::CWLDraft& draft = Session().Draft();
    const auto& frames = draft.GetProfObjectCollection().GetObjects();
    if (frames.empty()) return;
    wl::profile::BoreholeInfo info;
    info.mark = L"СКВ-1";
    for (const auto& [name, depth] : {std::pair{L"Торф", 3.0}, {L"Глина", 1.5}, {L"Песок", 2.0}})
        info.grounds.insert({name, depth});
    auto borehole = std::make_shared<wl::profile::CProfBorehole>(info);
    wl::profile::CProfObject* frame = frames.front().get();
    borehole->SetProfile(frame);
    borehole->SetInsertPosition(frame->GetProfView()->GetProfInfo().GetProfilePoint(100.0, 110.0));
    const bool created = draft.GetProfBoreholeCollection().CreateObject(borehole);
    acutPrintf(L"\nBored: created=%d %s", created, HandleOf(borehole.get()).GetString());
}

// The session loads no boreholes, so the borehole is read from its entity on ask.
void ReadBorehole() {
    ACHAR handle[64];
    if (acedGetString(0, L"\nHandle: ", handle) != RTNORM) return;
    AcDbObjectId id;
    if (acdbHostApplicationServices()->workingDatabase()->getAcDbObjectId(
            id, false, utlXData::strToHandle(handle)) != Acad::eOk)
        return;
    wl::profile::CProfBorehole* read = nullptr;
    if (!Session().Draft().GetProfBoreholeCollection().LoadObject(id, read)) return;
    const std::unique_ptr<wl::profile::CProfBorehole> borehole(read);
    CString layers;
    for (const wl::profile::BoreGroundInfo& ground : borehole->GetGrounds())
        layers.AppendFormat(L" %s:%.6f", ground.name.GetString(), ground.depth);
    acutPrintf(L"\nBorehole %s %s %s%s", HandleOf(id).GetString(),
               HandleOf(borehole->GetProfile()).GetString(), borehole->GetMark().GetString(),
               layers.GetString());
}

// The options the supports' and compensators' templates need, which the schema would give.
void UseTemplates(const CString& folder) {
    const CString path = folder + L"/Профиль-опоры.dwg";
    for (const auto& [key, value] : {std::pair{L"support-template-name", path},
                                     {L"support-block-name", CString(L"ВЛ_ОПОРА")},
                                     {L"block-rail-count-name", CString(L"КОЛИЧЕСТВО_ТРАВЕРС")},
                                     {L"block-rail-name", CString(L"траверс-")},
                                     {L"block-rail-height-name", CString(L"ВЫСОТА_")}})
        wl::OptionValue<CString>(L"prof-support-opt", key) = value;
    wl::OptionValue<CString>(L"prof-fix-support-opt", L"template-name") = path;
    wl::OptionValue<CString>(L"prof-fix-support-opt", L"block-name") = L"WL_PROF_FIXED_SUPPORT";
    wl::OptionValue<double>(L"slsupport-opt", L"def-support-height") = 100.0;
    for (const auto& [key, value] :
         {std::pair{L"jack-template-name", folder + L"/Профиль-компенсаторы.dwg"},
          {L"jack-up-block-name", CString(L"ВЛ_ПРОФ_ПКОМПЕНСАТОР_ВВЕРХ")},
          {L"jack-silf-block-name", CString(L"ВЛ_ПРОФ_СКОМПЕНСАТОР")}})
        wl::OptionValue<CString>(L"prof-jack-opt", key) = value;
    wl::OptionValue<CString>(L"prof-valve", L"template-name") = folder + L"/Спускник_воздушник.dwg";
    wl::OptionValue<CString>(L"prof-valve", L"block-name") = L"Вентиль";
    wl::OptionValue<double>(L"prof-valve", L"water-pipe-length") = 0.25;
}

// The options live in the session, not the drawing: a drawing opened again needs them given
// once more before its supports can be drawn again.
bool AskTemplates() {
    ACHAR folder[1024];
    if (acedGetString(0, L"\nTemplates: ", folder) != RTNORM) return false;
    UseTemplates(folder);
    return true;
}

// The session takes the drawing in here too: it watches only from its first command on.
void GiveTemplates() {
    if (AskTemplates()) Session().Draft();
}

void DrawPipeWithSupports() {
    if (!AskTemplates()) return;
    wl::CWLDraft& draft = Session().Draft();
    const auto& frames = draft.GetProfObjectCollection().GetObjects();
    if (frames.empty()) return;
    wl::profile::CProfObject* frame = frames.front().get();
    wl::CHeatMainSegment segment(wl::HeatingMainType::kHighSupports, {0, 0}, {1, 0});
    segment.GetProfStart4M() = kest::geometry::CPoint2d(45.0, 111.0);
    segment.GetProfEnd4M() = kest::geometry::CPoint2d(95.0, 111.0);
    segment.SetSectionNumber(L"2");
    auto trace = std::make_shared<wl::profile::CProfTrace>(segment, true);
    trace->SetProfile(frame);
    const bool traced = draft.GetProfTraceCollection().CreateObject(trace);
    // Made before the supports, and drawn over them.
    wl::CompensatorInfo jack;
    jack.SetName(L"К-1");
    jack.SetType(wl::CompensatorInfoType::kUShaped);
    jack.SetSide(wl::CompensatorInfoType::kUp);
    jack.SetWidth(4.0);
    jack.SetHeight(1.0);
    jack.SetProfPos(kest::geometry::CPoint2d(60.0, 0.0));
    const bool compensated =
        Place<wl::profile::CProfCompensator>(draft.GetProfCompensatorCollection(), jack, frame);
    wl::SLSupportInfo sliding;
    sliding.SetName(L"ОП-1");
    sliding.SetProfPos(kest::geometry::CPoint2d(70.0, 0.0));
    wl::FixedSupportInfo fixed;
    fixed.SetName(L"НО-1");
    fixed.SetProfPos(kest::geometry::CPoint2d(80.0, 0.0));
    const bool supported =
        Place<wl::profile::CProfSupport>(draft.GetProfSupportCollection(), sliding, frame);
    const bool held =
        Place<wl::profile::CProfFixedSupport>(draft.GetProfFixedSupportCollection(), fixed, frame);
    auto valve = std::make_shared<wl::profile::CValveObject>();
    valve->GetInfo().SetProfPos(segment.GetProfEnd());
    valve->GetInfo().SetAir(true);
    valve->GetInfo().GetValveMap4M() = {
        {L"Т1", {L"Труба;ГОСТ 3262-75;32;3.2", L"Вентиль;МА;КШ;32"}}};
    valve->GetTraceHandle() = trace->getObjectId().handle();
    valve->SetProfile(frame);
    const bool valved = draft.GetProfValveCollection().CreateObject(valve);
    acutPrintf(L"\nPiped: traced=%d supported=%d fixed=%d compensated=%d valved=%d", traced,
               supported, held, compensated, valved);
}

template <class Collection, class Extra>
void PrintSupports(Collection& collection, Extra extra) {
    for (const auto& support : collection.GetObjects()) {
        AcDbObjectPointer<AcDbBlockReference> block(support->getObjectId(), AcDb::kForRead);
        if (block.openStatus() != Acad::eOk) continue;
        const AcGePoint2d at(block->position().x, block->position().y);
        block.close();
        const auto* frame = static_cast<wl::profile::CProfObject*>(support->GetProfile());
        const CProfInfo* info = frame == nullptr ? nullptr : &frame->GetProfView()->GetProfInfo();
        acutPrintf(L"\nSupport %d %s %s %.6f %.6f%s", support->GetObjectCode(),
                   HandleOf(support.get()).GetString(), HandleOf(frame).GetString(),
                   info == nullptr ? 0.0 : Printed(info->GetProfOrdinate(at)),
                   info == nullptr ? 0.0 : Printed(info->GetProfMark(at)),
                   extra(support->getObjectId()).GetString());
    }
}

void ListSupports() {
    wl::CWLDraft& draft = Session().Draft();
    PrintSupports(draft.GetProfSupportCollection(), [](const AcDbObjectId& id) {
        double height = 0.0;
        CString count;
        cmnDynBlockFuncs::GetValue(id, L"ВЫСОТА_1", height);
        cmnDynBlockFuncs::GetValue(id, L"КОЛИЧЕСТВО_ТРАВЕРС", count);
        CString text;
        text.Format(L" %.6f %s", height, count.GetString());
        return text;
    });
    const auto nothing = [](const AcDbObjectId&) { return CString(); };
    PrintSupports(draft.GetProfFixedSupportCollection(), nothing);
    PrintSupports(draft.GetProfCompensatorCollection(), nothing);
}

void ListValves() {
    for (const auto& valve : Session().Draft().GetProfValveCollection().GetObjects()) {
        AcDbObjectPointer<AcDbBlockReference> block(valve->getObjectId(), AcDb::kForRead);
        if (block.openStatus() != Acad::eOk) continue;
        const AcGePoint2d at(block->position().x, block->position().y);
        block.close();
        const auto* frame = static_cast<wl::profile::CProfObject*>(valve->GetProfile());
        const CProfInfo* info = frame == nullptr ? nullptr : &frame->GetProfView()->GetProfInfo();
        CString valves;
        for (const auto& [net, chosen] : valve->GetInfo().GetValveMap())
            valves.AppendFormat(L" %s=%s|%s", net.c_str(), chosen.pipe.c_str(),
                                chosen.valve.c_str());
        acutPrintf(L"\nValve %s %s %.6f %.6f %d %s %s %.6f %.6f%s",
                   HandleOf(valve.get()).GetString(), HandleOf(frame).GetString(),
                   Printed(valve->GetStation()), Printed(valve->GetInfo().GetProfPos().y),
                   valve->IsAir() ? 1 : 0,
                   utlXData::handleToStr(valve->GetTraceHandle()).GetString(),
                   LineOf(valve->GetPipeId()).GetString(),
                   info == nullptr ? 0.0 : Printed(info->GetProfOrdinate(at)),
                   info == nullptr ? 0.0 : Printed(info->GetProfMark(at)), valves.GetString());
    }
}

void EditValve() {
    ACHAR handle[64];
    if (acedGetString(0, L"\nHandle: ", handle) != RTNORM) return;
    AcDbObjectId id;
    if (acdbHostApplicationServices()->workingDatabase()->getAcDbObjectId(
            id, false, utlXData::strToHandle(handle)) != Acad::eOk)
        return;
    const bool edited = Session().Draft().GetProfValveCollection().EditObject(id);
    acutPrintf(L"\nEdited: %d", edited);
}

wl::AbonentInfo PlottedHouse(const wchar_t* name, double station) {
    wl::AbonentInfo house;
    house.SetName(name);
    house.SetOrdinateText(name);
    house.SetProfPos(kest::geometry::CPoint2d(station, 106.0));
    house.SetConsructDepth(2.0);
    house.SetConsructHeight(5.0);
    return house;
}

wl::CHeatMainSegment PlottedPipe(wl::HeatingMainType::LAYING laying, double from, double to) {
    wl::CHeatMainSegment pipe(laying, {0, 0}, {1, 0});
    pipe.GetProfStart4M() = kest::geometry::CPoint2d(from, 0.0);
    pipe.GetProfEnd4M() = kest::geometry::CPoint2d(to, 0.0);
    pipe.SetSectionNumber(L"1");
    return pipe;
}

CProfInfo PlottedInfo() {
    CProfInfo info = profiletest::GroundProfile();
    info.basePoint = AcGePoint2d(1000.0, 2000.0);
    return info;
}

// A new frame of the profile, not yet drawn, with the cellar given or none.
wl::profile::CProfObject* PlottedFrame(const CProfInfo& info = PlottedInfo(),
                                       std::unique_ptr<CDezudi> cellar = nullptr) {
    auto* frame = new wl::profile::CProfObject;
    frame->Set(info, wl::GetProfOpt());
    frame->GetProfView()->SetDezudi(cellar.release());
    return frame;
}

std::unique_ptr<CDezudi> EmptyCellar(const CProfInfo& info) {
    static const CString mark(L"KEST_WARMLINE");
    return std::make_unique<CDezudi>(mark, L"", info.GetBasePoint(), info.GetProfLength(),
                                     info.GetBaseLineVec());
}

// A pipe in a channel from 0 to 120 m and channelless on to 300 m.
wl::CPlanModel ChannelModel() {
    wl::CPlanModel model;
    model.GetSegments() = {PlottedPipe(wl::HeatingMainType::kThroughChannel, 0.0, 120.0),
                           PlottedPipe(wl::HeatingMainType::kChannelless, 120.0, 300.0)};
    return model;
}

// The cellar module's host: the data folder's templates, none until a command offers them,
// and the session's drawing templates.
struct CellarHost : dezudi::IDezudiInit {
    dezudi::CDezudiTemplateHolder file;

    dezudi::CDezudiTemplateHolder* GetTemplateHolder() override { return &file; }
    dezudi::CDezudiTemplateHolder* GetDrawingTemplateHolder() override {
        return &Session().Draft().GetDezudiTemplateHolder();
    }
    dezudi::IDezudiInterface* GetDezudiInterface(const CString&) override { return nullptr; }
    CString GetDefaultTemplateName() override { return CString(); }
    void ReleaseDezudiInterface(const CString&) override {}
};

CellarHost& Cellars() {
    static CellarHost host;
    return host;
}

void PlotProfile() {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (profiletest::AddFrameBlock(*db) != Acad::eOk) return;
    Session().Draft();
    wl::CPlanModel model;
    model.GetSegments().push_back(PlottedPipe(wl::HeatingMainType::kChannelless, 0.0, 300.0));
    wl::CharPointInfo point;
    point.SetName(L"ХТ-1");
    point.SetOrdinateText(L"ХТ-1");
    point.SetProfPos(kest::geometry::CPoint2d(50.0, 0.0));
    model.GetCharPoints().push_back(point);
    wl::ConnectInfo connection;
    connection.SetName(L"УТ-1");
    connection.SetProfPos(kest::geometry::CPoint2d(100.0, 106.0));
    model.GetConnects().push_back(connection);
    model.GetAbonents().push_back(PlottedHouse(L"Дом 1", 60.0));
    model.GetSources().push_back(PlottedHouse(L"Котельная", 200.0));

    CKestObject* profile = PlottedFrame();
    const bool built = wl::profile::BuildProfile(profile, model);
    acutPrintf(L"\nPlotted: built=%d", built);
}

void PlotProfileWithPlan() {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (profiletest::AddFrameBlock(*db) != Acad::eOk) return;
    Session().Draft();
    dezudi::InitDezudiDLL(&Cellars());
    wl::CPlanModel model = ChannelModel();
    const CProfInfo info = PlottedInfo();
    std::unique_ptr<CDezudi> cellar = EmptyCellar(info);
    cellar->AddPart(L"Отметки", 10.0);
    const CPart* plan = cellar->AddPart(L"Развернутый план", 30.0);
    const AcGePoint2d base = plan->GetBasePoint();
    const double height = plan->GetHeight();
    CKestObject* profile = PlottedFrame(info, std::move(cellar));
    const bool built = wl::profile::BuildProfile(profile, model);
    acutPrintf(L"\nPlotted: built=%d", built);
    acutPrintf(L"\nSection %.9f %.9f %.9f", base.x, base.y, height);
}

dezudi::DezudiTmplPtr CellarTemplate(
    const wchar_t* name, std::initializer_list<std::pair<const wchar_t*, double>> sections) {
    auto tmpl = std::make_shared<DezudiTmpl>();
    tmpl->name = name;
    tmpl->version = 3;
    auto style = std::make_unique<UnionStyleInfo>();
    style->name = name;
    DezudiTmplTree::UTreeNode* unionNode =
        DezudiTmplTree::AddChild(tmpl->tree.Root(), DezudiTmplItem(std::move(style)));
    for (const auto& [title, height] : sections) {
        auto part = std::make_unique<PartStyleInfo>();
        part->title = title;
        part->part.height = height;
        DezudiTmplTree::AddChild(unionNode, DezudiTmplItem(std::move(part)));
    }
    return tmpl;
}

void PlotProfileWithChosenCellar() {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (profiletest::AddFrameBlock(*db) != Acad::eOk) return;
    Session().Draft();
    dezudi::InitDezudiDLL(&Cellars());
    dezudi::CDezudiTemplateHolder& offered = Cellars().file;
    if (!offered.IsAnyTemplate()) {
        offered.AddNewTemplate(CellarTemplate(L"Подземный", {{L"Отметки", 10.0}}));
        offered.AddNewTemplate(
            CellarTemplate(L"Надземный", {{L"Отметки", 10.0}, {L"Развернутый план", 30.0}}));
    }
    wl::CPlanModel model = ChannelModel();
    CProfInfo info = PlottedInfo();
    std::unique_ptr<CDezudi> cellar = EmptyCellar(info);
    CString name = L"Подземный";
    bool& showDialog = wl::OptionValue<bool>(L"dezudi-opt", L"show-tmpl-dlg");
    showDialog = true;
    const bool edited = wl::profile::EditDezudiSettings(cellar.get(), info, name);
    showDialog = false;
    acutPrintf(L"\nCellar: edited=%d template=[%s] union=%d", edited, name.GetString(),
               cellar->GetShowDezudiUnion());
    CKestObject* profile = PlottedFrame(info, std::move(cellar));
    const bool built = wl::profile::BuildProfile(profile, model);
    acutPrintf(L"\nPlotted: built=%d", built);
}

void ListCellars() {
    dezudi::InitDezudiDLL(&Cellars());
    for (const auto& frame : Session().Draft().GetProfObjectCollection().GetObjects()) {
        const CDezudi* cellar = frame->GetDezudi();
        if (cellar == nullptr) continue;
        CString titles;
        for (const CPart* part : cellar->GetParts()) titles += L" " + part->GetHeadName();
        acutPrintf(L"\nCellar %s [%s]%s", HandleOf(frame.get()).GetString(),
                   cellar->GetTemplateName().GetString(), titles.GetString());
    }
}

void DrawCrossing() {
    wl::CWLDraft& draft = Session().Draft();
    const auto& frames = draft.GetProfObjectCollection().GetObjects();
    if (frames.empty()) return;
    wl::IntersectInfo info;
    info.SetIntersectType(L"Газопровод");
    info.SetName(L"Газ-1");
    info.SetDiameterCase(500.0);
    info.SetMinDistanceInLight(0.5);
    info.SetProfPos(kest::geometry::CPoint2d(70.0, 103.0));
    auto crossing = std::make_shared<wl::profile::CProfIntersect>(info);
    crossing->SetProfile(frames.front().get());
    acutPrintf(L"\nCrossed: %d", draft.GetProfIntersectCollection().CreateObject(crossing));
}

void ListCrossings() {
    for (const auto& crossing : Session().Draft().GetProfIntersectCollection().GetObjects()) {
        const wl::IntersectInfo& info = crossing->GetInfo();
        acutPrintf(
            L"\nCross %s %s %.6f %.6f %.6f %s %s %s %s %s", HandleOf(crossing.get()).GetString(),
            HandleOf(crossing->GetProfile()).GetString(), Printed(crossing->GetStation()),
            Printed(info.GetProfPos().y), Printed(info.GetDepth()),
            LineOf(crossing->GetHatchId()).GetString(), LineOf(crossing->GetCaseId()).GetString(),
            LineOf(crossing->GetLightId()).GetString(), LineOf(crossing->GetNoteId()).GetString(),
            LineOf(crossing->GetOrdinateId()).GetString());
    }
}

void DrawWell() {
    wl::CWLDraft& draft = Session().Draft();
    const auto& frames = draft.GetProfObjectCollection().GetObjects();
    if (frames.empty()) return;
    wl::CameraInfo info;
    info.SetName(L"ТК-1");
    info.SetType(wl::CameraType::kCavity);
    info.SetForma(wl::CameraType::kRound);
    info.SetRadius(1000.0);
    info.SetProfPos(kest::geometry::CPoint2d(25.0, 0.0));
    acutPrintf(L"\nWelled: %d", Place<wl::profile::CProfCamera>(draft.GetProfCameraCollection(),
                                                                info, frames.front().get()));
}

void ListWells() {
    for (auto& well : Session().Draft().GetProfCameraCollection().GetObjects()) {
        const wl::CameraInfo& info = well->GetInfo();
        acutPrintf(
            L"\nWell %s %s %.6f %.6f %.6f %.6f %s %s %s %s", HandleOf(well.get()).GetString(),
            HandleOf(well->GetProfile()).GetString(), Printed(well->GetStation()),
            Printed(info.GetProfPos().y), Printed(info.GetDepth()), info.GetRadius(),
            LineOf(well->GetOrdinateId()).GetString(), LineOf(well->GetNoteLineId()).GetString(),
            LineOf(well->GetLeftDepthId()).GetString(),
            LineOf(well->GetRightDepthId()).GetString());
    }
}

struct Command {
    const wchar_t* name;
    void (*run)();
};

constexpr Command kCommands[] = {{L"PWDRAW", &DrawProfile},
                                 {L"PWLIST", &ListObjects},
                                 {L"PWTRACES", &ListTraces},
                                 {L"PWBORE", &DrawBorehole},
                                 {L"PWREAD", &ReadBorehole},
                                 {L"PWPIPE", &DrawPipeWithSupports},
                                 {L"PWSUPPORTS", &ListSupports},
                                 {L"PWTEMPLATES", &GiveTemplates},
                                 {L"PWVALVES", &ListValves},
                                 {L"PWEDITVALVE", &EditValve},
                                 {L"PWPLOT", &PlotProfile},
                                 {L"PWPLOTPLAN", &PlotProfileWithPlan},
                                 {L"PWPLOTCELLAR", &PlotProfileWithChosenCellar},
                                 {L"PWCELLARS", &ListCellars},
                                 {L"PWCROSS", &DrawCrossing},
                                 {L"PWCROSSES", &ListCrossings},
                                 {L"PWWELL", &DrawWell},
                                 {L"PWWELLS", &ListWells}};

// The options the plug-in's schema would give: the sample frame block, the horizon note 35
// units off the base point, a building 1 m wide, a borehole 10 units wide, pipes laid 0.8 m
// deep, the unfolded plan in its section with its dimensions, the crossings' notes and
// names and the wells' names shown.
void SetOptions() {
    wl::GetProfOpt() = profiletest::FrameOptions();
    wl::OptionValue<double>(L"profile_opt", L"note-scale-offset") = 35.0;
    wl::OptionValue<double>(L"prof-house", L"house-width") = 1.0;
    wl::OptionValue<bool>(L"prof-char-pnt-opt", L"show-ordinate-text") = true;
    wl::OptionValue<bool>(L"prof_intersect_opt", L"prof-intersect-mark-note-show") = true;
    wl::OptionValue<bool>(L"prof_intersect_opt", L"show-ordinate-text") = true;
    wl::OptionValue<bool>(L"prof-camera-opt", L"ordinate-text") = true;
    for (const auto& [key, value] : {std::pair{L"borehole-width", 10.0},
                                     {L"mark-down-offset", 5.0},
                                     {L"mark-up-offset", 10.0},
                                     {L"rect-line-offset", 10.0}})
        wl::OptionValue<double>(L"prof-borehole-opt", key) = value;
    wl::OptionValue<CString>(L"prof-plan-line", L"plan-line-cellar-head-name") =
        L"Развернутый план";
    wl::OptionValue<bool>(L"prof-plan-line", L"plan-line-draw-lineDim") = true;
    for (const auto& [key, value] : {std::pair{L"no-canal-depth", 0.8},
                                     {L"canal-pass-depth", 0.8},
                                     {L"abonent-well-offset", 5.0},
                                     {L"abonent-well-incline", 0.002}})
        wl::OptionValue<double>(L"pipe-layout", key) = value;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(
    AcRx::AppMsgCode msg, void* appId) {
    switch (msg) {
        case AcRx::kInitAppMsg:
            acrxDynamicLinker->unlockApplication(appId);
            // The notes' classes, as the main plug-in loads them.
            acrxLoadModule(L"KestNotes.dbx", false);
            SetOptions();
            // The drawing's cellar templates, as the cellar module registers them.
            dezudi::CDezudiDwgNode::rxInit();
            wl::SetSessionHost(&Session());
            acedEditor->addReactor(&Session());
            for (const Command& command : kCommands)
                acedRegCmds->addCommand(kGroup, command.name, command.name, ACRX_CMD_MODAL,
                                        command.run);
            break;
        case AcRx::kUnloadAppMsg:
            acedRegCmds->removeGroup(kGroup);
            if (dezudi::GetInitDezudiDll() == &Cellars()) dezudi::InitDezudiDLL(nullptr);
            acedEditor->removeReactor(&Session());
            Session().Close();
            wl::SetSessionHost(nullptr);
            wl::CGroundHatchHolder::Release();
            wl::CDataFolder::Reset();
            deleteAcRxClass(dezudi::CDezudiDwgNode::desc());
            acrxUnloadModule(L"KestNotes.dbx");
            break;
        default:
            break;
    }
    return AcRx::kRetOK;
}
