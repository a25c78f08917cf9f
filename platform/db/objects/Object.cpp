#include "platform/db/objects/Object.h"

#include <algorithm>
#include <string_view>

#include "platform/db/database/Database.h"
#include "platform/db/database/ReferenceIndex.h"
#include "platform/db/database/imp/TellReactors.h"
#include "platform/db/filing/MemoryDwgFiler.h"
#include "platform/db/objects/DatabaseReactor.h"
#include "platform/db/objects/ObjectReactor.h"
#include "platform/db/objects/Stub.h"
#include "platform/db/objects/UndoLog.h"
#include "platform/db/objects/imp/ObjectAccess.h"
#include "platform/db/objects/imp/ReactorList.h"
#include "platform/db/tables/Dictionary.h"

using platform::db::DatabaseAccess;
using platform::db::ObjectAccess;

namespace {
constexpr int kMaxReaders = 256;
}

ACDB_DEFINE_ABSTRACT_CLASS(AcDbObject, AcRxObject)

AcDbObject::AcDbObject() = default;
AcDbObject::~AcDbObject() { tellGoodbye(); }

AcDbObjectId AcDbObject::objectId() const { return AcDbObjectId(m_stub); }

Acad::ErrorStatus AcDbObject::setOwnerId(AcDbObjectId ownerId) {
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    m_ownerId = ownerId;
    return Acad::eOk;
}

void AcDbObject::getAcDbHandle(AcDbHandle& handle) const {
    handle = m_stub != nullptr ? m_stub->handle() : AcDbHandle();
}

AcDbDatabase* AcDbObject::database() const {
    return m_stub != nullptr ? m_stub->database() : nullptr;
}

bool AcDbObject::isErased() const { return m_stub != nullptr && m_stub->isErased(); }

bool AcDbObject::isReadEnabled() const {
    return m_stub == nullptr || m_writer || m_readers > 0 || m_transactionReaders > 0 ||
           m_notifiers > 0;
}

bool AcDbObject::isWriteEnabled() const { return m_stub == nullptr || m_writer; }

bool AcDbObject::isNotifyEnabled() const { return m_notifiers > 0; }

bool AcDbObject::isTransactionResident() const {
    return m_transactionReaders > 0 || (m_writer && m_writerIsTransaction);
}

Acad::ErrorStatus AcDbObject::assertReadEnabled() const {
    return isReadEnabled() ? Acad::eOk : Acad::eNotOpenForRead;
}

Acad::ErrorStatus AcDbObject::assertWriteEnabled(Adesk::Boolean autoUndo,
                                                 Adesk::Boolean recordModified) {
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    if (m_stub != nullptr && recordModified) noteChange(autoUndo, false);
    return Acad::eOk;
}

void AcDbObject::noteChange(bool autoUndo, bool xdataOnly) {
    if (!m_modified) tellOpenedForModify();
    if (autoUndo) platform::db::NoteUndoChange(*this);
    if (autoUndo && !m_newObject && !(m_opened && m_opened->haveSnapshot)) {
        // Most changes to closed objects are to their extended data alone: what those
        // replace is kept until another field changes.
        if (xdataOnly)
            openedState().xdataJournal.start();
        else
            keepWholeState();
    }
    m_modified = true;
}

platform::db::OpenedState& AcDbObject::openedState() {
    // Only an object in a database keeps state for cancel.
    if (!m_opened) m_opened = DatabaseAccess::openedSpares(*database()).take();
    return *m_opened;
}

void AcDbObject::keepWholeState() {
    // With the extended data the open found, into the room of a state given back: no
    // allocation where it has room.
    platform::db::OpenedState& opened = openedState();
    opened.xdataJournal.takeBack(m_xdata);
    ObjectAccess::snapshot(*this, AcDb::kUndoFiler, opened.snapshot);
    opened.xdataJournal.bringBack(m_xdata);
    opened.xdataJournal.clear();
    opened.haveSnapshot = true;
}

void AcDbObject::dropOpenedState() {
    if (m_opened) DatabaseAccess::openedSpares(*database()).give(std::move(m_opened));
}

void AcDbObject::restoreOpenedState() {
    if (m_opened) {
        ObjectAccess::takeBackPartials(*this);
        m_opened->xdataJournal.takeBack(m_xdata);
        m_opened->xdataJournal.clear();
        if (m_opened->haveSnapshot)
            ObjectAccess::restore(*this, m_opened->snapshot, AcDb::kUndoFiler);
    }
    if (isErased() != m_erasedWhenOpened) ObjectAccess::setErased(*this, m_erasedWhenOpened);
}

