#pragma once
// Room taken in huge pages where the system offers them: filling fresh memory then costs a
// page fault per 2 MB instead of per 4 kB, which for a file read into memory, or a drawing's
// objects built from it, is most of the time.

#include <cstddef>
#include <string>

namespace platform {

// Makes room in `text` for `size` characters, advising huge pages for a large size. A text
// with room enough is left as it is, so that writing over it clears nothing first; a text
// given more room is emptied.
void ReserveInHugePages(std::string& text, std::size_t size);

// For a process about to build some `bytes` of data in many small blocks: the heap grows
// ahead by that much (at most 1 GB) and its room is advised huge pages. The room is kept until
// the heap's free top is larger than it was; later growth is in small steps, as before.
// Nothing is touched that was not before: only the memory filled counts towards the process's
// size. Blocks below 32 MB come from the heap from the call on. False where the allocator
// takes no such settings, the heap could not grow or the system takes no advice.
bool GrowHeapInHugePages(std::size_t bytes);

}  // namespace platform
