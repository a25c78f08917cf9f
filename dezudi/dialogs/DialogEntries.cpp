#include "dezudi/dialogs/DialogEntries.h"

#include <memory>

#include "dezudi/DezudiEntry.h"
#include "dezudi/cellar/Dezudi.h"
#include "dezudi/cellar/TmplCreator.h"
#include "dezudi/dialogs/DezudiPropDlg.h"
#include "dezudi/dialogs/PartDataPropDlg.h"
#include "dezudi/dialogs/PartFreezerDlg.h"
#include "platform/ed/DocManager.h"
#include "platform/ui/acad/AcadFrame.h"

namespace {

// The current document stays locked while a dialog edits what it holds.
class DocumentLock {
public:
    DocumentLock()
        : m_document(curDoc()),
          m_locked(m_document != nullptr && acDocManager->lockDocument(m_document) == Acad::eOk) {}
    ~DocumentLock() {
        if (m_locked) acDocManager->unlockDocument(m_document);
    }
    DocumentLock(const DocumentLock&) = delete;
    DocumentLock& operator=(const DocumentLock&) = delete;

private:
    AcApDocument* m_document;
    bool m_locked;
};

bool ApplyWithoutDialog(CDezudi* cellar, dezudi::CDezudiTemplateHolder& fileTemplates,
                        dezudi::CDezudiTemplateHolder& drawingTemplates, const CString& name) {
    if (!fileTemplates.IsAnyTemplate()) return false;
    cellar->SetShowDezudiUnion(false);
    DezudiTmpl* tmpl = fileTemplates[name];
    if (tmpl == nullptr) tmpl = fileTemplates.GetTemplates().front().get();
    CDezudiTmplCreator creator;
    if (!creator.LoadTemplate(cellar, tmpl, true)) return false;
    if (drawingTemplates[name] == nullptr)
        drawingTemplates.AddNewTemplate(std::make_shared<DezudiTmpl>(*tmpl));
    return true;
}

}  // namespace

namespace dezudi {

bool FreezePartsDlg(CDezudi* cellar) {
    if (cellar == nullptr) return false;
    CPartFreezerDlg dialog(cellar, acedGetAcadFrame());
    return dialog.DoModal() == IDOK;
}

bool ShowDezudiDlg(CDezudi* cellar, CDezudiTemplateHolder& fileTemplates,
                   CDezudiTemplateHolder& drawingTemplates, CString& name, bool showDialog,
                   bool showUnion) {
    if (cellar == nullptr) return false;
    if (!showDialog) return ApplyWithoutDialog(cellar, fileTemplates, drawingTemplates, name);
    CDezudiPropDlg dialog(fileTemplates, drawingTemplates, name, nullptr, false, showUnion);
    {
        const DocumentLock lock;
        if (dialog.DoModal() != IDOK) return false;
    }
    const CString* chosenName = nullptr;
    bool fromDrawing = false;
    const DezudiTmpl* chosen = dialog.GetChosenTemplate(chosenName, fromDrawing);
    if (chosen == nullptr) return false;
    cellar->SetShowDezudiUnion(dialog.GetShowUnion());
    int version = chosen->version;
    return cellar->SetTemplate(*chosenName, version, fromDrawing);
}

bool ShowDezudiPropDlg(CDezudiTemplateHolder& fileTemplates, CWnd*) {
    const DocumentLock lock;
    CDezudiTemplateHolder drawingTemplates;
    const CString noName;
    CDezudiPropDlg dialog(fileTemplates, drawingTemplates, noName, acedGetAcadFrame(), true, false);
    return dialog.DoModal() == IDOK;
}

}  // namespace dezudi

void TestPartDataDlg() {
    dezudi::IDezudiInit* host = dezudi::GetInitDezudiDll();
    if (host == nullptr) return;
    dezudi::IDezudiInterface* data = host->GetDezudiInterface(CString());
    if (data == nullptr) return;
    PartStyleInfo style;
    CPartDataPropDlg dialog(&style, data);
    dialog.DoModal();
}