Acad::ErrorStatus AcDbObject::applyPartialUndo(AcDbDwgFiler*, AcRxClass*) {
    return Acad::eNotApplicable;
}

void AcDbObject::notePartialUndo(std::vector<unsigned char> record) {
    if (m_stub == nullptr) return;
    if (m_writer) openedState().partials.push_back(record);
    platform::db::NotePartialUndo(*this, std::move(record));
}

Acad::ErrorStatus AcDbObject::assertNotifyEnabled() const {
    return isNotifyEnabled() ? Acad::eOk : Acad::eNotOpenForRead;
}

Acad::ErrorStatus AcDbObject::upgradeOpen() {
    if (m_stub == nullptr) return Acad::eOk;
    if (m_writer) return Acad::eWasOpenForWrite;
    if (m_readers + m_transactionReaders == 0) return Acad::eNotOpenForRead;
    if (m_readers + m_transactionReaders > 1) return Acad::eHadMultipleReaders;
    if (const Acad::ErrorStatus es = m_stub->database()->checkWriteAllowed(); es != Acad::eOk)
        return es;
    if (const Acad::ErrorStatus es = subCheckWritable(); es != Acad::eOk) return es;
    m_writerIsTransaction = m_transactionReaders == 1;
    m_readers = 0;
    m_transactionReaders = 0;
    m_writer = true;
    m_modified = false;
    dropOpenedState();
    m_erasedWhenOpened = isErased();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::downgradeOpen() {
    if (m_stub == nullptr) return Acad::eOk;
    if (!m_writer) return Acad::eNotOpenForWrite;
    m_writer = false;
    (m_writerIsTransaction ? m_transactionReaders : m_readers) = 1;
    m_writerIsTransaction = false;
    m_newObject = false;
    dropOpenedState();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::upgradeFromNotify(Adesk::Boolean& wasWritable) {
    wasWritable = m_writer;
    if (m_writer) return Acad::eOk;
    if (m_notifiers == 0) return Acad::eNotOpenForRead;
    if (m_readers + m_transactionReaders > 0) return Acad::eWasOpenForRead;
    --m_notifiers;
    m_writer = true;
    m_writerIsTransaction = false;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::downgradeToNotify(Adesk::Boolean wasWritable) {
    if (wasWritable) return Acad::eOk;
    if (!m_writer) return Acad::eNotOpenForWrite;
    m_writer = false;
    ++m_notifiers;
    return Acad::eOk;
}

template <class Tell>
void AcDbObject::notifyPersistentReactors(Tell tell) const {
    const std::vector<AcDbObjectId> reactors = m_persistentReactors;
    for (const AcDbObjectId& id : reactors)
        if (id.isValid() && !id.isErased() && id.stub()->hasObject()) tell(*id.stub()->object());
}

template <class Tell>
void AcDbObject::notifyReactors(Tell tell) const {
    platform::db::TellListedReactors(m_transientReactors, tell);
}

void AcDbObject::tellModifiedAndClosed() const {
    notifyReactors([&](AcDbObjectReactor& reactor) { reactor.modified(this); });
    notifyPersistentReactors([&](AcDbObject& reactor) { reactor.modified(this); });
    platform::db::TellDatabaseReactors(database(), [&](AcDbDatabaseReactor& reactor) {
        reactor.objectModified(database(), this);
    });
    const AcDbObjectId id = objectId();
    notifyReactors([&](AcDbObjectReactor& reactor) { reactor.objectClosed(id); });
}

void AcDbObject::tellErased(bool erasing) const {
    notifyReactors([&](AcDbObjectReactor& reactor) { reactor.erased(this, erasing); });
    notifyPersistentReactors([&](AcDbObject& reactor) { reactor.erased(this, erasing); });
    platform::db::TellDatabaseReactors(database(), [&](AcDbDatabaseReactor& reactor) {
        reactor.objectErased(database(), this, erasing);
    });
}

void AcDbObject::tellOpenedForModify() const {
    notifyReactors([&](AcDbObjectReactor& reactor) { reactor.openedForModify(this); });
    platform::db::TellDatabaseReactors(database(), [&](AcDbDatabaseReactor& reactor) {
        reactor.objectOpenedForModify(database(), this);
    });
}

void AcDbObject::tellGoodbye() const {
    notifyReactors([&](AcDbObjectReactor& reactor) { reactor.goodbye(this); });
}

void AcDbObject::modified(const AcDbObject*) {}
void AcDbObject::erased(const AcDbObject*, Adesk::Boolean) {}

Acad::ErrorStatus AcDbObject::subOpen(AcDb::OpenMode) { return Acad::eOk; }
Acad::ErrorStatus AcDbObject::subClose() { return Acad::eOk; }

Acad::ErrorStatus AcDbObject::close() {
    if (m_stub == nullptr) return Acad::eOk;
    if (m_writer || m_readers > 0 || m_notifiers > 0) subClose();
    if (m_writer && !m_writerIsTransaction) {
        // A new object is told as modified when it is first closed.
        const bool changed = m_modified || m_newObject;
        m_writer = false;
        m_newObject = false;
        m_modified = false;
        dropOpenedState();
        if (changed) tellModifiedAndClosed();
        return Acad::eOk;
    }
    if (m_readers > 0) {
        --m_readers;
        return Acad::eOk;
    }
    if (m_notifiers > 0) {
        --m_notifiers;
        return Acad::eOk;
    }
    // What a transaction holds, the transaction gives back.
    if (isTransactionResident()) return Acad::eOk;
    return Acad::eNotOpenForRead;
}

Acad::ErrorStatus AcDbObject::cancel() {
    if (m_stub == nullptr) return Acad::eOk;
    if (!m_writer || m_writerIsTransaction) return close();
    if (m_newObject) {
        ObjectAccess::setErased(*this, true);
    } else {
        restoreOpenedState();
    }
    dropOpenedState();
    m_modified = false;
    // What was cancelled is not told as changed.
    m_newObject = false;
    return close();
}

Acad::ErrorStatus AcDbObject::erase(Adesk::Boolean erasing) {
    if (m_stub == nullptr) return Acad::eNotInDatabase;
    if (!m_writer) return Acad::eNotOpenForWrite;
    if (erasing == isErased()) return erasing ? Acad::eWasErased : Acad::eWasNotErased;
    if (const Acad::ErrorStatus es = subErase(erasing); es != Acad::eOk) return es;
    platform::db::NoteUndoChange(*this);
    m_modified = true;
    ObjectAccess::setErased(*this, erasing);
    tellErased(erasing);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::subErase(Adesk::Boolean) { return Acad::eOk; }

Acad::ErrorStatus AcDbObject::subCheckWritable() const { return Acad::eOk; }

void AcDbObject::ownedObjects(std::vector<AcDbObjectId>& owned) const {
    if (!m_extensionDictionary.isNull()) owned.push_back(m_extensionDictionary);
}

Acad::ErrorStatus AcDbObject::createExtensionDictionary() {
    if (m_stub == nullptr) return Acad::eNotInDatabase;
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    if (m_extensionDictionary.isValid() && !m_extensionDictionary.isErased())
        return Acad::eAlreadyInDb;
    assertWriteEnabled();
    auto* dictionary = new AcDbDictionary;
    AcDbObjectId id;
    if (const Acad::ErrorStatus es = database()->addAcDbObject(id, dictionary); es != Acad::eOk) {
        delete dictionary;
        return es;
    }
    ObjectAccess::setOwner(*dictionary, objectId());
    dictionary->close();
    m_extensionDictionary = id;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::releaseExtensionDictionary() {
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    if (m_extensionDictionary.isNull()) return Acad::eOk;
    AcDbDictionary* dictionary = nullptr;
    if (const Acad::ErrorStatus es =
            acdbOpenObject(dictionary, m_extensionDictionary, AcDb::kForWrite, true);
        es != Acad::eOk)
        return es;
    if (dictionary->numEntries() != 0) {
        dictionary->close();
        return Acad::eContainerNotEmpty;
    }
    assertWriteEnabled();
    if (!dictionary->isErased()) dictionary->erase();
    dictionary->close();
    m_extensionDictionary.setNull();
    return Acad::eOk;
}

void AcDbObject::addPersistentReactor(AcDbObjectId reactorId) {
    if (reactorId.isNull() || hasPersistentReactor(reactorId)) return;
    if (assertWriteEnabled() != Acad::eOk) return;
    m_persistentReactors.push_back(reactorId);
}

Acad::ErrorStatus AcDbObject::removePersistentReactor(AcDbObjectId reactorId) {
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    auto found = std::find(m_persistentReactors.begin(), m_persistentReactors.end(), reactorId);
    if (found == m_persistentReactors.end()) return Acad::eKeyNotFound;
    m_persistentReactors.erase(found);
    return Acad::eOk;
}

bool AcDbObject::hasPersistentReactor(AcDbObjectId reactorId) const {
    return std::find(m_persistentReactors.begin(), m_persistentReactors.end(), reactorId) !=
           m_persistentReactors.end();
}

const AcDbVoidPtrArray* AcDbObject::reactors() const {
    if (!m_reactorView) m_reactorView = std::make_unique<AcDbVoidPtrArray>();
    AcDbVoidPtrArray& view = *m_reactorView;
    view.removeAll();
    for (const AcDbObjectId& id : m_persistentReactors)
        view.append(reinterpret_cast<void*>(reinterpret_cast<Adesk::UIntPtr>(id.stub()) | 1u));
    m_transientReactors.forEach([&](AcDbObjectReactor* reactor) { view.append(reactor); });
    return &view;
}

bool acdbIsPersistentReactor(void* reactor) {
    return (reinterpret_cast<Adesk::UIntPtr>(reactor) & 1u) != 0;
}

AcDbObjectId acdbPersistentReactorObjectId(void* reactor) {
    if (!acdbIsPersistentReactor(reactor)) return AcDbObjectId::kNull;
    return AcDbObjectId(reinterpret_cast<AcDbStub*>(reinterpret_cast<Adesk::UIntPtr>(reactor) &
                                                    ~Adesk::UIntPtr{1}));
}

Acad::ErrorStatus AcDbObject::dwgOutFields(AcDbDwgFiler* filer) const {
    filer->writeSoftPointerId(m_ownerId);
    filer->writeHardOwnershipId(m_extensionDictionary);
    filer->writeUInt32(static_cast<Adesk::UInt32>(m_persistentReactors.size()));
    for (const AcDbObjectId& id : m_persistentReactors) filer->writeSoftPointerId(id);
    filer->writeUInt32(static_cast<Adesk::UInt32>(m_xdata.size()));
    for (const platform::db::XDataApp& app : m_xdata) {
        filer->writeString(app.name.c_str());
        platform::db::WriteGroups(filer, app.items);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbObject::dwgInFields(AcDbDwgFiler* filer) {
    // Read into an object whose open kept only its extended data: the rest is kept first.
    if (m_opened && m_opened->xdataJournal.keeping()) keepWholeState();
    AcDbSoftPointerId owner;
    AcDbHardOwnershipId dictionary;
    filer->readSoftPointerId(&owner);
    filer->readHardOwnershipId(&dictionary);
    m_ownerId = owner;
    m_extensionDictionary = dictionary;
    Adesk::UInt32 count = 0;
    filer->readUInt32(&count);
    m_persistentReactors.clear();
    for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        AcDbSoftPointerId id;
        filer->readSoftPointerId(&id);
        m_persistentReactors.push_back(id);
    }
    filer->readUInt32(&count);
    m_xdata.clear();
    for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        platform::db::XDataApp app;
        AcString name;
        filer->readString(name);
        app.name = name.str();
        platform::db::ReadGroups(filer, app.items);
        // Bytes that hold no extended data would be written as a file no reader takes.
        if (app.name.empty() ||
            !std::all_of(app.items.begin(), app.items.end(), platform::db::IsXDataItem))
            filer->setFilerStatus(Acad::eInvalidInput);
        if (filer->filerStatus() != Acad::eOk) break;
        m_xdata.push_back(std::move(app));
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbObject::dxfOutFields(AcDbDxfFiler* filer) const {
    ACHAR handle[17];
    objectId().handle().getIntoAsciiBuffer(handle);
    filer->writeString(static_cast<AcDb::DxfCode>(dxfHandleCode()), handle);
    if (!m_persistentReactors.empty()) {
        filer->writeString(AcDb::kDxfControlString, L"{ACAD_REACTORS");
        for (const AcDbObjectId& id : m_persistentReactors)
            filer->writeObjectId(AcDb::kDxfSoftPointerId, id);
        filer->writeString(AcDb::kDxfControlString, L"}");
    }
    if (!m_extensionDictionary.isNull() && !m_extensionDictionary.isErased()) {
        filer->writeString(AcDb::kDxfControlString, L"{ACAD_XDICTIONARY");
        filer->writeObjectId(AcDb::kDxfHardOwnershipId, m_extensionDictionary);
        filer->writeString(AcDb::kDxfControlString, L"}");
    }
    filer->writeObjectId(AcDb::kDxfSoftPointerId, m_ownerId);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbObject::dxfInFields(AcDbDxfFiler* filer) {
    // Reactors and the extension dictionary stand in brace groups of code 102; the
    // owner is the 330 outside them. Other applications' brace groups are passed over.
    static constexpr std::wstring_view kReactors = L"{ACAD_REACTORS";
    static constexpr std::wstring_view kDictionary = L"{ACAD_XDICTIONARY";
    resbuf item;
    std::wstring group;
    while (!filer->atEndOfObject() && !filer->atExtendedData()) {
        if (filer->readItem(&item) != Acad::eOk) return filer->filerStatus();
        if (item.restype == AcDb::kDxfSubclass) {
            filer->pushBackItem();
            break;
        }
        const AcDbObjectId id = item.restype >= 330 && item.restype <= 369
                                    ? platform::db::NameToId(item.resval.rlname)
                                    : AcDbObjectId::kNull;
        // The reactors and the extension dictionary hold pointers of one code: a group of
        // another code ends the brace group left open.
        if ((group == kReactors && item.restype != AcDb::kDxfSoftPointerId) ||
            (group == kDictionary && item.restype != AcDb::kDxfHardOwnershipId))
            group.clear();
        if (item.restype == AcDb::kDxfControlString) {
            const std::wstring_view text = item.resval.rstring;
            group = text == L"}" ? std::wstring_view() : text;
        } else if (group == kReactors && item.restype == AcDb::kDxfSoftPointerId) {
            m_persistentReactors.push_back(id);
        } else if (group == kDictionary && item.restype == AcDb::kDxfHardOwnershipId) {
            m_extensionDictionary = id;
        } else if (group.empty() && item.restype == AcDb::kDxfSoftPointerId) {
            m_ownerId = id;
        }
    }
    return filer->filerStatus();
}

AcDbObject* AcDbObject::clone() const {
    AcRxObject* made = isA()->create();
    AcDbObject* copy = AcDbObject::cast(made);
    if (copy == nullptr) {
        delete made;
        return nullptr;
    }
    // The bytes pass through a buffer each thread keeps; a copy made while reading takes its own.
    thread_local std::vector<unsigned char> t_room;
    std::vector<unsigned char> bytes = std::move(t_room);
    ObjectAccess::snapshot(*this, AcDb::kCopyFiler, bytes);
    platform::db::MemoryDwgFiler in(AcDb::kCopyFiler, database(), std::move(bytes));
    copy->dwgInFields(&in);
    t_room = in.take();
    copy->m_ownerId.setNull();
    copy->m_extensionDictionary.setNull();
    copy->m_persistentReactors.clear();
    return copy;
}

namespace platform::db {

void ObjectAccess::attach(AcDbObject& object, AcDbStub* stub) {
    DatabaseAccess::references(*stub->database()).noteJoined(stub, object);
    object.m_stub = stub;
    object.m_writer = true;
    object.m_writerIsTransaction = false;
    object.m_newObject = true;
}

void ObjectAccess::attachClosed(AcDbObject& object, AcDbStub* stub) {
    DatabaseAccess::references(*stub->database()).noteJoined(stub, object);
    object.m_stub = stub;
    object.m_writer = false;
    object.m_newObject = false;
}

bool ObjectAccess::isClosed(const AcDbObject& object) {
    return !object.m_writer && object.m_readers == 0 && object.m_transactionReaders == 0 &&
           object.m_notifiers == 0;
}

Acad::ErrorStatus ObjectAccess::open(AcDbObject& object, AcDb::OpenMode mode, bool byTransaction) {
    if (const Acad::ErrorStatus es = openState(object, mode, byTransaction); es != Acad::eOk)
        return es;
    if (const Acad::ErrorStatus es = object.subOpen(mode); es != Acad::eOk) {
        if (byTransaction && mode != AcDb::kForNotify)
            releaseTransactionHold(object, false);
        else
            object.close();
        return es;
    }
    return Acad::eOk;
}

Acad::ErrorStatus ObjectAccess::openState(AcDbObject& object, AcDb::OpenMode mode,
                                          bool byTransaction) {
    switch (mode) {
        case AcDb::kForRead:
            if (object.m_writer) return Acad::eWasOpenForWrite;
            if (object.m_readers + object.m_transactionReaders >= kMaxReaders)
                return Acad::eAtMaxReaders;
            ++(byTransaction ? object.m_transactionReaders : object.m_readers);
            return Acad::eOk;
        case AcDb::kForWrite: {
            if (object.m_writer) return Acad::eWasOpenForWrite;
            if (object.m_readers + object.m_transactionReaders > 0) return Acad::eWasOpenForRead;
            if (object.m_notifiers > 0) return Acad::eWasOpenForNotify;
            if (const Acad::ErrorStatus es = object.database()->checkWriteAllowed();
                es != Acad::eOk)
                return es;
            if (const Acad::ErrorStatus es = object.subCheckWritable(); es != Acad::eOk) return es;
            object.m_writer = true;
            object.m_writerIsTransaction = byTransaction;
            object.m_modified = false;
            object.dropOpenedState();
            object.m_erasedWhenOpened = object.isErased();
            return Acad::eOk;
        }
        case AcDb::kForNotify:
            ++object.m_notifiers;
            return Acad::eOk;
    }
    return Acad::eInvalidOpenState;
}

void ObjectAccess::releaseTransactionHold(AcDbObject& object, bool undo) {
    if (object.m_writer && object.m_writerIsTransaction) {
        if (undo) {
            if (object.m_newObject) {
                setErased(object, true);
            } else {
                object.restoreOpenedState();
            }
        }
        object.m_writer = false;
        object.m_writerIsTransaction = false;
        object.m_newObject = false;
        object.m_modified = false;
        object.dropOpenedState();
    } else if (object.m_transactionReaders > 0) {
        --object.m_transactionReaders;
    }
}

void ObjectAccess::snapshot(const AcDbObject& object, AcDb::FilerType type,
                            std::vector<unsigned char>& into) {
    MemoryDwgFiler out(type, object.database());
    out.writeInto(std::move(into));
    object.dwgOutFields(&out);
    into = out.take();
}

std::vector<unsigned char> ObjectAccess::snapshot(const AcDbObject& object, AcDb::FilerType type) {
    // Written where each thread keeps room, then copied at its size: one allocation.
    thread_local std::vector<unsigned char> t_room;
    snapshot(object, type, t_room);
    return std::vector<unsigned char>(t_room);
}

void ObjectAccess::takeBackPartials(AcDbObject& object) {
    if (!object.m_opened) return;
    const std::vector<std::vector<unsigned char>> partials = std::move(object.m_opened->partials);
    object.m_opened->partials.clear();
    for (auto record = partials.rbegin(); record != partials.rend(); ++record) {
        MemoryDwgFiler in(AcDb::kUndoFiler, object.database(), *record);
        object.applyPartialUndo(&in, object.isA());
    }
    if (object.m_opened) object.m_opened->partials.clear();
}

Acad::ErrorStatus ObjectAccess::restore(AcDbObject& object, const std::vector<unsigned char>& bytes,
                                        AcDb::FilerType type) {
    MemoryDwgFiler in(type, object.database(), bytes);
    return object.dwgInFields(&in);
}

void ObjectAccess::tellUndone(AcDbObject& object, bool wasErased, Undone how) {
    object.m_undoing = true;
    AcDbDatabase* database = object.database();
    switch (how) {
        case Undone::kUnappended:
            object.notifyReactors([&](AcDbObjectReactor& reactor) { reactor.unappended(&object); });
            TellDatabaseReactors(database, [&](AcDbDatabaseReactor& reactor) {
                reactor.objectUnAppended(database, &object);
            });
            break;
        case Undone::kReappended:
            object.notifyReactors([&](AcDbObjectReactor& reactor) { reactor.reappended(&object); });
            TellDatabaseReactors(database, [&](AcDbDatabaseReactor& reactor) {
                reactor.objectReAppended(database, &object);
            });
            break;
        case Undone::kRestored:
            if (object.isErased() != wasErased) object.tellErased(object.isErased());
            object.tellModifiedAndClosed();
            break;
    }
    object.m_undoing = false;
}

void ObjectAccess::setErased(AcDbObject& object, bool erased) {
    if (object.m_stub == nullptr) return;
    object.m_stub->setErased(erased);
    object.m_stub->database()->eraseJournal().note(object.objectId(), object.ownerId());
    std::vector<AcDbObjectId> owned;
    object.ownedObjects(owned);
    for (const AcDbObjectId& id : owned) {
        if (!id.isValid() || id.isErased() == erased || id.database() != object.database())
            continue;
        setErased(*id.stub()->object(), erased);
    }
}

}  // namespace platform::db
