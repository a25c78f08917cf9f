// A module for the tests: a drawing session of its own on the current drawing, which takes
// the user's edits in at each command's end as the plug-in's session does, and commands that
// draw a profile with an object of each kind on it and list what the session holds.
//   PWDRAW  draws the sample profile on a frame turned by 30° (base point (1000, 2000), 1:500
//           along, 1:50 up) with a characteristic point at 50 m, a connection at 100 m, a
//           consumer building at 60 m and a trace from 10 to 40 m
//   PWLIST  one line an object: code, handle, station (nine decimals), the frame's handle and
//           the hint

#include <cmath>
#include <memory>
#include <numbers>

#include "platform/db/entities/BlockReference.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ed/CommandFlags.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/CommandStack.h"
#include "platform/ed/DocManager.h"
#include "platform/ed/EditorReactor.h"
#include "platform/rx/DynamicLinker.h"
#include "plinth/xdata/HandleText.h"
#include "profile/tests/SampleProfile.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/profile-objects/ProfileCollections.h"
#include "warmline/session/SessionHost.h"
#include "warmline/session/WLDraft.h"

namespace {

constexpr const wchar_t* kGroup = L"KEST_PROFILE_OBJECTS_TEST";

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

CString HandleOf(const CKestObject* object) {
    return object == nullptr ? CString(L"-")
                             : utlXData::handleToStr(object->getObjectId().handle());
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
    PrintObjects(draft.GetProfTraceCollection(), [](const wl::profile::CProfTrace& trace) {
        return trace.GetSegment()->GetProfStart().x;
    });
}

struct Command {
    const wchar_t* name;
    void (*run)();
};

constexpr Command kCommands[] = {{L"PWDRAW", &DrawProfile}, {L"PWLIST", &ListObjects}};

// The options the plug-in's schema would give: the sample frame block, the horizon note 35
// units off the base point, a building 1 m wide.
void SetOptions() {
    wl::GetProfOpt() = profiletest::FrameOptions();
    wl::OptionValue<double>(L"profile_opt", L"note-scale-offset") = 35.0;
    wl::OptionValue<double>(L"prof-house", L"house-width") = 1.0;
    wl::OptionValue<bool>(L"prof-char-pnt-opt", L"show-ordinate-text") = true;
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
            wl::SetSessionHost(&Session());
            acedEditor->addReactor(&Session());
            for (const Command& command : kCommands)
                acedRegCmds->addCommand(kGroup, command.name, command.name, ACRX_CMD_MODAL,
                                        command.run);
            break;
        case AcRx::kUnloadAppMsg:
            acedRegCmds->removeGroup(kGroup);
            acedEditor->removeReactor(&Session());
            Session().Close();
            wl::SetSessionHost(nullptr);
            acrxUnloadModule(L"KestNotes.dbx");
            break;
        default:
            break;
    }
    return AcRx::kRetOK;
}
