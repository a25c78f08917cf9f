// A module for the tests that plays the host plug-in: it builds the palette set with the
// projects notebook on a solution file, hands it a recorder of what it tells the host and
// the document reactor, and lets a script work it. Output lines begin with "=> ".
//   NBSTART     solution file; the set, the notebook (hearing the editor's saves), the reactor
//   NBTREE      every item as "=> item <indent>text kind flags", projects by their names only
//   NBEVENTS    what the notebook told the host since the last NBEVENTS, "=> event what file"
//   NBPICK      "project/filter/.../item" by texts (the project by its name); selects it
//   NBEXCLUDE   the host's exclude command on the selected item (the box asks first)
//   NBVIEW      1 for the physical view, 0 for the logical one; the tree is built again
//   NBDRAWING   a drawing's path; opened as a document and made the active one
//   NBSAVE      a file name; the active drawing saved under it, "=> save status"
//   NBVETO      1 to refuse the saves the host is asked about, 0 to allow them
//   NBTYPE      a row's index and a text; typed into that row of the grid, then Enter
//   NBDOCS      every open document as "=> doc file-name"
//   NBSTOP      the reactor, the notebook and the set taken down

#include <memory>
#include <string>

#include "errors/Mishap.h"
#include "platform/base/files/PathParts.h"
#include "platform/db/database/Database.h"
#include "platform/ed/CommandFlags.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/CommandStack.h"
#include "platform/ed/DocManager.h"
#include "platform/ed/DocumentIterator.h"
#include "platform/ed/Input.h"
#include "platform/rx/DynamicLinker.h"
#include "platform/ui/controls/PropertyGrid.h"
#include "platform/ui/windows/Keyboard.h"
#include "project/model/ProjectEvents.h"
#include "project/ui/explorer/ExplorerDocObserver.h"
#include "project/ui/explorer/ExplorerPalette.h"
#include "project/ui/explorer/ExplorerTree.h"
#include "project/ui/explorer/ProjCmds.h"
#include "project/ui/palettes/ProjPaletteSet.h"
#include "project/ui/resource.h"

namespace {

using kest::project::CExplorerPalette;
using kest::project::CExplorerTree;

CString AskText(const wchar_t* prompt) {
    wchar_t text[1024] = {};
    acedGetString(1, prompt, text);
    return CString(text);
}

CString FileName(const CString& path) {
    return CString(std::wstring(platform::SplitPath(path.str()).name));
}

// What the host hears, each as "what file-of-the-project".
class HostEvents : public kest::project::IProjectEvent {
public:
    bool OnCurrentProjectChanged(const CString& path) override {
        return Log(L"current", path), true;
    }
    void OnSolutionChanged() override { Log(L"solution", CString()); }
    bool OnProjectChanged(const CString& path) override { return Log(L"changed", path), true; }
    bool OnProjectCreate(kest::project::CProjectHolder&) override { return true; }
    void OnProjectDocsClosed(const CString& path) override { Log(L"closed", path); }
    void OnProjectDeleted(const CString& path) override { Log(L"deleted", path); }
    void OnFileAdded(const CString& path, const CString&) override { Log(L"added", path); }
    void OnFileRenamed(const CString& path, const CString&, const CString&) override {
        Log(L"renamed", path);
    }
    void OnFileDeleted(const CString& path, const CString&) override { Log(L"removed", path); }
    void OnDocSave(const CString& path, AcApDocument*) override { Log(L"save", path); }
    bool CanSaveDoc(const CString& path, AcApDocument*) override {
        Log(L"can-save", path);
        return !refuseSaves;
    }
    void OnDocSaved(const CString& path, AcApDocument*, bool savedAs) override {
        Log(savedAs ? L"saved-as" : L"saved", path);
    }
    void OnDocSaveAs(const CString& path, AcApDocument*) override { Log(L"save-as", path); }
    void OnStamp() override { Log(L"stamp", CString()); }
    void OnDrawingList() override { Log(L"drawing-list", CString()); }

    void Print() {
        for (const CString& line : m_lines) acutPrintf(L"\n=> event %s", line.GetString());
        m_lines.clear();
    }

