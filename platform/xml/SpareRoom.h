#pragma once
// The room of the last trees a thread let go, kept for the next one it reads: a file read after
// another then fills memory already mapped, where fresh room costs a page fault and a cleared
// page for every 4 kB it touches, as much time as the reading itself. Room past a few megabytes
// is given back, as a large file is read seldom and the room it took would stay unused.

#include <string>
#include <vector>

#include "platform/xml/MarkupTree.h"

namespace platform::xml {

// Keeps the room of `buffer` when it is more than the thread keeps; buffer is left with the
// smaller room kept before, and what that held. For buffers about to go.
void KeepRoom(std::string& buffer);
void KeepRoom(std::vector<MarkupNode>& buffer);
void KeepRoom(std::vector<MarkupAttribute>& buffer);

// The room kept for text about to be written over, when larger than buffer's own: buffer may
// then hold any of the text it held before, so that writing over it clears nothing first.
void TakeRoomToOverwrite(std::string& buffer);

// Moves what `buffer` holds into the room kept, when that room holds at least `wanted` and is
// larger than buffer's own; buffer's own room is kept in its place.
void TakeRoom(std::vector<MarkupNode>& buffer, std::size_t wanted);
void TakeRoom(std::vector<MarkupAttribute>& buffer, std::size_t wanted);

}  // namespace platform::xml
