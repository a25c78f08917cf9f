#pragma once
// The base of everything a drawing database holds: identity and owner, the open and close
// protocol, erasing, extended data, the extension dictionary, persistent reactors and the
// filers.

#include <memory>
#include <string>
#include <vector>

#include "platform/db/data/ResBuf.h"
#include "platform/db/filing/DxfPair.h"
#include "platform/db/filing/Filer.h"
#include "platform/db/filing/imp/GroupValue.h"
#include "platform/db/ids/AcDb.h"
#include "platform/db/ids/ObjectId.h"
#include "platform/db/ids/RxObject.h"
#include "platform/db/objects/OpenedState.h"
#include "platform/db/objects/XDataJournal.h"
#include "platform/db/objects/imp/ReactorList.h"
#include "platform/ge/Matrix3d.h"

class AcDbDatabase;
class AcDbObjectReactor;
class AcDbStub;

namespace platform::db {
class ObjectAccess;
}  // namespace platform::db

using AcDbVoidPtrArray = AcArray<void*>;

class AcDbObject : public AcRxObject {
    ACRX_DECLARE_MEMBERS(AcDbObject);

public:
    ~AcDbObject() override;
    AcDbObject(const AcDbObject&) = delete;
    AcDbObject& operator=(const AcDbObject&) = delete;

    AcDbObjectId objectId() const;
    AcDbObjectId ownerId() const { return m_ownerId; }
    virtual Acad::ErrorStatus setOwnerId(AcDbObjectId ownerId);
    void getAcDbHandle(AcDbHandle& handle) const;
    // The database the object is in, or null for an object not yet added to one.
    AcDbDatabase* database() const;

    // Opening and closing. An object not yet in a database is open for write from its
    // creation; the database takes it open for write and the caller closes it.
    Acad::ErrorStatus upgradeOpen();
    Acad::ErrorStatus downgradeOpen();
    Acad::ErrorStatus upgradeFromNotify(Adesk::Boolean& wasWritable);
    Acad::ErrorStatus downgradeToNotify(Adesk::Boolean wasWritable);
    Acad::ErrorStatus close();
    // Closes, undoing the changes made since the object was opened for write.
    Acad::ErrorStatus cancel();

    Acad::ErrorStatus erase(Adesk::Boolean erasing = true);
    bool isErased() const;
    bool isReadEnabled() const;
    bool isWriteEnabled() const;
    bool isNotifyEnabled() const;
    bool isModified() const { return m_modified; }
    bool isNewObject() const { return m_newObject; }
    bool isTransactionResident() const;
    bool isPersistent() const { return m_stub != nullptr; }
    bool isAProxy() const { return false; }
    // True while undo or redo puts the object back and tells its reactors.
    bool isUndoing() const { return m_undoing; }
    bool isNotifying() const { return false; }
    bool isCancelling() const { return false; }

    Acad::ErrorStatus assertReadEnabled() const;
    // eNotOpenForWrite unless the object may be changed; marks it modified otherwise. With
    // `autoUndo` false no state is kept for undo and cancel: the object notes what it changes
    // itself (notePartialUndo).
    Acad::ErrorStatus assertWriteEnabled(Adesk::Boolean autoUndo = true,
                                         Adesk::Boolean recordModified = true);
    // Takes back a change the object noted itself, for undo, redo and cancel, and notes the
    // change that takes this one back in turn.
    virtual Acad::ErrorStatus applyPartialUndo(AcDbDwgFiler* undoFiler, AcRxClass* classObj);
    Acad::ErrorStatus assertNotifyEnabled() const;

    // The extended data of one application, or of all applications when the name is null;
    // a chain that the caller releases with acutRelRb, or null when there is none.
    virtual resbuf* xData(const ACHAR* regappName = nullptr) const;
    // Replaces the data of every application named in the chain; an application name
    // without items removes its data. Refused: an object not open for write, an
    // application not registered in the database, a chain that is not extended data, more
    // than 16 KB in all.
    virtual Acad::ErrorStatus setXData(const resbuf* xdata);
    Acad::ErrorStatus xDataTransformBy(const AcGeMatrix3d& matrix);

    Acad::ErrorStatus createExtensionDictionary();
    AcDbObjectId extensionDictionary() const { return m_extensionDictionary; }
    // Only an empty extension dictionary is released.
    Acad::ErrorStatus releaseExtensionDictionary();

