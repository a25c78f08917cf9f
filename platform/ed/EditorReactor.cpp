#include "platform/ed/EditorReactor.h"

#include <algorithm>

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

AcEditor* acedEditorPtr() {
    static AcEditor editor;
    return &editor;
}
