#include "platform/db/objects/UndoLog.h"

#include "platform/db/database/Database.h"
#include "platform/db/filing/MemoryDwgFiler.h"
#include "platform/db/objects/Object.h"
#include "platform/db/objects/Stub.h"
#include "platform/db/objects/imp/ObjectAccess.h"

namespace platform::db {

namespace {

AcDbObject* ObjectOf(const AcDbObjectId& id) {
    return id.isValid() && id.stub()->object() != nullptr ? id.stub()->object() : nullptr;
}

// The whole state, members included, so that a restore brings back what it held.
constexpr AcDb::FilerType kStateFiler = AcDb::kCopyFiler;

// Kept in the history, so without the room the filer grew ahead.
std::vector<unsigned char> StateOf(const AcDbObject& object) {
    std::vector<unsigned char> state = ObjectAccess::snapshot(object, kStateFiler);
    state.shrink_to_fit();
    return state;
}

}  // namespace

void UndoLog::beginGroup() { ++m_depth; }

void UndoLog::endGroup() {
    if (m_depth == 0 || --m_depth > 0) return;
    if (m_open.empty()) return;
    m_done.push_back(std::move(m_open));
    m_open.clear();
    m_recordedWhole.clear();
    m_undone.clear();
}

bool UndoLog::recorded(const AcDbObjectId& id) const { return m_recordedWhole.contains(id); }

void UndoLog::noteChange(const AcDbObject& object) {
    const AcDbObjectId id = object.objectId();
    if (!groupOpen() || id.isNull() || recorded(id)) return;
    m_open.push_back({id, false, false, object.isErased(), StateOf(object)});
    m_recordedWhole.insert(id);
}

void UndoLog::notePartial(const AcDbObject& object, std::vector<unsigned char> record,
                          bool recording) {
    if (m_takenBack != nullptr) {
        *m_takenBack = std::move(record);
        return;
    }
    if (!recording || !groupOpen() || object.objectId().isNull()) return;
    m_open.push_back({object.objectId(), false, false, object.isErased(), std::move(record), true});
}

void UndoLog::noteNew(const AcDbObjectId& id) {
    if (!groupOpen() || id.isNull() || recorded(id)) return;
    m_open.push_back({id, true, false, false, {}});
    m_recordedWhole.insert(id);
}

Acad::ErrorStatus UndoLog::checkClosed(const Group& group) {
    for (const Record& record : group) {
        const AcDbObject* object = ObjectOf(record.id);
        if (object != nullptr && !ObjectAccess::isClosed(*object))
            return object->isWriteEnabled() ? Acad::eWasOpenForWrite : Acad::eWasOpenForRead;
    }
    return Acad::eOk;
}

UndoLog::Group UndoLog::apply(const Group& group, bool backwards) {
    Group replaced(group.size());
    for (size_t step = 0; step < group.size(); ++step) {
        const size_t i = backwards ? group.size() - 1 - step : step;
        const Record& record = group[i];
        AcDbObject* object = ObjectOf(record.id);
        if (object == nullptr) continue;
        if (record.partial) {
            const bool wasErased = object->isErased();
            std::vector<unsigned char> back;
            m_takenBack = &back;
            MemoryDwgFiler in(AcDb::kUndoFiler, object->database(), record.state);
            object->applyPartialUndo(&in, object->isA());
            m_takenBack = nullptr;
            replaced[i] = {record.id, false, false, wasErased, std::move(back), true};
            ObjectAccess::tellUndone(*object, wasErased, ObjectAccess::Undone::kRestored);
            continue;
        }
        // Undoing an adding is redone as an adding, and the other way round.
        replaced[i] = {record.id, record.reappends, record.isNew, object->isErased(),
                       StateOf(*object)};
        const bool wasErased = object->isErased();
        if (record.isNew) {
            ObjectAccess::setErased(*object, true);
            ObjectAccess::tellUndone(*object, wasErased, ObjectAccess::Undone::kUnappended);
            continue;
        }
        ObjectAccess::restore(*object, record.state, kStateFiler);
        if (object->isErased() != record.erased) ObjectAccess::setErased(*object, record.erased);
        ObjectAccess::tellUndone(
            *object, wasErased,
            record.reappends ? ObjectAccess::Undone::kReappended : ObjectAccess::Undone::kRestored);
    }
    return replaced;
}

Acad::ErrorStatus UndoLog::undo() {
    if (groupOpen()) return Acad::eWasOpenForWrite;
    if (m_done.empty()) return Acad::eNotApplicable;
    if (const Acad::ErrorStatus es = checkClosed(m_done.back()); es != Acad::eOk) return es;
    m_undone.push_back(apply(m_done.back(), true));
    m_done.pop_back();
    return Acad::eOk;
}

Acad::ErrorStatus UndoLog::redo() {
    if (groupOpen()) return Acad::eWasOpenForWrite;
    if (m_undone.empty()) return Acad::eNotApplicable;
    if (const Acad::ErrorStatus es = checkClosed(m_undone.back()); es != Acad::eOk) return es;
    m_done.push_back(apply(m_undone.back(), false));
    m_undone.pop_back();
    return Acad::eOk;
}

void NoteUndoChange(const AcDbObject& object) {
    AcDbDatabase* database = object.database();
    if (database != nullptr && database->undoRecording()) database->undoLog().noteChange(object);
}

void NotePartialUndo(const AcDbObject& object, std::vector<unsigned char> record) {
    AcDbDatabase* database = object.database();
    if (database != nullptr)
        database->undoLog().notePartial(object, std::move(record), database->undoRecording());
}

}  // namespace platform::db
