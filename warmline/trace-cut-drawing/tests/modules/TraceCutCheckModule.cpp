// A module for the tests: a drawing session of its own on the current drawing, which takes
// the user's edits in at each command's end as the plug-in's session does, and commands that
// draw the sample cross-section and list the drawing's sections.
//   CUTDRAW  draws the sample section "12" with its upper-left corner on (5000, 3000)
//   CUTLIST  one line a section: its frame's handle, its number, its corner (three decimals),
//            the markings of its nets and the count of the entities it owns
//   CUTDBLCLICK  the double click's edit of the one entity selected (DBLCLICK x,y before)
//   CUTSELECT    the number of the section picked ("Selected: 12")
//   CUTFIND      whether a section of the number typed is there ("Found: 1")
// It also runs the plug-in's WL_TRACE_CUT and WL_LOAD_TRACE_CUT over a configuration of the
// sample's template, whose projects list starts with the sample named "Разрез 12"; the data
// folder the projects file is written into is $KEST_TRACE_CUT_DATA.

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "bom/catalogue/Catalogue.h"
#include "bom/construction/DeviceDwgNode.h"
#include "bom/construction/DwgCatalog.h"
#include "platform/base/modules/LibraryModule.h"
#include "platform/db/ids/AdsName.h"
#include "platform/ed/CommandFlags.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/CommandStack.h"
#include "platform/ed/DocManager.h"
#include "platform/ed/EditorReactor.h"
#include "platform/ed/Input.h"
#include "platform/ed/selection/SelectionGet.h"
#include "platform/ed/selection/SelectionSets.h"
#include "platform/rx/DynamicLinker.h"
#include "plinth/xdata/HandleText.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/options/holders/DistConfigHolder.h"
#include "warmline/plan-commands/tests/MarkKeys.h"
#include "warmline/session/SessionHost.h"
#include "warmline/session/WLDraft.h"
#include "warmline/shell/Folders.h"
#include "warmline/trace-cut-drawing/TraceCutCollection.h"
#include "warmline/trace-cut-drawing/TraceCutCommands.h"
#include "warmline/trace-cut-drawing/tests/SampleSection.h"

namespace {

constexpr const wchar_t* kGroup = L"KEST_TRACE_CUT_TEST";

// Joins the editor's templates to the resource chain while the module is loaded.
const platform::LibraryModule g_module("WarmlineTraceCutCheckModule");

// Complete as the editor's OK wants it: each pipe names its standard.
wl::CTraceCutProjectList SampleLibrary() {
    wl::CTraceCutProject sample = sectiontest::Project();
    sample.SetName(L"Разрез 12");
    for (wl::TraceCutNetProp& net : sample.GetNets())
        for (wl::TraceCutDevice& device : net.GetDevices())
            device.parameters[L"ГОСТ"] = sectiontest::kGost;
    wl::CTraceCutProjectList library;
    library.GetProjects().push_back(sample);
    return library;
}

class CheckSession : public wl::ISessionHost, public AcEditorReactor {
public:
    CheckSession() {
        sectiontest::SetPipeView(m_constructions);
        m_templates.Add(sectiontest::ChannelTemplate());
    }

    void AddError(const CString&, const CString&, int) override {}
    void AddError(const CString&, const CString&, const AcDbObjectId&, int) override {}
    void AddError(const CString&, const CString&, const AcDbExtents&, int) override {}
    bool UpdateNavigatorItem(int, wl::CObjPropBinder*, bool) override { return false; }
    CString GetProjectConfigFile(const CString& path) override { return path; }
    wl::BaseModel::CBaseModel* GetBaseModel() override { return nullptr; }
    wl::CWLDraft* GetCurrentDraft() override { return m_draft.get(); }
    const CDeviceConstructHolder* GetDeviceConstructHolder() override { return &m_constructions; }
    const wl::CTraceCutProjectHolder* GetTraceCutTemplates() override { return &m_templates; }
    wl::CTraceCutProjectList* GetTraceCutProjects() override { return &m_library; }
    const wl::CDistConfigHolder* GetDistConfigHolder() override { return &m_distances; }
    CCatalogue* GetCatalogue() override { return &m_catalogue; }

    // Made and loaded on the first call, over the current drawing.
    wl::CTraceCutCollection& Sections() {
        if (m_draft == nullptr) {
            m_draft = std::make_unique<wl::CWLDraft>(curDoc()->fileName());
            m_draft->Load();
        }
        return m_draft->GetTraceCutCollection();
    }

    void commandEnded(const ACHAR* name) override {
        if (m_draft != nullptr) m_draft->Apply(name);
    }