    bool refuseSaves = false;

private:
    void Log(const wchar_t* what, const CString& path) {
        m_lines.push_back(path.IsEmpty() ? CString(what) : CString(what) + L" " + FileName(path));
    }

    std::vector<CString> m_lines;
};

struct Host {
    Mishap::CStandardErrorHandler handler;
    HostEvents events;
    std::unique_ptr<kest::project::CProjPaletteSet> set;
    CExplorerPalette* notebook = nullptr;
    std::unique_ptr<kest::project::CExplorerPaletteDocReactor> reactor;
};

std::unique_ptr<Host>& TheHost() {
    static std::unique_ptr<Host> host;
    return host;
}

CExplorerTree* Tree() {
    if (TheHost() == nullptr) return nullptr;
    CWnd* splitter = TheHost()->notebook->GetDlgItem(IDC_NOTEBOOK_SPLITTER);
    return splitter != nullptr
               ? dynamic_cast<CExplorerTree*>(splitter->GetDlgItem(IDC_NOTEBOOK_TREE))
               : nullptr;
}

// A project's text without the bracketed path after its name.
CString ShownText(CTreeCtrl& tree, HTREEITEM item) {
    CString text = tree.GetItemText(item);
    const int bracket = text.Find(L" [");
    return bracket >= 0 && (tree.GetItemData(item) & 0xFF) == 1 ? text.Left(bracket) : text;
}

void Start() {
    const CString solution = AskText(L"\nSolution: ");
    auto host = std::make_unique<Host>();
    host->set = std::make_unique<kest::project::CProjPaletteSet>(host->handler, 0);
    host->notebook = new CExplorerPalette(host->handler);
    if (!host->notebook->Init(L"Навигатор", solution, kest::project::ProjectSettings(), *host->set,
                              nullptr)) {
        acutPrintf(L"\n=> no notebook");
        return;
    }
    host->notebook->SetEventInterface(&host->events);
    host->reactor = std::make_unique<kest::project::CExplorerPaletteDocReactor>(*host->notebook);
    TheHost() = std::move(host);
}

void PrintBranch(CTreeCtrl& tree, HTREEITEM item, int depth) {
    for (; item != nullptr; item = tree.GetNextSiblingItem(item)) {
        const DWORD_PTR data = tree.GetItemData(item);
        acutPrintf(L"\n=> item %s%s %u %u",
                   std::wstring(static_cast<size_t>(depth) * 2, L' ').c_str(),
                   ShownText(tree, item).GetString(), static_cast<unsigned>(data & 0xFF),
                   static_cast<unsigned>((data & 0xFF00) >> 8));
        PrintBranch(tree, tree.GetChildItem(item), depth + 1);
    }
}

void PrintTree() {
    if (CExplorerTree* tree = Tree()) PrintBranch(*tree, tree->GetRootItem(), 0);
}

void PrintEvents() {
    if (TheHost() != nullptr) TheHost()->events.Print();
}

void Pick() {
    const CString path = AskText(L"\nItem: ");
    CExplorerTree* tree = Tree();
    if (tree == nullptr) return;
    HTREEITEM item = tree->RootItem();
    int start = 0;
    for (CString name = path.Tokenize(L"/", start); !name.IsEmpty();
         name = path.Tokenize(L"/", start)) {
        HTREEITEM child = tree->GetChildItem(item);
        while (child != nullptr && ShownText(*tree, child) != name)
            child = tree->GetNextSiblingItem(child);
        if (child == nullptr) {
            acutPrintf(L"\n=> no item %s", name.GetString());
            return;
        }
        item = child;
    }
    tree->SelectItem(item);
}

// The host's exclude command, as its own command calls it.
void Exclude() {
    if (TheHost() != nullptr) kest::project::CProjCmds::DeleteProject(*TheHost()->notebook);
}

// The host hands the notebook fresh settings and has the tree built again.
void SwitchView() {
    const CString physical = AskText(L"\nPhysical <0>: ");
    if (TheHost() == nullptr) return;
    kest::project::ProjectSettings settings = TheHost()->notebook->GetSettings();
    settings.physicalView = physical == L"1";
    TheHost()->notebook->SetSettings(settings);
    TheHost()->notebook->FillTree();
}

void OpenDrawing() {
    const CString path = AskText(L"\nDrawing: ");
    AcApDocument* document =
        acDocManager->addDocument(std::make_unique<AcDbDatabase>(), path.str());
    acDocManager->activateDocument(document);
}

void SaveDrawing() {
    const CString path = AskText(L"\nSave as: ");
    AcApDocument* document = acDocManager->curDocument();
    if (document == nullptr) return;
    acutPrintf(L"\n=> save %d", static_cast<int>(document->database()->saveAs(path)));
}

void Veto() {
    const CString refuse = AskText(L"\nRefuse <0>: ");
    if (TheHost() != nullptr) TheHost()->events.refuseSaves = refuse == L"1";
}

// As a user edits a row of the notebook's grid: its text replaced by typing, then Enter.
void TypeIntoRow() {
    const int index = std::stoi(AskText(L"\nRow <0>: ").str());
    const CString text = AskText(L"\nText: ");
    CWnd* splitter =
        TheHost() != nullptr ? TheHost()->notebook->GetDlgItem(IDC_NOTEBOOK_SPLITTER) : nullptr;
    auto* grid = splitter != nullptr
                     ? dynamic_cast<CMFCPropertyGridCtrl*>(splitter->GetDlgItem(IDC_NOTEBOOK_GRID))
                     : nullptr;
    CMFCPropertyGridProperty* group =
        grid != nullptr && grid->GetPropertyCount() > 0 ? grid->GetProperty(0) : nullptr;
    CMFCPropertyGridProperty* row =
        group != nullptr && index < group->GetSubItemsCount() ? group->GetSubItem(index) : nullptr;
    if (row == nullptr || !grid->EditItem(row) || row->GetInPlaceWnd() == nullptr) {
        acutPrintf(L"\n=> no row %d", index);
        return;
    }
    row->GetInPlaceWnd()->SendMessage(EM_SETSEL, 0, -1);
    platform::ui::PressKey(VK_DELETE);
    platform::ui::TypeText(text.str());
    platform::ui::PressKey(VK_RETURN);
}

void PrintDocuments() {
    const std::unique_ptr<AcApDocumentIterator> documents(acDocManager->newAcApDocumentIterator());
    for (; !documents->done(); documents->step())
        acutPrintf(L"\n=> doc %s", FileName(documents->document()->fileName()).GetString());
}

void Stop() {
    if (TheHost() == nullptr) return;
    TheHost()->reactor.reset();
    TheHost().reset();
}

struct HostCommand {
    const wchar_t* name;
    AcRxFunctionPtr function;
};

constexpr HostCommand kCommands[] = {
    {L"NBSTART", &Start},         {L"NBTREE", &PrintTree},      {L"NBEVENTS", &PrintEvents},
    {L"NBPICK", &Pick},           {L"NBEXCLUDE", &Exclude},     {L"NBVIEW", &SwitchView},
    {L"NBDRAWING", &OpenDrawing}, {L"NBSAVE", &SaveDrawing},    {L"NBVETO", &Veto},
    {L"NBTYPE", &TypeIntoRow},    {L"NBDOCS", &PrintDocuments}, {L"NBSTOP", &Stop},
};

constexpr const wchar_t* kGroup = L"KEST_NOTEBOOK_HOST";

}  // namespace

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(
    AcRx::AppMsgCode msg, void* appId) {
    if (msg == AcRx::kInitAppMsg) {
        acrxDynamicLinker->unlockApplication(appId);
        for (const HostCommand& command : kCommands)
            acedRegCmds->addCommand(kGroup, command.name, command.name, ACRX_CMD_MODAL,
                                    command.function);
    } else if (msg == AcRx::kUnloadAppMsg) {
        Stop();
        acedRegCmds->removeGroup(kGroup);
    }
    return AcRx::kRetOK;
}
