#include "platform/db/objects/UndoLog.h"

#include <algorithm>

#include "platform/db/database/Database.h"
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

}  // namespace

void UndoLog::beginGroup() { ++m_depth; }

void UndoLog::endGroup() {
    if (m_depth == 0 || --m_depth > 0) return;
    if (m_open.empty()) return;
    m_done.push_back(std::move(m_open));
    m_open.clear();
    m_undone.clear();
}

bool UndoLog::recorded(const AcDbObjectId& id) const {
    return std::any_of(m_open.begin(), m_open.end(),
                       [&id](const Record& record) { return record.id == id; });
}

void UndoLog::noteChange(const AcDbObject& object) {
    const AcDbObjectId id = object.objectId();
    if (!groupOpen() || id.isNull() || recorded(id)) return;
    m_open.push_back(
        {id, false, false, object.isErased(), ObjectAccess::snapshot(object, kStateFiler)});
}

void UndoLog::noteNew(const AcDbObjectId& id) {
    if (!groupOpen() || id.isNull() || recorded(id)) return;
    m_open.push_back({id, true, false, false, {}});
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
        // Undoing an adding is redone as an adding, and the other way round.
        replaced[i] = {record.id, record.reappends, record.isNew, object->isErased(),
                       ObjectAccess::snapshot(*object, kStateFiler)};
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

}  // namespace platform::db
