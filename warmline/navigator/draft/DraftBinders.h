#pragma once
// The navigator tree of one drawing: the root "Чертеж" and its four sections, each of which
// lays out its carriers (plan trace segments, profile frames, cross-section objects, diagram
// nets) and under them the objects that belong to them; an object that belongs to none goes
// under the lost-objects item. The tree then follows the collections' reports of single
// objects.

#include "warmline/navigator/draft/TreeItems.h"
#include "warmline/plan-traces/pattern/KindTreeFiller.h"

class CTreeCtrl;

namespace wl {

class CDraftRegistry;
class CTraceCutProject;
class CWLDraft;

// The read-only rows of the root or a section; the item stands for no entity.
class CSectionPropFiller : public IPropFiller {
public:
    using Rows = void (*)(CWLDraft& draft, CMFCPropertyGridCtrl* grid);
    explicit CSectionPropFiller(Rows rows) : m_rows(rows) {}
    void SetDraft(CWLDraft* draft) { m_draft = draft; }
    void FillProperties(CMFCPropertyGridCtrl* grid) override;
    AcDbObjectId GetObjectId() override { return AcDbObjectId::kNull; }

private:
    Rows m_rows;
    CWLDraft* m_draft = nullptr;
};

class CSectionBinder : public CObjPropBinder {
public:
    CSectionBinder(const wchar_t* kind, const wchar_t* caption, CSectionPropFiller::Rows rows)
        : m_treeFiller(kind, caption), m_propFiller(rows) {}
    IPropFiller* GetPropFiller() override { return &m_propFiller; }
    ITreeFiller* GetTreeFiller() override { return &m_treeFiller; }
    void SetDraft(CWLDraft* draft) {
        m_draft = draft;
        m_propFiller.SetDraft(draft);
    }

protected:
    // A fixed kind and caption.
    plan::CKindTreeFiller m_treeFiller;
    CSectionPropFiller m_propFiller;
    CWLDraft* m_draft = nullptr;
};

class CPlanBinder : public CSectionBinder {
public:
    CPlanBinder();
    bool FillTree(CTreeCtrl* tree, HTREEITEM item, HTREEITEM lostItem) override;
    // Every plan object of the draft, in the order of its collections.
    void PlaceObjects(CTreeCtrl* tree, HTREEITEM lostItem, const TraceTable& traces);
    // Moves the object's items to where it now lies; a trace segment is placed anew with every
    // object on the plan.
    bool ReplaceObject(CTreeCtrl* tree, int kind, CObjPropBinder* object);
    // The segment's item, made when missing, gets the objects that lie on it, the others stay
    // where they lie; its item is selected.
    bool UpdateSegment(CTreeCtrl* tree, CObjPropBinder* segment);

private:
    // The segments the plan item shows, with their lines.
    TraceTable TracesOfTree(CTreeCtrl* tree) const;
};

class CProfBinder : public CSectionBinder {
public:
    CProfBinder();
    bool FillTree(CTreeCtrl* tree, HTREEITEM item, HTREEITEM lostItem) override;
};

// Under a cross-section's item: its nets but the support with their devices, then its building
// devices; a device without parameters stands for nothing drawn.
void PlaceTraceCutProject(CTreeCtrl* tree, HTREEITEM item, CTraceCutProject& project);

class CTraceCutBinder : public CSectionBinder {
public:
    CTraceCutBinder();
    bool FillTree(CTreeCtrl* tree, HTREEITEM item, HTREEITEM lostItem) override;
};

class CSchemeBinder : public CSectionBinder {
public:
    CSchemeBinder();
    bool FillTree(CTreeCtrl* tree, HTREEITEM item, HTREEITEM lostItem) override;
};

class CDraftBinder : public CSectionBinder {
public:
    CDraftBinder();
    void SetDraft(CWLDraft* draft);
    CWLDraft* GetDraft() const { return m_draft; }
    bool FillTree(CTreeCtrl* tree, HTREEITEM item, HTREEITEM lostItem) override;
    // Follows one object's change by the kind code its collection reports; false for a code
    // the tree does not follow, or without a root item.
    bool UpdateObjectItem(CTreeCtrl* tree, int kind, CObjPropBinder* object);

private:
    CPlanBinder m_plan;
    CProfBinder m_profiles;
    CTraceCutBinder m_traceCuts;
    CSchemeBinder m_scheme;
};

// The tree every drawing session makes of its drawing.
void RegisterDraftTree(CDraftRegistry& registry);

}  // namespace wl
