/*
 * Builds the navigator's tree from the session's current drawing and carries out the palette's
 * commands on the selected item. Refresh fills the tree through the drawing's root binder and
 * remembers that drawing, UpdateItem then keeps the items in step with single objects, and the
 * grid and the commands get back from the selected item to its entity through its binder. Whatever
 * shows or asks for something needs a visible palette; erasing and clearing need only the tree's
 * window, because items hold plain pointers to their objects.
 */
#include "warmline/navigator/draft/DraftPaletteHolder.h"

#include <memory>

#include "platform/base/interaction/MessageBox.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/Line.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ed/CurrentUcs.h"
#include "platform/ed/CurrentView.h"
#include "platform/ge/Extents.h"
#include "platform/ui/controls/PropertyGrid.h"
#include "plinth/database/DocLocker.h"
#include "plinth/view/EntityPicking.h"
#include "plinth/view/Highlighting.h"
#include "plinth/view/Zoom.h"
#include "warmline/navigator/DraftTree.h"
#include "warmline/navigator/draft/DraftBinders.h"
#include "warmline/navigator/draft/DraftPalette.h"
#include "warmline/session/SessionHost.h"
#include "warmline/session/WLDraft.h"

namespace wl {

namespace {

CWLDraft* CurrentDraft() {
    ISessionHost* host = GetSessionHost();
    return host != nullptr ? host->GetCurrentDraft() : nullptr;
}

}  // namespace

CDraftTree* CDraftPaletteHolder::Tree() const {
    if (m_palette == nullptr) return nullptr;
    CDraftTree* tree = m_palette->GetTree();
    // The tree object can exist while its window does not, and every tree call made here needs the
    // window.
    return tree != nullptr && tree->GetSafeHwnd() != nullptr ? tree : nullptr;
}

CDraftTree* CDraftPaletteHolder::VisibleTree() const {
    return m_palette != nullptr && m_palette->IsWindowVisible() ? Tree() : nullptr;
}

bool CDraftPaletteHolder::Refresh() {
    CDraftTree* tree = VisibleTree();
    CWLDraft* draft = CurrentDraft();
    if (tree == nullptr || draft == nullptr) return false;
    // The old items go first, since their data point to the objects of the drawing shown before.
    tree->DeleteAllItems();
    m_shown = draft;
    CDraftBinder& root = draft->GetDraftBinder();
    // The root item is made while the arguments are evaluated, so it already exists when the
    // sections are hung under it.
    return root.FillTree(tree, InsertObjectItem(tree, TVI_ROOT, &root), nullptr);
}

bool CDraftPaletteHolder::UpdateItem(int kind, CObjPropBinder* object, bool erase) {
    CDraftTree* tree = Tree();
    CWLDraft* draft = CurrentDraft();
    if (tree == nullptr || object == nullptr || draft == nullptr) return false;
    // Erasure comes before the tests of visibility and of the shown drawing: a hidden tree would
    // otherwise keep a pointer to an object that is about to go.
    if (erase) {
        RemoveObjectItems(tree, tree->GetRootItem(), object);
        return true;
    }
    if (VisibleTree() == nullptr) return false;
    // A tree of another drawing has no items of this one's objects to move.
    if (draft != m_shown) return false;
    draft->GetDraftBinder().UpdateObjectItem(tree, kind, object);
    return true;
}

void CDraftPaletteHolder::FillGrid(CMFCPropertyGridCtrl* grid) {
    CDraftTree* tree = VisibleTree();
    if (tree == nullptr || grid == nullptr) return;
    grid->RemoveAll();
    // The grid is already empty here, so a selection without a valid binder or a filler leaves it
    // empty instead of showing the previous item's rows.
    CObjPropBinder* binder = ItemBinder(tree, tree->GetSelectedItem());
    IPropFiller* filler = binder != nullptr ? binder->GetPropFiller() : nullptr;
    if (filler != nullptr) filler->FillProperties(grid);
}

void CDraftPaletteHolder::FindObject() {
    CDraftTree* tree = VisibleTree();
    if (tree == nullptr) return;
    AcDbObjectId id;
    // Any status but eOk, as after a cancelled prompt, ends the search without a message and keeps
    // the selection.
    if (cmnAcadDB::selectEntity(L"\nУкажите объект на чертеже:", id) != Acad::eOk) return;
    const HTREEITEM item = FindItemByObjectId(tree, tree->GetRootItem(), id);
    if (item == nullptr) {
        AfxMessageBox(L"Объект отсутствует в дереве!", MB_OK);
        return;
    }
    tree->EnsureVisible(item);
    tree->SelectItem(item);
}

AcDbObjectId CDraftPaletteHolder::SelectedObjectId() const {
    CDraftTree* tree = VisibleTree();
    if (tree == nullptr) return AcDbObjectId::kNull;
    CObjPropBinder* binder = ItemBinder(tree, tree->GetSelectedItem());
    IPropFiller* filler = binder != nullptr ? binder->GetPropFiller() : nullptr;
    return filler != nullptr ? filler->GetObjectId() : AcDbObjectId::kNull;
}

void CDraftPaletteHolder::ShowProperties() {
    const AcDbObjectId id = SelectedObjectId();
    if (id.isNull()) return;
    EntityEditor editor = nullptr;
    {
        // The block closes the entity before the editor is called, so the editor can open it by
        // its id, for writing too. An entity of none of the three classes leaves the editor null
        // and nothing happens.
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        if (entity.openStatus() != Acad::eOk) return;
        if (AcDbPolyline::cast(entity.object()) != nullptr)
            editor = m_editors.polyline;
        else if (AcDbBlockReference::cast(entity.object()) != nullptr)
            editor = m_editors.blockReference;
        else if (AcDbLine::cast(entity.object()) != nullptr)
            editor = m_editors.line;
    }
    if (editor != nullptr) editor(id);
}

void CDraftPaletteHolder::ShowObject() {
    const AcDbObjectId id = SelectedObjectId();
    if (id.isNull()) return;
    // Both guards last until the function returns, early returns included; the highlighting, made
    // second, is destroyed first, while the document is still locked.
    const cmnAcadDB::CDocLocker lock;
    const cmnAcadDB::CHighliteEntity highlighted(id);
    AcDbExtents extents;
    {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        if (entity.openStatus() != Acad::eOk) return;
        // The extents are wanted in the user coordinate system, so a copy is transformed and the
        // drawing's entity, open only for reading, stays as it is. With the UCS origin moved to x
        // = 100, an entity spanning 100 to 120 gives extents from 0 to 20.
        std::unique_ptr<AcDbEntity> clone(AcDbEntity::cast(entity->clone()));
        AcGeMatrix3d ucs;
        if (clone == nullptr || acedGetCurrentUCS(ucs) != Acad::eOk) return;
        if (clone->transformBy(ucs.inverse()) != Acad::eOk) return;
        if (clone->getGeomExtents(extents) != Acad::eOk) return;
    }
    cmnAcadDB::zoomBestSize(extents, 50.0, -1, false);
    acedUpdateDisplay();
}

// Closing a drawing the tree was not built from leaves the items alone.
void CDraftPaletteHolder::DraftClosing(const CWLDraft* draft) {
    if (draft == m_shown) Clear();
}

// The reverse test of DraftClosing: activating the shown drawing again keeps the tree, activating
// another empties it.
void CDraftPaletteHolder::DraftActivated(const CWLDraft* draft) {
    if (draft != m_shown) Clear();
}

void CDraftPaletteHolder::Clear() {
    m_shown = nullptr;
    // Tree() and not VisibleTree(), so a hidden palette is emptied as well.
    if (CDraftTree* tree = Tree()) tree->DeleteAllItems();
}

}  // namespace wl
