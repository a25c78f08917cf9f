#include "platform/ed/EditorReactor.h"

#include <algorithm>

#include "platform/ed/documents/EditorReactor3.h"
#include "platform/ed/documents/SaveEvents.h"
#include "platform/rx/RxDictionary.h"

namespace {

constexpr const ACHAR* kEditorObjectName = L"AcEditor";

}  // namespace

void AcEditorReactor::commandWillStart(const ACHAR*) {}
void AcEditorReactor::commandEnded(const ACHAR*) {}
void AcEditorReactor::commandCancelled(const ACHAR*) {}
void AcEditorReactor::commandFailed(const ACHAR*) {}
void AcEditorReactor::unknownCommand(const ACHAR*, AcDbVoidPtrArray*) {}
void AcEditorReactor::beginDoubleClick(const AcGePoint3d&) {}
void AcEditorReactor::pickfirstModified() {}

void AcEditor::addReactor(AcEditorReactor* reactor) {
    if (reactor != nullptr && !isListening(reactor)) m_reactors.push_back(reactor);
}

void AcEditor::removeReactor(AcEditorReactor* reactor) { std::erase(m_reactors, reactor); }

bool AcEditor::isListening(const AcEditorReactor* reactor) const {
    return std::find(m_reactors.begin(), m_reactors.end(), reactor) != m_reactors.end();
}

ACDB_DEFINE_ABSTRACT_CLASS(AcEditor, AcRxObject)

AcEditor* acedEditorPtr() {
    AcRxDictionary* registry = acrxSysRegistry();
    if (AcEditor* editor = AcEditor::cast(registry->at(kEditorObjectName))) return editor;
    auto* editor = new AcEditor;
    delete registry->atPut(kEditorObjectName, editor);
    platform::ed::SendSavesToEditor();
    return editor;
}

Acad::ErrorStatus AcEditorReactor2::xrefSubCommandStart(AcXrefSubCommand, const AcDbObjectIdArray&,
                                                        const ACHAR* const*, const ACHAR* const*) {
    return Acad::eOk;
}

Acad::ErrorStatus AcEditor::notifyXrefSubCommandStart(AcXrefSubCommand subcommand,
                                                      const AcDbObjectIdArray& blockIds,
                                                      const ACHAR* const* blockNames,
                                                      const ACHAR* const* paths) {
    const std::vector<AcEditorReactor*> listening = m_reactors;
    for (AcEditorReactor* reactor : listening) {
        auto* second = dynamic_cast<AcEditorReactor2*>(reactor);
        if (second == nullptr || !isListening(reactor)) continue;
        const Acad::ErrorStatus es =
            second->xrefSubCommandStart(subcommand, blockIds, blockNames, paths);
        if (es != Acad::eOk) return es;
    }
    return Acad::eOk;
}
