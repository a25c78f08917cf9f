/*
 * Keeps the current drawing's session in step with the editor's commands, reference operations and
 * saves. When a command ends, its upper-cased name decides: some names are passed over, the others
 * apply the collected changes, and the plug-in's own also drop cached state. Each handler allows
 * for there being no current session.
 */
#include "warmline/module/ReactEditor.h"

#include "platform/base/strings/CString.h"
#include "warmline/module/App.h"
#include "warmline/session/WLDraft.h"

namespace wl {

namespace {

// The names are compared with upper-case literals, so "wl_opt" has to become "WL_OPT". A null name
// becomes an empty one, which matches none of them and is treated like a command of the CAD
// program.
CString UpperName(const ACHAR* name) {
    CString upper(name != nullptr ? name : L"");
    upper.MakeUpper();
    return upper;
}

// Closing and quitting leave nothing to apply to, and the apply command applied already.
bool AppliesNothing(const CString& name) {
    return name == L"CLOSE" || name == L"QUIT" || name == L"WL_REACT_APPLY" ||
           name == L"ВЛ_РЕАКТ_ПРИМЕНИТЬ";
}

// The underscore is part of the prefix: "WL_OPT" matches through "WL_", while "WL" and "ВЛ" alone
// do not.
bool IsPluginCommand(const CString& name) {
    const CString prefix = name.Left(3);
    return prefix == L"WL_" || prefix == L"ВЛ_";
}

}  // namespace

void CReactEditor::commandEnded(const ACHAR* cmdStr) {
    const CString name = UpperName(cmdStr);
    // WL_REACT_APPLY carries the plug-in's prefix too, but returns here, before the trace graph
    // and the side sessions are touched.
    if (AppliesNothing(name)) return;
    CWLDraft* draft = m_app.GetCurrentDraft();
    if (draft != nullptr) draft->Apply(name);
    if (!IsPluginCommand(name)) return;
    // Dropped after Apply, so that the next graph is built with the changes already in the
    // session.
    if (draft != nullptr) draft->ResetTraceGraph();
    // A side session lives for the one command that read it, with or without a current one.
    m_app.ReleaseSideDrafts();
}

// Only the trace graph is dropped here; nothing is applied, and side sessions are not released.
void CReactEditor::commandCancelled(const ACHAR* cmdStr) {
    const CString name = UpperName(cmdStr);
    if (AppliesNothing(name) || !IsPluginCommand(name)) return;
    if (CWLDraft* draft = m_app.GetCurrentDraft()) draft->ResetTraceGraph();
}

Acad::ErrorStatus CReactEditor::xrefSubCommandStart(AcXrefSubCommand subcommand,
                                                    const AcDbObjectIdArray& blockIds,
                                                    const ACHAR* const* blockNames,
                                                    const ACHAR* const* paths) {
    if (CWLDraft* draft = m_app.GetCurrentDraft()) draft->LoadExternalRefs();
    return AcEditorReactor2::xrefSubCommandStart(subcommand, blockIds, blockNames, paths);
}

void CReactEditor::saveComplete(AcDbDatabase* database, const ACHAR* pActualName) {
    // The base class runs first; the session is then told to update its path and is not given the
    // name passed here.
    AcEditorReactor2::saveComplete(database, pActualName);
    if (CWLDraft* draft = m_app.GetCurrentDraft()) draft->UpdatePath();
}

}  // namespace wl
