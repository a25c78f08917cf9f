#pragma once
// The layer's own access to the parts of an object that its interface keeps to itself:
// the database and the filers attach objects, open them for transactions, restore their
// state and set what a file says.

#include <memory>
#include <utility>
#include <vector>

#include "platform/db/objects/Object.h"

namespace platform::db {

class ObjectAccess {
public:
    static AcDbStub* stub(const AcDbObject& object) { return object.m_stub; }
    // The database takes the object, open for write by the caller.
    static void attach(AcDbObject& object, AcDbStub* stub);
    // As an object read from a file: in the database and closed.
    static void attachClosed(AcDbObject& object, AcDbStub* stub);

    static Acad::ErrorStatus open(AcDbObject& object, AcDb::OpenMode mode, bool byTransaction);
    // The open state alone, before the object hears of the open.
    static Acad::ErrorStatus openState(AcDbObject& object, AcDb::OpenMode mode, bool byTransaction);
    // Gives back what a transaction holds; with `undo`, the object returns to the state it
    // had when the transaction first took it.
    static void releaseTransactionHold(AcDbObject& object, bool undo);
    // What undo or redo did to an object: its state and erased flag restored, its adding
    // taken back, or its adding brought back.
    enum class Undone { kRestored, kUnappended, kReappended };
    // Tells the reactors of the object and of its database (`wasErased` before a restore).
    static void tellUndone(AcDbObject& object, bool wasErased, Undone how);
    // A direct opening for write becomes one that a transaction holds.
    static void handOverToTransaction(AcDbObject& object) { object.m_writerIsTransaction = true; }
    static bool heldByTransactionForWrite(const AcDbObject& object) {
        return object.m_writer && object.m_writerIsTransaction;
    }
    static bool isClosed(const AcDbObject& object);
    static bool hasTransientReactors(const AcDbObject& object) {
        return !object.m_transientReactors.empty();
    }

    // The object's bytes, as long as they are.
    static std::vector<unsigned char> snapshot(const AcDbObject& object, AcDb::FilerType type);
    // The object's bytes written into `into`, whose storage is reused.
    static void snapshot(const AcDbObject& object, AcDb::FilerType type,
                         std::vector<unsigned char>& into);
    static Acad::ErrorStatus restore(AcDbObject& object, const std::vector<unsigned char>& bytes,
                                     AcDb::FilerType type);
    // Takes back, last first, the changes the object noted itself since it was opened.
    static void takeBackPartials(AcDbObject& object);

    // Sets the erased flag of the object and of what it owns, without the open protocol.
    static void setErased(AcDbObject& object, bool erased);

    static std::vector<XDataApp>& xdata(AcDbObject& object) { return object.m_xdata; }
    // A journal never started: its changes are plain, for an object that keeps none for cancel.
    static XDataJournal& plainXDataChanges() {
        static XDataJournal plain;
        return plain;
    }
    // Before a change to the object's extended data alone (its write already checked): the
    // journal its changes go through, which keeps what they replace while cancel needs it.
    static XDataJournal& noteXDataChange(AcDbObject& object) {
        if (object.m_stub == nullptr) return plainXDataChanges();
        object.noteChange(true, true);
        return object.m_opened ? object.m_opened->xdataJournal : plainXDataChanges();
    }
    // Null when the file put none among the object's subclasses.
    static const DxfPairs* foreignSubclasses(const AcDbObject& object) {
        return object.m_foreignSubclasses.get();
    }
    static void setForeignSubclasses(AcDbObject& object, DxfPairs foreign) {
        object.m_foreignSubclasses =
            foreign.empty() ? nullptr : std::make_unique<DxfPairs>(std::move(foreign));
    }
    static void setExtensionDictionary(AcDbObject& object, AcDbObjectId id) {
        object.m_extensionDictionary = id;
    }
    static void setPersistentReactors(AcDbObject& object, std::vector<AcDbObjectId> ids) {
        object.m_persistentReactors = std::move(ids);
    }
    static void setOwner(AcDbObject& object, AcDbObjectId id) { object.m_ownerId = id; }
    static int dxfHandleCode(const AcDbObject& object) { return object.dxfHandleCode(); }
    static void ownedObjects(const AcDbObject& object, std::vector<AcDbObjectId>& owned) {
        object.ownedObjects(owned);
    }
};

// The size that extended data counts against its 16 KB limit.
size_t XDataSize(const std::vector<XDataApp>& apps);
constexpr size_t kMaxXDataSize = 16383;

}  // namespace platform::db
