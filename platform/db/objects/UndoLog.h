#pragma once
// What the commands of a session changed in one database, group by group, so that the
// editor can undo and redo them. While a group is open and undo recording is on, the
// first change to an object in the group keeps the object's state from before it; an
// object added in the group is kept as new. Undoing a group puts every object back (a new
// one is erased) and keeps the states it replaced for redo.

#include <unordered_set>
#include <vector>

#include "platform/db/ids/ObjectId.h"
#include "platform/ge/ErrorStatus.h"

class AcDbObject;

namespace platform::db {

class UndoLog {
public:
    // Groups nest: the outermost begin and end make one group.
    void beginGroup();
    void endGroup();
    bool groupOpen() const { return m_depth > 0; }

    void noteChange(const AcDbObject& object);
    void noteNew(const AcDbObjectId& id);
    // A change the object noted itself: every one is kept, and taken back by the object.
    void notePartial(const AcDbObject& object, std::vector<unsigned char> record, bool recording);

    // eNotApplicable when there is nothing to undo (redo), eWasOpenForWrite (eWasOpenForRead)
    // while an object of the group is open or a group is open.
    Acad::ErrorStatus undo();
    Acad::ErrorStatus redo();
    size_t undoCount() const { return m_done.size(); }
    size_t redoCount() const { return m_undone.size(); }

private:
    struct Record {
        AcDbObjectId id;
        bool isNew = false;
        // The object's adding was undone: redo brings it back.
        bool reappends = false;
        bool erased = false;
        std::vector<unsigned char> state;
        // The state is a change the object takes back itself, not the whole object.
        bool partial = false;
    };
    using Group = std::vector<Record>;

    bool recorded(const AcDbObjectId& id) const;
    static Acad::ErrorStatus checkClosed(const Group& group);
    // Puts every object of the group back as recorded; returns the states it replaced.
    Group apply(const Group& group, bool backwards);

    std::vector<Group> m_done;
    std::vector<Group> m_undone;
    Group m_open;
    // The objects with a whole record in the open group: a command may change thousands.
    std::unordered_set<AcDbObjectId> m_recordedWhole;
    int m_depth = 0;
    // While undo or redo has an object take back a change: where the change back goes.
    std::vector<unsigned char>* m_takenBack = nullptr;
};

// Called before an object changes: noted in its database's log when undo is recorded.
void NoteUndoChange(const AcDbObject& object);
// Called when an object noted a change itself.
void NotePartialUndo(const AcDbObject& object, std::vector<unsigned char> record);

}  // namespace platform::db
