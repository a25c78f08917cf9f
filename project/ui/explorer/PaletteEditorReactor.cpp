#include "project/ui/explorer/PaletteEditorReactor.h"

#include "project/ui/explorer/ExplorerPalette.h"

namespace kest::project {

namespace {

bool g_closeWatch = false;

}  // namespace

void CPaletteEditorReactor::beginSave(AcDbDatabase* database, const ACHAR* pIntendedName) {
    AcEditorReactor3::beginSave(database, pIntendedName);
    if (palette != nullptr && !palette->OnBeginSave(database, pIntendedName)) veto();
}

void CPaletteEditorReactor::saveComplete(AcDbDatabase* database, const ACHAR* pActualName) {
    AcEditorReactor3::saveComplete(database, pActualName);
    if (palette != nullptr) palette->OnSaveComplete(database, pActualName);
}

void CPaletteEditorReactor::commandWillStart(const ACHAR* cmdStr) {
    if (g_closeWatch && cmdStr != nullptr && CString(cmdStr) == L"CLOSE") closeSeen = true;
}

CCloseResetter::CCloseResetter(bool* closeSeen) : m_closeSeen(closeSeen) { g_closeWatch = true; }

CCloseResetter::~CCloseResetter() {
    g_closeWatch = false;
    if (m_closeSeen != nullptr) *m_closeSeen = false;
}

bool IsCloseWatched() { return g_closeWatch; }

}  // namespace kest::project
