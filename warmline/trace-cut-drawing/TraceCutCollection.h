#pragma once
// The drawing's cross-sections: loaded with the session, found by their number or by one
// of their entities, created from a project, and as their entities' reactor they follow
// the user's moves and erases.

#include <vector>

#include "core/collections/KestCollection.h"
#include "warmline/session/ReactorBase.h"
#include "warmline/trace-cut-drawing/TraceCutObj.h"

namespace wl {

class CDraftRegistry;

class CTraceCutCollection : public CKestCollection<CTraceCutObj, std::vector>,
                            public CKestBaseReactorWL {
public:
    // The cache must outlive the collection.
    explicit CTraceCutCollection(const IObjectCache& cache);
    ~CTraceCutCollection() override;

    // The project of the first object of that number, or null.
    CTraceCutProject* FindByNumber(const CString& number);
    // Makes current the first object one of whose entities the id is.
    bool FindByEntity(const AcDbObjectId& id);
    // An object of its own copy of the project, drawn and written.
    bool Create(const CTraceCutProject& project);
    // The double click: the editor on the section one of whose entities the id is, the
    // section drawn again with its result after OK; false for an entity of no section.
    bool EditObject(const AcDbObjectId& id);
    // The object given the project and drawn again in place.
    bool ChangeProject(CTraceCutObj& object, const CTraceCutProject& project);
    // The collection's own pointer to the object, null when it holds it no more.
    Pointer Holding(const CTraceCutObj& object) const;
    const std::vector<Pointer>& GetObjects() const { return m_objects; }

    void GetObjectIds(AcDbObjectIdArray& ids) override;
    bool HasData(const AcDbObjectId& id) override;
    // The object drawn again at the place its frame was moved to.
    bool UpdateData(const AcDbObjectId& id) override;
    // Only the place taken: an undo or a redo brought the frame back with what it drew.
    bool TakeBackData(const AcDbObjectId& id) override;
    // A frame that comes back (an erase undone) is read again as its object.
    bool AddData(const AcDbObjectId& id) override;
    bool EraseData(const AcDbObjectId& id) override;
    bool GetObjectHint(const AcDbObjectId& id, CString& hint) override;

    CString GetClassName() const override { return L"CTraceCutCollection"; }
    IReactorCollection* GetReactorCollection() override { return this; }

private:
    // The held object takes the place its frame reads with, the section drawn there anew when
    // asked.
    bool TakeInPosition(const AcDbObjectId& id, bool redraw);
};

// Its slot of the drawing session.
void RegisterTraceCutKind(CDraftRegistry& registry);

}  // namespace wl
