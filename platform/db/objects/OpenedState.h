#pragma once
// What an object opened for write keeps for cancel. Held apart from the object and only while
// a change needs it: a drawing's objects are closed nearly all the time, and their size is
// the drawing's memory.

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/db/objects/XDataJournal.h"

namespace platform::db {

struct OpenedState {
    // The whole state from the open, once a change other than to the extended data came.
    bool haveSnapshot = false;
    std::vector<unsigned char> snapshot;
    // While every change since the open was to extended data, what those changes replaced
    // stands in for the whole state (the journal is keeping then).
    XDataJournal xdataJournal;
    // The changes noted by the object itself since it was opened for write.
    std::vector<std::vector<unsigned char>> partials;
};

// The states closed objects of one database gave back, kept with their room for the next
// opens: a command opens thousands of objects for write in turn.
class OpenedStateSpares {
public:
    // Emptied, or new.
    std::unique_ptr<OpenedState> take();
    void give(std::unique_ptr<OpenedState> state) noexcept;

private:
    std::array<std::unique_ptr<OpenedState>, 4> m_spares;
    std::size_t m_count = 0;
};

}  // namespace platform::db
