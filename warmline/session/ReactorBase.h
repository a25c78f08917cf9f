#pragma once
// The entity reactor every object collection of a drawing session is at the same time. While
// the user works it only records which of its entities were modified, erased or restored;
// the collection takes the changes in one step when a command ends (Apply). Changes that the
// collection's own driver makes are not recorded.

#include <unordered_set>

#include "core/collections/ReactorCollection.h"
#include "platform/db/objects/ObjectReactor.h"
#include "warmline/session/RecordedIds.h"

namespace wl {

class CKestBaseReactorWL : public AcDbEntityReactor, public IReactorCollection {
public:
    static AcRxClass* desc();
    AcRxClass* isA() const override;
    // Stops the session when another class holds the name already.
    static void rxInit();

    CKestBaseReactorWL() = default;
    CKestBaseReactorWL(const CKestBaseReactorWL&) = delete;
    CKestBaseReactorWL& operator=(const CKestBaseReactorWL&) = delete;
    ~CKestBaseReactorWL() override;

    // Attaches the reactor to the entity; with `addToCollection` the collection reads the
    // entity as a new object first, or with `takenBack` as one an undo or a redo brought back.
    bool ConnectObject(const AcDbObjectId& id, bool addToCollection, bool takenBack = false);
    bool DisconnectAll();
    // Attaches to every object of the collection; nothing while any is attached already.
    bool ConnectAll();
    // False while the reactor is applying.
    bool IsConnected(const AcDbObjectId& id) const;

    void RecordRestored(const AcDbObjectId& id);
    void RecordModified(const AcDbObjectId& id);
    void RecordErased(const AcDbObjectId& id);
    int GetChangesCount() const;

    virtual bool Apply();
    // The collection's class name, for the log line of a failed apply.
    virtual CString GetClassName() const = 0;
    virtual IReactorCollection* GetReactorCollection() = 0;

    // Unerased (erasing false) counts as restored.
    void erased(const AcDbObject* object, Adesk::Boolean erasing = true) override;
    void modified(const AcDbObject* object) override;
    // An undone copy is gone as if erased; its redo brings it back as restored.
    void unappended(const AcDbObject* object) override;
    void reappended(const AcDbObject* object) override;
    void objectClosed(const AcDbObjectId id) override;
    void modifiedGraphics(const AcDbEntity* entity) override;

protected:
    bool IsBusy() const { return m_busy; }
    // A pass of the collection's own, with its writes not recorded as the user's.
    template <class Pass>
    void RunBusy(Pass pass) {
        const bool busy = m_busy;
        m_busy = true;
        pass();
        m_busy = busy;
    }
    // Attaches to an entity the collection made itself, in a pass of its own too.
    bool AttachOwn(const AcDbObjectId& id);
    // An entity the collection erased itself: the erase is none of the user's, and the entity
    // is no longer connected but stays watched, so that the undo of the erase brings it back
    // as restored.
    void ReleaseOwn(const AcDbObjectId& id);

private:
    // Restored, and brought back when an undo or a redo did it.
    void RecordRestoredBy(const AcDbObject& object);
    void Record(CRecordedIds& ids, const AcDbObjectId& id);

    bool m_busy = false;
    CRecordedIds m_restored;
    // Of those, the ones an undo or a redo brought back.
    std::unordered_set<AcDbObjectId> m_restoredBack;
    CRecordedIds m_modified;
    // Of those, the ones an undo or a redo changed.
    std::unordered_set<AcDbObjectId> m_modifiedBack;
    CRecordedIds m_erased;
    CRecordedIds m_connected;
    // Erased entities the reactor stays on so that an undo reports back; they are no longer
    // connected, but the reactor must leave them too before it goes.
    CRecordedIds m_erasedWatched;
};

// Registers the reactors' run-time class when it is not registered yet; either way the log
// says so.
void RegisterClasses();
void UnregisterClasses();

}  // namespace wl