    void addPersistentReactor(AcDbObjectId reactorId);
    Acad::ErrorStatus removePersistentReactor(AcDbObjectId reactorId);
    bool hasPersistentReactor(AcDbObjectId reactorId) const;
    // Transient reactors, told in the order they were added; one is added once.
    void addReactor(AcDbObjectReactor* reactor) const;
    Acad::ErrorStatus removeReactor(AcDbObjectReactor* reactor) const;
    // The reactors; persistent ones are told apart by acdbIsPersistentReactor.
    const AcDbVoidPtrArray* reactors() const;
    // What an object hears of the objects it is a persistent reactor of: one was changed
    // and then closed, or erased (unerased when `erasing` is false).
    virtual void modified(const AcDbObject* dbObj);
    virtual void erased(const AcDbObject* dbObj, Adesk::Boolean erasing = true);

    // Told of every open after it succeeded, and of every close before it happens; a
    // status other than eOk from subOpen refuses the open.
    virtual Acad::ErrorStatus subOpen(AcDb::OpenMode mode);
    virtual Acad::ErrorStatus subClose();

    virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
    virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
    virtual Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer);
    virtual Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const;

    // A copy outside any database, with the same data and extended data, no owner, no
    // extension dictionary and no reactors.
    virtual AcDbObject* clone() const;

protected:
    AcDbObject();

    // Called by erase before the flag changes; a status other than eOk refuses.
    virtual Acad::ErrorStatus subErase(Adesk::Boolean erasing);
    // eOk when the object may be opened for write now.
    virtual Acad::ErrorStatus subCheckWritable() const;
    // Objects that go and come back with this one when it is erased and unerased.
    virtual void ownedObjects(std::vector<AcDbObjectId>& owned) const;
    // Tells the persistent reactors through `tell`.
    template <class Tell>
    void notifyPersistentReactors(Tell tell) const;
    // Tells the transient reactors through `tell`; one removed meanwhile is not told.
    template <class Tell>
    void notifyReactors(Tell tell) const;
    void tellModifiedAndClosed() const;
    void tellErased(bool erasing) const;
    void tellOpenedForModify() const;
    void tellGoodbye() const;
    // The group code under which the object's handle stands in a DXF file.
    virtual int dxfHandleCode() const { return AcDb::kDxfHandle; }

    const std::vector<platform::db::XDataApp>& xDataApps() const { return m_xdata; }
    // What a change made under assertWriteEnabled(false) did, written for applyPartialUndo.
    void notePartialUndo(std::vector<unsigned char> record);

private:
    // The first steps of a change: reactors told, undo noted, the state from the open kept
    // (only the extended data's, with `xdataOnly`).
    void noteChange(bool autoUndo, bool xdataOnly);
    // The whole state from the open, its extended data put back as the open found it.
    void keepWholeState();
    // What an open keeps for cancel, made at the first change that needs it.
    platform::db::OpenedState& openedState();
    // Forgets what an open kept for cancel.
    void dropOpenedState();
    // Puts back what an open kept for cancel.
    void restoreOpenedState();

    friend class platform::db::ObjectAccess;

    AcDbStub* m_stub = nullptr;
    AcDbObjectId m_ownerId;
    AcDbObjectId m_extensionDictionary;
    std::vector<AcDbObjectId> m_persistentReactors;
    std::vector<platform::db::XDataApp> m_xdata;
    // Subclasses of other programs the file put among the object's own, written back there.
    std::unique_ptr<platform::db::DxfPairs> m_foreignSubclasses;
    mutable platform::db::ReactorList<AcDbObjectReactor> m_transientReactors;
    // Made for the objects asked for their reactors, which are few.
    mutable std::unique_ptr<AcDbVoidPtrArray> m_reactorView;
    bool m_undoing = false;

    // The open state: direct openings and openings held by transactions.
    int m_readers = 0;
    int m_transactionReaders = 0;
    int m_notifiers = 0;
    bool m_writer = false;
    bool m_writerIsTransaction = false;
    bool m_modified = false;
    bool m_newObject = true;
    bool m_erasedWhenOpened = false;
    // Null until a change since the open for write needs keeping for cancel.
    std::unique_ptr<platform::db::OpenedState> m_opened;
};

// Persistent reactors appear in reactors() as tagged ids.
bool acdbIsPersistentReactor(void* reactor);
AcDbObjectId acdbPersistentReactorObjectId(void* reactor);
