#pragma once
// What the application object holds, in the order it is built, and its reactor of the
// document manager: sessions are made as documents are activated or first asked for, closed
// as their documents go, and the apply of what a partial regeneration changed is posted as
// a command of its own.

#include <map>
#include <memory>
#include <vector>

#include "errors/Mishap.h"
#include "model/base/BaseModel.h"
#include "platform/ed/documents/DocManagerReactor.h"
#include "project/ui/explorer/ExplorerDocObserver.h"
#include "project/ui/palettes/ProjPaletteSet.h"
#include "warmline/devices/DeviceRegister.h"
#include "warmline/module/AppConfig.h"
#include "warmline/module/ProjectEvent.h"
#include "warmline/module/ReactEditor.h"
#include "warmline/navigator/draft/DraftPaletteHolder.h"
#include "warmline/plan-model/KeptProfile.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/project/ProjectList.h"
#include "warmline/tracing/TracingBuilder.h"
#include "warmline/tracing/TracingModel.h"

class AcApDocument;
class AcDbDatabase;

namespace wl {

class CApp;
class CWLDraft;

class CAppImpl : public AcApDocManagerReactor {
public:
    using DocumentDrafts = std::map<AcApDocument*, std::shared_ptr<CWLDraft>>;

    // The reactor reaches the project side and the base model through its owner.
    explicit CAppImpl(CApp& owner) : owner(owner) {}
    CAppImpl(const CAppImpl&) = delete;
    CAppImpl& operator=(const CAppImpl&) = delete;
    // The base model goes first; the palettes and the editor reactor normally went at
    // unload already.
    ~CAppImpl() override;

    void documentCreated(AcApDocument* document) override;
    void documentToBeDestroyed(AcApDocument* document) override;
    void documentDestroyed(const ACHAR* fileName) override;
    void documentLockModeChanged(AcApDocument* document, AcAp::DocLockMode myPreviousMode,
                                 AcAp::DocLockMode myCurrentMode, AcAp::DocLockMode currentMode,
                                 const ACHAR* globalCmdName) override;
    void documentActivated(AcApDocument* document) override;

    // The document's session, made and loaded when it has none.
    CWLDraft* DocumentDraft(AcApDocument* document);
    // The session recorded for the document, or null.
    CWLDraft* RecordedDraft(AcApDocument* document) const;
    CWLDraft* FindSideDraft(const CString& path) const;
    // A session for the drawing read into the database, which is working while it loads;
    // false, and no session kept, when its load fails.
    bool AddSideDraft(AcDbDatabase* database);
    // Makes the drawing the active document: an AutoCAD status, 364 when no other drawing
    // may be opened or the user declines a read-only one.
    Acad::ErrorStatus OpenDocument(const CString& path);
    // A kept model that refers to the ending session's graph or trace cuts goes with it.
    void ForgetModelsOf(const CWLDraft* draft);

    CApp& owner;

    DocumentDrafts documentDrafts;
    // The entry of the document being destroyed; the map's end when none is.
    DocumentDrafts::iterator pendingRemoval = documentDrafts.end();
    // Drawings read without a document, in the order they were read.
    std::vector<std::shared_ptr<CWLDraft>> sideDrafts;
    CProjectList projects;
    std::unique_ptr<kest::project::CProjPaletteSet> paletteSet;
    std::unique_ptr<kest::project::CExplorerPaletteDocReactor> explorerReactor;
    CDraftPaletteHolder navigator;
    CAppConfig config;
    CDeviceRegister deviceRegister{owner};
    CProjectEvent projectEvent;
    // Listens to the editor from Start to Stop.
    std::unique_ptr<CReactEditor> editorReactor;
    std::unique_ptr<BaseModel::CBaseModel> baseModel;
    // The palettes hold it by reference.
    Mishap::CStandardErrorHandler errorHandler;
    CKeptProfile lastProfile;
};

}  // namespace wl
