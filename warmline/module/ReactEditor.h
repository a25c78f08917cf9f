#pragma once
// The plug-in's editor reactor. What the collections' reactors recorded is applied to the
// current drawing's session when a command ends, the CAD program's own commands included;
// after the plug-in's commands the cached trace graph and the side sessions go too. A
// cancelled or failed command applies nothing: its changes wait for the next command that
// ends, or for WL_REACT_APPLY. It works on the application object that attached it.

#include "platform/ed/documents/EditorReactor3.h"

namespace wl {

class CApp;

class CReactEditor : public AcEditorReactor2 {
public:
    explicit CReactEditor(CApp& app) : m_app(app) {}

    void commandWillStart(const ACHAR*) override {}
    void commandEnded(const ACHAR* cmdStr) override;
    void commandCancelled(const ACHAR* cmdStr) override;
    void commandFailed(const ACHAR*) override {}
    // The session's list of external references is read again first.
    Acad::ErrorStatus xrefSubCommandStart(AcXrefSubCommand subcommand,
                                          const AcDbObjectIdArray& blockIds,
                                          const ACHAR* const* blockNames,
                                          const ACHAR* const* paths) override;
    // The session takes the file the drawing was saved as.
    void saveComplete(AcDbDatabase* database, const ACHAR* pActualName) override;

private:
    CApp& m_app;
};

}  // namespace wl
