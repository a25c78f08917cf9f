#pragma once
// The notebook's hooks into the editor: saves of project drawings, and the close watch the open
// command keeps while it opens a drawing (a "CLOSE" started meanwhile is remembered). An
// aborted save needs nothing: the next save's start takes the name anew.

#include "platform/ed/documents/EditorReactor3.h"

namespace kest::project {

class CExplorerPalette;

class CPaletteEditorReactor : public AcEditorReactor3 {
public:
    // Set once, by the palette that owns the reactor.
    CExplorerPalette* palette = nullptr;
    bool closeSeen = false;

    void beginSave(AcDbDatabase* database, const ACHAR* pIntendedName) override;
    void saveComplete(AcDbDatabase* database, const ACHAR* pActualName) override;
    void commandWillStart(const ACHAR* cmdStr) override;
};

// Watches for "CLOSE" while it lives; its end clears the watch and the flag it points to.
class CCloseResetter {
public:
    explicit CCloseResetter(bool* closeSeen);
    ~CCloseResetter();
    CCloseResetter(const CCloseResetter&) = delete;
    CCloseResetter& operator=(const CCloseResetter&) = delete;

    bool CloseSeen() const { return m_closeSeen != nullptr && *m_closeSeen; }

private:
    bool* m_closeSeen;
};

// On exactly while a CCloseResetter lives.
bool IsCloseWatched();

}  // namespace kest::project
