#pragma once
// The navigator's public face: the collections report their objects' changes to it (through
// the application), and the palette's buttons and menu reach the drawing through it. While
// the palette is hidden it follows only erasures, so that no item outlives its object; it is
// rebuilt when it is shown again.

#include "platform/db/ids/ObjectId.h"

class CMFCPropertyGridCtrl;

namespace wl {

class CDraftPalette;
class CDraftTree;
class CObjPropBinder;
class CWLDraft;

class CDraftPaletteHolder {
public:
    using EntityEditor = void (*)(AcDbObjectId id);
    // The application's property dialogs of the entity classes the objects are drawn with.
    struct EntityEditors {
        EntityEditor polyline = nullptr;
        EntityEditor blockReference = nullptr;
        EntityEditor line = nullptr;
    };

    void SetPalette(CDraftPalette* palette) { m_palette = palette; }
    CDraftPalette* GetPalette() const { return m_palette; }
    void SetEntityEditors(const EntityEditors& editors) { m_editors = editors; }

    // The tree of the current drawing anew; false without a shown palette or a drawing.
    bool Refresh();
    // The object's items after its collection made, changed (erase false) or erased it.
    bool UpdateItem(int kind, CObjPropBinder* object, bool erase);
    void FillGrid(CMFCPropertyGridCtrl* grid);
    // Asks for an entity and selects its item.
    void FindObject();
    void ShowProperties();
    // Zooms to the selected item's entity.
    void ShowObject();

    // The drawing the tree was built from, while it shows one.
    const CWLDraft* GetShownDraft() const { return m_shown; }
    // No item may outlive its object: the tree is emptied when its drawing closes or another
    // becomes current.
    void DraftClosing(const CWLDraft* draft);
    void DraftActivated(const CWLDraft* draft);
    void Clear();

private:
    CDraftTree* VisibleTree() const;
    CDraftTree* Tree() const;
    // The selected item's entity; null without a live binder.
    AcDbObjectId SelectedObjectId() const;

    CDraftPalette* m_palette = nullptr;
    const CWLDraft* m_shown = nullptr;
    EntityEditors m_editors;
};

}  // namespace wl
