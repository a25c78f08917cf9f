/*
 * Links the saving of drawings to the editor's reactors. SendSavesToEditor installs three plain
 * functions as the save watch; they turn the layer's references and strings into the pointers the
 * reactors take. The start of a save can be refused by a reactor, while completion and abort are
 * plain notices.
 */
#include "platform/ed/documents/SaveEvents.h"

#include "platform/db/database/SaveWatch.h"
#include "platform/ed/EditorReactor.h"

void AcEditorReactor::beginSave(AcDbDatabase*, const ACHAR*) {}
void AcEditorReactor::saveComplete(AcDbDatabase*, const ACHAR*) {}
void AcEditorReactor::abortSave(AcDbDatabase*) {}

Acad::ErrorStatus AcEditorReactor::veto() {
    m_vetoed = true;
    return Acad::eOk;
}

bool AcEditor::notifyBeginSave(AcDbDatabase* database, const ACHAR* intendedName) {
    bool vetoed = false;
    const std::vector<AcEditorReactor*> listening = m_reactors;
    for (AcEditorReactor* reactor : listening) {
        // The loop runs over a copy, so a reactor removed by an earlier one's handler must be
        // skipped here.
        if (!isListening(reactor)) continue;
        reactor->m_vetoed = false;
        reactor->beginSave(database, intendedName);
        // A veto does not end the loop: the later reactors still hear beginSave. The flag is
        // cleared on both sides of the call, so a veto raised at another time does not count.
        vetoed = vetoed || reactor->m_vetoed;
        reactor->m_vetoed = false;
    }
    return !vetoed;
}

namespace platform::ed {

namespace {

bool Begin(AcDbDatabase& database, const std::wstring& intendedFile) {
    return acedEditorPtr()->notifyBeginSave(&database, intendedFile.c_str());
}

void Complete(AcDbDatabase& database, const std::wstring& actualFile) {
    acedEditorPtr()->notify(&AcEditorReactor::saveComplete, &database, actualFile.c_str());
}

void Abort(AcDbDatabase& database) {
    acedEditorPtr()->notify(&AcEditorReactor::abortSave, &database);
}

// The watch is handed over by address, so it needs static storage.
constexpr db::SaveWatch kEditorWatch{&Begin, &Complete, &Abort};

}  // namespace

void SendSavesToEditor() { db::SetSaveWatch(&kEditorWatch); }

}  // namespace platform::ed