    void Close() {
        if (m_draft != nullptr) m_draft->Close();
        m_draft.reset();
    }

private:
    CDeviceConstructHolder m_constructions;
    wl::CTraceCutProjectHolder m_templates;
    wl::CTraceCutProjectList m_library = SampleLibrary();
    wl::CDistConfigHolder m_distances{L"Расстояния.xml"};
    CCatalogue m_catalogue;
    std::unique_ptr<wl::CWLDraft> m_draft;
};

CheckSession& Session() {
    static CheckSession session;
    return session;
}

// The pipes are built by the specification module, which reaches the drawing's devices
// through its sink. Like the plug-in's register, it keeps them in the drawing's catalogue, so
// a section that U brings back finds the pipes its last redraw placed.
class DrawingDeviceSink : public cataloguetest::MarkKeys {
public:
    bool AddDevice(const CString& key, IDevice* device) override {
        wl::CWLDraft* const draft = Session().GetCurrentDraft();
        if (draft == nullptr || key.IsEmpty()) return false;
        ParamMap properties;
        device->GetInfoMap(properties);
        return draft->GetDwgCatalog().AddDevice(key, properties);
    }
    bool GetDevice(const CString& key, IDevice* device) override {
        wl::CWLDraft* const draft = Session().GetCurrentDraft();
        return draft != nullptr && draft->GetDwgCatalog().GetDevices().count(key) != 0 &&
               draft->GetDwgCatalog().GetDevice(key, device);
    }
};

std::unique_ptr<DrawingDeviceSink>& Sink() {
    static std::unique_ptr<DrawingDeviceSink> sink;
    return sink;
}

void DrawSection() {
    const bool drawn = Session().Sections().Create(sectiontest::Project());
    acutPrintf(L"\nDrawn: %d", drawn);
}

void ListSections() {
    for (const auto& object : Session().Sections().GetObjects()) {
        const wl::CTraceCutProject& project = *object->GetProject();
        CString nets;
        for (const wl::TraceCutNetProp& net : project.GetNets()) nets += L" " + net.GetMarking();
        acutPrintf(L"\nSection %s %s %.3f %.3f%s %d",
                   utlXData::handleToStr(object->getObjectId().handle()).GetString(),
                   project.GetProjectNumber().GetString(), project.GetPosition().x,
                   project.GetPosition().y, nets.GetString(), object->getObjectIdArray().length());
    }
}

// The one entity of the implied selection, as the plug-in's double click takes it.
void EditSelected() {
    ads_name set = {0, 0};
    if (acedSSGet(L"_I", nullptr, nullptr, nullptr, set) != RTNORM) return;
    Adesk::Int32 length = 0;
    ads_name entity = {0, 0};
    AcDbObjectId id;
    const bool one = acedSSLength(set, &length) == RTNORM && length == 1 &&
                     acedSSName(set, 0, entity) == RTNORM &&
                     acdbGetObjectId(id, entity) == Acad::eOk;
    acedSSFree(set);
    if (!one) return;
    acutPrintf(L"\nEdited: %d", Session().Sections().EditObject(id));
}

void SelectSection() {
    Session().Sections();
    if (const wl::CTraceCutObj* picked = wl::SelectTraceCut(L"\nУкажите разрез:"))
        acutPrintf(L"\nSelected: %s", picked->GetProject()->GetProjectNumber().GetString());
}

void FindSection() {
    Session().Sections();
    ACHAR number[64] = {};
    if (acedGetString(0, L"\nНомер: ", number) != RTNORM) return;
    acutPrintf(L"\nFound: %d", wl::GetTraceCut(number) != nullptr);
}

// The plug-in's commands on the module's session, made first as the plug-in makes its own.
template <void (*Body)()>
void OnSession() {
    Session().Sections();
    Body();
}

// The data folder the test names, as the plug-in reads its root.
void TakeDataFolder() {
    const char* folder = std::getenv("KEST_TRACE_CUT_DATA");
    if (folder == nullptr) return;
    wl::CDataFolder::SetDefaultRoot(platform::Utf8ToWide(std::string(folder) + "/").c_str());
    wl::CDataFolder::SetRegistryPath(L"SOFTWARE\\KestTraceCutCheck\\DataFolderPath");
    wl::CDataFolder::ReadRoot();
}

struct Command {
    const wchar_t* name;
    void (*run)();
    // The double click's command keeps the selection it is given.
    std::int32_t flags = ACRX_CMD_MODAL;
};

constexpr Command kCommands[] = {{L"CUTDRAW", &DrawSection},
                                 {L"CUTLIST", &ListSections},
                                 {L"CUTDBLCLICK", &EditSelected, ACRX_CMD_REDRAW},
                                 {L"CUTSELECT", &SelectSection},
                                 {L"CUTFIND", &FindSection},
                                 {L"WL_TRACE_CUT", &OnSession<&wl::TraceCutCommand>},
                                 {L"WL_LOAD_TRACE_CUT", &OnSession<&wl::LoadTraceCutCommand>}};

}  // namespace

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(
    AcRx::AppMsgCode msg, void* appId) {
    switch (msg) {
        case AcRx::kInitAppMsg:
            acrxDynamicLinker->unlockApplication(appId);
            // The notes' classes, as the main plug-in loads them.
            acrxLoadModule(L"KestNotes.dbx", false);
            // The drawing's device catalogue, as the specification module registers it.
            CDeviceDwgNode::rxInit();
            Sink() = std::make_unique<DrawingDeviceSink>();
            wl::OptionValue<CString>(L"trace-cut-opt", L"cut-opt-file") =
                sectiontest::DataFolderStyles(KEST_PLAN_DATA);
            wl::OptionValue<CString>(L"trace-cut-opt", L"cut-dim-style-name") =
                sectiontest::kStyleName;
            // The pipe notes' texts the plug-in's schema gives.
            wl::OptionValue<CString>(L"trace-cut-opt", L"cut-pipe-note-text") =
                L"[строка] %%C[D, мм:2] x[s, мм:2]";
            wl::OptionValue<CString>(L"trace-cut-opt", L"cut-isolation-note-text") =
                L"%%Cизол [si, мм:2]";
            TakeDataFolder();
            wl::SetSessionHost(&Session());
            acedEditor->addReactor(&Session());
            for (const Command& command : kCommands)
                acedRegCmds->addCommand(kGroup, command.name, command.name, command.flags,
                                        command.run);
            break;
        case AcRx::kUnloadAppMsg:
            acedRegCmds->removeGroup(kGroup);
            acedEditor->removeReactor(&Session());
            Session().Close();
            wl::SetSessionHost(nullptr);
            Sink().reset();
            if (AcRxClass* const node = CDeviceDwgNode::desc()) deleteAcRxClass(node);
            acrxUnloadModule(L"KestNotes.dbx");
            break;
        default:
            break;
    }
    return AcRx::kRetOK;
}
